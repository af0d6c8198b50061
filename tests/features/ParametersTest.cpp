// Parameters of walls, bends, flanges, stamps and connectors set and read through the data
// objects and through the handles, their initial values, and the answers of handles without a
// feature.
#include <gtest/gtest.h>

#include "features/ZQVBend.h"
#include "features/ZQVBendData.h"
#include "features/ZQVBridgeStampData.h"
#include "features/ZQVConnector.h"
#include "features/ZQVConnectorData.h"
#include "features/ZQVFeatureGroup.h"
#include "features/ZQVFlange.h"
#include "features/ZQVFlangeData.h"
#include "features/ZQVLouverStampData.h"
#include "features/ZQVStamp.h"
#include "features/ZQVStampData.h"
#include "features/ZQVStampOptions.h"
#include "features/ZQVWall.h"
#include "features/ZQVWallData.h"
#include "framework/lib/QVMergedFace.h"
#include "framework/lib/QVSession.h"
#include "framework/lib/cfl/CflFeature.h"
#include "tests/features/DeleteWatch.h"
#include "tests/features/FeatureTestUtil.h"
#include "tests/fixtures/Fixtures.h"

namespace {

// Plate 40 x 30 x 1 and its faces in body order.
class PlateFaces : public testing::Test {
 protected:
  // The body has to be declared before the face list, since members are initialized in that order
  // and the faces are read from the body. The test framework builds a new fixture for each test,
  // so no test sees faces changed by another.
  const QVHostBody body = fx::Body(fx::Plate());
  const LumoEntList<QVFACE> f = FacesOf(body.get());
};

// Compares with a tolerance of a few units in the last place, because a direction may come back
// normalized; plain stored numbers are compared exactly elsewhere.
void ExpectXYZ(const double got[3], double x, double y, double z, const char* what) {
  EXPECT_DOUBLE_EQ(got[0], x) << what;
  EXPECT_DOUBLE_EQ(got[1], y) << what;
  EXPECT_DOUBLE_EQ(got[2], z) << what;
}

// A fillet feature on face; one without data for a null face.
CflFeature* Fillet(const QVFACE& face) {
  // Returns a heap object that passes to the stamp receiving it. The version without data lets a
  // test check that such a fillet is skipped when faces are collected but still freed.
  return face.IsNull() ? new CflFeature : new CflFeature(new CflFeatureData(face), nullptr);
}

}  // namespace

TEST(FeatureParameters, InitialValues) {
  ZQVWallData wall;
  // Starts from a nonzero vector, so the test fails if the getter leaves its argument untouched.
  QVVector direction(1, 1, 1);
  wall.GetWallDirection(direction);
  EXPECT_TRUE(direction == QVVector(0, 0, 0));
  EXPECT_EQ(wall.GetSplitFlag(), 0);
  EXPECT_EQ(wall.HasSupportFeatures(), 0);
  EXPECT_EQ(wall.GetFeatureId(), -1);
  EXPECT_EQ(wall.GetClueCheckFlag(), 0);

  ZQVCylindricalBendData cylinder;
  // Bends start with -1 for angle and radii, which tells a value not yet set from a real zero;
  // flanges and stamps below start from 0.0.
  EXPECT_EQ(cylinder.GetBendAngle(), -1.0);
  EXPECT_EQ(cylinder.GetBendRadius(), -1.0);
  ZQVConicalBendData cone;
  EXPECT_EQ(cone.GetBendRadius(), -1.0);
  EXPECT_EQ(cone.GetMajorBendRadius(), -1.0);

  ZQVOpenHemFlangeData hem;
  EXPECT_EQ(hem.GetBendRadius(), 0.0);
  EXPECT_EQ(hem.GetAngle(), 0.0);
  EXPECT_EQ(hem.GetEdgeFaceMap().Count(), 0);

  ZQVBridgeStampData stamp;
  for (double v : {stamp.GetPunchRadius(), stamp.GetDieRadius(), stamp.GetRoundingRadius(),
                   stamp.GetStampDepth(), stamp.GetTaperAngle()})
    EXPECT_EQ(v, 0.0);
  EXPECT_EQ(stamp.IsSharp(), 0);
  EXPECT_EQ(stamp.GetExcludedFaces().Count(), 0);
}

