// Single steps of the classification: cancellation, the end of the growth, the overlap
// refinement, the multiple-thickness pair test, the symmetric closure of an opposite map and
// input lists holding a face without a valid handle.
#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>

#include "interface/ZQVCallBack.h"
#include "tests/analysis/classification/ClassificationSupport.h"

namespace {

using cls::Category;
using cls::FaceList;

// Answers 0 from the first report at or above the threshold on.
int cancelFrom = 101;
int AnswerUntilThreshold(const ZQVCallBack& message) {
  return message.GetCallbackPercentStatus() >= cancelFrom ? 0 : 1;
}

class Cancellation : public ::testing::Test {
 protected:
  void SetUp() override { zqv_register_notifications(&AnswerUntilThreshold); }
  void TearDown() override {
    zqv_register_notifications(nullptr);
    cancelFrom = 101;
  }
};

// The first report of the pairing (stage weights of a volume body with stamps on: the pairing
// reports up to 27 percent, the growth from 35 percent on).
TEST_F(Cancellation, InPairingLeavesNoTopFaceAndNoCategory) {
  cancelFrom = 0;
  const QVHostBody holder = fx::Body(fx::LProfile());
  const FaceList all = cls::FacesOf(holder.get());
  cls::Region region(holder.get(), fx::FaceAt(holder.get(), gp_Pnt(10, 5, 1)), 1.0);
  ASSERT_NE(region.operator->(), nullptr);
  FaceList tops;
  region->GetTopFaces(tops);
  EXPECT_EQ(tops.Count(), 0);
  for (int i = 0; i < all.Count(); ++i) EXPECT_EQ(Category(all[i]), -1);
}

TEST_F(Cancellation, InGrowthKeepsTheWalkedCodesOnly) {
  cancelFrom = 35;
  const QVHostBody holder = fx::Body(fx::LProfile());
  const QVFACE top = fx::FaceAt(holder.get(), gp_Pnt(10, 5, 1));
  const QVFACE bottom = fx::FaceAt(holder.get(), gp_Pnt(10, 5, 0));
  const QVFACE innerBend =
      fx::FaceAt(holder.get(), gp_Pnt(20 + 2 * std::sqrt(0.5), 5, 3 - 2 * std::sqrt(0.5)));
  const QVFACE end = fx::FaceAt(holder.get(), gp_Pnt(0, 5, 0.5));
  cls::Region region(holder.get(), top, 1.0);
  EXPECT_EQ(Category(top), ZQV_FACE_TOP);
  EXPECT_EQ(Category(bottom), ZQV_FACE_BOTTOM);
  EXPECT_EQ(Category(innerBend), -1);
  EXPECT_EQ(Category(end), ZQV_FACE_SIDE);  // never coded 4
  FaceList multiple;
  EXPECT_EQ(region->GetMultipleThicknessFaces(multiple), 0);
}

TEST_F(Cancellation, NextRegionRunsAgain) {
  cancelFrom = 0;
  const QVHostBody holder = fx::Body(fx::Plate());
  const QVFACE top = fx::FaceAt(holder.get(), gp_Pnt(5, 5, 1));
  { cls::Region cancelled(holder.get(), top, 1.0); }
  cancelFrom = 101;
  cls::Region region(holder.get(), top, 1.0);
  EXPECT_EQ(region->IsTopFace(top), 1);
}

// A face of the pair list without confirmed opposite faces is walked once and skipped; the
// growth must still end and empty the pair list.
TEST(Growth, EndsWhenAPairFaceHasNoConfirmedOppositeFaces) {
  const QVHostBody holder = fx::Body(fx::PlateWithHoleAndCutout());
  const QVFACE top = fx::FaceAt(holder.get(), gp_Pnt(5, 5, 1));
  const QVFACE hole = fx::FaceAt(holder.get(), gp_Pnt(13, 15, 0.5));
  cls::Region region(holder.get(), top, 1.0);
  FaceList work;
  work.Add(top);
  FaceList pairs;
  pairs.Add(hole);
  FaceList coded;
  EXPECT_EQ(region->GrowTopAndBottomFaces(work, pairs, coded), 1);
  EXPECT_EQ(pairs.Count(), 0);
  EXPECT_EQ(work.Find(hole), 1);
}

// Three plates 40 x 30 x 1 stacked with gaps: A (z 0..1), B (z 3..4), C (z 6..7).
QVHostBody StackedPlates(double gapB = 2.0, double gapC = 2.0) {
  BRep_Builder builder;
  TopoDS_Compound stack;
  builder.MakeCompound(stack);
  const double zB = 1.0 + gapB;
  const double zC = zB + 1.0 + gapC;
  for (double z : {0.0, zB, zC})
    builder.Add(stack, BRepPrimAPI_MakeBox(gp_Pnt(0, 0, z), 40.0, 30.0, 1.0).Shape());
  return fx::Body(stack);
}

TEST(OverlapRefinement, KeepsTheFaceConnectedThroughANeighbour) {
  const QVHostBody holder = StackedPlates();
  const QVFACE aTop = fx::FaceAt(holder.get(), gp_Pnt(5, 5, 1));
  const QVFACE aBottom = fx::FaceAt(holder.get(), gp_Pnt(5, 5, 0));
  const QVFACE bBottom = fx::FaceAt(holder.get(), gp_Pnt(5, 5, 3));
  cls::Region region(holder.get(), aTop, 1.0);
  FaceList opposite;
  opposite.Add(bBottom).Add(aBottom);
  region->RefineOppositeFacesOfFace(aTop, &opposite);
  EXPECT_EQ(cls::SetOf(opposite), cls::SetOf(FaceList().Add(aBottom)));
}

// Sound behaviour: when no face of an overlapping group touches a neighbour of the face, the
// group stays whole instead of leaving the face without opposite faces.
TEST(OverlapRefinement, KeepsAGroupWithoutConnectedFace) {
  const QVHostBody holder = StackedPlates();
  const QVFACE aTop = fx::FaceAt(holder.get(), gp_Pnt(5, 5, 1));
  const QVFACE bBottom = fx::FaceAt(holder.get(), gp_Pnt(5, 5, 3));
  const QVFACE cBottom = fx::FaceAt(holder.get(), gp_Pnt(5, 5, 6));
  cls::Region region(holder.get(), aTop, 1.0);
  FaceList opposite;
  opposite.Add(bBottom).Add(cBottom);
  region->RefineOppositeFacesOfFace(aTop, &opposite);
  EXPECT_EQ(opposite.Count(), 2);
  FaceList single;
  single.Add(bBottom);
  region->RefineOppositeFacesOfFace(aTop, &single);
  EXPECT_EQ(single.Count(), 1);
}

// The top and bottom faces of one plate 40 x 30 x d, back to back across its material, in a
// region of thickness 1.
TEST(MultipleThicknessPair, WholeMultiplesWithinFivePercent) {
  struct Row {
    double d;
    int answer;
    int multiple;
  };
  const Row rows[] = {{2.08, 1, 2}, {2.12, 0, 0}, {1.5, 0, 0}, {1.0, 1, 1}, {3.1, 1, 3}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.d);
    const QVHostBody holder = fx::Body(fx::Plate(40.0, 30.0, row.d));
    const QVFACE top = fx::FaceAt(holder.get(), gp_Pnt(5, 5, row.d));
    const QVFACE bottom = fx::FaceAt(holder.get(), gp_Pnt(5, 5, 0));
    cls::Region region(holder.get(), top, 1.0);
    int multiple = 0;
    EXPECT_EQ(region->IsMultipleThicknessPair(top, bottom, multiple), row.answer);
    EXPECT_EQ(multiple, row.multiple);
  }
}

