// Recognition of fixture parts through the manager: the walls and bends of plates and bent
// profiles, the recognition modes, excluded faces, faces to remove, connectors and
// cancellation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "interface/ZQVCallBack.h"
#include "tests/main/recognizer/InvariantCheck.h"
#include "tests/main/recognizer/RecognitionRun.h"

namespace {

using mt::RunResult;

// The sheet profiles of the fixtures (t = 1, r = 2, base 20, legs 15, width 10), probed at
// y = 5; the middle of a bend face is at 45 degrees of its arc.
const double kInnerOff = 1.41421356;  // 2 sin 45
const double kOuterOff = 2.12132034;  // 3 sin 45

// A bend of a profile: its faces on the reference side (top) and on the other side, the axis
// (parallel to Y through (x, *, z)), its direction and the top faces of the walls on its two
// sides.
struct BendCase {
  gp_Pnt top, bottom;
  double axisX, axisZ;
  int direction;
  gp_Pnt wallA, wallB;
};

// A wall by its top face and the bend it rests on (its place in the case's bends; -1: none).
struct WallCase {
  gp_Pnt top;
  int restsOn;
};

struct PartCase {
  const char* name;
  TopoDS_Shape (*build)();
  std::vector<WallCase> walls;  // the first holds the reference face
  std::vector<BendCase> bends;
};

TopoDS_Shape Plate() { return fx::Plate(); }
TopoDS_Shape LProfile() { return fx::LProfile(); }
TopoDS_Shape UProfile() { return fx::UProfile(); }
TopoDS_Shape ZProfile() { return fx::ZProfile(); }

const gp_Pnt kBase(10, 5, 1), kRightLeg(22, 5, 10), kLeftLeg(-2, 5, 10), kTopLeg(30, 5, 21);
// The bend up at the right end of the base, inner side on top: every profile has it.
const BendCase kRightBend = {gp_Pnt(20 + kInnerOff, 5, 3 - kInnerOff),
                             gp_Pnt(20 + kOuterOff, 5, 3 - kOuterOff), 20, 3, 1, kBase, kRightLeg};

std::vector<PartCase> Parts() {
  // The U's left bend mirrors the right one; the Z's second bend turns back to +X with its inner
  // side on the other face, so its reference side is the outer cylinder and its direction -1.
  const BendCase left = {gp_Pnt(-kInnerOff, 5, 3 - kInnerOff), gp_Pnt(-kOuterOff, 5, 3 - kOuterOff),
                         0, 3, 1, kBase, kLeftLeg};
  const BendCase zTop = {gp_Pnt(25 - kOuterOff, 5, 18 + kOuterOff),
                         gp_Pnt(25 - kInnerOff, 5, 18 + kInnerOff), 25, 18, -1, kRightLeg, kTopLeg};
  return {{"plate 40x30x1", Plate, {{gp_Pnt(20, 15, 1), -1}}, {}},
          {"plate with hole and cutout", fx::PlateWithHoleAndCutout, {{gp_Pnt(20, 15, 1), -1}}, {}},
          {"L t=1 r=2", LProfile, {{kBase, -1}, {kRightLeg, 0}}, {kRightBend}},
          {"U t=1 r=2", UProfile, {{kBase, -1}, {kRightLeg, 0}, {kLeftLeg, 1}}, {kRightBend, left}},
          {"Z t=1 r=2", ZProfile, {{kBase, -1}, {kRightLeg, 0}, {kTopLeg, 1}}, {kRightBend, zTop}}};
}

// The place in the result of the feature whose top faces hold the face; -1 when none does.
int PlaceOfTop(const RunResult& r, const QVFACE& face) {
  for (size_t i = 0; i < r.features.size(); ++i)
    if (r.features[i].top.Find(face)) return static_cast<int>(i);
  return -1;
}

// Each side of the bend (set 1, set 2; or the connector's one set) holds one of the two walls,
// each with the bend's direction.
void ExpectRestsOnBothWalls(const RunResult& r, const std::vector<mt::SupportSet>& sets,
                            const std::vector<int>& walls, int direction) {
  std::vector<int> places, orientations;
  for (const mt::SupportSet& set : sets) {
    places.insert(places.end(), set.places.begin(), set.places.end());
    orientations.insert(orientations.end(), set.orientations.begin(), set.orientations.end());
  }
  std::sort(places.begin(), places.end());
  std::vector<int> expected = walls;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(places, expected);
  EXPECT_EQ(orientations, std::vector<int>(walls.size(), direction));
  for (int place : places) {
    ASSERT_GE(place, 0);
    EXPECT_EQ(r.features[place].type, ZQV_FEATURE_WALL);
  }
}

// The walls of each leg, the bends between them with their inner radius, angle, axis and
// direction, and the links between them; every face ends in a feature.
TEST(MainRecognition, WallsAndBendsOfPlatesAndProfilesHoldEveryFace) {
  for (const PartCase& c : Parts()) {
    SCOPED_TRACE(c.name);
    const QVHostBody holder = fx::Body(c.build());
    const QVBODY body = holder.get();
    const QVFACE reference = fx::FaceAt(body, c.walls[0].top);
    const RunResult r = mt::Recognize(body, reference, 1.0);
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(r.Count(ZQV_FEATURE_WALL), static_cast<int>(c.walls.size()));
    EXPECT_EQ(r.Count(ZQV_FEATURE_BEND), static_cast<int>(c.bends.size()));
    ASSERT_EQ(r.features.size(), c.walls.size() + c.bends.size());
    EXPECT_EQ(PlaceOfTop(r, reference), 0) << "the first wall is the reference face's";
    std::vector<int> bendPlaces;
    for (const BendCase& b : c.bends) {
      const int place = PlaceOfTop(r, fx::FaceAt(body, b.top));
      bendPlaces.push_back(place);
      ASSERT_GE(place, 0);
      const mt::FeatureView& bend = r.features[place];
      EXPECT_EQ(bend.type, ZQV_FEATURE_BEND);
      EXPECT_NEAR(bend.radius, 2.0, 1e-6) << "the inner radius";
      EXPECT_NEAR(bend.angleDeg, 90.0, 1e-6);
      EXPECT_NEAR(std::fabs(bend.axis[1]), 1.0, 1e-9);
      EXPECT_NEAR(bend.position[0], b.axisX, 1e-6);
      EXPECT_NEAR(bend.position[2], b.axisZ, 1e-6);
      EXPECT_EQ(bend.top.Count(), 1);
      EXPECT_EQ(bend.bottom.Count(), 1);
      EXPECT_TRUE(bend.bottom.Find(fx::FaceAt(body, b.bottom)));
      ASSERT_EQ(bend.supportSets.size(), 2u);
      EXPECT_EQ(bend.supportSets[0].places.size(), 1u);
      EXPECT_EQ(bend.supportSets[1].places.size(), 1u);
      const int wallA = PlaceOfTop(r, fx::FaceAt(body, b.wallA));
      const int wallB = PlaceOfTop(r, fx::FaceAt(body, b.wallB));
      ExpectRestsOnBothWalls(r, bend.supportSets, {wallA, wallB}, b.direction);
      EXPECT_EQ(bend.supportSets[0].places, std::vector<int>{wallA})
          << "set 1 holds the wall of the lower level, the one nearer the reference face";
      EXPECT_EQ(bend.supportSets[1].places, std::vector<int>{wallB});
    }
    for (const WallCase& w : c.walls) {
      const int place = PlaceOfTop(r, fx::FaceAt(body, w.top));
      ASSERT_GE(place, 0);
      const mt::FeatureView& wall = r.features[place];
      EXPECT_EQ(wall.type, ZQV_FEATURE_WALL);
      EXPECT_EQ(wall.top.Count(), 1);
      EXPECT_EQ(wall.bottom.Count(), 1);
      ASSERT_EQ(wall.supportSets.size(), 1u);
      const std::vector<int> restsOn =
          w.restsOn < 0 ? std::vector<int>() : std::vector<int>{bendPlaces[w.restsOn]};
      EXPECT_EQ(wall.supportSets[0].places, restsOn) << "a leg rests on the bend it was reached by";
    }
    EXPECT_EQ(r.nonRecognised.Count(), 0);
    EXPECT_EQ(r.setApart.Count(), 0);
    mt::ExpectEachFaceInOneOutput(body, r);
  }
}

TEST(MainRecognition, PlateWallHoldsEveryFaceOfThePlate) {
  const QVHostBody holder = fx::Body(fx::Plate());
  const QVBODY body = holder.get();
  const RunResult r = mt::Recognize(body, fx::FaceAt(body, gp_Pnt(20, 15, 1)), 1.0);
  ASSERT_EQ(r.features.size(), 1u);
  const mt::FeatureView& wall = r.features[0];
  EXPECT_TRUE(wall.bottom.Find(fx::FaceAt(body, gp_Pnt(20, 15, 0))));
  EXPECT_EQ(wall.all.Count(), 6);
}

// Wall mode 3 stops the region before anything runs; mode 2 keeps only walls holding a wall
// clue face; an excluded wall face or a face to remove takes its wall out.
TEST(MainRecognition, ModesExclusionsAndFacesToRemove) {
  const QVHostBody holder = fx::Body(fx::UProfile());
  const QVBODY body = holder.get();
  const QVFACE reference = fx::FaceAt(body, gp_Pnt(10, 5, 1));
  const QVFACE leftLegInner = fx::FaceAt(body, gp_Pnt(-2, 5, 10));
  const QVFACE rightLegInner = fx::FaceAt(body, gp_Pnt(22, 5, 10));
  const LumoEntList<QVFACE> none;
  LumoEntList<QVFACE> right;
  right.Add(rightLegInner);
  LumoEntList<QVFACE> base;
  base.Add(reference);
  struct ModeCase {
    const char* name;
    mt::Setup setup;
    int walls;
    QVFACE absent;  // a face no feature holds
  };
  const std::vector<ModeCase> cases = {
      {"wall mode 3", [](ZQVRecogManager3& m) { m.SetFeatRecogMode(1, ZQV_FEAT_RECOG_OFF); }, 0,
       reference},
      {"wall mode 2 without clue faces",
       [](ZQVRecogManager3& m) { m.SetFeatRecogMode(1, ZQV_FEAT_RECOG_CLUE_FACES_ONLY); }, 0,
       reference},
      {"wall mode 2 with the right leg as clue face",
       [&](ZQVRecogManager3& m) {
         m.SetFeatRecogMode(1, ZQV_FEAT_RECOG_CLUE_FACES_ONLY);
         m.SetClueFaces(1, right, none);
       },
       1, reference},
      {"right leg excluded from walls",
       [&](ZQVRecogManager3& m) { m.SetClueFaces(1, none, right); }, 2, rightLegInner},
      {"right leg a face to remove",
       [&](ZQVRecogManager3& m) { m.SetFacesToRemoveDefinitely(right); }, 2, rightLegInner},
      {"base a face to remove", [&](ZQVRecogManager3& m) { m.SetFacesToRemoveDefinitely(base); }, 0,
       reference},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult r = mt::Recognize(body, reference, 1.0, c.setup);
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(r.Count(ZQV_FEATURE_WALL), c.walls);
    EXPECT_EQ(r.Owners(c.absent), 0);
    EXPECT_EQ(r.Owners(leftLegInner), c.walls == 2 ? 1 : 0);
    mt::ExpectEachFaceInOneOutput(body, r);
  }
}

TEST(MainRecognition, WallModeThreeLeavesEveryFaceNonRecognisedInBodyOrder) {
  const QVHostBody holder = fx::Body(fx::LProfile());
  const QVBODY body = holder.get();
  const RunResult r =
      mt::Recognize(body, fx::FaceAt(body, gp_Pnt(10, 5, 1)), 1.0,
                    [](ZQVRecogManager3& m) { m.SetFeatRecogMode(1, ZQV_FEAT_RECOG_OFF); });
  const LumoEntList<QVFACE> faces = mt::AllFaces(body);
  ASSERT_EQ(r.nonRecognised.Count(), faces.Count());
  for (int i = 0; i < faces.Count(); ++i) EXPECT_EQ(r.nonRecognised[i], faces[i]);
  EXPECT_EQ(r.setApart.Count(), 0);
}

// With connectors on, each bend of a profile (no two of them touch) becomes a connector of its
// own: the bend leaves the result for the connector, which holds its faces and rests on its two
// walls with its direction; the walls stay as they were.
TEST(MainRecognition, ConnectorsOnTurnEachBendIntoAConnectorOnItsWalls) {
  for (const PartCase& c : Parts()) {
    SCOPED_TRACE(c.name);
    const QVHostBody holder = fx::Body(c.build());
    const QVBODY body = holder.get();
    const QVFACE reference = fx::FaceAt(body, c.walls[0].top);
    const RunResult r =
        mt::Recognize(body, reference, 1.0, [](ZQVRecogManager3& m) { m.SetConnectorsStatus(1); });
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(r.Count(ZQV_FEATURE_WALL), static_cast<int>(c.walls.size()));
    EXPECT_EQ(r.Count(ZQV_FEATURE_BEND), 0);
    EXPECT_EQ(r.Count(ZQV_FEATURE_CONNECTOR), static_cast<int>(c.bends.size()));
    EXPECT_EQ(r.features.size(), c.walls.size() + c.bends.size());
    for (const BendCase& b : c.bends) {
      const int place = PlaceOfTop(r, fx::FaceAt(body, b.top));
      ASSERT_GE(place, 0);
      const mt::FeatureView& connector = r.features[place];
      EXPECT_EQ(connector.type, ZQV_FEATURE_CONNECTOR);
      EXPECT_EQ(connector.constituents, std::vector<ZQVFeatureType>{ZQV_FEATURE_BEND});
      EXPECT_EQ(connector.top.Count(), 1);
      EXPECT_EQ(connector.bottom.Count(), 1);
      EXPECT_TRUE(connector.bottom.Find(fx::FaceAt(body, b.bottom)));
      ASSERT_EQ(connector.supportSets.size(), 1u);
      ExpectRestsOnBothWalls(
          r, connector.supportSets,
          {PlaceOfTop(r, fx::FaceAt(body, b.wallA)), PlaceOfTop(r, fx::FaceAt(body, b.wallB))},
          b.direction);
    }
    EXPECT_EQ(r.nonRecognised.Count(), 0);
    EXPECT_EQ(r.setApart.Count(), 0);
    mt::ExpectEachFaceInOneOutput(body, r);
  }
}

// The application answers 0 from the first report at or above `threshold` percent on.
int threshold = 101;
int CancelFrom(const ZQVCallBack& callback) {
  return callback.GetCallbackPercentStatus() >= threshold ? 0 : 1;
}

struct CancelCase {
  const char* name;
  int threshold;  // 40: the wall stage starts; 43: the propagation has started
  int walls;
};

// Cancelling in the wall stage keeps the reference face's wall only; cancelling in the
// propagation keeps the walls of the wall stage. Either way the run succeeds and the closing
// passes account for every face.
TEST(MainRecognition, CancellationInTheWallStageAndInThePropagation) {
  const QVHostBody holder = fx::Body(fx::UProfile());
  const QVBODY body = holder.get();
  const QVFACE reference = fx::FaceAt(body, gp_Pnt(10, 5, 1));
  for (const CancelCase& c : {CancelCase{"wall stage", 40, 1}, CancelCase{"propagation", 43, 3}}) {
    SCOPED_TRACE(c.name);
    threshold = c.threshold;
    zqv_register_notifications(CancelFrom);
    const RunResult r = mt::Recognize(body, reference, 1.0);
    zqv_register_notifications(nullptr);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.Count(ZQV_FEATURE_WALL), c.walls);
    mt::ExpectEachFaceInOneOutput(body, r);
  }
}

