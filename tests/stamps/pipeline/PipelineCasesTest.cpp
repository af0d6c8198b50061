// The stamp pass under the caller's inputs: a reference face on a stamp, excluded faces and
// faces to remove, stamp clue faces in clue-face mode, the stamp kinds switched off, and a
// recognition cancelled at every progress report.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

#include "stamps/ZQVStampRecognizer.h"
#include "tests/fixtures/StampBodies.h"
#include "tests/stamps/KindTestUtil.h"
#include "tests/stamps/pipeline/PipelineRun.h"
#include "tests/stamps/services/StampScope.h"

namespace {

using pl::FaceList;

const gp_Pnt kPlateTop(10, 10, 0), kDimpleFloor(50, 50, -4), kDimpleWall(56, 50, -2.5);

// A plate 120 x 120 with four sharp dimples pressed at (30, 30), (90, 30), (30, 90), (90, 90);
// the top face is z = 1, each dimple's floor on the top side z = -1.
fx::DimpledPlateSize FourDimples() {
  fx::DimpledPlateSize size;
  size.cells = 2;
  return size;
}
const gp_Pnt kFourTop(5, 5, 1);
const gp_Pnt kFloors[4] = {{30, 30, -1}, {90, 30, -1}, {30, 90, -1}, {90, 90, -1}};

// The kinds and faces of a result, for comparing two results.
std::vector<std::pair<ZQVFeatureType, int>> Shape(const mt::RunResult& r) {
  std::vector<std::pair<ZQVFeatureType, int>> out;
  for (const mt::FeatureView& f : r.features) out.push_back({f.type, f.all.Count()});
  std::sort(out.begin(), out.end());
  return out;
}

TEST(StampPipelineCases, ReferenceExcludedAndRemovedFacesKeepTheDimpleFromBeingAStamp) {
  QVHostBody holder = fx::Body(fx::ThickenedStamp(fx::RoundDimpleShell()));
  const QVBODY body = holder.get();
  const QVFACE top = fx::FaceAt(body, kPlateTop), floor = fx::FaceAt(body, kDimpleFloor);
  const QVFACE wall = fx::FaceAt(body, kDimpleWall);
  const FaceList none, walls = FaceList().Add(wall);
  const struct {
    const char* name;
    QVFACE reference;
    mt::Setup setup;
  } cases[] = {
      {"reference face on the stamp's floor", floor, {}},
      {"the dimple's wall a stamp excluded face", top,
       [&](ZQVRecogManager3& m) { m.SetClueFaces(ZQV_FEATURE_STAMP, none, walls); }},
      {"the dimple's wall a face to remove", top,
       [&](ZQVRecogManager3& m) { m.SetFacesToRemoveDefinitely(walls); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const st::StampRun r = st::Recognize(body, c.reference, 1.0, c.setup);
    ASSERT_EQ(0, r.run.code);
    EXPECT_TRUE(pl::PlacesOf(r.run, ZQV_FEATURE_STAMP).empty());
    EXPECT_LE(1u, pl::PlacesOf(r.run, ZQV_FEATURE_WALL).size());
    pl::ExpectFacesAccountedFor(body, r.run);
  }
}

TEST(StampPipelineCases, ClueFaceModeGivesTheStampsOfTheClueFacesOnly) {
  QVHostBody holder = fx::Body(fx::DimpledPlate(FourDimples()));
  const QVBODY body = holder.get();
  const QVFACE top = fx::FaceAt(body, kFourTop);
  const auto inMode = [](ZQVFeatRecogMode mode, const FaceList& clues) {
    return [mode, clues](ZQVRecogManager3& m) {
      m.SetFeatRecogMode(ZQV_FEATURE_STAMP, mode);
      m.SetClueFaces(ZQV_FEATURE_STAMP, clues, FaceList());
    };
  };
  const st::StampRun all = st::Recognize(body, top, 1.0);
  EXPECT_EQ(4u, pl::PlacesOf(all.run, ZQV_FEATURE_POINT_STAMP).size());

  const FaceList clue = FaceList().Add(fx::FaceAt(body, kFloors[1]));
  const st::StampRun one =
      st::Recognize(body, top, 1.0, inMode(ZQV_FEAT_RECOG_CLUE_FACES_ONLY, clue));
  const std::vector<int> stamps = pl::PlacesOf(one.run, ZQV_FEATURE_STAMP);
  ASSERT_EQ(1u, stamps.size());
  EXPECT_EQ(ZQV_FEATURE_POINT_STAMP, one.run.features[stamps[0]].type);
  EXPECT_TRUE(one.run.features[stamps[0]].top.Find(clue[0]));
  pl::ExpectSeatedOn(one, stamps[0], top, pl::PlacesOf(one.run, ZQV_FEATURE_WALL)[0]);
  pl::ExpectFacesAccountedFor(body, one.run);

  // Without clue faces, clue-face mode recognises what stamps off does.
  const st::StampRun off = st::Recognize(body, top, 1.0, inMode(ZQV_FEAT_RECOG_OFF, FaceList()));
  const st::StampRun noClue =
      st::Recognize(body, top, 1.0, inMode(ZQV_FEAT_RECOG_CLUE_FACES_ONLY, FaceList()));
  EXPECT_TRUE(pl::PlacesOf(off.run, ZQV_FEATURE_STAMP).empty());
  EXPECT_EQ(Shape(off.run), Shape(noClue.run));
}

TEST(StampPipelineCases, KindsSwitchedOffLeaveTheFacesAsWithStampsOff) {
  const struct {
    const char* name;
    TopoDS_Shape shape;
    gp_Pnt top;
  } cases[] = {
      {"round dimple", fx::ThickenedStamp(fx::RoundDimpleShell()), kPlateTop},
      {"flanged cutout", fx::ThickenedStamp(fx::FlangedCutoutShell()), kPlateTop},
      {"four sharp dimples", fx::DimpledPlate(FourDimples()), kFourTop},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QVHostBody holder = fx::Body(c.shape);
    const QVBODY body = holder.get();
    const QVFACE top = fx::FaceAt(body, c.top);
    const st::StampRun switchedOff = st::Recognize(body, top, 1.0, {}, st::kSwitchedStampKinds);
    const st::StampRun off = st::Recognize(body, top, 1.0, [](ZQVRecogManager3& m) {
      m.SetFeatRecogMode(ZQV_FEATURE_STAMP, ZQV_FEAT_RECOG_OFF);
    });
    EXPECT_TRUE(pl::PlacesOf(switchedOff.run, ZQV_FEATURE_STAMP).empty());
    EXPECT_EQ(Shape(off.run), Shape(switchedOff.run));
    EXPECT_EQ(off.run.nonRecognised.Count(), switchedOff.run.nonRecognised.Count());
    pl::ExpectFacesAccountedFor(body, switchedOff.run);
  }
}

// The application's answer to the progress reports: 0 from the report numbered cancelAt on.
int reports = 0, cancelAt = INT_MAX;
int CountAndCancel(const ZQVCallBack&) { return ++reports < cancelAt ? 1 : 0; }

class Cancelling : public ::testing::Test {
 protected:
  void SetUp() override { zqv_register_notifications(&CountAndCancel); }
  void TearDown() override {
    zqv_register_notifications(nullptr);
    cancelAt = INT_MAX;
  }
  static void CancelAt(int report) {
    reports = 0;
    cancelAt = report;
  }
};

// Cancelled at any report of a whole recognition (the clue searches and the stamp loop among
// them), the recognition accounts for every face and leaves no stamp beside a wall or bend.
TEST_F(Cancelling, ARecognitionCancelledAtAnyReportLosesNoFace) {
  QVHostBody holder = fx::Body(fx::DimpledPlate(FourDimples()));
  const QVBODY body = holder.get();
  const QVFACE top = fx::FaceAt(body, kFourTop);
  CancelAt(INT_MAX);
  st::Recognize(body, top, 1.0);
  const int total = reports;
  ASSERT_LT(10, total);
  for (int at = 1; at <= total; ++at) {
    SCOPED_TRACE(at);
    CancelAt(at);
    const st::StampRun r = st::Recognize(body, top, 1.0);
    pl::ExpectFacesAccountedFor(body, r.run);
  }
}

// The stamp run itself: cancelled after some stamps were accepted, it hands them back recorded
// on their faces and with their supports set, besides the trash, instead of losing them.
TEST_F(Cancelling, ACancelledStampRunHandsBackTheStampsItAccepted) {
  st::StampScope scope(fx::DimpledPlate(FourDimples()), kFourTop);
  const FaceList support = scope.Faces({kFourTop});
  const auto run = [&](LumoList<ZQVFeatureData*>& out, LumoList<ZQVFeatureData*>& trash) {
    st::StartProgress();
    ZQVStampRecognizer recognizer{ZQVRecogOptions()};
    recognizer.SetRegionFaces(tf::FacesOf(scope.body()));
    recognizer.SetReferenceFace(support[0]);
    return recognizer.RecognizeStampFeatures(support, out, trash);
  };
  CancelAt(INT_MAX);
  LumoList<ZQVFeatureData*> out, trash;
  ASSERT_EQ(4, run(out, trash));
  const int total = reports;
  ZQVFeatureAttrib::DetachFeatures(out);
  ZQVUtil::DeleteFeatureList(out);
  ZQVUtil::DeleteFeatureList(trash);
  // The last report is the loop's last: cancelling there stops nothing.
  std::set<int> handedBack;
  for (int at = 1; at < total; ++at) {
    SCOPED_TRACE(at);
    CancelAt(at);
    LumoList<ZQVFeatureData*> stamps, dropped;
    EXPECT_EQ(0, run(stamps, dropped));
    for (int i = 0; i < stamps.Count(); ++i) {
      EXPECT_FALSE(dropped.Find(stamps[i]));
      const QVFACE floor = stamps[i]->GetTopFaces()[0];
      const ZQVFeatureAttrib* attribute = ZQVFeatureAttrib::Find(floor);
      ASSERT_NE(nullptr, attribute);
      LumoList<ZQVFeatureData*> recorded;
      attribute->GetFeatures(recorded);
      EXPECT_TRUE(recorded.Find(stamps[i])) << "recorded on its faces";
      FaceList seats;
      EXPECT_EQ(std::vector<int>{-1},
                st::TopSupports(static_cast<ZQVStampData*>(stamps[i]), seats));
    }
    handedBack.insert(stamps.Count());
    ZQVFeatureAttrib::DetachFeatures(stamps);
    ZQVUtil::DeleteFeatureList(stamps);
    ZQVUtil::DeleteFeatureList(dropped);
  }
  EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4}), handedBack) << "cancelled before or after each stamp";
}

}  // namespace