// A handle built without data answers with fixed fallback values. IsAKindOf(0) is 1 for a handle
// with a feature and 0 here, so it tells the two apart.
TEST(FeatureParameters, HandlesWithoutFeature) {
  ZQVCylindricalBend bend;
  EXPECT_EQ(bend.GetBendRadius(), -1.0);
  EXPECT_EQ(bend.GetBendAngle(), -1.0);
  EXPECT_EQ(bend.GetFeatureType(), 0);
  EXPECT_EQ(bend.IsAKindOf(0), 0);
  EXPECT_EQ(bend.GetFeatureId(), -1);
  // The odd numbers show whether the getter writes at all. A bend without a feature leaves the
  // array alone, whereas the wall further down overwrites the same numbers with zeros, so callers
  // can't rely on one behaviour for both.
  double axis[3] = {7, 8, 9};
  bend.GetBendAxis(axis);
  ExpectXYZ(axis, 7, 8, 9, "axis untouched");
  bend.SetBendAxis(axis);  // nothing to forward to

  ZQVBeadStamp stamp;
  EXPECT_EQ(stamp.GetStampDepth(), 0.0);
  EXPECT_EQ(stamp.IsSharp(), 0);
  ZQVClosedHemFlange hem;
  EXPECT_EQ(hem.GetFlangeType(), 0);
  EXPECT_EQ(hem.GetAngle(), 0.0);
  // This differs from a new flange with data, whose radius is 0.0: without a feature the handle
  // answers -1.
  EXPECT_EQ(hem.GetBendRadius(), -1.0);
  ZQVConicalBend cone;
  EXPECT_EQ(cone.GetMajorBendRadius(), -1.0);
  ZQVWall wall;
  double direction[3] = {7, 8, 9};
  wall.GetWallDirection(direction);
  ExpectXYZ(direction, 0, 0, 0, "a default direction");
  LumoList<ZQVEntity*> records;
  wall.GetTopEntities(records);
  EXPECT_EQ(records.Count(), 0);
}

TEST(FeatureParameters, WallAndBendThroughHandles) {
  ZQVWallData wallData;
  ZQVWall wall(&wallData);
  // The length of 2 is deliberate input for the setter: (0, 0, 2) comes back as (0, 0, 1), so the
  // length of the given vector is lost.
  const double up[3] = {0, 0, 2};
  wall.SetWallDirection(up);
  double direction[3];
  wall.GetWallDirection(direction);
  ExpectXYZ(direction, 0, 0, 1, "a unit direction");
  wallData.SetSplitFlag(1);
  EXPECT_EQ(wallData.GetSplitFlag(), 1);

  ZQVConicalBendData coneData;
  ZQVConicalBend cone(&coneData);
  const double axis[3] = {0, 1, 0}, point[3] = {20, 0, 3};
  cone.SetBendAxis(axis);
  cone.SetPositionOnAxis(point);
  cone.SetBendAngle(1.5);
  // The cone has no separate minor radius: this setter writes the member that GetBendRadius of the
  // data reads, so changing one changes the other.
  cone.SetMinorBendRadius(2.0);
  cone.SetMajorBendRadius(4.0);
  double gotAxis[3], gotPoint[3];
  cone.GetBendAxis(gotAxis);
  cone.GetPositionOnAxis(gotPoint);
  ExpectXYZ(gotAxis, 0, 1, 0, "axis");
  ExpectXYZ(gotPoint, 20, 0, 3, "point on axis");
  EXPECT_EQ(cone.GetBendAngle(), 1.5);
  EXPECT_EQ(coneData.GetBendRadius(), 2.0);  // the minor radius is the cylinder's member
  EXPECT_EQ(cone.GetMinorBendRadius(), 2.0);
  EXPECT_EQ(cone.GetMajorBendRadius(), 4.0);

  ZQVCylindricalBendData cylinderData;
  ZQVCylindricalBend cylinder(&cylinderData);
  cylinder.SetBendRadius(3.0);
  EXPECT_EQ(cylinderData.GetBendRadius(), 3.0);
}

