// Body-wide sharing of fitted parameters: coaxial faces answer one axis bit for bit, fitted
// radii take those of coaxial analytic faces, a fitted null-radius bend takes the line of its
// sharp edge, and the first query decides every face of the body.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <TopoDS_Compound.hxx>
#include <cmath>
#include <gp_Ax3.hxx>
#include <gp_Lin.hxx>
#include <gp_Trsf.hxx>
#include <vector>

#include "framework/mil/geometry/EdgeGeomCache_occt.h"
#include "framework/mil/geometry/FaceGeomCache_occt.h"
#include "framework/util/QVConstants.h"
#include "tests/fixtures/FixtureUtil.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/framework/mil/fitting/FitTestUtil.h"

namespace {

const double kS45 = std::sqrt(0.5);

// A rigid motion off every coordinate axis, so that fits of coaxial faces differ in their last
// bits unless they are shared.
gp_Trsf Motion() {
  gp_Trsf rotation, translation;
  rotation.SetRotation(gp_Ax1(gp::Origin(), gp_Dir(1, 2, 3)), 0.7);
  translation.SetTranslation(gp_Vec(1.3, -2.7, 0.4));
  return translation * rotation;
}

TopoDS_Shape Moved(const TopoDS_Shape& s) {
  return BRepBuilderAPI_Transform(s, Motion(), Standard_True).Shape();
}

gp_Pnt Moved(const gp_Pnt& p) { return p.Transformed(Motion()); }

struct ConeAnswer {
  QVPosition root;
  QVUnitVector axis;
  double radius = 0.0, halfAngle = -1.0;
};

ConeAnswer ConeOf(const QVFACE& f) {
  ConeAnswer c;
  EXPECT_EQ(MILFace(f).GetSimplifiedConeParams(c.root, c.radius, c.halfAngle, c.axis), 1);
  return c;
}

void ExpectSameLine(const ConeAnswer& a, const ConeAnswer& b) {
  EXPECT_EQ(a.root.x(), b.root.x());
  EXPECT_EQ(a.root.y(), b.root.y());
  EXPECT_EQ(a.root.z(), b.root.z());
  EXPECT_EQ(a.axis.x(), b.axis.x());
  EXPECT_EQ(a.axis.y(), b.axis.y());
  EXPECT_EQ(a.axis.z(), b.axis.z());
}

TEST(SharedAxes, BendFacesOfTheConvertedLShareOneAxis) {
  const QVHostBody body = fx::Body(ft::Nurbs(Moved(fx::LProfile())));
  const QVFACE inner = fx::FaceAt(body.get(), Moved(gp_Pnt(20 + 2 * kS45, 5, 3 - 2 * kS45)));
  const QVFACE outer = fx::FaceAt(body.get(), Moved(gp_Pnt(20 + 3 * kS45, 5, 3 - 3 * kS45)));
  ASSERT_EQ(ft::StoredType(inner), GeomAbs_BSplineSurface);
  const ConeAnswer ci = ConeOf(inner), co = ConeOf(outer);
  ExpectSameLine(ci, co);
  EXPECT_NEAR(ci.radius, 2.0, 1e-6);
  EXPECT_NEAR(co.radius, 3.0, 1e-6);
  QVPosition o;
  QVUnitVector a;
  double r = 0, r2 = 0;
  ASSERT_EQ(MOD_FACE(outer).get_analytic_cyl_params(o, r, r2, a), 1);
  EXPECT_EQ(o.x(), ci.root.x());
  EXPECT_EQ(o.y(), ci.root.y());
  EXPECT_EQ(o.z(), ci.root.z());
  // The query on one face decided every face of the body.
  for (qv::FaceRec* f : qv::BodyRecOf(body.get())->ctx->Faces())
    EXPECT_TRUE(f->geom && f->geom->HasCanonical());
}

// Two halves of a cylinder of radius 2 about the Z axis through (1, 2, 0): the first as a
// B-spline, the second analytic.
TopoDS_Shape HalfConvertedCylinder() {
  const Handle(Geom_Surface) cyl =
      new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(1, 2, 0), gp::DZ()), 2.0);
  const TopoDS_Face fitted = BRepBuilderAPI_MakeFace(cyl, 0.0, QV_PI, 0.0, 3.0, 1e-7).Face();
  const TopoDS_Face analytic =
      BRepBuilderAPI_MakeFace(cyl, QV_PI, 2 * QV_PI, 0.0, 3.0, 1e-7).Face();
  TopoDS_Compound both;
  BRep_Builder b;
  b.MakeCompound(both);
  b.Add(both, ft::Nurbs(fitted));
  b.Add(both, analytic);
  return both;
}

