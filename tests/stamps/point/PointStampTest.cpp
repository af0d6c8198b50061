// Point stamps: the degenerate-point regions and their top faces, the round-pocket tests and
// the stamp faces grown around a spherical bottom patch.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "features/ZQVStampData.h"
#include "framework/lib/QVRegion.h"
#include "framework/lib/cfl/CflFeature.h"
#include "stamps/ZQVPointStampRecognizer.h"
#include "stamps/ZQVStampClue.h"
#include "tests/fixtures/StampBodies.h"
#include "tests/fixtures/StampKinds.h"
#include "tests/stamps/KindTestUtil.h"
#include "tests/stamps/services/StampScope.h"

namespace {

using st::FaceList;

// Sine and cosine of 45 degrees, which put a probe point midway along a fillet's quarter arc,
// clear of its edges. The dimple's rim arc has its centre at x = 58, z = -2 and radius 2, so the
// probe lands near x = 56.59, z = -0.59, between the wall at x = 56 and the plate at z = 0.
const double kS = std::sqrt(0.5);
const gp_Pnt kTop(10, 10, 0);

// Round dimple: rim torus, wall, floor torus, floor.
const gp_Pnt kDimpleRim(58 - 2 * kS, 50, -2 + 2 * kS), kDimpleWall(56, 50, -2.5),
    kDimpleFloorFillet(55 + kS, 50, -3 - kS), kDimpleFloor(50, 50, -4);
// Ball punch: rim torus, wall, sphere.
const gp_Pnt kBallRim(57 - 2 * kS, 50, -2 + 2 * kS), kBallWall(55, 50, -2.5),
    kBallSphere(50, 50, -8);
// Square punch: a planar wall and the floor.
const gp_Pnt kSquareWall(56, 50, -2.5), kSquareFloor(50, 50, -4);

using st::FilletsOf;

// Hands over the faces of the whole body, so for a solid the underside's faces come along and the
// searches must cope with both skins.
FaceList AllFaces(const st::StampScope& scope) { return tf::FacesOf(scope.body()); }

// Runs once on the sheet and once on the thickened solid. The thickened punch has a second sphere,
// the offset of the first, hence two regions instead of one.
TEST(DegeneratePointRegions, OneRegionPerSphereOfTheSheetSides) {
  for (bool solid : {false, true}) {
    const TopoDS_Shape sheet = fx::BallPunchShell();
    st::StampScope scope(solid ? fx::ThickenedStamp(sheet) : sheet, kTop);
    FaceList faces = AllFaces(scope);
    faces.Add(scope.At(kBallSphere));  // met twice: still one region
    // The list holds bare pointers, so the regions go to DeleteRegions at the end of each round.
    LumoList<QVRegion*> regions;
    ZQVPointStampRecognizer::CreateDegeneratePointRegions(faces, regions);
    ASSERT_EQ(solid ? 2 : 1, regions.Count()) << "solid " << solid;
    const FaceList sphere = scope.Faces({kBallSphere});
    // The order of the two regions is left open, so either may hold the probed sphere. The test of
    // solid comes first and keeps regions[1] from being read when there is only one region.
    EXPECT_TRUE(st::SameFaces(sphere, regions[0]->GetFaces()) ||
                (solid && st::SameFaces(sphere, regions[1]->GetFaces())));
    FaceList top;
    ZQVPointStampRecognizer::CollectRegionTopFaces(
        st::SameFaces(sphere, regions[0]->GetFaces()) ? regions[0] : regions[1], top);
    // The sphere does not touch the plate: wall and rim fillet lie between them. The plate's top
    // face must still be found, and none of the faces passed on the way may be reported with it.
    EXPECT_TRUE(st::SameFaces(scope.Faces({kTop}), top)) << "solid " << solid;
    DeleteRegions(regions);
  }
}

// The same face list is searched twice, first with progress stopped and then with it running, so
// the difference in the result comes from the progress state alone.
TEST(DegeneratePointClues, OneClueOnTheSphereOfTheBallPunch) {
  st::StampScope scope(fx::BallPunchShell(), kTop);
  const FaceList all = AllFaces(scope);
  LumoList<ZQVStampClue*> clues;
  st::StopProgress();
  ZQVPointStampRecognizer::FindDegeneratePointClues(all, clues);
  EXPECT_EQ(0, clues.Count()) << "the reports asked to stop";
  // The stopped state outlasts the call that met it, so it has to be lifted before the second
  // search can find anything.
  st::StartProgress();
  ZQVPointStampRecognizer::FindDegeneratePointClues(all, clues);
  // The stopped search left the list empty, so this one clue is the second search's. The assertion
  // also guards the index on the next line.
  ASSERT_EQ(1, clues.Count());
  // The finder leaves the clue to its caller. From here held frees it, and the cast pointer below
  // is only a view that must not outlive it.
  std::unique_ptr<ZQVStampClue> held(clues[0]);
  // The cast is unchecked: it relies on the finder building its point clues as ZQVBlindStampClue
  // objects.
  const auto* clue = static_cast<const ZQVBlindStampClue*>(clues[0]);
  EXPECT_EQ(1, clue->GetClueKind());
  EXPECT_EQ(ZQV_FEATURE_POINT_STAMP, clue->GetStampType());
  EXPECT_EQ(ZQVStampDirection::kDepression, clue->GetDirection());
  EXPECT_EQ(1, clue->GetNonPlanarBottom());
  EXPECT_TRUE(st::SameFaces(scope.Faces({kBallSphere}), clue->GetBottomFaces()));
  EXPECT_TRUE(st::SameFaces(scope.Faces({kTop}), clue->GetTopFaces()));
}

// The round dimple has a cylinder and two tori but no sphere, so curved faces alone must not give
// a region.
TEST(DegeneratePointRegions, NoRegionWithoutASphere) {
  st::StampScope scope(fx::RoundDimpleShell(), kTop);
  LumoList<QVRegion*> regions;
  ZQVPointStampRecognizer::CreateDegeneratePointRegions(AllFaces(scope), regions);
  EXPECT_EQ(0, regions.Count());
  FaceList top;
  // A null region is accepted and adds no faces.
  ZQVPointStampRecognizer::CollectRegionTopFaces(nullptr, top);
  EXPECT_EQ(0, top.Count());
}

// Puts the roundness tests to a solid whose pocket passes them and then to a square one that
// fails, changing one argument at a time so that each refusal has a single cause.
TEST(PointStampShape, RoundPocketOfTheDimpleAndNotOfTheSquarePunch) {
  ZQVPointStampRecognizer point;
  {
    st::StampScope scope(fx::ThickenedStamp(fx::RoundDimpleShell()), kTop);
    const FaceList floor = scope.Faces({kDimpleFloor}), wall = scope.Faces({kDimpleWall});
    // Rim and floor torus each give one fillet feature. The count is asserted because the pocket
    // tests below depend on having both.
    const LumoList<CflFeature*> fillets = FilletsOf(scope.Faces({kDimpleRim, kDimpleFloorFillet}));
    ASSERT_EQ(2, fillets.Count());
    EXPECT_EQ(1, point.AreFacesCylindrical(wall));
    // An empty list answers no; it does not count as cylindrical for want of a face that fails.
    EXPECT_EQ(0, point.AreFacesCylindrical(FaceList()));
    EXPECT_EQ(0, point.AreFacesCylindrical(floor));
    // The wall ends at z = -3 and the floor disc at radius 5, so they share no edge. The floor
    // fillet is what joins them, and without the fillet list the same faces are refused below.
    EXPECT_EQ(1, point.IsRoundPocket(floor, wall, fillets));
    EXPECT_EQ(0, point.IsRoundPocket(floor, FaceList(), fillets)) << "empty shell";
    EXPECT_EQ(0, point.IsRoundPocket(FaceList(), wall, fillets)) << "no end face";
    EXPECT_EQ(0, point.IsRoundPocket(floor, wall, {})) << "the wall does not reach the floor";
    // The plate's round hole is an inner loop: its closed coedge gives no turning sense.
    EXPECT_EQ(0, point.AreBoundaryArcsAlignedWithNormal(scope.Faces({kDimpleRim}), scope.At(kTop)));
    // The rim fillet runs out into the plate along a circle of radius 8 (58 - 50), the common edge
    // judged here.
    EXPECT_EQ(1,
              point.AreCommonEdgesCircular(scope.Faces({kDimpleRim, kTop}), scope.Faces({kTop})));
  }
  {
    st::StampScope scope(fx::ThickenedStamp(fx::SquarePunchShell()), kTop);
    const FaceList floor = scope.Faces({kSquareFloor});
    EXPECT_EQ(0, point.AreFacesCylindrical(scope.Faces({kSquareWall})));
    FaceList floorFillets;
    // The neighbours are asked of the body itself, so no probe points on the square punch's
    // fillets are needed.
    ZQVUtil::GetAdjacentFaces(scope.At(kSquareFloor), floorFillets);
    EXPECT_EQ(0, point.AreCommonEdgesCircular(floorFillets, floor)) << "straight floor edges";
  }
}

// Follows the steps for a stamp with a spherical bottom: grow the faces from the sphere, check
// that they meet the top in circles, then build the stamp data from them.
TEST(PointStampDegenerate, StampFacesGrowFromTheSphereToTheRim) {
  for (bool solid : {false, true}) {
    const TopoDS_Shape sheet = fx::BallPunchShell();
    st::StampScope scope(solid ? fx::ThickenedStamp(sheet) : sheet, kTop);
    ZQVPointStampRecognizer point;
    const FaceList top = scope.Faces({kTop}), sphere = scope.Faces({kBallSphere});
    FaceList stampFaces;
    // Growth runs from the sphere over the wall to the rim fillet and stops at the given top face.
    // It is asserted because the later steps take the faces it collects.
    ASSERT_EQ(1, point.CollectDegenerateStampFaces(sphere, top, stampFaces));
    EXPECT_TRUE(st::SameFaces(scope.Faces({kBallSphere, kBallWall, kBallRim}), stampFaces));
    EXPECT_EQ(1, point.AreCommonEdgesCircular(stampFaces, top));

    ZQVFeatureData* data = nullptr;
    // The faces go in as grown and come back as the stamp's top faces. The underside is worked out
    // by the call: three opposite faces in the solid, none in the sheet.
    ASSERT_EQ(1, point.CreatePointStampData(top, stampFaces, &data));
    // The new data belongs to the caller, so it is taken into held before any expectation reads
    // it.
    std::unique_ptr<ZQVFeatureData> held(data);
    EXPECT_EQ(ZQV_FEATURE_POINT_STAMP, data->GetFeatureType());
    EXPECT_TRUE(st::SameFaces(stampFaces, data->GetTopFaces()));
    EXPECT_EQ(solid ? 3 : 0, data->GetBottomFaces().Count());

    FaceList none;
    EXPECT_EQ(0, point.CollectDegenerateStampFaces(scope.Faces({kBallWall}), top, none))
        << "a cylinder is no bottom patch";
    EXPECT_EQ(0, point.CollectDegenerateStampFaces(sphere, scope.Faces({kBallWall}), none))
        << "the bottom patch touches a top face";
  }
}

// What a recognition gives: the result and the stamp (owned here).
using Recognized = st::Recognized<ZQVStampData>;

// Runs one recognition with a recognizer of its own, so nothing carries over between cases. The
// bottom point must lie on a face of the scope's body, and the pockets must come from that same
// body.
Recognized RecognizeFrom(const st::StampScope& scope, const gp_Pnt& bottom, const FaceList& top,
                         st::Pockets& pockets) {
  // The call wants a place for the direction, but no test here reads it back.
  ZQVStampDirection direction;
  return st::RecognizedBy<ZQVStampData>([&](ZQVFeatureData** out) {
    return ZQVPointStampRecognizer().RecognizePointStamp(scope.At(bottom), top, pockets.list,
                                                         &direction, out);
  });
}

// One body with the stamp expected from it. The same bottom point starts both the pocket search
// and the recognition.
struct PointCase {
  const char* name;
  // A factory, not a shape, so each body is built only when its case runs.
  std::function<TopoDS_Shape()> shell;
  // Must agree with what shell builds, since it decides whether bottom faces are expected.
  bool solid;
  gp_Pnt bottom;
  std::vector<gp_Pnt> stampFaces;  // the stamp's top faces; none when it is no point stamp
  int side = 1;                    // of the pocket search: 0 for a stamp raised from a sheet
};

TEST(PointStampRecognition, RoundAndDegenerateStampsAndTheirNearMisses) {
  // Wraps a shell builder so that thickening, too, waits until the case runs. The function pointer
  // is captured by value, as the parameter is gone by then.
  const auto thick = [](TopoDS_Shape (*shell)()) {
    return [shell] { return fx::ThickenedStamp(shell()); };
  };
  const PointCase cases[] = {
      {"round dimple, solid",
       thick(fx::RoundDimpleShell),
       true,
       kDimpleFloor,
       {kDimpleFloor, kDimpleFloorFillet, kDimpleWall, kDimpleRim}},
      {"round dimple, sheet",
       fx::RoundDimpleShell,
       false,
       kDimpleFloor,
       {kDimpleFloor, kDimpleFloorFillet, kDimpleWall, kDimpleRim}},
      {"ball punch, solid",
       thick(fx::BallPunchShell),
       true,
       kBallSphere,
       {kBallSphere, kBallWall, kBallRim}},
      {"ball punch, sheet",
       fx::BallPunchShell,
       false,
       kBallSphere,
       {kBallSphere, kBallWall, kBallRim}},
      {"square punch, solid", thick(fx::SquarePunchShell), true, kSquareFloor, {}},
      // A ring floor's inner boundary turns against its normal: a curve stamp's floor.
      {"ring groove, solid", thick(fx::RingGrooveShell), true, gp_Pnt(63, 50, -4), {}},
      {"ring groove, sheet", fx::RingGrooveShell, false, gp_Pnt(63, 50, -4), {}},
      {"round dimple raised from a sheet",
       [] { return fx::RoundDimpleShell().Reversed(); },
       false,
       kDimpleFloor,
       {kDimpleFloor, kDimpleFloorFillet, kDimpleWall, kDimpleRim},
       0},
      // The bottom patch grows only across smooth concave edges, as in a depression (the
      // degenerate clues are depressions): raised, the patch stays alone and never reaches the
      // top faces.
      {"ball punch raised from a sheet",
       [] { return fx::BallPunchShell().Reversed(); },
       false,
       kBallSphere,
       {},
       0},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(c.name);
    st::StampScope scope(c.shell(), kTop);
    const FaceList top = scope.Faces({kTop});
    st::Pockets pockets(scope.At(c.bottom), c.side);
    // Near misses must have their pocket as well. Otherwise a refusal could come from the empty
    // list and would say nothing about the shape.
    ASSERT_EQ(1, pockets.list.Count());
    const Recognized r = RecognizeFrom(scope, c.bottom, top, pockets);
    // An empty face list marks a case to be refused: the result is 0 and no data may be left
    // behind. The case ends here because the checks below read through the data pointer.
    if (c.stampFaces.empty()) {
      EXPECT_EQ(0, r.result);
      EXPECT_EQ(nullptr, r.data);
      continue;
    }
    ASSERT_EQ(1, r.result);
    ASSERT_NE(nullptr, r.data);
    EXPECT_EQ(ZQV_FEATURE_POINT_STAMP, r.data->GetFeatureType());
    EXPECT_TRUE(st::SameFaces(scope.Faces(c.stampFaces), r.data->GetTopFaces()));
    // Each top face of a solid's stamp has one counterpart underneath: 4 for the round dimple, 3
    // for the ball punch. A sheet has no second skin, so 0.
    EXPECT_EQ(c.solid ? int(c.stampFaces.size()) : 0, r.data->GetBottomFaces().Count());
    const ZQVStampData* stamp = r.stamp();
    EXPECT_EQ(0, stamp->IsSharp()) << "every edge is filleted";
  }
}

// Shows that the pocket list is needed: the dimple's floor is accepted with its pocket in the
// table above and refused here without one.
TEST(PointStampRecognition, NoPocketNoStamp) {
  st::StampScope scope(fx::ThickenedStamp(fx::RoundDimpleShell()), kTop);
  // The search starts on the flat plate top, where there is no pocket, which gives a real but
  // empty list.
  st::Pockets none(scope.At(kTop));
  ASSERT_EQ(0, none.list.Count());
  for (const gp_Pnt& bottom : {kDimpleFloor, kTop}) {
    const Recognized r = RecognizeFrom(scope, bottom, scope.Faces({kTop}), none);
    EXPECT_EQ(0, r.result);
    EXPECT_EQ(nullptr, r.data);
  }
}

}  // namespace
