// Bead clues: curved seeds with the planar sheet faces around them, by pass.
#include "analysis/ZQVTopFaceRecognizer.h"
#include "interface/ZQVCallBack.h"
#include "interface/ZQVProgress.h"
#include "stamps/ZQVBeadStampRecognizer.h"
#include "tests/stamps/bead/BeadScope.h"

namespace {

using bead::FaceList;

const gp_Pnt kTop(10, 10, 0), kBottom(10, 10, -1), kTrough(50, 30, -2), kOuterTrough(50, 30, -3);

// The clues seeded by the face, in clue order.
std::vector<const ZQVStampClue*> CluesOf(const bead::ClueList& clues, const QVFACE& seed) {
  std::vector<const ZQVStampClue*> out;
  for (int i = 0; i < clues.Count(); ++i)
    if (bead::Seed(clues[i]) == seed) out.push_back(clues[i]);
  return out;
}

struct ClueCase {
  const char* name;
  TopoDS_Shape (*build)();
  int direction;  // of the trough's one clue
};

TopoDS_Shape Filleted() { return fx::CapsuleBeadPlate(fx::CapsuleBead::kFilleted); }
TopoDS_Shape Sharp() { return fx::CapsuleBeadPlate(fx::CapsuleBead::kSharp); }
TopoDS_Shape SplitTrough() { return fx::CapsuleBeadPlate(fx::CapsuleBead::kSplitTrough); }

TEST(BeadClues, TheTroughSeedsOneClueFramedByThePlateTop) {
  // On the solids the depression pass alone runs; on the turned-over sheet the trough is convex
  // on the side the normals point to, so only the protrusion pass takes it.
  for (const ClueCase& c : {ClueCase{"filleted", Filleted, 1}, ClueCase{"sharp", Sharp, 1},
                            ClueCase{"trough in two faces", SplitTrough, 1},
                            ClueCase{"sheet", fx::CapsuleBeadSheet, 2}}) {
    SCOPED_TRACE(c.name);
    bead::BeadScope scope(c.build(), kTop);
    ZQVBeadStampRecognizer::FindBeadClues(scope.SheetFaces(), scope.clues);
    const std::vector<const ZQVStampClue*> trough = CluesOf(scope.clues, scope.At(kTrough));
    ASSERT_EQ(trough.size(), 1u);
    EXPECT_EQ(trough[0]->GetStampType(), 18);
    EXPECT_EQ(trough[0]->GetDirection(), c.direction);
    EXPECT_EQ(trough[0]->GetClueKind(), 1);
    EXPECT_TRUE(st::SameFaces(trough[0]->GetTopFaces(), scope.Faces({kTop})));
    EXPECT_EQ(static_cast<const ZQVBlindStampClue*>(trough[0])->GetBottomFaces().Count(), 1);
    for (int i = 0; i < scope.clues.Count(); ++i) {
      EXPECT_EQ(scope.clues[i]->GetStampType(), 18);
      if (c.direction == 1) {
        EXPECT_EQ(scope.clues[i]->GetDirection(), 1);
      }
    }
  }
}

TEST(BeadClues, SheetBodyGivesTheDepressionCluesFirst) {
  bead::BeadScope scope(fx::CapsuleBeadSheet(), kTop);
  ZQVBeadStampRecognizer::FindBeadClues(scope.SheetFaces(), scope.clues);
  ASSERT_GE(scope.clues.Count(), 2);
  int direction = 1;
  for (int i = 0; i < scope.clues.Count(); ++i) {
    EXPECT_GE(scope.clues[i]->GetDirection(), direction) << "clue " << i;
    direction = scope.clues[i]->GetDirection();
  }
  EXPECT_EQ(scope.clues[scope.clues.Count() - 1]->GetDirection(), 2);
}

TEST(BeadClues, TroughFromEndToEndIsFramedByBothTopFaces) {
  bead::BeadScope scope(fx::TroughPlate(), kTop);
  ZQVBeadStampRecognizer::FindBeadClues(scope.SheetFaces(), scope.clues);
  const std::vector<const ZQVStampClue*> trough = CluesOf(scope.clues, scope.At(kTrough));
  ASSERT_EQ(trough.size(), 1u);
  EXPECT_TRUE(st::SameFaces(trough[0]->GetTopFaces(), scope.Faces({kTop, gp_Pnt(10, 50, 0)})));
}

TEST(BeadClues, NothingFromFacesWithoutCurvedSeedsOrWithoutClassification) {
  {
    bead::BeadScope scope(Sharp(), kTop);
    ZQVBeadStampRecognizer::FindBeadClues(FaceList(), scope.clues);
    ZQVBeadStampRecognizer::FindBeadClues(scope.Faces({kTop, kBottom}), scope.clues);
    ZQVBeadStampRecognizer::FindBeadClues(FaceList().Add(QVFACE()), scope.clues);
    EXPECT_EQ(scope.clues.Count(), 0);
  }
  const QVHostBody body = fx::Body(Sharp());
  bead::ClueList clues;
  ZQVBeadStampRecognizer::FindBeadClues(tf::FacesOf(body.get()), clues);
  EXPECT_EQ(clues.Count(), 0);
}

TEST(BeadClues, CandidatesAreCurvedFacesOfTheRightShapeValueOnly) {
  bead::BeadScope scope(Filleted(), kTop);
  // The trough is concave from the top: a depression candidate, not a protrusion one. The
  // outer trough below it is convex from outside, a protrusion candidate only.
  const FaceList sheet = scope.SheetFaces();
  FaceList depression, protrusion;
  ZQVBeadStampRecognizer::SelectCandidateFaces(sheet, 0, depression);
  ZQVBeadStampRecognizer::SelectCandidateFaces(sheet, 1, protrusion);
  const QVFACE trough = scope.At(kTrough), outer = scope.At(kOuterTrough);
  EXPECT_TRUE(depression.Find(trough));
  EXPECT_FALSE(depression.Find(outer));
  EXPECT_FALSE(protrusion.Find(trough));
  EXPECT_TRUE(protrusion.Find(outer));
  for (const FaceList* list : {&depression, &protrusion})
    for (int i = 0; i < list->Count(); ++i) EXPECT_NE(MOD_FACE((*list)[i]).analytic_type(), 0);
}

int Cancel(const ZQVCallBack&) { return 0; }

TEST(BeadClues, CancelledPassKeepsTheCluesMadeSoFar) {
  bead::BeadScope scope(Filleted(), kTop);
  FaceList candidates;
  ZQVBeadStampRecognizer::SelectCandidateFaces(scope.SheetFaces(), 0, candidates);
  ASSERT_EQ(candidates[0], scope.At(kTrough));
  // The application cancels at the first report, made before the first candidate is grown.
  ZQVProgress().Init(0, 0);
  zqv_register_notifications(&Cancel);
  ZQVBeadStampRecognizer::FindBeadClues(scope.SheetFaces(), scope.clues);
  zqv_register_notifications(nullptr);
  ZQVProgress().Init(0, 0);
  ASSERT_EQ(scope.clues.Count(), 1);
  EXPECT_EQ(bead::Seed(scope.clues[0]), scope.At(kTrough));
}

}  // namespace
