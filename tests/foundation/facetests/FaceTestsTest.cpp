// Right-angle edges, line-shaped coedges, sheet-body faces, shared top-face geometry of
// features, similar neighbours outside a region and the axial extent of cone faces.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/foundation/FeatureStub.h"
#include "tests/foundation/UtilShapes.h"
#include "tests/foundation/fillets/FilletTestSupport.h"

namespace {

// The coedges come from every loop of the face, so a hole's boundary is included with the outer
// one.
LumoEntList<QVCOEDGE> CoedgesOf(const QVFACE& face) {
  LumoEntList<QVCOEDGE> coedges;
  MOD_FACE(face).all_coedges(coedges);
  return coedges;
}

// No region is set up here, so there is no face classification to consult. The edge tested is a
// square, convex edge of the plate's top, which means the 0 comes from the missing region and not
// from the angle.
TEST(FaceTests, RightAngleEdgesNeedARegion) {
  const ut::Part plate(fx::Plate());
  const LumoEntList<QVCOEDGE> coedges = CoedgesOf(plate.At(20, 15, 1));
  EXPECT_EQ(ZQVUtil::IsRightAngleEdge(MOD_COEDGE()), 0);
  EXPECT_EQ(ZQVUtil::IsRightAngleEdge(coedges[0]), 0) << "a right-angle edge outside a region";
}

TEST(FaceTests, SheetBodyFacesAndLineCoedges) {
  const ut::Part plate(fx::Plate());
  const ut::Part sheet(fx::LSheet());
  const ut::Part holed(fx::PlateWithHoleAndCutout());
  // A face of a solid is owned by a volume, a face of a sheet body is not; the answer is 1 for the
  // latter.
  EXPECT_EQ(ZQVUtil::IsFaceNotOwnedByVolume(plate.At(20, 15, 1)), 0);
  EXPECT_EQ(ZQVUtil::IsFaceNotOwnedByVolume(sheet.At(10, 5, 1)), 1);

  // An empty list holds no coedge that could fail the test, so it passes.
  EXPECT_EQ(ZQVUtil::AreAllCoedgeCurvesOfTypeZero(LumoEntList<QVCOEDGE>()), 1);
  EXPECT_EQ(ZQVUtil::AreAllCoedgeCurvesOfTypeZero(CoedgesOf(plate.At(20, 15, 1))), 1);
  EXPECT_EQ(ZQVUtil::AreAllCoedgeCurvesOfTypeZero(CoedgesOf(holed.At(5, 5, 1))), 0)
      << "the hole's circle";
}

TEST(FaceTests, SameTopFaceGeometryOfFeatures) {
  const ut::Part u(fx::UProfile());
  const QVFACE leftCap = u.At(-2.5, 5, 18), rightCap = u.At(22.5, 5, 18), base = u.At(10, 5, 1),
               baseBottom = u.At(10, 5, 0);
  // The top of the lower plate and the bottom of the upper one: one plane, opposite senses.
  const ut::Part stacked(ut::StackedPlates());
  const LumoEntList<QVFACE> stackedFaces = FacesOf(stacked.body.get());
  QVFACE up, down;
  // Only planes at z = 1 get past the filter, and the sign of the normal's z then sorts them: the
  // lower plate's top faces up, the upper plate's bottom faces down.
  for (int i = 0; i < stackedFaces.Count(); ++i) {
    const MOD_FACE f = stackedFaces[i];
    if (f.IsPlanar() != 1 || std::fabs(f.getPointOnFace().z() - 1.0) > 1e-9) continue;
    (f.planar_normal().z() > 0 ? up : down) = stackedFaces[i];
  }
  ASSERT_FALSE(up.IsNull() || down.IsNull());
  // This fixes the premise of the last check in the test: geometry_is_same2 accepts the pair and
  // geometry_is_same rejects it. The expected 0 for upper and lower therefore shows that agreement
  // by geometry_is_same2 alone is not enough.
  ASSERT_TRUE(MOD_FACE(up).geometry_is_same2(down) && !MOD_FACE(up).geometry_is_same(down))
      << "the same plane by one framework test only";

  StubFeature a, b, c, noTop;
  // The base at z = 1 is deliberately second in the list. It is not coplanar with the right cap at
  // z = 18, so a and b agree only if the first top face of each feature is what counts.
  a.Top(Faces({leftCap, base}));
  b.Top(Faces({rightCap}));
  c.Top(Faces({baseBottom}));
  StubFeature upper, lower;
  upper.Top(Faces({up}));
  lower.Top(Faces({down}));
  // The list holds plain pointers to the local features above, and null entries are passed through
  // as they are.
  const auto list = [](std::initializer_list<ZQVFeatureData*> features) {
    LumoList<ZQVFeatureData*> l;
    for (ZQVFeatureData* f : features) l.Add(f);
    return l;
  };
  EXPECT_EQ(ZQVUtil::HaveSameTopFaceGeometry(list({})), 1);
  // Null features and features without a top face are skipped, which leaves a single one with
  // nothing to disagree with.
  EXPECT_EQ(ZQVUtil::HaveSameTopFaceGeometry(list({&noTop, nullptr, &a})), 1);
  EXPECT_EQ(ZQVUtil::HaveSameTopFaceGeometry(list({&a, &noTop, &b})), 1) << "first tops coplanar";
  // The first two agree and the third does not, so the comparison may not stop after one pair.
  EXPECT_EQ(ZQVUtil::HaveSameTopFaceGeometry(list({&a, &b, &c})), 0);
  EXPECT_EQ(ZQVUtil::HaveSameTopFaceGeometry(list({&upper, &lower})), 0);
}

// The two halves are true neighbours in one plane, yet neither value of the flag finds them,
// because no region has been set up to classify the faces.
TEST(FaceTests, SimilarNeighboursOutsideARegion) {
  const ut::Part split(ut::PlateWithSplitTop());
  const QVFACE left = split.At(10, 15, 1), right = split.At(30, 15, 1);
  for (int sheetSidesOnly : {0, 1}) {
    // The list already holds the right half, so a count of 1 means the call added nothing.
    LumoEntList<QVFACE> out = Faces({right});
    ZQVUtil::GetSimilarNeighbourFaces(left, out, sheetSidesOnly);
    EXPECT_EQ(out.Count(), 1) << "nothing without a face classification";
    // This call continues on the same list, so the seed lands behind the face already there.
    ZQVUtil::GetConnectedSimilarFaces(left, out, sheetSidesOnly);
    EXPECT_EQ(lt::ToVector(out), (std::vector<QVFACE>{right, left})) << "just the seed, appended";
  }
}

using SimilarFillets = cflt::CflSessionTest;

TEST_F(SimilarFillets, FilletNeighboursOnTheSameSurfaceWithoutARegion) {
  const ft::Recognised cut(cflt::LWithBendCutAcross());
  // Both points lie on the inner bend at 45 degrees, at y = 2 and y = 8, one on each side of the
  // cut.
  const QVFACE a = cut.At(ft::OnLBend(2, 45, 2)), b = cut.At(ft::OnLBend(2, 45, 8));
  const QVFACE baseTop = cut.At(10, 5, 1);
  // All three calls share this list: the first adds b, and the other two must leave the count at
  // 1.
  LumoEntList<QVFACE> out;
  ZQVUtil::GetSimilarNonCflNeighbourFaces(a, out, 0);
  EXPECT_EQ(lt::ToVector(out), (std::vector<QVFACE>{b}))
      << "the other piece of the bend; the planes next to it carry no attribute";
  ZQVUtil::GetSimilarCflNeighbourFaces(baseTop, out, 0);
  EXPECT_EQ(out.Count(), 1) << "a plane and the bend faces next to it are not one surface";
  ZQVUtil::GetSimilarCflNeighbourFaces(a, out, 1);
  EXPECT_EQ(out.Count(), 1) << "sheet sides only: nothing without a face classification";
}

// The two axial ends of a cone face: the points and radii the framework gives, ordered.
struct ConeEnds {
  // The framework may give the ends in either order, so they are sorted by radius and each point
  // stays with its own radius. An EXPECT does not stop the constructor; after a failed query the
  // radii would still be 0 unless the query wrote them.
  explicit ConeEnds(const QVFACE& face) {
    QVPosition p1, p2;
    double r1 = 0.0, r2 = 0.0;
    EXPECT_EQ(MOD_FACE(face).getConeParamsAxialExtents(p1, r1, p2, r2), 1);
    // With equal radii the second point becomes low and the first high.
    const bool firstIsLow = r1 < r2;
    low = firstIsLow ? p1 : p2;
    high = firstIsLow ? p2 : p1;
    rLow = std::fmin(r1, r2);
    rHigh = std::fmax(r1, r2);
  }
  QVPosition low, high;
  double rLow, rHigh;
};

TEST(FaceTests, AxialExtentOfConeFaces) {
  const ut::Part cone(fx::ConicalBend(fx::Sheet(), 1.0, 3.0));  // inner radius 1 .. 3
  LumoEntList<QVFACE> faces = ft::ConeFamilyFaces(cone.body.get());
  ASSERT_EQ(faces.Count(), 2);
  // Body order does not say which cone face is the inner one; the smaller radius at the narrow end
  // does.
  if (ConeEnds(faces[0]).rLow > ConeEnds(faces[1]).rLow) faces = Faces({faces[1], faces[0]});
  const ConeEnds inner(faces[0]), outer(faces[1]);
  ASSERT_NEAR(inner.rLow, 1.0, 1e-6);
  ASSERT_GT(outer.rHigh, inner.rHigh);

  // No radius is negative, so -1 shows whether an output was written.
  double maxParam = -1.0, minParam = -1.0;
  QVUnitVector direction;
  QVPosition firstFar;
  const QVFACE plane = cone.At(10, 5, 1);  // its query fails: passed over
  // The plane stands between the two cone faces, so its failed query must not end the loop before
  // the outer face is reached.
  ZQVUtil::GetConeFacesAxialExtent(Faces({faces[0], plane, faces[1]}), maxParam, minParam,
                                   direction, firstFar);
  EXPECT_NEAR(maxParam, outer.rHigh, 1e-12) << "the outer face's larger end";
  EXPECT_NEAR(minParam, inner.rLow, 1e-12) << "the inner face's smaller end";
  EXPECT_EQ(firstFar, inner.high) << "the first face's larger end";
  EXPECT_EQ(direction, unit(inner.low - outer.high)) << "from the largest end to the smallest";

  double max2 = -1.0, min2 = -1.0;
  QVPosition far2;
  // Reversing the faces moves the far point from the inner to the outer face, so callers must pass
  // the list in a meaningful order.
  ZQVUtil::GetConeFacesAxialExtent(Faces({faces[1], faces[0]}), max2, min2, direction, far2);
  EXPECT_EQ(far2, outer.high) << "the first face decides the far point";

  double untouchedMax = -1.0, untouchedMin = -1.0;
  // The direction starts as a nonzero vector because it is the one output that an empty list still
  // overwrites; the other three keep their values.
  QVUnitVector none(1, 0, 0);
  QVPosition far(1, 2, 3);
  ZQVUtil::GetConeFacesAxialExtent(LumoEntList<QVFACE>(), untouchedMax, untouchedMin, none, far);
  EXPECT_EQ(untouchedMax, -1.0);
  EXPECT_EQ(untouchedMin, -1.0);
  EXPECT_EQ(far, QVPosition(1, 2, 3));
  EXPECT_TRUE(none.is_zero()) << "the direction between two origins";
}

}  // namespace
