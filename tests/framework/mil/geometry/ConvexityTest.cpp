// Convexity codes and angles of known edges, asked from both faces of each edge.
#include <gtest/gtest.h>

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <cmath>
#include <functional>
#include <string>

#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODFace.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/framework/mil/geometry/GeomTestUtil.h"

namespace {

// Builds small solids and sheets with known edges, picks an edge and one of its faces by a point
// on each, and checks the convexity code and angle that MOD_COEDGE reports. A table drives one
// parameterized test that asks each coedge of the edge, so the answer must not depend on the side
// it is asked from. Separate tests cover a null coedge, a degenerated edge, a tangent edge of a
// sheet and the form with two named faces. In these cases 0 is a convex edge, 1 a concave one, 2
// and 3 smooth curved ones, 4 a coplanar one and 8 undetermined.
constexpr double kAngleTol = 1e-9;
// Sine and cosine of 45 degrees. The middle of the inner bend arc, radius 2 about (20, 3) in XZ,
// is then (20 + 2 * kS45, 3 - 2 * kS45) = (21.414, 1.586).
const double kS45 = std::sqrt(0.5);

// Two unit boxes side by side: their top faces are a coplanar split along x = 1.
TopoDS_Shape SplitTop() {
  const TopoDS_Shape a = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 1, 1, 1).Shape();
  const TopoDS_Shape b = BRepPrimAPI_MakeBox(gp_Pnt(1, 0, 0), 1, 1, 1).Shape();
  // The fuse does not merge coplanar faces by itself, so the edge at x = 1 survives between the
  // two top faces. Simplifying the result would remove the edge this case asks for.
  return BRepAlgoAPI_Fuse(a, b).Shape();
}

// A wedge whose edge along Y at the origin has an angle of 0.29 degrees: a knife edge.
TopoDS_Shape KnifeWedge() {
  // The closing flag adds the third side, from (10, 0, 0.05) back to the origin. The angle at the
  // origin is atan(0.05 / 10) = 0.005 rad.
  BRepBuilderAPI_MakePolygon tri(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 0, 0.05),
                                 Standard_True);
  // The sweep of 5 along Y puts the middle of the knife edge at (0, 2.5, 0), the point used in the
  // table.
  return BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeFace(tri.Wire(), Standard_True).Face(),
                               gp_Vec(0, 5, 0))
      .Shape();
}

TopoDS_Shape Cylinder() { return BRepPrimAPI_MakeCylinder(5.0, 10.0).Shape(); }

// With a bend radius of 0 the legs of the L meet in sharp edges, the inner one at (20, *, 1) and
// the outer one at (21, *, 0).
fx::Sheet SharpSheet() {
  fx::Sheet s;
  s.r = 0.0;
  return s;
}

struct Case {
  std::string name;
  // Held as a function so that the solid is built when its test runs, not when the table is
  // registered.
  std::function<TopoDS_Shape()> shape;
  gp_Pnt edge, face;  // a point of the edge and of the face owning the coedge asked
  int code;
  double angle;  // negative: only "near 0" is checked (smooth edges)
};

class EdgeConvexity : public ::testing::TestWithParam<Case> {};

