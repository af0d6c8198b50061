// Evaluations on bounded faces: outward normals, areas, points on and near faces, boxes, UV.
#include <gtest/gtest.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepTools.hxx>
#include <TopoDS.hxx>
#include <cmath>
#include <gp_Ax2.hxx>

#include "framework/mil/MODBody.h"
#include "framework/mil/MODFace.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/framework/mil/geometry/GeomTestUtil.h"

namespace {

// Evaluates bounded faces of simple solids and compares normals, areas, membership, nearest
// points, boxes and UV ranges with values worked out by hand. Faces are picked by a point on them,
// so each check depends on the fixture's dimensions. Several tests set the bounded face against
// its unbounded canonical surface, whose nearest point may lie outside the face. The last test
// asks whether two bodies share volume.
constexpr double kTol = 1e-9;
// Gives the middle of the bend arcs about (20, 3) in XZ: (21.414, 1.586) at radius 2 and (22.121,
// 0.879) at radius 3.
const double kS45 = std::sqrt(0.5);

TEST(FaceNormals, OutwardOnEveryBoxFaceIncludingReversedOnes) {
  // Plate 40 x 30 x 1: the outward normal at a face centre points away from the plate centre.
  const QVHostBody body = fx::Body(fx::Plate());
  const QVPosition centre(20, 15, 0.5);
  int reversed = 0;
  for (const QVFACE& f : gt::FacesOf(body.get())) {
    const MOD_FACE face(f);
    // On a reversed face the surface's own normal points into the solid, so the outward one needs
    // a flip. Counting these faces shows that the flip is exercised.
    reversed += qv::ShapeOf(f).Orientation() == TopAbs_REVERSED;
    const QVPosition p = face.getPointOnFace();
    const QVUnitVector n = face.normal(p);
    // Any point of the face will do, not just its centre: for the top face the product is the half
    // thickness, 0.5.
    EXPECT_GT(n % (p - centre), 0.0);
    EXPECT_LT(gt::Dist(n, face.planar_normal()), kTol);
    // For a unit vector the absolute components add up to 1 only along an axis; a diagonal in a
    // plane would give 1.41.
    EXPECT_NEAR(std::abs(n.x()) + std::abs(n.y()) + std::abs(n.z()), 1.0, kTol) << "axis aligned";
  }
  EXPECT_GT(reversed, 0) << "the box must have reversed faces for this test to mean anything";
}

TEST(FaceNormals, HoleWallPointsIntoTheHole) {
  const QVHostBody body = fx::Body(fx::PlateWithHoleAndCutout());
  const MOD_FACE wall(fx::FaceAt(body.get(), gp_Pnt(13, 15, 0.5)));
  const QVUnitVector n = wall.normal(gt::P(13, 15, 0.5));
  // The hole's axis is at (10, 15), so at (13, 15) the material lies towards +X and outward means
  // -X, towards the axis.
  EXPECT_LT(gt::Dist(n, QVVector(-1, 0, 0)), kTol);
}

TEST(FaceArea, BoxFacesAreExact) {
  const QVHostBody body = fx::Body(fx::Plate());
  // The expected areas are 40 * 30, 40 * 1 and 30 * 1, and a null face has area 0.
  EXPECT_NEAR(MOD_FACE(fx::FaceAt(body.get(), gp_Pnt(10, 10, 1))).area(), 1200.0, 1e-6);
  EXPECT_NEAR(MOD_FACE(fx::FaceAt(body.get(), gp_Pnt(10, 0, 0.5))).area(), 40.0, 1e-6);
  EXPECT_NEAR(MOD_FACE(fx::FaceAt(body.get(), gp_Pnt(0, 10, 0.5))).area(), 30.0, 1e-6);
  EXPECT_EQ(MOD_FACE().area(), 0.0);
}

TEST(FaceArea, QuarterCylinderOfTheBend) {
  // Inner bend face: radius 2, a quarter turn, width 10.
  const QVHostBody body = fx::Body(fx::LProfile());
  // Arc length times width: (pi / 2) * 2 * 10 = 10 * pi, about 31.4.
  EXPECT_NEAR(MOD_FACE(fx::FaceAt(body.get(), gp_Pnt(20 + 2 * kS45, 5, 3 - 2 * kS45))).area(),
              QV_PI * 10.0, 1e-6);
}

struct OnFaceCase {
  const char* name;
  QVPosition p;
  int expected;
};

TEST(IsOnFace, TopFaceOfThePlateWithHoleAndCutout) {
  const QVHostBody body = fx::Body(fx::PlateWithHoleAndCutout());
  const MILFace top(fx::FaceAt(body.get(), gp_Pnt(5, 5, 1)));
  // Points on a rim or on the outer boundary count as on the face. The one at x = 12.9 is only 0.1
  // inside the hole of radius 3, and 1.1 in z is 0.1 above the face.
  const OnFaceCase cases[] = {
      {"inside", gt::P(5, 5, 1), 1},
      {"in the hole", gt::P(10, 15, 1), 0},
      {"near the hole rim, inside the hole", gt::P(12.9, 15, 1), 0},
      {"in the cutout", gt::P(29, 15, 1), 0},
      {"above the face", gt::P(5, 5, 1.1), 0},
      {"beyond the outer boundary", gt::P(50, 5, 1), 0},
      {"on the outer boundary", gt::P(0, 5, 1), 1},
      {"on the hole rim", gt::P(13, 15, 1), 1},
      {"on the cutout rim", gt::P(25, 15, 1), 1},
  };
  for (const OnFaceCase& c : cases) {
    EXPECT_EQ(top.isOnFace(c.p), c.expected) << c.name;
    // Mode 1 must give the same answer for all of these points.
    EXPECT_EQ(top.IsOnFace(c.p, 1), c.expected) << c.name << " (mode 1)";
  }
  EXPECT_EQ(MOD_FACE().isOnFace(gt::P(5, 5, 1)), 0);
}

TEST(PointOnFace, LiesOnEveryFaceOfTheHoledPlateAndTheL) {
  for (const TopoDS_Shape& shape :
       {fx::PlateWithHoleAndCutout(), fx::LProfile(), fx::ConicalBend(fx::Sheet(), 2.0, 4.0)}) {
    const QVHostBody body = fx::Body(shape);
    for (const QVFACE& f : gt::FacesOf(body.get())) {
      const MOD_FACE face(f);
      const QVPosition p = face.getPointOnFace();
      EXPECT_EQ(face.isOnFace(p), 1) << "tag " << face.GetPersistentTag();
      // Asking again must return the same point, so callers can rely on it as a fixed reference.
      EXPECT_TRUE(p == face.getPointOnFace()) << "fixed";
    }
  }
}

TEST(PointOnFace, AvoidsTheHoleInTheMiddle) {
  // A square plate with a centred hole: the UV-box centre is in the hole.
  const TopoDS_Shape plate = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 20, 20, 1).Shape();
  // The rod runs from z = -1 to z = 2, past both sides of the plate, so the cut has no end faces
  // coinciding with the plate's.
  const TopoDS_Shape rod =
      BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(10, 10, -1), gp::DZ()), 3.0, 3.0).Shape();
  const QVHostBody body = fx::Body(BRepAlgoAPI_Cut(plate, rod).Shape());
  const MOD_FACE top(fx::FaceAt(body.get(), gp_Pnt(1, 1, 1)));
  const QVPosition p = top.getPointOnFace();
  EXPECT_EQ(top.isOnFace(p), 1);
  // The hole is centred at (10, 10), so a distance above 3 puts the point strictly outside its
  // rim.
  EXPECT_GT(p.distance(gt::P(10, 10, 1)), 3.0);
}