TEST(FeatureParameters, FlangeKindsThroughHandles) {
  ZQVOpenHemFlangeData openData;
  ZQVClosedHemFlangeData closedData;
  ZQVPropagatedFlangeData propagatedData;
  ZQVOpenHemFlange open(&openData);
  ZQVClosedHemFlange closed(&closedData);
  ZQVPropagatedFlange propagated(&propagatedData);
  // The three handles get different numbers, and the checks read some back from the data and some
  // through the handle, so a value kept only in the handle would be noticed.
  open.SetAngle(3.0);
  open.SetBendRadius(0.5);
  closed.SetAngle(3.1);
  closed.SetBendRadius(0.01);
  propagated.SetAngle(1.0);
  propagated.SetBendRadius(2.0);
  EXPECT_EQ(openData.GetAngle(), 3.0);
  EXPECT_EQ(openData.GetBendRadius(), 0.5);
  EXPECT_EQ(closed.GetAngle(), 3.1);
  EXPECT_EQ(closed.GetBendRadius(), 0.01);
  EXPECT_EQ(propagated.GetAngle(), 1.0);
  EXPECT_EQ(propagatedData.GetBendRadius(), 2.0);
  EXPECT_EQ(open.GetFlangeType(), 2);
  EXPECT_EQ(closed.GetFlangeType(), 3);
  EXPECT_EQ(propagated.GetFlangeType(), 11);
}

TEST_F(PlateFaces, FlangeProfileAndEdgeFaceMap) {
  const LumoEntList<QVEDGE> edges = EdgesOf(f[0]);
  LumoEntList<QVEDGE> first, second;
  first.Add(edges[0]);
  second.Add(edges[1]);
  LumoList<ZQVEntity*> profile, path;
  ZQVUtil::EdgesToEntities(first, profile);
  ZQVUtil::EdgesToEntities(second, path);
  // The path now has two records, one for an edge and one for a face. GetPathEdges must return the
  // single edge, while GetProfile returns both records unchanged.
  path.AppendList(FaceRecords(Faces({f[1]})));  // a face record among the path edges

  ZQVOpenHemFlangeData data;
  ZQVOpenHemFlange flange(&data);
  flange.SetProfile(profile, path);
  EXPECT_EQ(Items(data.GetProfileEdges()), Items(first));
  EXPECT_EQ(Items(data.GetPathEdges()), Items(second));
  LumoList<ZQVEntity*> gotProfile, gotPath;
  flange.GetProfile(gotProfile, gotPath);
  // Compares record pointers: the flange hands back the records it was given, not new ones for the
  // same edges.
  EXPECT_EQ(Items(gotProfile), Items(profile));
  EXPECT_EQ(Items(gotPath), Items(path));

  ZQVEdgeFaceMap map;
  map[edges[0]] = Faces({f[0], f[1]});
  data.SetEdgeFaceMap(map);
  // Emptying the caller's map after the call shows that the data keeps contents of its own.
  map.Clear();
  const ZQVEdgeFaceMap copy = data.GetEdgeFaceMap();
  // An assertion, because First() is followed right after it and would have no node in an empty
  // map.
  ASSERT_EQ(copy.Count(), 1);
  EXPECT_EQ(copy.First()->key(), edges[0]);
  EXPECT_EQ(Items(copy.First()->value()), Items(Faces({f[0], f[1]})));
}

TEST_F(PlateFaces, StampMembersThroughHandles) {
  ZQVPointStampData data;
  ZQVPointStamp stamp(&data);
  // Five different numbers, so that a setter writing to the wrong member can't go unnoticed.
  stamp.SetPunchRadius(1.0);
  stamp.SetDieRadius(2.0);
  stamp.SetRoundingRadius(3.0);
  stamp.SetStampDepth(4.0);
  stamp.SetTaperAngle(5.0);
  EXPECT_EQ(data.GetPunchRadius(), 1.0);
  EXPECT_EQ(data.GetDieRadius(), 2.0);
  EXPECT_EQ(stamp.GetRoundingRadius(), 3.0);
  EXPECT_EQ(stamp.GetStampDepth(), 4.0);
  EXPECT_EQ(stamp.GetTaperAngle(), 5.0);

  // The sharp flag and edges are set on the data object and read back through the handle.
  data.SetIsSharp(1);
  const LumoEntList<QVEDGE> edges = EdgesOf(f[0]);
  LumoEntList<QVEDGE> top, bottom;
  top.Add(edges[0]);
  bottom.Add(edges[1]);
  data.SetSharpEdges(top, bottom);
  LumoEntList<QVEDGE> gotTop, gotBottom;
  stamp.GetSharpEdges(gotTop, gotBottom);
  EXPECT_EQ(stamp.IsSharp(), 1);
  EXPECT_EQ(Items(gotTop), Items(top));
  EXPECT_EQ(Items(gotBottom), Items(bottom));

  // The getter has to return these same int pointers, in face order: -1 belongs to f[0] and 1 to
  // f[1].
  const LumoList<int*> tags = Ints({-1, 1});
  stamp.SetTopSupportFaces(Faces({f[0], f[1]}), tags);
  LumoEntList<QVFACE> faces;
  LumoList<int*> gotTags;
  stamp.GetTopSupportFaces(faces, gotTags);
  EXPECT_EQ(Items(faces), Items(Faces({f[0], f[1]})));
  EXPECT_EQ(Items(gotTags), Items(tags));

  data.SetExcludedFaces(Faces({f[2]}));
  EXPECT_EQ(Items(data.GetExcludedFaces()), Items(Faces({f[2]})));

  // A copied or assigned handle points to the same data and answers with its values, as 4.0 and
  // 5.0 show; the stamp itself is not duplicated, and the handles going out of scope leave it
  // alone.
  const ZQVPointStamp copy(stamp);  // the copy stands for the same stamp
  EXPECT_EQ(copy.GetStampDepth(), 4.0);
  ZQVPointStamp assigned;
  assigned = stamp;
  EXPECT_EQ(assigned.GetTaperAngle(), 5.0);
}