// On a sheet body a wall has top faces only.
TEST(MainRecognition, SheetBodyWallsHaveTopFacesOnly) {
  const QVHostBody holder = fx::Body(fx::LSheet());
  const QVBODY body = holder.get();
  const QVFACE reference = fx::FaceAt(body, gp_Pnt(10, 5, 1));
  ASSERT_FALSE(reference.IsNull());
  const RunResult r = mt::Recognize(body, reference, 1.0);
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(r.Count(ZQV_FEATURE_WALL), 2);
  for (const mt::FeatureView& wall : r.features) {
    EXPECT_EQ(wall.top.Count(), 1);
    EXPECT_EQ(wall.bottom.Count(), 0);
    EXPECT_EQ(wall.all.Count(), 1);
  }
  mt::ExpectEachFaceInOneOutput(body, r);
}

// A wall clue face on the side of the sheet makes a wall of its own, recognised from the clue
// face before the wall stage; a clue face that is a top face adds nothing.
TEST(MainRecognition, WallClueFaces) {
  const QVHostBody holder = fx::Body(fx::Plate());
  const QVBODY body = holder.get();
  const QVFACE reference = fx::FaceAt(body, gp_Pnt(20, 15, 1));
  const QVFACE side = fx::FaceAt(body, gp_Pnt(0, 15, 0.5));
  for (const QVFACE& clue : {side, reference}) {
    LumoEntList<QVFACE> clues;
    clues.Add(clue);
    const RunResult r = mt::Recognize(body, reference, 1.0, [&](ZQVRecogManager3& m) {
      m.SetClueFaces(ZQV_FEATURE_WALL, clues, LumoEntList<QVFACE>());
    });
    ASSERT_EQ(r.code, 0);
    if (clue == side) {
      ASSERT_EQ(r.Count(ZQV_FEATURE_WALL), 2);
      EXPECT_EQ(r.Owners(side), 2) << "the side wall's top face and the plate wall's side";
    } else {
      EXPECT_EQ(r.Count(ZQV_FEATURE_WALL), 1);
    }
    mt::ExpectEachFaceInOneOutput(body, r);
  }
}

