// Surface kinds and canonical parameters of faces stored in different ways.
#include <gtest/gtest.h>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopoDS.hxx>
#include <cmath>
#include <functional>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <string>

#include "framework/mil/MODFace.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/framework/mil/geometry/GeomTestUtil.h"

namespace {

// Builds small shapes, picks a face of each by a point lying on it, and checks what the face
// wrappers answer about the surface underneath: kind codes, canonical parameters and sameness with
// another face. A table of shape factories drives the kind checks, and reaches the torus and the
// cylinder both directly and through a revolution and an offset. The parameter tests compare the
// answers with values worked out from the construction. Each test keeps its body in a local while
// it uses the faces. Values that must be the same double are compared exactly, the others within a
// tolerance.
constexpr double kTol = 1e-9;

// A quarter arc about (10, 0, 0) of radius 2 in the XZ plane, starting at the top of the circle
// (its parameter 0 is not the point farthest from Z), revolved about Z: a surface of revolution
// that is a torus.
TopoDS_Shape RevolvedArc() {
  // The three points lie at distance 2 from (10, 0, 0), so the arc's centre is 10 from Z: major
  // radius 10, minor radius 2.
  const Handle(Geom_TrimmedCurve) arc =
      GC_MakeArcOfCircle(gp_Pnt(10, 0, 2), gp_Pnt(10 + 2 * std::sqrt(0.5), 0, 2 * std::sqrt(0.5)),
                         gp_Pnt(12, 0, 0))
          .Value();
  return BRepPrimAPI_MakeRevol(BRepBuilderAPI_MakeEdge(arc).Edge(), gp_Ax1(gp::Origin(), gp::DZ()),
                               QV_PI_by_2)
      .Shape();
}

// The face of a cylinder of radius 4 about Z offset outwards by 1: an offset surface of
// radius 5 over a half turn and z in [0, 3].
TopoDS_Shape OffsetCylinder() {
  const Handle(Geom_Surface) cyl = new Geom_CylindricalSurface(gp_Ax3(gp::XOY()), 4.0);
  const Handle(Geom_Surface) off = new Geom_OffsetSurface(cyl, 1.0);
  // The bounds are the angle (0 to pi) and the height (0 to 3). The table's point (0, 5, 1) sits
  // at angle pi / 2 on the offset radius 4 + 1 = 5; on the basis cylinder it would be 1 off the
  // face.
  return BRepBuilderAPI_MakeFace(off, 0.0, QV_PI, 0.0, 3.0, 1e-7).Face();
}

// A wavy profile in the XY plane extruded along Z: an extrusion that no canonical surface fits.
TopoDS_Shape WavyExtrusion() {
  TColgp_Array1OfPnt poles(1, 4);
  // The inner poles lie on opposite sides of the x axis, so the curve changes its bending
  // direction midway and is neither a line nor an arc.
  poles(1) = gp_Pnt(0, 0, 0);
  poles(2) = gp_Pnt(3, 4, 0);
  poles(3) = gp_Pnt(6, -4, 0);
  poles(4) = gp_Pnt(9, 0, 0);
  const TopoDS_Edge e = BRepBuilderAPI_MakeEdge(new Geom_BezierCurve(poles)).Edge();
  return BRepPrimAPI_MakePrism(e, gp_Vec(0, 0, 5)).Shape();
}

// A doubly curved Bezier patch over [0, 10]^2 with a bump of height 2 in the middle.
TopoDS_Shape BezierPatch() {
  TColgp_Array2OfPnt poles(1, 3, 1, 3);
  // At the centre the middle pole has weight 0.5 * 0.5 = 0.25, so its height of 4 lifts the
  // surface to z = 1. The other poles are in z = 0, which keeps the whole boundary flat and puts
  // the corner (0, 0, 0), used to find the face, on the patch.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      poles(i, j) = gp_Pnt(5.0 * (i - 1), 5.0 * (j - 1), i == 2 && j == 2 ? 4.0 : 0.0);
  return BRepBuilderAPI_MakeFace(new Geom_BezierSurface(poles), 1e-7).Face();
}

// One row of the table. The shape is a factory, so it is built when its case runs and not when the
// table is listed. The point must lie on the wanted face, and the two codes are separate
// numberings: a torus is 4 in one and 3 in the other.
struct KindCase {
  std::string name;
  std::function<TopoDS_Shape()> shape;
  gp_Pnt onFace;
  int simplified;  // GetSimplifiedSurfaceType2
  int analytic;    // analytic_type
};

class SurfaceKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(SurfaceKinds, BothKindCodes) {
  const KindCase& c = GetParam();
  const QVHostBody body = fx::Body(c.shape());
  const MILFace f(fx::FaceAt(body.get(), c.onFace));
  // Stops here if the point found no face; the null face's answers would otherwise blur the cause
  // of the failure.
  ASSERT_FALSE(f.IsNull()) << c.name;
  EXPECT_EQ(f.GetSimplifiedSurfaceType2(), c.simplified) << c.name;
  EXPECT_EQ(f.analytic_type(), c.analytic) << c.name;
  // No row expects -7, so a call that reports success without writing the code fails the
  // comparison below.
  int code = -7;
  EXPECT_EQ(f.surf_type(code), 1);
  EXPECT_EQ(code, c.analytic);
  // Planarity must agree with the analytic code: 0 means a plane and gives 1, any other code in
  // the table gives 0 and a zero vector for the normal.
  EXPECT_EQ(f.IsPlanar(), c.analytic == 0 ? 1 : 0) << c.name;
  EXPECT_EQ(f.planar_normal().is_zero(), c.analytic != 0) << c.name;
}

// Sine and cosine of 45 degrees, for points halfway round a bend. With the bend axis through x =
// 20, z = 3, the inner radius 2 gives x = 20 + 1.414 = 21.414 and z = 3 - 1.414 = 1.586.
const double kS45 = std::sqrt(0.5);

// The generated test names use the index because the row names contain spaces, which GoogleTest
// does not accept in a test name; the row name appears in the failure messages instead.
INSTANTIATE_TEST_SUITE_P(
    Faces, SurfaceKinds,
    ::testing::Values(
        KindCase{"plate top plane", [] { return fx::Plate(); }, gp_Pnt(10, 10, 1), 0, 0},
        KindCase{"L inner bend cylinder", [] { return fx::LProfile(); },
                 gp_Pnt(20 + 2 * kS45, 5, 3 - 2 * kS45), 1, 1},
        KindCase{"L outer bend cylinder", [] { return fx::LProfile(); },
                 gp_Pnt(20 + 3 * kS45, 5, 3 - 3 * kS45), 1, 1},
        KindCase{"conical bend inner cone", [] { return fx::ConicalBend(fx::Sheet(), 2.0, 4.0); },
                 gp_Pnt(20, 5, 1), 1, 1},
        KindCase{"torus", [] { return BRepPrimAPI_MakeTorus(10.0, 2.0).Shape(); }, gp_Pnt(12, 0, 0),
                 4, 3},
        KindCase{"sphere", [] { return BRepPrimAPI_MakeSphere(5.0).Shape(); }, gp_Pnt(0, 3, 4), 2,
                 2},
        KindCase{"revolved arc", RevolvedArc, gp_Pnt(10 + 2 * kS45, 0, 2 * kS45), 4, 3},
        KindCase{"offset cylinder", OffsetCylinder, gp_Pnt(0, 5, 1), 1, 1},
        KindCase{"wavy extrusion", WavyExtrusion, gp_Pnt(0, 0, 2), 3, 6},
        KindCase{"bezier bump", BezierPatch, gp_Pnt(0, 0, 0), 3, 4}),
    [](const ::testing::TestParamInfo<KindCase>& i) { return "case" + std::to_string(i.index); });

TEST(SurfaceKinds, RevolvedArcIsStoredAsRevolution) {
  // Otherwise the torus case above would not exercise the reduction of revolutions.
  const QVHostBody body = fx::Body(RevolvedArc());
  const QVFACE f = fx::FaceAt(body.get(), gp_Pnt(10 + 2 * kS45, 0, 2 * kS45));
  // Asks the modelling kernel for the stored type, before any reduction by the wrapper; the
  // parameters checked next must come out as a torus all the same.
  EXPECT_EQ(BRepAdaptor_Surface(TopoDS::Face(qv::ShapeOf(f))).GetType(),
            GeomAbs_SurfaceOfRevolution);
  QVPosition c;
  QVUnitVector a;
  double major = 0, minor = 0;
  ASSERT_EQ(MILFace(f).GetSimplifiedTorusParams(c, major, minor, a), 1);
  EXPECT_LT(gt::Dist(c, gt::P(0, 0, 0)), kTol);
  EXPECT_NEAR(major, 10.0, kTol);
  EXPECT_NEAR(minor, 2.0, kTol);
  EXPECT_LT(gt::Dist(a, QVVector(0, 0, 1)), kTol);
}

TEST(SurfaceParams, BendCylindersOfTheL) {
  // L t = 1, r = 2: bend axis along Y through (20, *, 3), inner radius 2, outer 3.
  const QVHostBody body = fx::Body(fx::LProfile());
  const struct {
    gp_Pnt onFace;
    double radius;
  } faces[] = {{gp_Pnt(20 + 2 * kS45, 5, 3 - 2 * kS45), 2.0},
               {gp_Pnt(20 + 3 * kS45, 5, 3 - 3 * kS45), 3.0}};
  for (const auto& bf : faces) {
    const MILFace f(fx::FaceAt(body.get(), bf.onFace));
    QVPosition o;
    QVUnitVector a;
    // The second radius starts at -1 so that the 0.0 expected of a cylinder has to be written by
    // the call.
    double r = 0, r2 = -1;
    ASSERT_EQ(f.get_analytic_cyl_params(o, r, r2, a), 1);
    // The reported axis point is the one nearest the origin: on the line through (20, *, 3) along
    // Y that is y = 0. The comparison is exact, so even a rounding error in the last digit fails.
    EXPECT_EQ(o.x(), 20.0);
    EXPECT_EQ(o.y(), 0.0);
    EXPECT_EQ(o.z(), 3.0);
    EXPECT_LT(gt::Dist(a, QVVector(0, 1, 0)), kTol);
    EXPECT_NEAR(r, bf.radius, kTol);
    EXPECT_EQ(r2, 0.0);
    QVPosition root;
    double s1 = 0, s2 = -1;
    ASSERT_EQ(f.GetSimplifiedConeParams(root, s1, s2, a), 1);
    EXPECT_EQ(s2, 0.0);
    // The cone query answers for a cylinder too, as a cone with half-angle 0, and must give the
    // very same radius as the cylinder query.
    EXPECT_EQ(s1, r);
    QVPosition p1, p2;
    double e1 = 0, e2 = 0;
    ASSERT_EQ(f.getConeParamsAxialExtents(p1, e1, p2, e2), 1);
    EXPECT_EQ(e1, e2) << "cylinder end radii must be the same double";
    EXPECT_EQ(e1, r);
    // The ends come in order along the canonical axis +Y: y = 0 first, then y = 10.
    EXPECT_LT(gt::Dist(p1, gt::P(20, 0, 3)), kTol);
    EXPECT_LT(gt::Dist(p2, gt::P(20, 10, 3)), kTol);
    double tr = 0, tm = 0;
    // A cylinder is refused by the torus and plane queries, although the cone query accepts it.
    EXPECT_EQ(f.GetSimplifiedTorusParams(o, tr, tm, a), 0);
    EXPECT_EQ(f.GetSimplifiedPlaneParams(o, a), 0);
  }
}

TEST(SurfaceParams, CoaxialCylindersShareTheCanonicalAxis) {
  // One axis line through (1, 2, 3) along (1, 1, 0), stored from two points and in two senses.
  const gp_Dir d(1, 1, 0);
  const gp_Pnt p(1, 2, 3);
  const QVHostBody a = fx::Body(BRepPrimAPI_MakeCylinder(gp_Ax2(p, d), 2.0, 5.0).Shape());
  // This cylinder starts 20 along the line and runs back 4, covering 16 to 20, while the first
  // covers 0 to 5. They share the axis line but neither base point, direction nor radius.
  const QVHostBody b = fx::Body(
      BRepPrimAPI_MakeCylinder(gp_Ax2(p.Translated(gp_Vec(d) * 20.0), d.Reversed()), 3.0, 4.0)
          .Shape());
  // Each point is moved along the axis into its cylinder's range (2 and 18), then out by the
  // radius along Z, which is perpendicular to the axis.
  const gp_Pnt onA = p.Translated(gp_Vec(d) * 2.0).Translated(gp_Vec(0, 0, 2.0));
  const gp_Pnt onB = p.Translated(gp_Vec(d) * 18.0).Translated(gp_Vec(0, 0, 3.0));
  QVPosition oa, ob;
  QVUnitVector da, db;
  double ra = 0, rb = 0, x = 0;
  ASSERT_EQ(MOD_FACE(fx::FaceAt(a.get(), onA)).get_analytic_cyl_params(oa, ra, x, da), 1);
  ASSERT_EQ(MOD_FACE(fx::FaceAt(b.get(), onB)).get_analytic_cyl_params(ob, rb, x, db), 1);
  // Both must give the foot of the origin on the line: (1, 2, 3) less 1.5 * (1, 1, 0) is (-0.5,
  // 0.5, 3), whose product with the direction is 0.
  EXPECT_LT(gt::Dist(oa, ob), 1e-12);
  EXPECT_LT(gt::Dist(da, db), 1e-12);
  EXPECT_GT(da.x(), 0.0) << "first non-zero component positive";
  // The origin foot: O is perpendicular to the axis.
  EXPECT_NEAR(QVVector(oa.x(), oa.y(), oa.z()) % da, 0.0, 1e-12);
}

TEST(SurfaceParams, ConicalBendCone) {
  // Inner cone radius 2 at y = 0 growing to 4 at y = 10.
  const QVHostBody body = fx::Body(fx::ConicalBend(fx::Sheet(), 2.0, 4.0));
  const MILFace f(fx::FaceAt(body.get(), gp_Pnt(20, 5, 1)));
  QVPosition root, p1, p2;
  QVUnitVector a;
  double s1 = 0, s2 = 0, r1 = 0, r2 = 0;
  ASSERT_EQ(f.GetSimplifiedConeParams(root, s1, s2, a), 1);
  EXPECT_GT(std::abs(s2), 1e-3) << "a cone, not a cylinder";
  ASSERT_EQ(f.getConeParamsAxialExtents(p1, r1, p2, r2), 1);
  // Smallest and largest are compared because the order of the ends depends on the axis sense,
  // which this test does not assume.
  EXPECT_NEAR(std::min(r1, r2), 2.0, 1e-6);
  EXPECT_NEAR(std::max(r1, r2), 4.0, 1e-6);
  // Along +a the radius follows the signed half-angle from the signed radius at O.
  const double h1 = (p1 - root) % a, h2 = (p2 - root) % a;
  // The heights are signed distances from the root along the axis, so the one formula holds for
  // ends on either side of the root and for a cone that shrinks.
  EXPECT_NEAR(r1, s1 + h1 * std::tan(s2), 1e-6);
  EXPECT_NEAR(r2, s1 + h2 * std::tan(s2), 1e-6);
  double mean = 0, half = 0;
  QVPosition o;
  ASSERT_EQ(f.get_analytic_cyl_params(o, mean, half, a), 1);
  // For a cone the cylinder query gives the mean of the end radii, (2 + 4) / 2 = 3, and puts the
  // signed half-angle where a cylinder has 0.
  EXPECT_NEAR(mean, 3.0, 1e-6);
  EXPECT_EQ(half, s2);
}

TEST(SurfaceParams, RevolvedLineConeHasNegativeHalfAngleWhenShrinking) {
  // Line from (5, 0, 0) to (3, 0, 4) about Z: the radius shrinks along +Z.
  const TopoDS_Edge e = BRepBuilderAPI_MakeEdge(gp_Pnt(5, 0, 0), gp_Pnt(3, 0, 4)).Edge();
  const QVHostBody body =
      fx::Body(BRepPrimAPI_MakeRevol(e, gp_Ax1(gp::Origin(), gp::DZ())).Shape());
  // At z = 2 the radius is halfway between 5 and 3, so (0, 4, 2) is on the face.
  const MILFace f(fx::FaceAt(body.get(), gp_Pnt(0, 4, 2)));
  QVPosition root;
  QVUnitVector a;
  double s1 = 0, s2 = 0;
  ASSERT_EQ(f.GetSimplifiedConeParams(root, s1, s2, a), 1);
  EXPECT_LT(gt::Dist(a, QVVector(0, 0, 1)), kTol);
  EXPECT_LT(gt::Dist(root, gt::P(0, 0, 0)), kTol);
  EXPECT_NEAR(s1, 5.0, kTol);
  // The radius loses 2 over a height of 4, a slope of -0.5. The axis keeps its canonical +Z, so
  // the shrinking has to show in the sign of the angle.
  EXPECT_NEAR(s2, -std::atan(0.5), kTol);
}

TEST(SurfaceParams, SphereTorusAndPlane) {
  const QVHostBody sphere = fx::Body(BRepPrimAPI_MakeSphere(gp_Pnt(1, 2, 3), 5.0).Shape());
  QVPosition c;
  QVUnitVector a;
  double r1 = 0, r2 = -1;
  // The point is (0, 3, 4) from the centre, a distance of 5. A sphere has no axis of its own, and
  // the answer is fixed to +Z with a second radius of 0.
  ASSERT_EQ(MOD_FACE(fx::FaceAt(sphere.get(), gp_Pnt(1, 5, 7))).surf_params(c, a, r1, r2), 1);
  EXPECT_LT(gt::Dist(c, gt::P(1, 2, 3)), kTol);
  EXPECT_LT(gt::Dist(a, QVVector(0, 0, 1)), kTol);
  EXPECT_NEAR(r1, 5.0, kTol);
  EXPECT_EQ(r2, 0.0);

  // The torus is built about -X but must report +X, as two tori differing just in axis sense are
  // the same surface. The point (0, 0, 13) is 10 + 2 above the centre.
  const QVHostBody torus = fx::Body(
      BRepPrimAPI_MakeTorus(gp_Ax2(gp_Pnt(0, 0, 1), gp::DX().Reversed()), 10.0, 2.0).Shape());
  ASSERT_EQ(MOD_FACE(fx::FaceAt(torus.get(), gp_Pnt(0, 0, 13))).surf_params(c, a, r1, r2), 1);
  EXPECT_LT(gt::Dist(c, gt::P(0, 0, 1)), kTol);
  EXPECT_LT(gt::Dist(a, QVVector(1, 0, 0)), kTol) << "canonical sign";
  EXPECT_NEAR(r1, 10.0, kTol);
  EXPECT_NEAR(r2, 2.0, kTol);

  const QVHostBody plate = fx::Body(fx::Plate());
  ASSERT_EQ(MILFace(fx::FaceAt(plate.get(), gp_Pnt(10, 10, 1))).GetSimplifiedPlaneParams(c, a), 1);
  // The plane's root is the foot of the origin on z = 1, not the picked point (10, 10, 1).
  EXPECT_LT(gt::Dist(c, gt::P(0, 0, 1)), kTol);
  EXPECT_LT(gt::Dist(a, QVVector(0, 0, 1)), kTol);
}

TEST(SurfaceParams, FreeFormFacesHaveNoParameters) {
  const QVHostBody body = fx::Body(BezierPatch());
  const MILFace f(fx::FaceAt(body.get(), gp_Pnt(0, 0, 0)));
  // The sevens are markers: a refused query must return 0 and leave the caller's variables as they
  // were.
  QVPosition c(7, 7, 7);
  QVUnitVector a;
  double r1 = 7, r2 = 7;
  EXPECT_EQ(f.surf_params(c, a, r1, r2), 0);
  EXPECT_EQ(f.get_analytic_cyl_params(c, r1, r2, a), 0);
  EXPECT_EQ(r1, 7.0) << "outputs untouched";
  EXPECT_EQ(c.x(), 7.0);
}

TEST(SurfaceParams, OffsetCylinderRadius) {
  const QVHostBody body = fx::Body(OffsetCylinder());
  QVPosition o;
  QVUnitVector a;
  double r = 0, r2 = 0;
  ASSERT_EQ(MOD_FACE(fx::FaceAt(body.get(), gp_Pnt(0, 5, 1))).get_analytic_cyl_params(o, r, r2, a),
            1);
  // The radius must include the offset, 4 + 1 = 5, not that of the basis cylinder.
  EXPECT_NEAR(r, 5.0, kTol);
  EXPECT_LT(gt::Dist(a, QVVector(0, 0, 1)), kTol);
}

TEST(SurfaceKinds, NullFaceAnswersNoKind) {
  const MILFace f;
  // Null has its own code because 0 already means a plane. As -1 is non-zero, a bare truth test on
  // IsPlanar would take a null face for a planar one; callers must compare with 1.
  EXPECT_EQ(f.analytic_type(), -1);
  EXPECT_EQ(f.GetSimplifiedSurfaceType2(), -1);
  EXPECT_EQ(f.IsPlanar(), -1);
  EXPECT_FALSE(f.is_planar().ok);
  int code = 9;
  // Here 0 is the failure return and not a kind, and the output keeps its 9.
  EXPECT_EQ(f.surf_type(code), 0);
  EXPECT_EQ(code, 9);
  EXPECT_TRUE(f.planar_normal().is_zero());
}

TEST(SameGeometry, PlanesCylindersAndSense) {
  const QVHostBody l = fx::Body(fx::LProfile());
  const MOD_FACE top(fx::FaceAt(l.get(), gp_Pnt(10, 5, 1)));
  const MOD_FACE bottom(fx::FaceAt(l.get(), gp_Pnt(10, 5, 0)));
  const MOD_FACE inner(fx::FaceAt(l.get(), gp_Pnt(20 + 2 * kS45, 5, 3 - 2 * kS45)));
  const MOD_FACE outer(fx::FaceAt(l.get(), gp_Pnt(20 + 3 * kS45, 5, 3 - 3 * kS45)));
  EXPECT_EQ(top.geometry_is_same(top), 1);
  // The two planes are parallel but 1 apart; the bend faces below share an axis but have radii 2
  // and 3.
  EXPECT_EQ(top.geometry_is_same(bottom), 0);
  EXPECT_EQ(inner.geometry_is_same(outer), 0);
  EXPECT_EQ(inner.geometry_is_same2(inner), 1);
  // Exactly opposite normals on the two sides of the sheet.
  const QVUnitVector nt = top.planar_normal(), nb = bottom.planar_normal();
  EXPECT_TRUE(nt.x() == -nb.x() && nt.y() == -nb.y() && nt.z() == -nb.z());

  // A face of another body on the same plane, with the opposite outward normal: the bottom of a
  // plate lying on the L's top face.
  const QVHostBody plate = fx::Body(BRepPrimAPI_MakeBox(gp_Pnt(50, 0, 1), 5, 5, 1).Shape());
  const MOD_FACE plateBottom(fx::FaceAt(plate.get(), gp_Pnt(52, 2, 1)));
  // The first comparison also asks for the same outward side, the second for the same surface
  // alone. The outward normals are +Z for the L's top and -Z for the box's bottom, so they
  // disagree.
  EXPECT_EQ(top.geometry_is_same(plateBottom), 0);
  EXPECT_EQ(top.geometry_is_same2(plateBottom), 1);

  // The cylinder's outer face and the hole wall of a radius-2 hole about the same axis: same
  // surface, opposite concavity.
  const QVHostBody hole = fx::Body(fx::PlateWithHoleAndCutout());
  const QVHostBody rod =
      fx::Body(BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(10, 15, -5), gp::DZ()), 3.0, 2.0).Shape());
  const MOD_FACE wall(fx::FaceAt(hole.get(), gp_Pnt(13, 15, 0.5)));
  // Both points are 3 from the axis through (10, 15). The rod spans z from -5 to -3 and the wall
  // is picked at 0.5, so the faces do not touch and share just the unbounded cylinder. The outward
  // normal points away from the axis on the rod and towards it in the hole.
  const MOD_FACE rodSide(fx::FaceAt(rod.get(), gp_Pnt(13, 15, -4)));
  EXPECT_EQ(wall.geometry_is_same(rodSide), 0);
  EXPECT_EQ(wall.geometry_is_same2(rodSide), 1);
}

}  // namespace