TEST_F(PlateFaces, BridgeAndLouverMergedFacesAndFillets) {
  // The merged faces are made within this session, which is ended at the bottom of the test, once
  // the blocks around both stamps have destroyed them.
  InitializeQVMergedFaceSession(body.get());
  QVMergedFace* m[4];
  for (int i = 0; i < 4; ++i) m[i] = CreateMergedFace(f[i]);

  // Declared outside the blocks so that the fillet addresses remain known after the stamps are
  // gone; they are then compared, not followed.
  LumoList<CflFeature*> bridgeFillets, louverFillets;
  watch::Reset();
  {
    ZQVBridgeStampData bridge;
    // With side 1 still unset, the list holds side 2 alone: a missing side leaves no null entry.
    bridge.SetSideMergedFace2(m[1]);
    LumoList<QVMergedFace*> sides;
    bridge.GetSideMergedFaces(sides);
    EXPECT_EQ(Items(sides), std::vector<QVMergedFace*>{m[1]});

    bridge.SetSideMergedFace1(m[0]);
    bridge.SetClueMergedFace(m[3]);
    bridge.SetFilletFeatures4(List<CflFeature>({Fillet(f[4]), nullptr}));
    bridge.SetFilletFeatures2(List<CflFeature>({Fillet(f[5])}));
    bridge.GetFilletFeatures4(bridgeFillets);
    // Begins with one null element to show the append: the fillet of set 2 lands at index 1. Added
    // to the two entries of set 4, it becomes bridgeFillets[2], and the null between them is why
    // index 1 is not checked below.
    LumoList<CflFeature*> fillets = List<CflFeature>({nullptr});
    bridge.GetFilletFeatures2(fillets);
    EXPECT_EQ(fillets.Count(), 2) << "the getter appends";
    bridgeFillets.Add(fillets[1]);
    // The list already contains f[0], the face of side 1, which must not be added twice. Side 2
    // gives f[1], then fillet set 2 gives f[5] and set 4 gives f[4]; sets go by number, not by the
    // order of the setter calls. The clue face f[3] is left out.
    LumoEntList<QVFACE> faces = Faces({f[0]});
    bridge.GetSideAndFilletFaces(faces);
    EXPECT_EQ(Items(faces), Items(Faces({f[0], f[1], f[5], f[4]})));
  }
  EXPECT_TRUE(watch::WasDeleted(bridgeFillets[0]) && watch::WasDeleted(bridgeFillets[2]))
      << "the bridge releases its fillets";

  {
    ZQVLouverStampData louver;
    louver.SetSideMergedFace1(m[0]);
    louver.SetSideMergedFace3(m[2]);
    louver.SetEndMergedFace(m[3]);
    louver.SetClueMergedFace(m[1]);
    EXPECT_EQ(louver.GetSideMergedFace3(), m[2]);
    EXPECT_EQ(louver.GetClueMergedFace(), m[1]);
    LumoList<QVMergedFace*> sides, all;
    louver.GetSideMergedFaces(sides);
    louver.GetAllSideMergedFaces(all);
    // The third side is set too, but GetSideMergedFaces leaves it out; GetAllSideMergedFaces is
    // the call that includes it.
    EXPECT_EQ(Items(sides), std::vector<QVMergedFace*>{m[0]});
    EXPECT_EQ(Items(all), (std::vector<QVMergedFace*>{m[0], m[2]}));
    // Three kinds of entry: null, a fillet without data and a real one on f[5]. Just the last
    // yields a face, after the sides f[0] and f[2] and the end face f[3].
    louver.SetFilletFeatures6(List<CflFeature>({nullptr, Fillet(QVFACE()), Fillet(f[5])}));
    louver.GetFilletFeatures6(louverFillets);
    LumoEntList<QVFACE> faces;
    louver.GetMergedAndFilletFaces(faces);
    EXPECT_EQ(Items(faces), Items(Faces({f[0], f[2], f[3], f[5]})))
        << "no clue face, no null fillet, no fillet without data";
  }
  // The fillet without data gave no face, yet the louver owns it and must delete it as well.
  EXPECT_TRUE(watch::WasDeleted(louverFillets[1]) && watch::WasDeleted(louverFillets[2]));
  TerminateQVMergedFaceSession();
}