TEST(MultipleThicknessPair, NeedsCachedPlanarKinds) {
  const QVHostBody holder = StackedPlates(1.0);
  const QVFACE aTop = fx::FaceAt(holder.get(), gp_Pnt(5, 5, 1));
  const QVFACE aBottom = fx::FaceAt(holder.get(), gp_Pnt(5, 5, 0));
  const QVFACE bBottom = fx::FaceAt(holder.get(), gp_Pnt(5, 5, 2));
  // A region of plate A only: no face of B ever gets its kind computed.
  FaceList aFaces;
  const FaceList all = cls::FacesOf(holder.get());
  for (int i = 0; i < all.Count(); ++i)
    if (MOD_FACE(all[i]).IsAdjacent(aTop) || all[i] == aTop || all[i] == aBottom)
      aFaces.Add(all[i]);
  cls::Region region(aFaces, aTop, 1.0);
  int multiple = -1;
  EXPECT_EQ(region->IsMultipleThicknessPair(aTop, bBottom, multiple), 0);
  EXPECT_EQ(multiple, -1);
}

TEST(SymmetrizeOppositeMap, AddsEveryKeyUnderItsFaces) {
  const QVHostBody holder = fx::Body(fx::Plate());
  const FaceList f = cls::FacesOf(holder.get());
  ZQVTopFaceRecognizer::FaceListMap source;
  source[f[0]] = new FaceList(FaceList().Add(f[1]).Add(f[2]));
  source[f[2]] = new FaceList(FaceList().Add(f[3]));
  source[f[4]] = nullptr;
  ZQVTopFaceRecognizer::FaceListMap out;
  ZQVTopFaceRecognizer::SymmetrizeOppositeMap(source, out);
  auto listed = [&](int key) { return cls::SetOf(**out.Lookup(f[key])); };
  auto set = [&](std::initializer_list<int> keys) {
    FaceList l;
    for (int k : keys) l.Add(f[k]);
    return cls::SetOf(l);
  };
  EXPECT_EQ(out.Count(), 4);
  EXPECT_EQ(listed(0), set({1, 2}));
  EXPECT_EQ(listed(1), set({0}));
  EXPECT_EQ(listed(2), set({0, 3}));
  EXPECT_EQ(listed(3), set({2}));
  EXPECT_EQ(out.Lookup(f[4]), nullptr);
  source.DeleteValuesAndClear();
  out.DeleteValuesAndClear();
}

// A null face at the head of the input takes no part in the candidate search and does not
// shift the boxes of the other faces.
TEST(CandidateSearch, NullInputFaceChangesNothing) {
  const QVHostBody holder = fx::Body(fx::PlateWithHoleAndCutout());
  const QVFACE top = fx::FaceAt(holder.get(), gp_Pnt(5, 5, 1));
  const QVFACE bottom = fx::FaceAt(holder.get(), gp_Pnt(5, 5, 0));
  FaceList faces;
  faces.Add(QVFACE());
  faces.AppendList(cls::FacesOf(holder.get()));
  cls::Region region(faces, top, 1.0);
  EXPECT_EQ(region.Opposites(top), cls::SetOf(FaceList().Add(bottom)));
  EXPECT_EQ(Category(bottom), ZQV_FACE_BOTTOM);
}

}  // namespace