// A second run on one session finds its clue face and its reference face carrying the walls of
// the first run; each of those walls joins the region's lists once, so no closing pass can
// delete one twice, and the session hands out the same walls again.
TEST(MainRecognition, SecondRunOnASessionTakesUpTheWallsOnItsFacesOnce) {
  const QVHostBody holder = fx::Body(fx::Plate());
  const QVBODY body = holder.get();
  const QVFACE reference = fx::FaceAt(body, gp_Pnt(20, 15, 1));
  LumoEntList<QVFACE> clues;
  clues.Add(fx::FaceAt(body, gp_Pnt(0, 15, 0.5)));
  ZQVRecogManager3 manager(body, reference);
  manager.SetClueFaces(ZQV_FEATURE_WALL, clues, LumoEntList<QVFACE>());
  std::vector<std::vector<QVFACE>> first;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    ASSERT_TRUE(manager.RecognizeFeatures(1.0).IsSuccess());
    LumoList<ZQVFeature*> features;
    manager.GetRecognizedFeatures(features);
    std::vector<std::vector<QVFACE>> walls;
    for (int i = 0; i < features.Count(); ++i) {
      const mt::FeatureView v = mt::View(*features[i]);
      EXPECT_EQ(v.type, ZQV_FEATURE_WALL);
      walls.emplace_back();
      for (int j = 0; j < v.all.Count(); ++j) walls.back().push_back(v.all[j]);
    }
    if (run == 0) first = walls;
    EXPECT_EQ(walls, first);
    EXPECT_EQ(walls.size(), 2u);
  }
  manager.Terminate(body);
}

}  // namespace