TEST_P(EdgeConvexity, CodeAndAngleFromBothFaces) {
  const Case& c = GetParam();
  const QVHostBody body = fx::Body(c.shape());
  const QVEDGE e = fx::EdgeAt(body.get(), c.edge);
  const QVFACE f = fx::FaceAt(body.get(), c.face);
  ASSERT_FALSE(e.IsNull());
  ASSERT_FALSE(f.IsNull());
  // Serves to label failures, and its null check catches a table row whose face does not use its
  // edge.
  const QVCOEDGE asked = gt::CoedgeIn(e, f);
  ASSERT_FALSE(asked.IsNull());
  for (const QVCOEDGE& co : gt::UsesOf(e)) {
    // No row expects -1, so where an angle is given, a call that leaves the output unwritten
    // fails.
    double angle = -1.0;
    const int code = MOD_COEDGE(co).edge_mid_convexity(angle);
    EXPECT_EQ(code, c.code) << c.name << (co == asked ? " (coedge asked)" : " (partner)");
    // Rows with 0.0 take the strict branch as well: an undetermined edge (code 8) must report an
    // angle of zero. Rows with -1 only bound the angle from above by 1e-6.
    if (c.angle >= 0.0)
      EXPECT_NEAR(angle, c.angle, kAngleTol) << c.name;
    else
      EXPECT_LT(angle, 1e-6) << c.name;
    // The overload without an angle must agree with the one that returns it.
    EXPECT_EQ(MOD_COEDGE(co).edge_mid_convexity(), code) << c.name;
  }
}

// L: t = 1, r = 2, base 20, bend axis (20, *, 3); inner bend radius 2, outer 3.
INSTANTIATE_TEST_SUITE_P(
    Known, EdgeConvexity,
    ::testing::Values(
        Case{"box: top edge", [] { return fx::Plate(); }, gp_Pnt(0, 15, 1), gp_Pnt(10, 15, 1), 0,
             QV_PI_by_2},
        Case{"box: side edge", [] { return fx::Plate(); }, gp_Pnt(0, 0, 0.5), gp_Pnt(0, 10, 0.5), 0,
             QV_PI_by_2},
        Case{"L r=2: top face to inner bend face", [] { return fx::LProfile(); }, gp_Pnt(20, 5, 1),
             gp_Pnt(10, 5, 1), 3, -1},
        Case{"L r=2: inner bend face to upright inner face", [] { return fx::LProfile(); },
             gp_Pnt(22, 5, 3), gp_Pnt(20 + 2 * kS45, 5, 3 - 2 * kS45), 3, -1},
        Case{"L r=2: bottom face to outer bend face", [] { return fx::LProfile(); },
             gp_Pnt(20, 5, 0), gp_Pnt(10, 5, 0), 2, -1},
        Case{"L r=2: arc of the inner bend face on the side face", [] { return fx::LProfile(); },
             gp_Pnt(20 + 2 * kS45, 0, 3 - 2 * kS45), gp_Pnt(10, 0, 0.5), 0, QV_PI_by_2},
        Case{"L r=0: inner edge", [] { return fx::LProfile(SharpSheet()); }, gp_Pnt(20, 5, 1),
             gp_Pnt(10, 5, 1), 1, QV_PI_by_2},
        Case{"L r=0: outer corner", [] { return fx::LProfile(SharpSheet()); }, gp_Pnt(21, 5, 0),
             gp_Pnt(10, 5, 0), 0, QV_PI_by_2},
        Case{"conical bend: top face to inner cone",
             [] { return fx::ConicalBend(fx::Sheet(), 2.0, 4.0); }, gp_Pnt(20, 5, 1),
             gp_Pnt(10, 5, 1), 3, -1},
        Case{"plate: hole rim on the top face", [] { return fx::PlateWithHoleAndCutout(); },
             gp_Pnt(13, 15, 1), gp_Pnt(5, 5, 1), 0, QV_PI_by_2},
        Case{"plate: inner corner of the cutout", [] { return fx::PlateWithHoleAndCutout(); },
             gp_Pnt(25, 10, 0.5), gp_Pnt(25, 15, 0.5), 1, QV_PI_by_2},
        Case{"coplanar split", SplitTop, gp_Pnt(1, 0.5, 1), gp_Pnt(0.5, 0.5, 1), 4, 0.0},
        Case{"cylinder seam", Cylinder, gp_Pnt(5, 0, 5), gp_Pnt(0, 5, 5), 2, 0.0},
        Case{"cylinder top rim", Cylinder, gp_Pnt(0, 5, 10), gp_Pnt(0, 0, 10), 0, QV_PI_by_2},
        Case{"knife edge", KnifeWedge, gp_Pnt(0, 2.5, 0), gp_Pnt(5, 2.5, 0), 8, 0.0},
        Case{"sheet L: free edge", [] { return fx::LSheet(); }, gp_Pnt(0, 5, 1), gp_Pnt(10, 5, 1),
             8, 0.0}),
    [](const ::testing::TestParamInfo<Case>& i) { return "case" + std::to_string(i.index); });

