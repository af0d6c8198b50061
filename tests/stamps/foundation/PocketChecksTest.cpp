// The checks a stamp pocket must pass, on face and fillet lists taken from fixture bodies.
#include <gtest/gtest.h>

#include <cmath>

#include "stamps/ZQVSurfaceStampRecognizer.h"
#include "tests/fixtures/StampFoundation.h"
#include "tests/stamps/foundation/FixturePoints.h"
#include "tests/stamps/services/StampScope.h"

namespace {

using namespace sp;
using st::FaceList;
using FilletList = ZQVSurfaceStampRecognizer::FilletList;

// Points of fx::SharpLoftedPocket: the floor, the sheet top and the block's bottom face, and
// the middle of each wall for its run.
const gp_Pnt kFloor(50, 50, -3), kTop(10, 10, 0), kBlockBottom(50, 50, -10);
std::vector<gp_Pnt> Walls(const fx::PocketRuns& r) {
  return {{35 - r.xLow / 2, 50, -1.5},
          {50, 40 - r.yLow / 2, -1.5},
          {65 + r.xHigh / 2, 50, -1.5},
          {50, 60 + r.yHigh / 2, -1.5}};
}

// Points of fx::JoggledPlate: the upper and lower top faces and the slope between them.
const gp_Pnt kUpper(5, 50, 1), kLower(30, 50, -2), kSlope(16.5, 50, -0.5);

CflFeature* FilletOf(const QVFACE& face) {
  const CflFeatureFaceAttrib* attribute = QueryCflFeatureFaceAttrib(face);
  return attribute ? attribute->GetFeature() : nullptr;
}

TEST(StampPocketChecks, PlanarWallsOfOneInclinationAgainstTheFloor) {
  const double s3 = std::sqrt(3.0);
  struct Case {
    const char* name;
    fx::PocketRuns runs;
    int equal;
  };
  const Case cases[] = {
      {"four walls at 45 degrees", {3, 3, 3, 3}, 1},
      {"45 and 60 degrees", {3, 3, 3, s3}, 0},
      {"a vertical wall first, then 45 degrees", {0, 3, 3, 3}, 1},
      {"a vertical wall after 45 degrees", {3, 0, 3, 3}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    st::StampScope scope(fx::SharpLoftedPocket(c.runs), kTop);
    ZQVSurfaceStampRecognizer checks;
    EXPECT_EQ(c.equal, checks.ArePlanarFacesEquallyInclined(scope.Faces({kFloor}),
                                                            scope.Faces(Walls(c.runs))));
  }
  st::StampScope scope(fx::SharpLoftedPocket({3, 3, 3, s3}), kTop);
  EXPECT_EQ(0, ZQVSurfaceStampRecognizer().ArePlanarFacesEquallyInclined(
                   FaceList(), scope.Faces(Walls({3, 3, 3, s3}))));
}

TEST(StampPocketChecks, AWallFacingTheFloorFailsTheFilletArrangement) {
  const fx::PocketRuns runs{3, 3, 3, 3};
  st::StampScope scope(fx::SharpLoftedPocket(runs), kTop);
  ZQVSurfaceStampRecognizer checks;
  const FaceList floor = scope.Faces({kFloor}), walls = scope.Faces(Walls(runs)),
                 clue = scope.Faces({kTop});
  EXPECT_EQ(1, checks.ArePocketFilletsConsistent(floor, walls, FilletList(), clue));
  FaceList facing = walls;
  facing.Add(scope.At(kBlockBottom));
  EXPECT_EQ(1, checks.HasOpposedFacePair(facing, floor));
  EXPECT_EQ(0, checks.ArePocketFilletsConsistent(floor, facing, FilletList(), clue));
  EXPECT_EQ(0, checks.ArePocketFilletsConsistent(FaceList(), walls, FilletList(), clue));
  EXPECT_EQ(0, checks.ArePocketFilletsConsistent(floor, walls, FilletList(), FaceList()));
}

TEST(StampPocketChecks, IsolatedFacesFacingOneWayMustShareTheirSurface) {
  const fx::PocketRuns runs{3, 3, 3, 3};
  st::StampScope scope(fx::SharpLoftedPocket(runs), kTop);
  ZQVSurfaceStampRecognizer checks;
  EXPECT_EQ(1, checks.AreIsolatedParallelFacesCoplanar(scope.Faces(Walls(runs))));
  EXPECT_EQ(1, checks.AreIsolatedParallelFacesCoplanar(FaceList()));
  EXPECT_EQ(0, checks.AreIsolatedParallelFacesCoplanar(scope.Faces({kFloor, kTop})));
  // The floor touches the wall, so it is not compared with the top face.
  EXPECT_EQ(1,
            checks.AreIsolatedParallelFacesCoplanar(scope.Faces({kFloor, Walls(runs)[0], kTop})));
}

TEST(StampPocketChecks, AJoggleIsASinglePlaneShellUnlessAStampClueFaceIsInIt) {
  st::StampScope scope(fx::JoggledPlate(), kUpper);
  ZQVSurfaceStampRecognizer checks;
  const FaceList floor = scope.Faces({kLower}), slope = scope.Faces({kSlope});
  EXPECT_EQ(1, checks.IsSinglePlaneShellPocket(floor, slope, FilletList()));
  EXPECT_EQ(0, checks.IsSinglePlaneShellPocket(floor, FaceList(), FilletList()));
  ZQVTopFaceRecognizer::SetClueFaces(ZQV_FEATURE_STAMP, slope);
  EXPECT_EQ(0, checks.IsSinglePlaneShellPocket(floor, slope, FilletList()));
}

TEST(StampPocketChecks, WallsOnSeveralPlanesAreNoSinglePlaneShell) {
  const fx::PocketRuns runs{3, 3, 3, 3};
  st::StampScope scope(fx::SharpLoftedPocket(runs), kTop);
  EXPECT_EQ(0, ZQVSurfaceStampRecognizer().IsSinglePlaneShellPocket(
                   scope.Faces({kFloor}), scope.Faces(Walls(runs)), FilletList()));
}

TEST(StampPocketChecks, FilletsNextToFacesAndTheirConvexity) {
  st::StampScope scope(fx::LProfile(), kBaseTop);
  ZQVSurfaceStampRecognizer checks;
  CflFeature* inner = FilletOf(scope.At(kInnerBend));
  CflFeature* outer = FilletOf(scope.At(kOuterBend));
  ASSERT_TRUE(inner && outer);
  const FilletList both = FilletList().Add(outer).Add(inner).Add(nullptr);
  FilletList near;
  checks.GetCflFeaturesAdjacentToFaces(scope.Faces({kLegInner, kBaseTop}), both, near);
  ASSERT_EQ(1, near.Count());
  EXPECT_EQ(inner, near[0]);
  FilletList nearA, nearB;
  checks.SplitCflFeaturesByFaces(scope.Faces({kBaseTop}), scope.Faces({kBaseBottom, kLegOuter}),
                                 both, nearA, nearB);
  EXPECT_EQ(1, nearA.Count());
  ASSERT_EQ(1, nearB.Count());
  EXPECT_EQ(outer, nearB[0]);
  EXPECT_EQ(0, checks.AreCflFeatureSetsAdjacent(FilletList().Add(inner), FilletList().Add(outer)));
  EXPECT_EQ(0, checks.AreCflFeatureSetsAdjacent(FilletList(), both));
  // The inner bend meets the base top in a smooth concave edge; alone it is uniform.
  EXPECT_EQ(1, checks.HasUniformCflConvexity(scope.At(kBaseTop), both));
  // Both fillets touch the base, enclosed between it and the leg's faces.
  EXPECT_EQ(1, checks.AreCflFeaturesEnclosed(scope.At(kBaseTop), scope.At(kLegInner),
                                             FilletList().Add(inner)));
  EXPECT_EQ(1,
            checks.AreCflFeaturesEnclosed(scope.At(kBaseTop), scope.At(kLegInner), FilletList()));
}

TEST(StampPocketChecks, AFilletMeetingAFaceInAConcaveEdgeOffItsBoundariesIsNotEnclosed) {
  st::StampScope scope(fx::LProfile(), kBaseTop);
  ZQVSurfaceStampRecognizer checks;
  // Against the leg's end and the plate's side the inner bend touches neither face; its edges
  // to the base and the leg are its boundary rails, its edges to the side faces its ends.
  const QVFACE legEnd = scope.At({22.5, 5, 18}), side = scope.At({10, 0, 0.5});
  CflFeature* inner = FilletOf(scope.At(kInnerBend));
  EXPECT_EQ(1, checks.AreCflFeaturesEnclosed(legEnd, side, FilletList().Add(inner)));
  // The same face without its boundary lists meets the base and the leg in smooth concave
  // edges that no fillet lies across.
  CflFeature bare(new CflFeatureData(scope.At(kInnerBend)), nullptr);
  EXPECT_EQ(0, checks.AreCflFeaturesEnclosed(legEnd, side, FilletList().Add(&bare)));
}

TEST(StampPocketChecks, AFaceBetweenAConcaveAndAConvexFilletIsNotUniform) {
  // The upright of the Z (fx::ZProfile) between the inner face of the first bend and the outer
  // face of the second.
  const gp_Pnt upright(22, 5, 10), secondOuter(22.87867966, 5, 20.12132034);
  st::StampScope scope(fx::ZProfile(), kBaseTop);
  const FilletList both =
      FilletList().Add(FilletOf(scope.At(kInnerBend))).Add(FilletOf(scope.At(secondOuter)));
  ZQVSurfaceStampRecognizer checks;
  EXPECT_EQ(0, checks.HasUniformCflConvexity(scope.At(upright), both));
  EXPECT_EQ(1, checks.HasUniformCflConvexity(scope.At(upright), FilletList().Add(both[1])));
}

TEST(StampPocketChecks, FacesFilletedAndBareAreNotUniformlyFilleted) {
  st::StampScope scope(fx::LProfile(), kBaseTop);
  ZQVSurfaceStampRecognizer checks;
  const FilletList inner = FilletList().Add(FilletOf(scope.At(kInnerBend)));
  EXPECT_EQ(1, checks.AreFacesUniformlyFilleted(scope.Faces({kBaseTop, kLegInner}), inner));
  EXPECT_EQ(1, checks.AreFacesUniformlyFilleted(scope.Faces({kBaseBottom, kLegOuter}), inner));
  EXPECT_EQ(0, checks.AreFacesUniformlyFilleted(scope.Faces({kBaseTop, kLegOuter}), inner));
}

}  // namespace