TEST(ClosestPoint, OnTheBoundedBendFace) {
  // Inner bend face: axis (20, *, 3), radius 2, from (20, *, 1) round to (22, *, 3). The point
  // (10, 5, 3) lies outside the angular range: its foot on the cylinder (18, 5, 3) is not on
  // the face; the nearest point of the face is the end line at (20, 5, 1).
  const QVHostBody body = fx::Body(fx::LProfile());
  const MILFace bend(fx::FaceAt(body.get(), gp_Pnt(20 + 2 * kS45, 5, 3 - 2 * kS45)));
  // Of the two end lines, (20, 5, 1) is about 10.2 away and (22, 5, 3) is 12 away, so the first
  // one wins.
  const QVPosition q = bend.get_closest_point(gt::P(10, 5, 3));
  EXPECT_LT(gt::Dist(q, gt::P(20, 5, 1)), 1e-6);
  EXPECT_EQ(bend.isOnFace(q), 1);
  // Inside the range the foot is the radial projection.
  EXPECT_LT(
      gt::Dist(bend.GetClosestPointOn(gt::P(25, 5, -2)), gt::P(20 + 2 * kS45, 5, 3 - 2 * kS45)),
      1e-9);
  // The unbounded canonical surface gives the foot on the full cylinder.
  EXPECT_LT(gt::Dist(bend.geometry().GetClosestPoint(gt::P(10, 5, 3)), gt::P(18, 5, 3)), kTol);
}

TEST(ClosestPoint, UnboundedCanonicalFeet) {
  const QVHostBody plate = fx::Body(fx::Plate());
  const MOD_FACE top(fx::FaceAt(plate.get(), gp_Pnt(10, 10, 1)));
  // On the unbounded plane z = 1 only z changes, although x = 100 is far outside the plate.
  EXPECT_LT(gt::Dist(top.geometry().GetClosestPoint(gt::P(100, -7, 5)), gt::P(100, -7, 1)), kTol);
  // The conical bend's inner cone: the foot lies on the cone (on its face when inside).
  const QVHostBody cone = fx::Body(fx::ConicalBend(fx::Sheet(), 2.0, 4.0));
  const MOD_FACE inner(fx::FaceAt(cone.get(), gp_Pnt(20, 5, 1)));
  const QVPosition p = inner.getPointOnFace();
  const QVUnitVector n = inner.normal(p);
  // Moving off along the normal keeps the foot in place, so projecting back must return the
  // starting point.
  const QVPosition off = p + n * 0.3;
  EXPECT_LT(gt::Dist(inner.geometry().GetClosestPoint(off), p), 1e-6);
}

