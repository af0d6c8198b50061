// Feet of points on a B-spline strip whose surface reaches far beyond the face, as STEP bend
// faces do: near the face they agree with the projection on the whole surface; beyond it the
// bounded answers stay right and the box is the strip's own.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <TopoDS_Face.hxx>
#include <cmath>

#include "framework/mil/MODFace.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/framework/mil/geometry/GeomTestUtil.h"

namespace {

constexpr double kRadius = 20.0;
// The strip: a tenth of a radian around the cylinder (angles kA0 to kA1), 10 long (kZ0 to kZ1),
// out of a surface half a turn round and 400 long.
constexpr double kA0 = 1.0, kA1 = 1.1, kZ0 = 100.0, kZ1 = 110.0;

gp_Pnt OnCylinder(double angle, double z, double radius) {
  return gp_Pnt(radius * std::cos(angle), radius * std::sin(angle), z);
}

QVVector Radial(double angle) { return QVVector(std::cos(angle), std::sin(angle), 0.0); }

Handle(Geom_BSplineSurface) LongSpline() {
  const Handle(Geom_Surface) cylinder = new Geom_CylindricalSurface(gp_Ax3(), kRadius);
  return GeomConvert::SurfaceToBSplineSurface(
      new Geom_RectangularTrimmedSurface(cylinder, 0.0, M_PI, 0.0, 400.0));
}

// The spline's parameters are not the angle: the face takes those of its corners.
TopoDS_Face StripOf(const Handle(Geom_BSplineSurface)& s) {
  double u0, v0, u1, v1;
  GeomAPI_ProjectPointOnSurf(OnCylinder(kA0, kZ0, kRadius), s).LowerDistanceParameters(u0, v0);
  GeomAPI_ProjectPointOnSurf(OnCylinder(kA1, kZ1, kRadius), s).LowerDistanceParameters(u1, v1);
  return BRepBuilderAPI_MakeFace(s, u0, u1, v0, v1, 1e-7);
}

struct Strip {
  Handle(Geom_BSplineSurface) surface = LongSpline();
  TopoDS_Face shape = StripOf(surface);
  QVHostBody body = fx::Body(shape);
  MOD_FACE face{gt::FacesOf(body.get()).front()};
  // +1 or -1: the outward normal along the radius.
  double sense = face.normal(qv::ToPosition(OnCylinder(1.05, 105, kRadius))) % Radial(1.05);

  gp_Pnt Foot(const gp_Pnt& p) const {
    return GeomAPI_ProjectPointOnSurf(p, surface).NearestPoint();
  }
};

TEST(FreeFormFeet, NearTheStripTheyAreTheFeetOnTheWholeSurface) {
  const Strip s;
  ASSERT_NEAR(std::abs(s.sense), 1.0, 1e-9);
  // Inside the strip, on its edges and just beside them, on and off the surface.
  for (const double angle : {0.98, 1.0, 1.02, 1.05, 1.1, 1.12})
    for (const double z : {99.5, 100.0, 104.0, 110.0, 110.5})
      for (const double r : {kRadius - 1.6, kRadius, kRadius + 0.5}) {
        const gp_Pnt p = OnCylinder(angle, z, r);
        const QVPosition at = qv::ToPosition(p);
        const QVPosition foot = qv::ToPosition(s.Foot(p));
        const bool inside = angle >= kA0 && angle <= kA1 && z >= kZ0 && z <= kZ1;
        EXPECT_LT(gt::Dist(s.face.geometry().GetClosestPoint(at), foot), 1e-7)
            << angle << " " << z << " " << r;
        EXPECT_NEAR(s.face.normal(at) % Radial(angle), s.sense, 1e-9);
        EXPECT_EQ(s.face.isOnFace(at), inside && r == kRadius ? 1 : 0)
            << angle << " " << z << " " << r;
        if (inside) {
          EXPECT_LT(gt::Dist(s.face.get_closest_point(at), foot), 1e-7);
        }
      }
}

TEST(FreeFormFeet, FarAlongTheSurfaceTheBoundedAnswersStayRight) {
  const Strip s;
  // Over the surface 190 along from the strip and a radian further round: off the face.
  const gp_Pnt far = OnCylinder(2.0, 300.0, kRadius + 0.2);
  EXPECT_EQ(s.face.isOnFace(qv::ToPosition(far)), 0);
  EXPECT_EQ(s.face.isOnFace(qv::ToPosition(OnCylinder(2.0, 300.0, kRadius))), 0);
  BRepExtrema_DistShapeShape exact(BRepBuilderAPI_MakeVertex(far).Vertex(), s.shape);
  ASSERT_TRUE(exact.IsDone());
  EXPECT_LT(gt::Dist(s.face.get_closest_point(qv::ToPosition(far)),
                     qv::ToPosition(exact.PointOnShape2(1))),
            1e-6);
  // The normal is the surface's at the foot on the whole surface.
  EXPECT_NEAR(s.face.normal(qv::ToPosition(far)) % Radial(2.0), s.sense, 1e-9);
}

TEST(FreeFormFeet, TheBoxIsTheStripsOwn) {
  const Strip s;
  const QVBox box = MILFace(s.face.entity()).GetBox();
  EXPECT_NEAR(box.low().z(), kZ0, 1e-3);
  EXPECT_NEAR(box.high().z(), kZ1, 1e-3);
  EXPECT_NEAR(box.low().x(), kRadius * std::cos(kA1), 1e-3);
  EXPECT_NEAR(box.high().x(), kRadius * std::cos(kA0), 1e-3);
  EXPECT_NEAR(box.low().y(), kRadius * std::sin(kA0), 1e-3);
  EXPECT_NEAR(box.high().y(), kRadius * std::sin(kA1), 1e-3);
  EXPECT_TRUE(box == MILFace(s.face.entity()).GetBox());
}

}  // namespace
