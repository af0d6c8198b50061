// Clue finding of the stamp run on classified stamp bodies: blind clues from the planar top and
// bottom faces (depressions only on a solid), the typed clues of the kinds' finders, through
// clues from the openings of the top and bottom faces; and the run without face classification.
#include <gtest/gtest.h>

#include "stamps/ZQVStampClue.h"
#include "stamps/ZQVStampRecognizer.h"
#include "tests/fixtures/BeadRibFixtures.h"
#include "tests/fixtures/StampBodies.h"
#include "tests/stamps/services/StampScope.h"

namespace {

using st::FaceList;

const gp_Pnt kTop(10, 10, 0);

// The clues of the body's region, found by a recogniser of default options.
struct Clues {
  explicit Clues(const st::StampScope& scope) : recognizer(ZQVRecogOptions()) {
    recognizer.SetRegionFaces(tf::FacesOf(scope.body()));
    recognizer.SetReferenceFace(scope.At(kTop));
    recognizer.FindBlindStampClues();
    recognizer.FindThroughStampClues();
  }
  // The clues of the kind (1 blind, 2 through) and stamp type.
  std::vector<const ZQVStampClue*> Of(int kind, int type) const {
    std::vector<const ZQVStampClue*> out;
    const LumoList<ZQVStampClue*>& all = recognizer.GetClues();
    for (int i = 0; i < all.Count(); ++i)
      if (all[i]->GetClueKind() == kind && all[i]->GetStampType() == type) out.push_back(all[i]);
    return out;
  }
  ZQVStampRecognizer recognizer;
};

MOD_FACE BottomOf(const ZQVStampClue* clue) {
  return static_cast<const ZQVBlindStampClue*>(clue)->GetBottomFace();
}

TEST(StampClueFinding, DimpleFloorGivesOneDepressionClueOnASolid) {
  st::StampScope scope(fx::ThickenedStamp(fx::RoundDimpleShell()), kTop);
  const Clues clues(scope);
  const std::vector<const ZQVStampClue*> blind = clues.Of(1, 0);
  ASSERT_EQ(1u, blind.size()) << "the floor, as a depression";
  EXPECT_EQ(MOD_FACE(scope.At(gp_Pnt(50, 50, -4))), BottomOf(blind[0]));
  EXPECT_EQ(1, blind[0]->GetDirection());
  EXPECT_TRUE(st::SameFaces(scope.Faces({kTop}), blind[0]->GetTopFaces()));
}

TEST(StampClueFinding, ASheetBodyIsSearchedInBothDirections) {
  // The dimple's shell turned over: seen from the side its normals point to, a protrusion.
  st::StampScope scope(fx::RoundDimpleShell().Reversed(), kTop);
  const Clues clues(scope);
  const std::vector<const ZQVStampClue*> blind = clues.Of(1, 0);
  ASSERT_EQ(1u, blind.size());
  EXPECT_EQ(2, blind[0]->GetDirection());
  EXPECT_EQ(MOD_FACE(scope.At(gp_Pnt(50, 50, -4))), BottomOf(blind[0]));
}

TEST(StampClueFinding, FlangedHoleGivesOneThroughClueOnItsTopFace) {
  st::StampScope scope(fx::ThickenedStamp(fx::FlangedHoleShell()), kTop);
  const Clues clues(scope);
  std::vector<const ZQVStampClue*> through;
  for (const ZQVStampClue* clue : clues.Of(2, 0))
    if (clue->GetTopFaces().Find(scope.At(kTop))) through.push_back(clue);
  ASSERT_EQ(1u, through.size());
  EXPECT_EQ(1, through[0]->GetTopFaces().Count());
  EXPECT_EQ(1, through[0]->GetDirection());
  const LumoEntList<QVCOEDGE> loop =
      static_cast<const ZQVThroughStampClue*>(through[0])->GetTopCoedges();
  ASSERT_LT(0, loop.Count());
  for (int i = 0; i < loop.Count(); ++i)
    EXPECT_EQ(MOD_FACE(scope.At(kTop)), MOD_COEDGE(loop[i]).owner_face());
}

TEST(StampClueFinding, TypedFindersAddTheirClues) {
  {
    SCOPED_TRACE("ball punch: a degenerate point clue on the sphere");
    st::StampScope scope(fx::ThickenedStamp(fx::BallPunchShell()), kTop);
    const Clues clues(scope);
    const std::vector<const ZQVStampClue*> point = clues.Of(1, ZQV_FEATURE_POINT_STAMP);
    ASSERT_LE(1u, point.size());
    EXPECT_EQ(MOD_FACE(scope.At(gp_Pnt(50, 50, -8))), BottomOf(point[0]));
    EXPECT_EQ(1, point[0]->GetNonPlanarBottom());
    EXPECT_EQ(1, point[0]->GetDirection());
  }
  {
    SCOPED_TRACE("capsule bead: a bead clue");
    st::StampScope scope(fx::CapsuleBeadPlate(fx::CapsuleBead::kFilleted), gp_Pnt(5, 5, 0));
    ZQVStampRecognizer recognizer{ZQVRecogOptions()};
    recognizer.SetRegionFaces(tf::FacesOf(scope.body()));
    recognizer.FindBlindStampClues();
    int beads = 0;
    for (int i = 0; i < recognizer.GetClues().Count(); ++i)
      beads += recognizer.GetClues()[i]->GetStampType() == ZQV_FEATURE_BEAD_STAMP;
    EXPECT_LE(1, beads);
  }
}

TEST(StampRun, NothingWithoutFaceClassificationOrClue) {
  ZQVStampRecognizer recognizer{ZQVRecogOptions()};
  LumoList<ZQVFeatureData*> out, trash;
  EXPECT_EQ(0, recognizer.RecognizeStampFeatures(FaceList(), out, trash));
  EXPECT_EQ(0, recognizer.GetClues().Count()) << "no clue search either";
  EXPECT_EQ(0, recognizer.RecognizeStampsFromClue(nullptr, out, trash));
  EXPECT_EQ(0, out.Count());
  EXPECT_EQ(0, trash.Count());
}

}  // namespace