TEST(FaceBox, PlanarFaceBoxIsTight) {
  const QVHostBody body = fx::Body(fx::Plate());
  const QVBox box = MILFace(fx::FaceAt(body.get(), gp_Pnt(10, 10, 1))).GetBox();
  ASSERT_FALSE(box.is_empty());
  EXPECT_LT(gt::Dist(box.low(), gt::P(0, 0, 1)), 1e-6);
  EXPECT_LT(gt::Dist(box.high(), gt::P(40, 30, 1)), 1e-6);
  // A null face gives an empty box rather than a point at the origin.
  EXPECT_TRUE(MILFace().GetBox().is_empty());
}

TEST(FaceBox, CurvedFaceBoxHoldsTheFace) {
  const QVHostBody body = fx::Body(fx::LProfile());
  QVBox box = MILFace(fx::FaceAt(body.get(), gp_Pnt(20 + 3 * kS45, 5, 3 - 3 * kS45))).GetBox();
  // The lines tested below lie right on the border of the box, so a small margin keeps rounding
  // from deciding the result.
  box.expand(1e-6);
  // The outer bend face starts at the line x = 20, z = 0 and ends at x = 23, z = 3, and the box
  // must reach both. The line at x = 10 belongs to the flat leg and must stay outside.
  EXPECT_TRUE(box & QVBox(gt::P(20, 0, 0), gt::P(20, 10, 0)));
  EXPECT_TRUE(box & QVBox(gt::P(23, 0, 3), gt::P(23, 10, 3)));
  EXPECT_FALSE(box & QVBox(gt::P(10, 0, 0), gt::P(10, 10, 0)));
}

TEST(FaceUV, BoundsAndEvaluation) {
  const QVHostBody body = fx::Body(fx::LProfile());
  const QVFACE f = fx::FaceAt(body.get(), gp_Pnt(20 + 2 * kS45, 5, 3 - 2 * kS45));
  double u0, u1, v0, v1, e0, e1, f0, f1;
  MOD_FACE(f).GetUVBounds(u0, u1, v0, v1);
  BRepTools::UVBounds(TopoDS::Face(qv::ShapeOf(f)), e0, e1, f0, f1);
  // Exact equality is intended: the bounds must be the very values BRepTools gives.
  EXPECT_EQ(u0, e0);
  EXPECT_EQ(u1, e1);
  EXPECT_EQ(v0, f0);
  EXPECT_EQ(v1, f1);
  // The bend face is a full rectangle in UV, so the middle of its bounds lies on the face. On a
  // face with a hole this need not hold.
  const QVPosition mid = MILFace(f).GetSurface().EvalAtUVParam(0.5 * (u0 + u1), 0.5 * (v0 + v1));
  EXPECT_EQ(MOD_FACE(f).isOnFace(mid), 1);
  // The axis point is taken at the same y, so the distance is purely radial and equals the bend
  // radius.
  EXPECT_NEAR(mid.distance(gt::P(20, mid.y(), 3)), 2.0, kTol);
}

TEST(BodyIntersect, VolumeOverlapOnly) {
  const QVHostBody a = fx::Body(BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 2, 2, 2).Shape());
  // Shares the unit cube from (1, 1, 1) to (2, 2, 2) with the first box.
  const QVHostBody overlapping = fx::Body(BRepPrimAPI_MakeBox(gp_Pnt(1, 1, 1), 2, 2, 2).Shape());
  // Touches the first box only along the line x = 2, y = 2, which has no volume and so does not
  // count as an intersection.
  const QVHostBody edgeContact = fx::Body(BRepPrimAPI_MakeBox(gp_Pnt(2, 2, 0), 2, 2, 2).Shape());
  const QVHostBody far = fx::Body(BRepPrimAPI_MakeBox(gp_Pnt(10, 0, 0), 1, 1, 1).Shape());
  EXPECT_EQ(MOD_BODY(a.get()).intersect(MOD_BODY(overlapping.get())), 1);
  EXPECT_EQ(MOD_BODY(a.get()).intersect(MOD_BODY(edgeContact.get())), 0);
  EXPECT_EQ(MOD_BODY(a.get()).intersect(MOD_BODY(far.get())), 0);
  EXPECT_EQ(MOD_BODY(a.get()).intersect(MOD_BODY()), 0);
}

}  // namespace
