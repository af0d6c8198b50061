// Rib clues and ribs: a groove across the bend of an L is a rib, a groove across a flat plate
// and a bead trough are not.
#include <cmath>
#include <memory>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVStampData.h"
#include "stamps/ZQVRibRecognizer.h"
#include "tests/stamps/bead/BeadScope.h"

namespace {

using bead::FaceList;

// Cosine of 45 degrees, for points halfway round the bend, whose axis runs at x = 30, z = 3.
const double c = std::sqrt(0.5);
// The ribbed L: the base leg's outer face is the reference (top) face.
const gp_Pnt kBaseOuter(10, 20, 0), kUprightOuter(33, 20, 20), kBaseInner(10, 20, 1),
    kUprightInner(32, 20, 20);
// The groove's arc has its centre halfway round the outer bend, at 30 + 3c = 32.1213203 and 3 - 3c
// = 0.8786797. The probe lies 1.5 from there towards the bend axis, near x = 31.06, z = 1.94.
const gp_Pnt kGroove(32.1213203 - 1.5 * c, 20, 0.8786797 + 1.5 * c);
// The bump's arc has its centre 3.5 from the bend axis and radius 3, so the probe lies 0.5 from
// the axis, well inside the inner bend's radius of 2.
const gp_Pnt kBump(30 + 3.5 * c - 3 * c, 20, 3 - 3.5 * c + 3 * c);
// Outer radius 3 and inner radius 2 about the same axis. At y = 5 the points lie on the plain bend
// beside the groove, which is probed at y = 20.
const gp_Pnt kOuterBend(30 + 3 * c, 5, 3 - 3 * c), kInnerBend(30 + 2 * c, 5, 3 - 2 * c);
// The grooved plate.
const gp_Pnt kPlateTop(10, 20, 0), kPlateTopBeyond(50, 20, 0), kPlateGroove(30, 20, -1.5);

// Keeps the answer together with the data and owns the latter, so a test may drop the result
// without freeing anything.
struct Result {
  int ok = 0;
  std::unique_ptr<ZQVFeatureData> rib;
};

// Calls the recognizer directly with a bottom face and its top faces, so a test can pass
// combinations that the clue search would not give. Each refusal is also checked to leave the
// output pointer null.
Result Recognize(const QVFACE& bottom, const FaceList& top) {
  ZQVFeatureData* data = nullptr;
  Result r;
  r.ok = ZQVRibRecognizer().RecognizeRibFromClue(bottom, top, ZQVStampDirection(), &data);
  r.rib.reset(data);
  if (!r.ok) {
    EXPECT_EQ(data, nullptr);
  }
  return r;
}

// Returns the first clue grown from the given face, or null. The clue stays with the list. Where a
// face seeds two clues, as on the grooved sheet, only the earlier one is seen.
const ZQVStampClue* ClueOf(const bead::ClueList& clues, const QVFACE& seed) {
  for (int i = 0; i < clues.Count(); ++i)
    if (bead::Seed(clues[i]) == seed) return clues[i];
  return nullptr;
}

TEST(RibClues, GrooveAcrossTheBendIsFramedByBothLegs) {
  bead::BeadScope scope(fx::RibbedL(), kBaseOuter);
  // The search may return clues on other faces too, so the groove's clue is looked up by its seed
  // and not by position.
  ZQVRibRecognizer::FindRibClues(scope.SheetFaces(), scope.clues);
  const ZQVStampClue* clue = ClueOf(scope.clues, scope.At(kGroove));
  ASSERT_NE(clue, nullptr);
  EXPECT_EQ(clue->GetStampType(), 24);
  EXPECT_EQ(clue->GetDirection(), 1);
  // The groove crosses the bend, so the faces framing it are the two legs' outer faces, which are
  // not coplanar.
  EXPECT_TRUE(st::SameFaces(clue->GetTopFaces(), scope.Faces({kBaseOuter, kUprightOuter})));
  for (int i = 0; i < scope.clues.Count(); ++i) {
    EXPECT_EQ(scope.clues[i]->GetDirection(), 1) << "a solid has depression clues only";
    EXPECT_NE(bead::Seed(scope.clues[i]), scope.At(kOuterBend)) << "a convex fillet";
  }
}

// A clue is only a candidate. The flat plate gives the same stamp type and direction as the bent
// L, and it is the recognition that later refuses it.
TEST(RibClues, GrooveOnAFlatPlateIsFramedByTheTopOnBothSides) {
  bead::BeadScope scope(fx::GroovedPlate(), kPlateTop);
  ZQVRibRecognizer::FindRibClues(scope.SheetFaces(), scope.clues);
  const ZQVStampClue* clue = ClueOf(scope.clues, scope.At(kPlateGroove));
  ASSERT_NE(clue, nullptr);
  EXPECT_EQ(clue->GetStampType(), 24);
  EXPECT_EQ(clue->GetDirection(), 1);
  EXPECT_TRUE(st::SameFaces(clue->GetTopFaces(), scope.Faces({kPlateTop, kPlateTopBeyond})));
}

TEST(RibClues, SheetGrooveGivesADepressionAndAProtrusionClue) {
  // The groove is no fillet: each pass takes it, the protrusion pass's clue coming after all
  // clues of the depression pass.
  bead::BeadScope scope(fx::GroovedSheet(), kPlateTop);
  // Asserted first because the second, protrusion pass is expected for a sheet only; a solid gives
  // depression clues alone.
  ASSERT_EQ(scope.classification()->IsSheetBody(), 1);
  ZQVRibRecognizer::FindRibClues(scope.SheetFaces(), scope.clues);
  std::vector<int> directions;
  for (int i = 0; i < scope.clues.Count(); ++i) {
    // The order is checked over all clues, before those of other faces are skipped, so a
    // depression clue after a protrusion clue fails wherever it was seeded.
    if (i > 0) {
      EXPECT_GE(scope.clues[i]->GetDirection(), scope.clues[i - 1]->GetDirection());
    }
    if (bead::Seed(scope.clues[i]) != scope.At(kPlateGroove)) continue;
    directions.push_back(scope.clues[i]->GetDirection());
    EXPECT_TRUE(
        st::SameFaces(scope.clues[i]->GetTopFaces(), scope.Faces({kPlateTop, kPlateTopBeyond})));
  }
  // One clue from each pass, the depression first. A missing or doubled clue changes the vector
  // and fails as well.
  EXPECT_EQ(directions, std::vector<int>({1, 2}));
}

TEST(RibClues, NothingWithoutCylindersOrClassification) {
  {
    bead::BeadScope scope(fx::RibbedL(), kBaseOuter);
    // Only planar faces are offered, and then a single null face. Both calls fill the same list,
    // so one count covers the two.
    ZQVRibRecognizer::FindRibClues(scope.Faces({kBaseOuter, kBaseInner}), scope.clues);
    ZQVRibRecognizer::FindRibClues(FaceList().Add(QVFACE()), scope.clues);
    EXPECT_EQ(scope.clues.Count(), 0);
  }
  // The scope above has ended, so this body has no classification. Its faces include the groove,
  // yet no clue may come.
  const QVHostBody body = fx::Body(fx::RibbedL());
  bead::ClueList clues;
  ZQVRibRecognizer::FindRibClues(tf::FacesOf(body.get()), clues);
  EXPECT_EQ(clues.Count(), 0);
}

TEST(Rib, GrooveAcrossTheBendIsARib) {
  bead::BeadScope scope(fx::RibbedL(), kBaseOuter);
  const Result r = Recognize(scope.At(kGroove), scope.Faces({kBaseOuter, kUprightOuter}));
  ASSERT_EQ(r.ok, 1);
  EXPECT_EQ(r.rib->GetFeatureType(), ZQV_FEATURE_RIB);
  // Only the groove itself is the top side; the outer bend pieces beside it stay out.
  EXPECT_TRUE(st::SameFaces(r.rib->GetTopFaces(), scope.Faces({kGroove})));
  // The bottom side holds the bump under the groove, and what else the face classification
  // takes for opposite faces of the groove (the inner bend pieces too).
  EXPECT_TRUE(r.rib->GetBottomFaces().Find(scope.At(kBump)));
  EXPECT_FALSE(r.rib->GetBottomFaces().Find(scope.At(kGroove)));
  EXPECT_EQ(r.rib->GetLateralFaces().Count() + r.rib->GetOtherFaces().Count(), 0);
  EXPECT_EQ(static_cast<ZQVStampData*>(r.rib.get())->IsSharp(), 0) << "ribs get no sharpness";
}

// Each case spoils one input of the accepted rib or starts from a bend fillet. The points become
// faces through the scope, and one at x = -100 meets no face and so gives a null one.
TEST(Rib, RefusedClues) {
  struct RefusedCase {
    const char* name;
    gp_Pnt bottom;
    std::vector<gp_Pnt> top;
  };
  bead::BeadScope scope(fx::RibbedL(), kBaseOuter);
  const std::vector<gp_Pnt> legs = {kBaseOuter, kUprightOuter};
  for (const RefusedCase& c : std::vector<RefusedCase>{
           {"no top faces", kGroove, {}},
           {"a curved top face", kGroove, {kOuterBend}},
           {"a planar bottom face", kBaseOuter, legs},
           {"a null bottom face", gp_Pnt(-100, 0, 0), legs},
           {"a null top face", kGroove, {gp_Pnt(-100, 0, 0)}},
           {"a bend fillet standing on its top face", kOuterBend, {kBaseOuter}},
           {"an inner bend fillet", kInnerBend, {kBaseInner, kUprightInner}}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Recognize(scope.At(c.bottom), scope.Faces(c.top)).ok, 0);
  }
}

// Has the same kind of groove and two framing faces, but both are parts of one flat top, so there
// is no bend to stiffen.
TEST(Rib, GrooveWithoutABendAcrossIsNoRib) {
  bead::BeadScope scope(fx::GroovedPlate(), kPlateTop);
  EXPECT_EQ(Recognize(scope.At(kPlateGroove), scope.Faces({kPlateTop, kPlateTopBeyond})).ok, 0);
}

TEST(Rib, BeadTroughIsNoRib) {
  bead::BeadScope scope(fx::CapsuleBeadPlate(fx::CapsuleBead::kFilleted), gp_Pnt(10, 10, 0));
  ZQVRibRecognizer::FindRibClues(scope.SheetFaces(), scope.clues);
  const ZQVStampClue* clue = ClueOf(scope.clues, scope.At(gp_Pnt(50, 30, -2)));
  ASSERT_NE(clue, nullptr);
  // The plate's top face runs all round the bead, so both sides of the trough give the same face
  // and the clue holds it once.
  EXPECT_TRUE(st::SameFaces(clue->GetTopFaces(), scope.Faces({gp_Pnt(10, 10, 0)})));
  // The clue goes in just as the search gave it, which shows that a found clue can still be
  // refused.
  EXPECT_EQ(Recognize(bead::Seed(clue), clue->GetTopFaces()).ok, 0);
}

}  // namespace
