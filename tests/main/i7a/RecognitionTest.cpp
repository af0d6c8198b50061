// Recognition of fixture parts through the manager: the walls of plates and bent profiles, the
// faces left over (the bend faces, until bends are recognised), the recognition modes, excluded
// faces, faces to remove, connectors and cancellation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/ZQVCallBack.h"
#include "tests/main/i7a/InvariantCheck.h"
#include "tests/main/i7a/RecognitionRun.h"

namespace {

using mt::RunResult;

// The sheet profiles of the fixtures (t = 1, r = 2, base 20, legs 15, width 10), probed at
// y = 5; the middle of a bend face is at 45 degrees of its arc.
const double kInnerOff = 1.41421356;  // 2 sin 45
const double kOuterOff = 2.12132034;  // 3 sin 45

struct PartCase {
  const char* name;
  TopoDS_Shape (*build)();
  gp_Pnt reference;
  int walls;
  std::vector<gp_Pnt> bendFaces;  // left over: set apart as faces of the sheet
};

TopoDS_Shape Plate() { return fx::Plate(); }
TopoDS_Shape LProfile() { return fx::LProfile(); }
TopoDS_Shape UProfile() { return fx::UProfile(); }
TopoDS_Shape ZProfile() { return fx::ZProfile(); }

const std::vector<gp_Pnt> kRightBend = {gp_Pnt(20 + kInnerOff, 5, 3 - kInnerOff),
                                        gp_Pnt(20 + kOuterOff, 5, 3 - kOuterOff)};

std::vector<PartCase> Parts() {
  std::vector<gp_Pnt> u = kRightBend;
  u.push_back(gp_Pnt(-kInnerOff, 5, 3 - kInnerOff));
  u.push_back(gp_Pnt(-kOuterOff, 5, 3 - kOuterOff));
  std::vector<gp_Pnt> z = kRightBend;
  z.push_back(gp_Pnt(25 - kInnerOff, 5, 18 + kInnerOff));
  z.push_back(gp_Pnt(25 - kOuterOff, 5, 18 + kOuterOff));
  return {{"plate 40x30x1", Plate, gp_Pnt(20, 15, 1), 1, {}},
          {"plate with hole and cutout", fx::PlateWithHoleAndCutout, gp_Pnt(20, 15, 1), 1, {}},
          {"L t=1 r=2", LProfile, gp_Pnt(10, 5, 1), 2, kRightBend},
          {"U t=1 r=2", UProfile, gp_Pnt(10, 5, 1), 3, u},
          {"Z t=1 r=2", ZProfile, gp_Pnt(10, 5, 1), 3, z}};
}

TEST(MainRecognition, WallsOfPlatesAndProfilesWithTheBendFacesSetApart) {
  for (const PartCase& c : Parts()) {
    SCOPED_TRACE(c.name);
    const QVHostBody holder = fx::Body(c.build());
    const QVBODY body = holder.get();
    const QVFACE reference = fx::FaceAt(body, c.reference);
    const RunResult r = mt::Recognize(body, reference, 1.0);
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(r.Count(ZQV_FEATURE_WALL), c.walls);
    EXPECT_EQ(static_cast<int>(r.features.size()), c.walls);
    ASSERT_FALSE(r.features.empty());
    EXPECT_TRUE(r.features[0].top.Find(reference)) << "the first wall is the reference face's";
    for (const mt::FeatureView& wall : r.features) {
      EXPECT_EQ(wall.top.Count(), 1);
      EXPECT_EQ(wall.bottom.Count(), 1);
      EXPECT_EQ(wall.supports, 0) << "no bend to rest on yet";
    }
    EXPECT_EQ(r.nonRecognised.Count(), 0);
    EXPECT_EQ(r.setApart.Count(), static_cast<int>(c.bendFaces.size()));
    for (const gp_Pnt& p : c.bendFaces) EXPECT_TRUE(r.setApart.Find(fx::FaceAt(body, p)));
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

// With connectors on, the walls of the U still come out once each and every face is accounted
// for (without bends no connector can form).
TEST(MainRecognition, ConnectorsOnChangeNothingWithoutBends) {
  const QVHostBody holder = fx::Body(fx::UProfile());
  const QVBODY body = holder.get();
  const QVFACE reference = fx::FaceAt(body, gp_Pnt(10, 5, 1));
  const RunResult off = mt::Recognize(body, reference, 1.0);
  const RunResult on =
      mt::Recognize(body, reference, 1.0, [](ZQVRecogManager3& m) { m.SetConnectorsStatus(1); });
  EXPECT_EQ(on.code, 0);
  EXPECT_EQ(on.features.size(), off.features.size());
  EXPECT_EQ(on.Count(ZQV_FEATURE_CONNECTOR), 0);
  EXPECT_EQ(on.setApart.Count(), off.setApart.Count());
  mt::ExpectEachFaceInOneOutput(body, on);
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

}  // namespace

namespace {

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

}  // namespace

namespace {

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
