// The recogniser's instance, static state, face attribute, queries and caches.
#include <gtest/gtest.h>

#include <cmath>


#include "framework/mil/MODAttrib.h"
#include "tests/analysis/topface/TopFaceTestSupport.h"

namespace {

using FaceList = LumoEntList<QVFACE>;

using tf::PlateFaces;

// The recogniser and its settings are process-wide, so whatever one test leaves behind would reach
// the next. The teardown covers the tests that create an instance or set static state without a
// Region, which cleans up after itself.
class TopFaceRecognizerTest : public ::testing::Test {
protected:
  void TearDown() override {
    ZQVTopFaceRecognizer::DestroyInstance();
    tf::ResetStaticState();
  }
  // Members are destroyed after TearDown has run, so the body and its faces are still alive while
  // the recogniser is taken down.
  PlateFaces plate;
};

TEST_F(TopFaceRecognizerTest, OneInstanceUntilDestroyedAndNoAttributeAfterwards) {
  EXPECT_EQ(ZQVTopFaceRecognizer::GetInstance(), nullptr);
  // The list is kept by the test so that the faces can still be inspected once the recogniser is
  // gone.
  const FaceList faces = tf::FacesOf(plate.body.get());
  ZQVTopFaceRecognizer* first = ZQVTopFaceRecognizer::CreateInstance(faces, plate.top, 1.0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ZQVTopFaceRecognizer::GetInstance(), first);
  EXPECT_DOUBLE_EQ(first->GetThickness(), 1.0);

  // A second creation within the region returns the first instance, classifies nothing anew.
  EXPECT_EQ(ZQVTopFaceRecognizer::CreateInstance(tf::ListOf({plate.left}), plate.bottom, 5.0),
            first);
  // The second call passed 5.0, so a thickness still at 1.0 shows that its arguments were ignored.
  EXPECT_DOUBLE_EQ(first->GetThickness(), 1.0);

  // This puts an attribute on at least one face before the instance goes, so the loop below really
  // tests its removal.
  ASSERT_NE(ZQVTopFaceRecognizer::SetFaceCategory(plate.left, ZQV_FACE_SIDE), nullptr);
  ZQVTopFaceRecognizer::DestroyInstance();
  EXPECT_EQ(ZQVTopFaceRecognizer::GetInstance(), nullptr);
  for (int i = 0; i < faces.Count(); ++i) EXPECT_TRUE(faces[i].entity()->attribs.empty()) << i;
  // The face is alive, but without an instance no attribute is made and the caller gets null.
  EXPECT_EQ(ZQVTopFaceRecognizer::SetFaceCategory(plate.left, 2), nullptr);

  // The next region defines the attribute type again.
  tf::Region next(plate.body.get(), plate.top, 1.0);
  ZQVFaceAttrib* attrib = ZQVTopFaceRecognizer::SetFaceCategory(plate.left, ZQV_FACE_BETWEEN);
  ASSERT_NE(attrib, nullptr);
  EXPECT_EQ(attrib->GetValue(), ZQV_FACE_BETWEEN);
}

TEST_F(TopFaceRecognizerTest, ANewCategoryReplacesTheOldAttribute) {
  // Built over no faces, the recogniser gives left no category of its own, so the attribute count
  // below reflects only what this test sets.
  tf::Region region(plate.body.get(), plate.top, 1.0, false);
  ASSERT_NE(ZQVTopFaceRecognizer::SetFaceCategory(plate.left, ZQV_FACE_SIDE), nullptr);
  ZQVFaceAttrib* top = ZQVTopFaceRecognizer::SetFaceCategory(plate.left, ZQV_FACE_TOP);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(ZQVTopFaceRecognizer::GetFaceAttribute(plate.left), top);
  EXPECT_EQ(top->GetValue(), ZQV_FACE_TOP);
  // Reading the attribute back would not reveal an old one left beside it; the count of 1 does.
  EXPECT_EQ(plate.left.entity()->attribs.size(), 1u);
  ZQVTopFaceRecognizer::RemoveFaceAttribute(plate.left);
  EXPECT_EQ(ZQVTopFaceRecognizer::GetFaceAttribute(plate.left), nullptr);

  ZQVTopFaceRecognizer::SetFaceCategoryOfList(tf::ListOf({plate.left, plate.right}), 3);
  EXPECT_EQ(ZQVTopFaceRecognizer::GetFaceAttribute(plate.left)->GetValue(), 3);
  EXPECT_EQ(ZQVTopFaceRecognizer::GetFaceAttribute(plate.right)->GetValue(), 3);
  // A dead face carries nothing.
  EXPECT_EQ(ZQVTopFaceRecognizer::SetFaceCategory(MOD_FACE(), 2), nullptr);
}

// No region is opened here: the clue lists are static state that can be set and read without an
// instance, and they last until they are reset.
TEST_F(TopFaceRecognizerTest, ClueListsOfTheFourKindsOnly) {
  const FaceList walls = tf::ListOf({plate.top, plate.left});
  const FaceList bends = tf::ListOf({plate.left, plate.right});
  ZQVTopFaceRecognizer::SetClueFaces(1, walls);
  ZQVTopFaceRecognizer::SetClueFaces(7, bends);
  ZQVTopFaceRecognizer::SetClueFaces(2, walls);  // no list of type 2: ignored

  // The starting entry tells the two outcomes apart. An unknown type leaves bottom in place, while
  // type 1 replaces it: 2 faces with top first, not 3.
  FaceList out = tf::ListOf({plate.bottom});
  ZQVTopFaceRecognizer::GetClueFaces(2, out);
  EXPECT_EQ(out.Count(), 1);
  ZQVTopFaceRecognizer::GetClueFaces(1, out);
  ASSERT_EQ(out.Count(), 2);
  EXPECT_EQ(out[0], plate.top);

  // Unlike the query for one type, this one keeps what the list holds. Right stays first, the
  // walls add top and left, and the bends left and right are both present by then: 1 + 2 + 0 = 3.
  FaceList all = tf::ListOf({plate.right});
  ZQVTopFaceRecognizer::GetAllClueFaces(all);  // adds walls, then stamps, each face once
  ASSERT_EQ(all.Count(), 3);
  EXPECT_EQ(all[0], plate.right);
  EXPECT_EQ(all[1], plate.top);
  EXPECT_EQ(all[2], plate.left);

  ZQVTopFaceRecognizer::SetFacesToRemoveDefinitely(bends);
  FaceList removed;
  ZQVTopFaceRecognizer::GetFacesToRemoveDefinitely(removed);
  EXPECT_EQ(removed.Count(), 2);
}

TEST_F(TopFaceRecognizerTest, InstalledToleranceIsCopiedInAndOut) {
  ZQVOffsetTolerance set;
  set.SetDistanceTolForPlanarFaces(0.25);
  set.SetRelaxedToleranceFactor(3.0);
  ZQVTopFaceRecognizer::SetOffsetTolerance(set);
  set.SetDistanceTolForPlanarFaces(0.5);  // the installed object is a copy
  ZQVOffsetTolerance out;
  ZQVTopFaceRecognizer::GetOffsetTolerance(out);
  // The relaxed distance is the plain one times the factor, 0.25 x 3 = 0.75. If the later change
  // to 0.5 had reached the installed object, the two values would read 0.5 and 1.5.
  double d = 0.0, relaxed = 0.0;
  out.GetDistanceTolForPlanarFaces(d);
  out.GetRelaxedDistanceTolForPlanarFaces(relaxed);
  EXPECT_DOUBLE_EQ(d, 0.25);
  EXPECT_DOUBLE_EQ(relaxed, 0.75);
  int mode = 2;
  ZQVTopFaceRecognizer::SetStampRecogMode(mode);
  EXPECT_EQ(ZQVTopFaceRecognizer::GetStampRecogMode(), 2);
}

TEST_F(TopFaceRecognizerTest, OppositeFaceQueriesCopyOrAdd) {
  // The faces are classified here, which the side and opposite-face queries below depend on.
  tf::Region region(plate.body.get(), plate.top, 1.0);
  EXPECT_EQ(region->IsTopFace(plate.top), 1);
  EXPECT_EQ(region->IsBottomFace(plate.bottom), 1);

  FaceList out = tf::ListOf({plate.left});
  region->GetOppositeFaces(plate.right, out);  // a side face has none: out untouched
  ASSERT_EQ(out.Count(), 1);
  EXPECT_EQ(out[0], plate.left);
  region->GetOppositeFaces(plate.top, out);  // copy
  ASSERT_EQ(out.Count(), 1);
  EXPECT_EQ(out[0], plate.bottom);
  EXPECT_EQ(region->GetOppositeFacesByValue(plate.bottom).Count(), 1);

  FaceList added = tf::ListOf({plate.left, plate.bottom});
  // Top yields bottom twice, which the list already has, and right yields nothing, so the count
  // stays at 2.
  region->GetOppositeFacesOfList(tf::ListOf({plate.top, plate.top, plate.right}), added);
  EXPECT_EQ(added.Count(), 2);  // appended without emptying, no face twice

  FaceList relaxed;
  region->GetOppositeFacesOrRelaxed(plate.top, relaxed);
  EXPECT_EQ(relaxed.Count(), 1);
  FaceList with;
  // Only top and bottom have partners; the plate's four side faces do not.
  region->GetFacesWithOppositeFaces(with);
  EXPECT_EQ(with.Count(), 2);
  EXPECT_EQ(region->IsNullRadiusFace(plate.top), 0);
  // A plate has neither null-radius bends nor multiple thicknesses, so these queries answer 0. The
  // one entry put in first must survive all four, which the final count checks.
  FaceList none = tf::ListOf({plate.left});
  EXPECT_EQ(region->GetNullRadiusBendFaces(none), 0);
  EXPECT_EQ(region->GetMultipleThicknessFaces(none), 0);
  EXPECT_EQ(region->GetMultipleThicknessFacesForMultiple(2, none), 0);
  EXPECT_EQ(region->GetMultipleThicknessPartners(plate.top, none, 2), 0);
  EXPECT_EQ(none.Count(), 1);
}

TEST_F(TopFaceRecognizerTest, MultipleThicknessQueriesOfADoubledPad) {
  // This plate hides the fixture's member of the same name. Its pad top is at z = 2, its plate top
  // at z = 1 and its bottom at z = 0.
  const tf::PaddedPlate plate;
  const QVFACE top = plate.top, pad = plate.pad, bottom = plate.bottom;
  tf::Region region(plate.body.get(), top, 1.0);
  FaceList faces;
  ASSERT_EQ(region->GetMultipleThicknessFaces(faces), 1);
  // Both faces of a pair two thicknesses apart count as multiple: pad and bottom. Top is one
  // thickness from bottom and does not.
  EXPECT_EQ(region->IsMultipleThicknessFace(pad), 1);
  EXPECT_EQ(region->IsMultipleThicknessFace(bottom), 1);
  EXPECT_EQ(region->IsMultipleThicknessFace(top), 0);

  FaceList first = tf::ListOf({pad});
  // The result says that faces of this multiple exist, not that the list grew. The count staying
  // at 1 also shows that only the pad side of the pair is listed, not bottom.
  EXPECT_EQ(region->GetMultipleThicknessFacesForMultiple(2, first), 1);  // 1 though known
  EXPECT_EQ(first.Count(), 1);
  EXPECT_EQ(region->GetMultipleThicknessFacesForMultiple(3, first), 0);

  FaceList partners;
  EXPECT_EQ(region->GetMultipleThicknessPartners(pad, partners, 2), 1);
  ASSERT_EQ(partners.Count(), 1);
  EXPECT_EQ(partners[0], bottom);
  // Asked from the other end, the pair yields pad, which joins bottom in the list: 1 + 1 = 2.
  EXPECT_EQ(region->GetMultipleThicknessPartners(bottom, partners, 2), 1);  // either face
  EXPECT_EQ(partners.Count(), 2);
  EXPECT_EQ(region->GetMultipleThicknessPartners(pad, partners, 3), 0);
}

TEST_F(TopFaceRecognizerTest, FacePropertiesAreComputedOnceAndKeepTheNormalOfCurvedFaces) {
  fx::Sheet s;
  QVHostBody body = fx::Body(fx::LProfile(s));
  const QVFACE base = fx::FaceAt(body.get(), gp_Pnt(10, 5, s.t));
  const double c = std::sqrt(0.5);
  const QVFACE inner =
      fx::FaceAt(body.get(), gp_Pnt(s.base + s.r * c, 5, s.t + s.r - s.r * c));
  ASSERT_FALSE(inner.IsNull());
  // Without a classification no face properties are computed beforehand, so the final count of 2
  // stands for inner and base alone.
  tf::Region region(body.get(), base, s.t, false);

  ZQVFaceProperty property;
  // The bend's axis runs along y, so no true normal of the cylinder points that way and an
  // overwritten value would be noticed.
  property.normal = QVUnitVector(0, 1, 0);
  region->ComputeFaceProperty(inner, property);
  EXPECT_EQ(property.surfaceType, 1);
  EXPECT_DOUBLE_EQ(property.normal.y(), 1.0);  // not a plane: the caller's normal stays
  // The lookup only reads the map, so a hit proves that the call above stored its result.
  const ZQVFaceProperty* cached = region->GetFacePropertyMap().Lookup(inner);
  ASSERT_NE(cached, nullptr);
  EXPECT_EQ(cached->surfaceType, 1);

  // For a plane the normal is filled in; on the top side of the base it points up, along +z.
  const ZQVFaceProperty plane = region->GetFaceProperty(base);
  EXPECT_EQ(plane.surfaceType, 0);
  EXPECT_NEAR(plane.normal.z(), 1.0, 1e-9);
  EXPECT_EQ(region->GetFacePropertyMap().Count(), 2);
}

TEST_F(TopFaceRecognizerTest, PointAndEdgeCachesKeepOneAnswerPerFace) {
  tf::Region region(plate.body.get(), plate.top, 1.0, false);
  QVPosition p1, p2;
  region->GetPointOnFaceCached(p1, plate.top);
  region->GetPointOnFaceCached(p2, plate.top);
  EXPECT_EQ(p1, p2);
  EXPECT_NEAR(p1.z(), 1.0, 1e-9);

  ZQVFaceSamples& grid = region->GetGridSamplesCached(plate.top);
  // Comparing addresses shows that the second call returns the stored object and not an equal one
  // built again.
  EXPECT_EQ(&grid, &region->GetGridSamplesCached(plate.top));
  EXPECT_EQ(grid.Count(), 16);
  EXPECT_FALSE(grid.AllOffFace());

  // The edge cache answers the face's own edges in their order, one list per face.
  const ZQVTopFaceRecognizer::EdgeList& edges = region->GetFaceEdgesCached(plate.top);
  EXPECT_EQ(&edges, &region->GetFaceEdgesCached(plate.top));
  // The expected edges are read straight from the face, so the cached list is checked for content
  // and order alike.
  ZQVTopFaceRecognizer::EdgeList expected;
  MOD_FACE(plate.top).all_edges(expected);
  ASSERT_EQ(edges.Count(), 4);
  for (int i = 0; i < edges.Count(); ++i) EXPECT_EQ(edges[i], expected[i]) << i;
  EXPECT_EQ(region->GetFaceEdgesCached(plate.bottom).Count(), 4);
  // The list of top is read again after the one for bottom has entered the cache, so a returned
  // reference has to stay valid as the cache grows. The answer is 0 because the two faces share no
  // edge.
  EXPECT_EQ(region->GetFaceEdgesCached(plate.bottom).Find(edges[0]), 0);

  MILEntList outer, inner;
  MOD_FACE(plate.top).all_loops(outer, inner);
  ZQVTopFaceRecognizer::PointList starts;
  // The outer loop of a rectangle has four edges and gives one start point for each.
  ZQVTopFaceRecognizer::CollectLoopStartPoints(outer, starts);
  EXPECT_EQ(starts.Count(), 4);
  for (int i = 0; i < starts.Count(); ++i) {
    EXPECT_NEAR(starts[i]->z(), 1.0, 1e-9);
    // The collected points are allocated for the caller, who must delete them; the list does not
    // do so.
    delete starts[i];
  }
}

}  // namespace