TEST(EdgeConvexity, SheetTangentEdgeIsSmoothAndCurved) {
  const QVHostBody body = fx::Body(fx::LSheet());
  const QVEDGE e = fx::EdgeAt(body.get(), gp_Pnt(20, 5, 1));
  const std::vector<QVCOEDGE> uses = gt::UsesOf(e);
  // Stops the test before uses[1] is read if the edge is not shared by exactly two coedges.
  ASSERT_EQ(uses.size(), 2u);
  const int code = MOD_COEDGE(uses[0]).edge_mid_convexity();
  // Either curved code is accepted here, but the partner must then give the same one.
  EXPECT_TRUE(code == 2 || code == 3) << code;
  EXPECT_EQ(MOD_COEDGE(uses[1]).edge_mid_convexity(), code);
}

TEST(EdgeConvexity, NullCoedgeIsUndeterminedWithAngleZero) {
  // Starts away from zero, so that reading 0.0 afterwards proves the call wrote it. The value is
  // set again before the second form for the same reason.
  double angle = 1.0;
  EXPECT_EQ(MOD_COEDGE().edge_mid_convexity(angle), 8);
  EXPECT_EQ(angle, 0.0);
  angle = 1.0;
  EXPECT_EQ(MOD_COEDGE().edge_mid_convexity(angle, MOD_FACE(), MOD_FACE()), 8);
  EXPECT_EQ(angle, 0.0);
}

TEST(EdgeConvexity, DegeneratedEdgeIsUndetermined) {
  // A top radius of 0 collapses the upper rim into the apex, which leaves a degenerated edge
  // without a tangent to measure an angle about.
  const QVHostBody body = fx::Body(BRepPrimAPI_MakeCone(3.0, 0.0, 4.0).Shape());
  for (const QVFACE& f : gt::FacesOf(body.get()))
    for (const QVCOEDGE& c : gt::CoedgesOf(f))
      if (qv::CoedgeRecOf(c)->edge->degenerated) {
        double angle = 1.0;
        EXPECT_EQ(MOD_COEDGE(c).edge_mid_convexity(angle), 8);
        EXPECT_EQ(angle, 0.0);
      }
}

TEST(EdgeConvexity, ThreeArgumentFormBetweenNamedFaces) {
  const QVHostBody body = fx::Body(fx::Plate());
  const QVEDGE e = fx::EdgeAt(body.get(), gp_Pnt(0, 15, 1));
  const QVFACE top = fx::FaceAt(body.get(), gp_Pnt(10, 15, 1));
  const QVFACE end = fx::FaceAt(body.get(), gp_Pnt(0, 15, 0.5));
  const QVFACE bottom = fx::FaceAt(body.get(), gp_Pnt(10, 15, 0));
  const MOD_COEDGE c(gt::CoedgeIn(e, top));
  double angle = 0.0;
  EXPECT_EQ(c.edge_mid_convexity(angle, top, end), 0);
  EXPECT_NEAR(angle, QV_PI_by_2, kAngleTol);
  // Swapping the two faces must not change the code.
  EXPECT_EQ(c.edge_mid_convexity(angle, end, top), 0);
  // The bottom face is parallel to the top and has no part in this edge, so the result is
  // undetermined and the right angle from before is overwritten with 0.
  EXPECT_EQ(c.edge_mid_convexity(angle, top, bottom), 8) << "bottom does not use the edge";
  EXPECT_EQ(angle, 0.0);
}

}  // namespace
