// Bridge stamps: the bridge from its pocket with its sides, fillet lists, faces and bridge
// flag, the fillet comparisons, and the pockets that are no bridge.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "features/ZQVBridgeStampData.h"
#include "framework/lib/QVMergedFace.h"
#include "framework/lib/cfl/CflFeatureData.h"
#include "framework/mil/MODCoedge.h"
#include "stamps/ZQVBridgeStampRecognizer.h"
#include "stamps/ZQVStampFilletGroups.h"
#include "tests/fixtures/StampBodies.h"
#include "tests/fixtures/StampKinds.h"
#include "tests/stamps/KindTestUtil.h"
#include "tests/stamps/services/StampScope.h"

namespace {

using st::FaceList;
using FilletList = LumoList<CflFeature*>;

// The points pick faces by position: the plate top at z = 0, the floor 3 below it, and the two
// legs halfway down, 16 to either side of x = 50. kTop is also the reference and the top face for
// the other shells here, so each of them needs its top at (10, 10, 0).
const gp_Pnt kTop(10, 10, 0), kFloor(50, 30, -3), kLegA(34, 30, -1.5), kLegB(66, 30, -1.5);

FaceList Neighbours(const st::StampScope& scope, const gp_Pnt& p) {
  FaceList out;
  ZQVUtil::GetAdjacentFaces(scope.At(p), out);
  return out;
}

// The fillet faces next to the face at p that also touch the face at q.
FaceList FilletsBetween(const st::StampScope& scope, const gp_Pnt& p, const gp_Pnt& q) {
  // Starts from the neighbours of the face at p, keeps the fillet faces among them, then drops
  // those that miss the face at q. Asking for a leg and kTop thus gives its rim fillet, and a leg
  // and kFloor its floor fillet.
  FaceList fillets, out;
  ZQVUtil::CollectCflFaces(Neighbours(scope, p), fillets);
  for (int i = 0; i < fillets.Count(); ++i)
    if (MOD_FACE(fillets[i]).IsAdjacent(scope.At(q))) out.Add(fillets[i]);
  return out;
}

FaceList FacesOf(const FilletList& fillets) {
  FaceList faces;
  for (int i = 0; i < fillets.Count(); ++i) faces.Add(fillets[i]->GetData()->GetFace());
  return faces;
}

using Bridge = st::Recognized<ZQVBridgeStampData>;

// Builds the pockets from the floor face, then offers them with the face at kTop as the only top
// face. The side goes to the pocket search alone and must suit the options: the depressions here
// use 1, the protrusion of the sheet uses 0.
Bridge Recognize(const st::StampScope& scope, const gp_Pnt& floor,
                 const ZQVBridgeRecogOptions& options, int side = 1) {
  st::Pockets pockets(scope.At(floor), side);
  return st::RecognizedBy<ZQVBridgeStampData>([&](ZQVFeatureData** out) {
    return ZQVBridgeStampRecognizer().RecognizeBridgeStamp(scope.At(floor), scope.Faces({kTop}),
                                                           pockets.list, options, out);
  });
}

TEST(BridgeStamp, LancedStripIsABridgeWithMatchingSidesAndNoBridgeFlag) {
  for (bool solid : {true, false}) {
    SCOPED_TRACE(solid ? "solid" : "sheet");
    const TopoDS_Shape shell = fx::BridgeShell();
    // The same shell is tried with thickness and as a bare sheet, since only the solid has a
    // second skin to supply bottom faces.
    st::StampScope scope(solid ? fx::ThickenedStamp(shell) : shell, kTop);
    const Bridge b = Recognize(scope, kFloor, ZQVBridgeRecogOptions());
    ASSERT_EQ(1, b.result);
    ASSERT_NE(nullptr, b.data);
    EXPECT_EQ(ZQV_FEATURE_BRIDGE_STAMP, b.data->GetFeatureType());
    LumoList<QVMergedFace*> sides;
    b.stamp()->GetSideMergedFaces(sides);
    ASSERT_EQ(2, sides.Count());
    FaceList sideFaces;
    // Flattens the merged sides in side order, so the first face tells below which leg the
    // recogniser took first.
    GetConstituentFaces(sides, sideFaces);
    EXPECT_TRUE(st::SameFaces(scope.Faces({kLegA, kLegB}), sideFaces));
    // Lists 1 and 3: the rim fillets of the two legs; 2 and 4: their floor fillets.
    FilletList lists[4];
    b.stamp()->GetFilletFeatures1(lists[0]);
    b.stamp()->GetFilletFeatures2(lists[1]);
    b.stamp()->GetFilletFeatures3(lists[2]);
    b.stamp()->GetFilletFeatures4(lists[3]);
    // The first side is the first leg the pocket lists.
    const bool aFirst = sideFaces[0] == scope.At(kLegA);
    // Either leg may come first, so the expected lists follow the order found. If kLegB leads,
    // list 1 must hold the fillets between kLegB and kTop, and list 3 those between kLegA and
    // kTop.
    const gp_Pnt& first = aFirst ? kLegA : kLegB;
    const gp_Pnt& second = aFirst ? kLegB : kLegA;
    const gp_Pnt* legs[] = {&first, &first, &second, &second};
    const gp_Pnt* ends[] = {&kTop, &kFloor, &kTop, &kFloor};
    for (int k = 0; k < 4; ++k)
      EXPECT_TRUE(st::SameFaces(FilletsBetween(scope, *legs[k], *ends[k]), FacesOf(lists[k])))
          << "list " << k + 1;
    // The stamp holds every face of the pocket, its floor fillets too, so that it stays one
    // piece; the straight lance edges link the two sides.
    const auto* stamp = static_cast<const ZQVStampData*>(b.data.get());
    EXPECT_EQ(0, stamp->GetExcludedFaces().Count());
    FaceList expected = scope.Faces({kFloor, kLegA, kLegB});
    // SameFaces refuses a face repeated in its first list, so this sum also requires that the four
    // fillet lists share no face.
    for (const FilletList& list : lists) expected.AppendList(FacesOf(list));
    EXPECT_TRUE(st::SameFaces(expected, b.data->GetTopFaces()));
    // Seven is the floor, two legs and four fillets, each with its counterpart on the other skin;
    // a sheet has no such skin.
    EXPECT_EQ(solid ? 7 : 0, b.data->GetBottomFaces().Count());
    EXPECT_EQ(
        1, ZQVBridgeStampRecognizer().AreSidesLinkedAlongTopFaces(scope.Faces({kTop}), b.stamp()));
  }
}

TEST(BridgeStamp, ProtrusionOfTheSheetKeepsItsConvexFloorFillets) {
  // Reversing the sheet turns its normals over, so the same strip now stands out as a protrusion;
  // both the option and the pocket side must change with it.
  st::StampScope scope(fx::BridgeShell().Reversed(), kTop);
  ZQVBridgeRecogOptions options;
  options.protrusion = 1;
  const Bridge b = Recognize(scope, kFloor, options, 0);
  ASSERT_EQ(1, b.result);
  FaceList floorFillets = FilletsBetween(scope, kLegA, kFloor);
  floorFillets.AppendList(FilletsBetween(scope, kLegB, kFloor));
  // One floor fillet for each leg. Without this check the loop below would pass on an empty list.
  ASSERT_EQ(2, floorFillets.Count());
  const FaceList top = b.data->GetTopFaces();
  for (int i = 0; i < floorFillets.Count(); ++i) EXPECT_TRUE(top.Find(floorFillets[i]));
  EXPECT_EQ(0, static_cast<const ZQVStampData*>(b.data.get())->GetExcludedFaces().Count());
}

struct NotBridgeCase {
  const char* name;
  std::function<TopoDS_Shape()> shell;
  gp_Pnt floor;
};

// Each shell has a proper floor to start from, so the refusal must come from the walls around it.
// A refusal must also leave the output null.
TEST(BridgeStamp, PocketsThatAreNoBridge) {
  const NotBridgeCase cases[] = {
      {"legs of 20.6 and 30 degrees", fx::UnequalLegBridgeShell, kFloor},
      {"round dimple: a cylindrical shell", fx::RoundDimpleShell, gp_Pnt(50, 50, -4)},
      {"louver: three walls and two corner blends", fx::LouverShell, gp_Pnt(50, 52, -3)},
      {"drafted emboss: four walls", fx::DraftedEmbossShell, gp_Pnt(50, 50, -3)},
  };
  for (const NotBridgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    st::StampScope scope(c.shell(), kTop);
    const Bridge b = Recognize(scope, c.floor, ZQVBridgeRecogOptions());
    EXPECT_EQ(0, b.result);
    EXPECT_EQ(nullptr, b.data);
  }
  // Calls the recogniser directly because the helper above always passes a top face.
  st::StampScope scope(fx::BridgeShell(), kTop);
  st::Pockets pockets(scope.At(kFloor));
  ZQVFeatureData* out = nullptr;
  EXPECT_EQ(0, ZQVBridgeStampRecognizer().RecognizeBridgeStamp(
                   scope.At(kFloor), FaceList(), pockets.list, ZQVBridgeRecogOptions(), &out))
      << "no top faces";
  EXPECT_EQ(nullptr, out);
}

TEST(BridgeStamp, SidesLinkOnlyThroughStraightParallelRuns) {
  st::StampScope scope(fx::BridgeShell(), kTop);
  const Bridge b = Recognize(scope, kFloor, ZQVBridgeRecogOptions());
  ASSERT_EQ(1, b.result);
  ZQVBridgeStampRecognizer bridge;
  const FaceList top = scope.Faces({kTop});
  FaceList sideFaces;
  // The fillets are needed along with the legs: a leg meets the top face only through its rim
  // fillet, so the edge on the top belongs to the fillet.
  b.stamp()->GetSideAndFilletFaces(sideFaces);
  LumoEntList<QVEDGE> first, second;
  bridge.GetSideTopEdges(sideFaces, top, first, second);
  ASSERT_EQ(1, first.Count()) << "the rim fillet's edge on the top face";
  ASSERT_EQ(1, second.Count());
  LumoEntList<QVCOEDGE> a, c;
  // An edge has a coedge on each face it bounds. Keeping only those on the top face makes the walk
  // from one side to the other run round the top face's loops.
  bridge.GetCoedgesOnFaces(first, top, a);
  bridge.GetCoedgesOnFaces(second, top, c);
  ASSERT_EQ(1, a.Count());
  EXPECT_EQ(top[0], MOD_COEDGE(a[0]).owner_face().entity());
  EXPECT_EQ(1, bridge.AreCoedgeSetsLinked(a, c)) << "along a lance";
  // The link must hold from either side, whichever coedge set the walk starts with.
  EXPECT_EQ(1, bridge.AreCoedgeSetsLinked(c, a));
  EXPECT_EQ(0, bridge.AreCoedgeSetsLinked(a, LumoEntList<QVCOEDGE>())) << "nothing to reach";
  // A run must start on a straight coedge: the dimple's rim circle on the top face starts none.
  st::StampScope dimple(fx::RoundDimpleShell(), kTop);
  LumoEntList<QVCOEDGE> circle;
  MOD_FACE(dimple.At(kTop)).all_coedges(circle);
  MOD_COEDGE round;
  // Takes the first circular coedge of the top face and stops there; the assertion below catches a
  // face without one.
  for (int i = 0; i < circle.Count() && round.IsNull(); ++i)
    if (MOD_COEDGE(circle[i]).curve_type() == 1) round = MOD_COEDGE(circle[i]);
  ASSERT_FALSE(round.IsNull());
  // The target is the starting coedge itself, so the refusal comes from its curved shape and not
  // from a target out of reach.
  EXPECT_EQ(0, bridge.IsLinkedByStraightRun(round, LumoEntList<QVCOEDGE>().Add(round.entity()), 1));
}

TEST(BridgeFillets, ListsMatchGroupByGroup) {
  st::StampScope scope(fx::BridgeShell(), kTop);
  ZQVBridgeStampRecognizer bridge;
  const FilletList rimA = st::FilletsOf(FilletsBetween(scope, kLegA, kTop));
  const FilletList rimB = st::FilletsOf(FilletsBetween(scope, kLegB, kTop));
  const FilletList floorA = st::FilletsOf(FilletsBetween(scope, kLegA, kFloor));
  // Exactly one fillet is needed, not just one or more: the doubled list below relies on comparing
  // 2 against 1.
  ASSERT_EQ(1, rimA.Count());
  ASSERT_EQ(1, floorA.Count());
  EXPECT_EQ(1, bridge.AreCflFeaturesAlike(rimA[0], rimB[0], 1, QV_RESABS));
  EXPECT_EQ(0, bridge.AreCflFeaturesAlike(rimA[0], floorA[0], 0, QV_RESABS)) << "r 2 and r 1";
  // An empty list matches even when equal counts are asked for, as the 1 does here.
  EXPECT_EQ(1, bridge.MatchCflFeatureLists(rimA, FilletList(), 1, QV_RESABS));
  FilletList two = rimA;
  two.AppendList(rimA);
  // Without the count check, both entries may match the same single fillet of the other leg; with
  // it, 2 against 1 fails.
  EXPECT_EQ(1, bridge.MatchCflFeatureLists(two, rimB, 0, QV_RESABS)) << "one partner for two";
  EXPECT_EQ(0, bridge.MatchCflFeatureLists(two, rimB, 1, QV_RESABS)) << "counts differ";
  // Relaxed counts do not relax the fillets themselves: radius 1 finds no partner of radius 2.
  EXPECT_EQ(0, bridge.MatchCflFeatureLists(floorA, rimB, 0, QV_RESABS));

  ZQVBridgeStampData data;
  // Only list 1 is filled, so the rim fillets of the first side face an empty list 3, and the
  // floor lists 2 and 4 are both empty.
  data.SetFilletFeatures1(zqv_stamp::CopiesOf(rimA));
  EXPECT_EQ(1, bridge.AreSideFilletsAlike(&data, QV_RESABS)) << "an empty list matches";
  EXPECT_EQ(0, bridge.AreSideFilletsAlike(nullptr, QV_RESABS));
}

}  // namespace