TEST_F(PlateFaces, ConnectorFacesAndConstituents) {
  auto* bend = new ZQVCylindricalBendData;
  bend->SetTopEntities(FaceRecords(Faces({f[0]})));
  bend->SetBottomEntities(FaceRecords(Faces({f[1]})));
  auto* stamp = new ZQVBeadStampData;
  stamp->SetTopEntities(FaceRecords(Faces({f[2]})));
  auto* wall = new ZQVWallData;
  wall->SetTopEntities(FaceRecords(Faces({f[3]})));

  ZQVConnectorData connector;
  // The three features are on the heap because the connector deletes its constituents when it goes
  // out of scope at the end of the test.
  connector.AddConstituentFeatures(List<ZQVFeatureData>({bend, stamp, wall}));
  ZQVWallData kept;
  // The getter appends and skips what is there: kept and stamp stay in front, then bend and wall
  // follow, with no second stamp.
  LumoList<ZQVFeatureData*> members = List<ZQVFeatureData>({&kept, stamp});
  connector.GetConstituentFeatures(members);
  EXPECT_EQ(Items(members), (std::vector<ZQVFeatureData*>{&kept, stamp, bend, wall}));

  // The faces given here don't come back: GetBendFaces collects from the bends among the
  // constituents, so f[5] appears nowhere. The f[0] already in top isn't doubled.
  connector.SetBendFaces(Faces({f[5]}), Faces({f[5]}));  // read by nothing
  LumoEntList<QVFACE> top = Faces({f[0]}), bottom;
  connector.GetBendFaces(top, bottom);
  EXPECT_EQ(Items(top), Items(Faces({f[0]})));
  EXPECT_EQ(Items(bottom), Items(Faces({f[1]})));
  LumoEntList<QVFACE> stampTop, stampBottom;
  // Goes through a temporary handle. The bead contributes f[2]; the wall's f[3] is in neither
  // result, so constituents are picked by kind.
  ZQVConnector(&connector).GetStampFaces(stampTop, stampBottom);
  EXPECT_EQ(Items(stampTop), Items(Faces({f[2]})));
  EXPECT_EQ(stampBottom.Count(), 0);
}

TEST(FeatureParameters, FeatureGroupAndOptionRecords) {
  ZQVWallData a, b, c;
  // The group keeps its main feature, a, apart from the member list, which may hold duplicates.
  // Removing b takes out its first entry only, turning b, c, b into c, b, and removing a has no
  // effect as it isn't a member.
  ZQVFeatureGroup group(&a, List<ZQVFeatureData>({&b, &c, &b}));
  ZQVFeatureData* feature = nullptr;
  group.GetFeature(feature);
  EXPECT_EQ(feature, &a);
  group.RemoveFeatures(List<ZQVFeatureData>({&b, &a}));
  LumoList<ZQVFeatureData*> members;
  group.GetFeatures(members);
  EXPECT_EQ(Items(members), (std::vector<ZQVFeatureData*>{&c, &b}));

  const ZQVBridgeRecogOptions bridge;
  EXPECT_EQ(bridge.mode + bridge.protrusion + bridge.cluePocket, 0);
  LumoEntList<QVFACE> clues;
  bridge.GetClueFaces(clues);
  EXPECT_EQ(clues.Count(), 0);
  const ZQVLouverRecogOptions louver;
  EXPECT_EQ(louver.protrusion, 0);
  EXPECT_EQ(louver.allowIncomplete, 0);
  // Louver options start in mode 1, unlike the bridge and surface options, which start in mode 0.
  EXPECT_EQ(louver.mode, 1);
  const ZQVSurfaceRecogOptions surface;
  EXPECT_EQ(surface.mode, 0);
  EXPECT_EQ(surface.direction, 1);
  EXPECT_EQ(ZQVStampDirection().direction, 1);
}
