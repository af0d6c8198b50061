// Curve stamps: the ring and band shape of a pocket, and the degenerate curve stamp of a groove
// whose bottom is a fillet (its clue and its faces).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "features/ZQVStampData.h"
#include "framework/lib/QVRegion.h"
#include "framework/lib/cfl/CflFeatureData.h"
#include "framework/mil/MODEdge.h"
#include "stamps/ZQVCurveStampRecognizer.h"
#include "stamps/ZQVStampClue.h"
#include "tests/fixtures/StampBodies.h"
#include "tests/fixtures/StampKinds.h"
#include "tests/stamps/KindTestUtil.h"
#include "tests/stamps/services/StampScope.h"

namespace {

using st::FaceList;
using EdgeList = LumoEntList<QVEDGE>;

const double kS = std::sqrt(0.5);
const gp_Pnt kTop(10, 10, 0);

// Ring groove about (50, 50): floor r 11 to 15 at z = -4, walls r 10 and 16.
const gp_Pnt kRingFloor(63, 50, -4), kRingInnerWall(60, 50, -2.5), kRingOuterWall(66, 50, -2.5),
    kRingInnerFloorFillet(61 - kS, 50, -3 - kS), kRingOuterFloorFillet(65 + kS, 50, -3 - kS),
    kIsland(50, 50, 0);
// Obround groove: floor y 48 to 52 at z = -4, long walls y = 47 and 53, end cylinders r 3.
const gp_Pnt kObFloor(50, 50, -4), kObWallA(50, 53, -2.5), kObWallB(50, 47, -2.5),
    kObEndA(27, 50, -2.5), kObEndB(73, 50, -2.5);
// Arc band about (35, 35): walls r 27 and 33, end walls x = 35 and y = 35.
const double kC45 = std::sqrt(0.5);
const gp_Pnt kArcFloor(35 + 30 * kC45, 35 + 30 * kC45, -4),
    kArcInner(35 + 27 * kC45, 35 + 27 * kC45, -3), kArcOuter(35 + 33 * kC45, 35 + 33 * kC45, -3),
    kArcEndX(35, 65, -3), kArcEndY(65, 35, -3);
// Straight V groove along Y: bottom fillet about x = 50, flanks, the two top strips.
const gp_Pnt kVBottom(50, 50, -3 + std::sqrt(2.0) - 1), kVFlankA(48.5, 50, -1.5),
    kVFlankB(51.5, 50, -1.5), kVTopA(10, 50, 0), kVTopB(90, 50, 0);

FaceList Neighbours(const st::StampScope& scope, const gp_Pnt& p) {
  FaceList out;
  ZQVUtil::GetAdjacentFaces(scope.At(p), out);
  return out;
}

FaceList FilletNeighbours(const st::StampScope& scope, const std::vector<gp_Pnt>& points) {
  FaceList out;
  for (const gp_Pnt& p : points) ZQVUtil::CollectCflFaces(Neighbours(scope, p), out);
  return out;
}

TEST(CurveRingPocket, RingFloorIsOneWidthAndGainsItsInnerWallAndFillet) {
  st::StampScope scope(fx::ThickenedStamp(fx::RingGrooveShell()), kTop);
  ZQVCurveStampRecognizer curve;
  const MOD_FACE floor = scope.At(kRingFloor);
  EdgeList outer, inner;
  ZQVUtil::SplitFaceEdges(MILFace(floor.entity()), outer, inner);
  EXPECT_EQ(1, curve.AreEdgesUniformlyOffset(outer, inner));
  EXPECT_EQ(1, curve.AreEdgesUniformlyOffset(inner, outer));
  EXPECT_EQ(0, curve.AreEdgesUniformlyOffset(outer, EdgeList()));

  LumoList<CflFeature*> fillets;
  ASSERT_EQ(1, curve.CheckRingNeighbourFillets(floor, fillets));
  ASSERT_EQ(1, fillets.Count());
  EXPECT_EQ(scope.At(kRingInnerFloorFillet), fillets[0]->GetData()->GetFace());
  FaceList walls;
  EXPECT_EQ(1, curve.AreRingSideWallsEquallyInclined(floor, fillets, walls));
  EXPECT_TRUE(st::SameFaces(scope.Faces({kRingInnerWall}), walls));
  EXPECT_EQ(0, curve.IsRingBottom(floor, nullptr)) << "no pocket to complete";

  // The pocket's walk stops at the ring's inner boundary: outer wall and fillets only.
  auto pocket = st::PocketOf(scope.Faces({kRingFloor}), scope.Faces({kRingOuterWall}),
                             scope.Faces({kTop}), FilletNeighbours(scope, {kRingOuterWall}));
  const int before = pocket->fillets.Count();
  QVMcPocketFeature* p = pocket.get();
  ASSERT_EQ(1, curve.IsCurveBandPocket(scope.Faces({kTop}), &p));
  EXPECT_TRUE(
      st::SameFaces(scope.Faces({kRingOuterWall, kRingInnerWall}), pocket->GetCreatedShellFaces()));
  ASSERT_EQ(before + 1, pocket->fillets.Count());
  EXPECT_NE(fillets[0], pocket->fillets[before]) << "a copy the pocket owns";
  EXPECT_EQ(scope.At(kRingInnerFloorFillet), pocket->fillets[before]->GetData()->GetFace());
}

TEST(CurveBandPocket, ObroundFloorHasTwoEquidistantStraightChains) {
  st::StampScope scope(fx::ThickenedStamp(fx::ObroundGrooveShell()), kTop);
  ZQVCurveStampRecognizer curve;
  const FaceList floor = scope.Faces({kObFloor}), top = scope.Faces({kTop});
  const FaceList shell = scope.Faces({kObWallA, kObWallB, kObEndA, kObEndB});
  EXPECT_EQ(1, curve.HaveSameCylinderParams(shell));
  EXPECT_EQ(0, curve.HaveSameCylinderParams(FaceList()));
  const FaceList fillets = FilletNeighbours(scope, {kObWallA, kObWallB, kObEndA, kObEndB});

  const EdgeList boundary = curve.GetBottomBoundaryEdges(floor, shell, top, fillets);
  ASSERT_EQ(2, boundary.Count());
  for (int i = 0; i < 2; ++i) EXPECT_EQ(0, MOD_EDGE(boundary[i]).analytic_type());
  EdgeList chain, rest;
  curve.SplitBoundaryChains(floor, boundary, chain, rest);
  ASSERT_EQ(1, chain.Count());
  ASSERT_EQ(1, rest.Count());
  EXPECT_EQ(1, curve.AreEdgesEquidistant(chain, rest));
  EXPECT_EQ(0, curve.AreEdgesEquidistant(chain, EdgeList()));
  EXPECT_EQ(1, curve.AreEdgesEquidistant(EdgeList(), rest));
  EXPECT_EQ(0, curve.AreEdgesEquidistant(EdgeList(), EdgeList()));
  EdgeList whole, none;
  curve.SplitBoundaryChains(scope.Faces({kObFloor, kTop}), boundary, whole, none);
  EXPECT_EQ(0, whole.Count() + none.Count()) << "more than one end face";

  auto pocket = st::PocketOf(floor, shell, top, fillets);
  QVMcPocketFeature* p = pocket.get();
  EXPECT_EQ(1, curve.IsCurveBandPocket(top, &p));
  EXPECT_EQ(0, curve.IsCurveBandPocket(top, nullptr));
  EXPECT_EQ(4, pocket->GetCreatedShellFaces().Count()) << "no ring: the pocket is unchanged";
}

TEST(CurveBandPocket, ArcBandIsRejected) {
  // A band whose long sides are arcs is refused: its walls have two radii, and its boundary
  // chains are either missing or do not keep one distance.
  st::StampScope scope(fx::ArcBandShell(), kTop);
  ZQVCurveStampRecognizer curve;
  const FaceList floor = scope.Faces({kArcFloor}), top = scope.Faces({kTop});
  const FaceList shell = scope.Faces({kArcInner, kArcOuter, kArcEndX, kArcEndY});
  EXPECT_EQ(0, curve.HaveSameCylinderParams(shell));
  // The rim fillets along the end walls take the boundary search to the fillets, which the
  // floor does not touch: no chain at all.
  const FaceList rims = FilletNeighbours(scope, {kArcInner, kArcOuter, kArcEndX, kArcEndY});
  EXPECT_EQ(0, curve.GetBottomBoundaryEdges(floor, shell, top, rims).Count());
  // Without fillets the circular floor edges are dropped and the two radial ones remain, which
  // do not keep one distance.
  const EdgeList boundary = curve.GetBottomBoundaryEdges(floor, shell, top, FaceList());
  ASSERT_EQ(2, boundary.Count());
  EdgeList chain, rest;
  curve.SplitBoundaryChains(floor, boundary, chain, rest);
  ASSERT_EQ(1, chain.Count());
  EXPECT_EQ(0, curve.AreEdgesEquidistant(chain, rest));
  auto pocket = st::PocketOf(floor, shell, top, rims);
  QVMcPocketFeature* p = pocket.get();
  EXPECT_EQ(0, curve.IsCurveBandPocket(top, &p));
}

TEST(DegenerateCurve, StraightVGrooveGivesOneClueAndItsStampFaces) {
  st::StampScope scope(fx::StraightVGrooveShell(), kTop);
  const FaceList all = tf::FacesOf(scope.body());
  LumoList<QVRegion*> regions;
  ZQVCurveStampRecognizer::CreateDegenerateCurveRegions(all, regions);
  ASSERT_EQ(1, regions.Count());
  EXPECT_TRUE(st::SameFaces(scope.Faces({kVBottom}), regions[0]->GetFaces()));
  FaceList top;
  ZQVCurveStampRecognizer::CollectRegionTopFaces(regions[0], top);
  EXPECT_TRUE(st::SameFaces(scope.Faces({kVTopA, kVTopB}), top));
  DeleteRegions(regions);

  LumoList<ZQVStampClue*> clues;
  st::StopProgress();
  ZQVCurveStampRecognizer::FindDegenerateCurveClues(all, clues);
  EXPECT_EQ(0, clues.Count()) << "the reports asked to stop";
  st::StartProgress();
  ZQVCurveStampRecognizer::FindDegenerateCurveClues(all, clues);
  ASSERT_EQ(1, clues.Count());
  auto* clue = static_cast<ZQVBlindStampClue*>(clues[0]);
  EXPECT_EQ(1, clue->GetClueKind());
  EXPECT_EQ(ZQV_FEATURE_CURVE_STAMP, clue->GetStampType());
  EXPECT_EQ(ZQVStampDirection::kDepression, clue->GetDirection());
  EXPECT_EQ(1, clue->GetNonPlanarBottom());
  EXPECT_TRUE(st::SameFaces(scope.Faces({kVBottom}), clue->GetBottomFaces()));
  EXPECT_TRUE(st::SameFaces(top, clue->GetTopFaces()));
  delete clue;

  ZQVCurveStampRecognizer curve;
  ZQVStampDirection depression;
  FaceList stampFaces;
  ASSERT_EQ(
      1, curve.CollectDegenerateStampFaces(scope.Faces({kVBottom}), top, stampFaces, &depression));
  // The bottom fillet, the flanks and the rim fillets next to them.
  FaceList expected = scope.Faces({kVFlankA, kVFlankB}), fillets;
  ZQVUtil::CollectCflFaces(Neighbours(scope, kVFlankA), fillets);
  ZQVUtil::CollectCflFaces(Neighbours(scope, kVFlankB), fillets);
  expected.AppendUnique(fillets);
  ASSERT_EQ(5, expected.Count());
  EXPECT_TRUE(st::SameFaces(expected, stampFaces));
  ZQVFeatureData* data = nullptr;
  ASSERT_EQ(1, curve.CreateCurveStampData(top, stampFaces, &data));
  std::unique_ptr<ZQVFeatureData> held(data);
  EXPECT_EQ(ZQV_FEATURE_CURVE_STAMP, data->GetFeatureType());
  EXPECT_TRUE(st::SameFaces(stampFaces, data->GetTopFaces()));

  ZQVStampDirection protrusion;
  protrusion.direction = ZQVStampDirection::kProtrusion;
  FaceList none;
  EXPECT_EQ(0, curve.CollectDegenerateStampFaces(scope.Faces({kVBottom}), top, none, &protrusion))
      << "a convex rim is no protrusion's";
  EXPECT_EQ(0, curve.CollectDegenerateStampFaces(scope.Faces({kVFlankA}), top, none, &depression))
      << "a flank is no fillet";
}

TEST(DegenerateCurve, RoundVGrooveBottomBetweenConesGivesNoRegion) {
  st::StampScope scope(fx::VGrooveShell(), kTop);
  LumoList<QVRegion*> regions;
  ZQVCurveStampRecognizer::CreateDegenerateCurveRegions(tf::FacesOf(scope.body()), regions);
  EXPECT_EQ(0, regions.Count());
}

struct CurveCase {
  const char* name;
  std::function<TopoDS_Shape()> shell;
  bool solid;
  gp_Pnt bottom;
  std::vector<gp_Pnt> top;     // the clue's top faces
  std::vector<gp_Pnt> others;  // the sheet faces not in the stamp beside the top faces
  bool stamp;
  int direction = ZQVStampDirection::kDepression;
  int side = 1;  // of the pocket search: 0 for a stamp raised from a sheet
};

TopoDS_Shape Solid(TopoDS_Shape (*shell)()) { return fx::ThickenedStamp(shell()); }

// The faces on the top side of the sheet: those of the shell itself, or the top faces of the
// solid's region.
FaceList TopSide(const st::StampScope& scope, bool solid) {
  const FaceList all = tf::FacesOf(scope.body());
  return solid ? ZQVUtil::SelectTopFaces(all) : all;
}

TEST(CurveStampRecognition, RingAndBandStampsAndTheirNearMisses) {
  const CurveCase cases[] = {
      {"obround groove, solid",
       [] { return Solid(fx::ObroundGrooveShell); },
       true,
       kObFloor,
       {kTop},
       {},
       true},
      {"obround groove, sheet", fx::ObroundGrooveShell, false, kObFloor, {kTop}, {}, true},
      {"ring groove, solid",
       [] { return Solid(fx::RingGrooveShell); },
       true,
       kRingFloor,
       {kTop},
       {kIsland},
       true},
      {"ring groove, sheet", fx::RingGrooveShell, false, kRingFloor, {kTop}, {kIsland}, true},
      {"obround groove raised from a sheet",
       [] { return fx::ObroundGrooveShell().Reversed(); },
       false,
       kObFloor,
       {kTop},
       {},
       true,
       ZQVStampDirection::kProtrusion,
       0},
      // Its rim meets the top face in smooth concave edges, which a depression's rim may not.
      {"obround groove raised, asked as a depression",
       [] { return fx::ObroundGrooveShell().Reversed(); },
       false,
       kObFloor,
       {kTop},
       {},
       false,
       ZQVStampDirection::kDepression,
       0},
      {"arc band, sheet", fx::ArcBandShell, false, kArcFloor, {kTop}, {}, false},
      {"square punch, solid",
       [] { return Solid(fx::SquarePunchShell); },
       true,
       gp_Pnt(50, 50, -4),
       {kTop},
       {},
       false},
      // The pocket recogniser finds no pocket from the bottom fillet of a groove that runs out
      // through the sheet's edges: the clue is refused before either path.
      {"straight V groove, sheet",
       fx::StraightVGrooveShell,
       false,
       kVBottom,
       {kVTopA, kVTopB},
       {},
       false},
  };
  for (const CurveCase& c : cases) {
    SCOPED_TRACE(c.name);
    st::StampScope scope(c.shell(), kTop);
    const FaceList top = scope.Faces(c.top);
    st::Pockets pockets(scope.At(c.bottom), c.side);
    ZQVFeatureData* out = nullptr;
    ZQVStampDirection direction;
    direction.direction = c.direction;
    const int result = ZQVCurveStampRecognizer().RecognizeCurveStamp(
        scope.At(c.bottom), top, pockets.list, &direction, &out);
    std::unique_ptr<ZQVFeatureData> stamp(out);
    if (!c.stamp) {
      EXPECT_EQ(0, result);
      EXPECT_EQ(nullptr, stamp);
      continue;
    }
    ASSERT_EQ(1, result);
    ASSERT_NE(nullptr, stamp);
    EXPECT_EQ(ZQV_FEATURE_CURVE_STAMP, stamp->GetFeatureType());
    FaceList expected = TopSide(scope, c.solid);
    expected.RemoveAll(top);
    expected.RemoveAll(scope.Faces(c.others));
    EXPECT_TRUE(st::SameFaces(expected, stamp->GetTopFaces()));
    EXPECT_EQ(c.solid ? expected.Count() : 0, stamp->GetBottomFaces().Count());
    EXPECT_EQ(0, static_cast<const ZQVStampData*>(stamp.get())->IsSharp());
  }
}

}  // namespace