TEST(SharedAxes, FittedFaceTakesTheAnalyticAxisAndRadius) {
  const QVHostBody body = fx::Body(Moved(HalfConvertedCylinder()));
  const QVFACE fitted = fx::FaceAt(body.get(), Moved(gp_Pnt(1, 4, 1)));
  const QVFACE analytic = fx::FaceAt(body.get(), Moved(gp_Pnt(1, 0, 1)));
  ASSERT_EQ(ft::StoredType(fitted), GeomAbs_BSplineSurface);
  ASSERT_EQ(ft::StoredType(analytic), GeomAbs_Cylinder);
  // The fitted face comes first in the body, yet it is the one that moves.
  const ConeAnswer cf = ConeOf(fitted), ca = ConeOf(analytic);
  ExpectSameLine(cf, ca);
  EXPECT_EQ(cf.radius, ca.radius);
  EXPECT_NEAR(ca.radius, 2.0, 1e-12);
}

// An L of thickness 1 with a null-radius bend: sharp inner corner at (x, z) = (20, 1), outer
// side an arc of radius 1 about it; base x in [0, 20], upright leg x in [20, 21] up to z = 16;
// extruded over y in [0, 10].
TopoDS_Shape NullRadiusL() {
  using S = fx::Segment2d;
  const auto Line = [](double x0, double z0, double x1, double z1) {
    return S{gp_Pnt2d(x0, z0), gp_Pnt2d(x1, z1), false, gp_Pnt2d(), false};
  };
  const std::vector<S> loop = {
      Line(0, 0, 20, 0),   S{gp_Pnt2d(20, 0), gp_Pnt2d(21, 1), true, gp_Pnt2d(20, 1), true},
      Line(21, 1, 21, 16), Line(21, 16, 20, 16),
      Line(20, 16, 20, 1), Line(20, 1, 0, 1),
  };
  const TopoDS_Face profile = BRepBuilderAPI_MakeFace(fx::ProfileWire(loop, true), true).Face();
  return fx::Outward(BRepPrimAPI_MakePrism(profile, gp_Vec(0, 10, 0)).Shape());
}

TEST(SharedAxes, NullRadiusBendTakesItsSharpEdgeAsAxis) {
  // The outer bend face (radius 1) turns about the sharp inner edge along Y through (20, *, 1).
  const QVHostBody body = fx::Body(ft::Nurbs(Moved(NullRadiusL())));
  const QVFACE outer = fx::FaceAt(body.get(), Moved(gp_Pnt(20 + kS45, 5, 1 - kS45)));
  const QVEDGE sharp = fx::EdgeAt(body.get(), Moved(gp_Pnt(20, 5, 1)));
  ASSERT_FALSE(outer.IsNull() || sharp.IsNull());
  ASSERT_EQ(ft::StoredType(outer), GeomAbs_BSplineSurface);
  const ConeAnswer c = ConeOf(outer);
  EXPECT_NEAR(c.radius, 1.0, 1e-6);
  // The axis is the edge's line, to the last bit.
  const qv::CanonicalCurve& line = qv::EdgeGeomCache::Of(*qv::EdgeRecOf(sharp)).Canonical();
  ASSERT_EQ(line.kind, qv::CurveKind::Line);
  const gp_Dir a = qv::CanonicalDirection(line.dir);
  const gp_Pnt o = qv::OriginFoot(line.origin, a);
  ExpectSameLine(c, ConeAnswer{QVPosition(o.X(), o.Y(), o.Z()), QVUnitVector(a.X(), a.Y(), a.Z())});
}

}  // namespace
