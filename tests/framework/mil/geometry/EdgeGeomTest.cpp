// Canonical curves, end points, parameters and nearest points of edges and coedges.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <cmath>

#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"
#include "framework/mil/MODFace.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/framework/mil/geometry/GeomTestUtil.h"

namespace {

// Checks what edges and coedges report about their curves: the analytic type, the canonical line
// or circle, end points, parameters, tangents, lengths and nearest points. Bodies come from
// fixtures, primitives or a curve extruded along Z, and most edges are picked by a point on them.
// Edge results follow the edge's own parameter, while coedge results must follow the sense of the
// loop, so that one coedge ends where the next starts. The types met here are 0 for a line, 1 for
// a circle, 5 for a free-form curve and 8 for a degenerated edge or null coedge.
constexpr double kTol = 1e-9;
// Used for points at 45 degrees on an arc and for the unit direction of the diagonal line.
const double kS45 = std::sqrt(0.5);

// The curve extruded along Z by 2, so that it bounds a face of a body.
TopoDS_Shape Extruded(const Handle(Geom_Curve) & c) {
  // Sweeping an edge gives a single face, with the original curve as its border at z = 0. The
  // tests therefore pick the edge by points with z = 0.
  return BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeEdge(c).Edge(), gp_Vec(0, 0, 2)).Shape();
}

// An arc about (1, 2, 0) of radius 5 in the XY plane, as a B-spline, running clockwise.
Handle(Geom_Curve) SplineArc() {
  // The three points lie at 0, -45 and -90 degrees about the centre, the middle one at (4.536,
  // -1.536). That order is clockwise seen from +Z, so the arc's own axis is -Z.
  const Handle(Geom_TrimmedCurve) arc =
      GC_MakeArcOfCircle(gp_Pnt(6, 2, 0), gp_Pnt(1 + 5 * kS45, 2 - 5 * kS45, 0), gp_Pnt(1, -3, 0))
          .Value();
  // As a B-spline the curve no longer says that it is a circle, so the edge has to recognise one
  // from its shape.
  return GeomConvert::CurveToBSplineCurve(arc);
}

Handle(Geom_Curve) SplineLine() {
  // All poles lie on y = x, so the curve is straight. The middle pole is not halfway, so the speed
  // varies: at parameter 0.5 the point is (1.25, 1.25), not (1.5, 1.5).
  TColgp_Array1OfPnt poles(1, 3);
  poles(1) = gp_Pnt(0, 0, 0);
  poles(2) = gp_Pnt(1, 1, 0);
  poles(3) = gp_Pnt(3, 3, 0);
  return new Geom_BezierCurve(poles);
}

Handle(Geom_Curve) SplineWave() {
  // The poles swing to y = 4 and y = -4, which gives an S that is neither line nor circle. At
  // parameter 0.5 it crosses y = 0 at x = (3 * 3 + 3 * 6 + 9) / 8 = 4.5, the point by which the
  // test finds it.
  TColgp_Array1OfPnt poles(1, 4);
  poles(1) = gp_Pnt(0, 0, 0);
  poles(2) = gp_Pnt(3, 4, 0);
  poles(3) = gp_Pnt(6, -4, 0);
  poles(4) = gp_Pnt(9, 0, 0);
  return new Geom_BezierCurve(poles);
}

TEST(EdgeCurves, LineOfABoxEdge) {
  const QVHostBody body = fx::Body(fx::Plate());
  const MILEdge e(fx::EdgeAt(body.get(), gp_Pnt(20, 0, 0)));
  ASSERT_EQ(e.analytic_type(), 0);
  EXPECT_EQ(MILCurve(e.entity()).GetType(), 0);
  // The sevens are markers: asking a line for circle data must return 0 and leave the radius as it
  // was.
  QVPosition p, c(7, 7, 7);
  QVUnitVector d, n;
  double r = 7;
  ASSERT_EQ(e.getAnalyticLineParams(p, d), 1);
  EXPECT_EQ(e.getAnalyticCircleParams(c, n, r), 0);
  EXPECT_EQ(r, 7.0) << "outputs untouched";
  EXPECT_LT(gt::Dist(p, e.start_pos()), kTol) << "root at the start parameter";
  EXPECT_LT(gt::Dist(d, (e.end_pos() - e.start_pos()).normalize()), kTol)
      << "direction along the parameter";
  QVPosition q;
  QVUnitVector dq;
  // The geometry object must give the same root and direction as the edge itself.
  ASSERT_EQ(e.geometry().getLineParams(q, dq), 1);
  EXPECT_TRUE(q == p && dq == d);
  QVPosition p1, p2;
  e.end_points(p1, p2);
  EXPECT_TRUE(p1 == e.start_pos() && p2 == e.end_pos());
  // The absolute value is needed because the test does not assume which end of the edge is the
  // start.
  EXPECT_NEAR(std::abs(e.start_pos().x() - e.end_pos().x()), 40.0, kTol);
  EXPECT_LT(gt::Dist(e.mid_pos(), gt::P(20, 0, 0)), kTol);
  EXPECT_NEAR(e.GetLength(), 40.0, 1e-9);
  EXPECT_LT(e.start_param(), e.end_param());
}

TEST(EdgeCurves, HoleCircleHasTheCanonicalAxis) {
  const QVHostBody body = fx::Body(fx::PlateWithHoleAndCutout());
  // The two rims of the hole must both report +Z, whichever way each edge runs. The picked point
  // is the centre (10, 15) plus the radius 3 along X.
  for (double z : {0.0, 1.0}) {
    const MOD_EDGE e(fx::EdgeAt(body.get(), gp_Pnt(13, 15, z)));
    ASSERT_EQ(e.analytic_type(), 1);
    QVPosition c;
    QVUnitVector n;
    double r = 0;
    ASSERT_EQ(e.getAnalyticCircleParams(c, n, r), 1);
    EXPECT_LT(gt::Dist(c, gt::P(10, 15, z)), kTol);
    EXPECT_LT(gt::Dist(n, QVVector(0, 0, 1)), kTol);
    EXPECT_NEAR(r, 3.0, kTol);
  }
}

TEST(EdgeCurves, SplinesThatAreLinesOrCircles) {
  const QVHostBody line = fx::Body(Extruded(SplineLine()));
  const MOD_EDGE l(fx::EdgeAt(line.get(), gp_Pnt(1.5, 1.5, 0)));
  EXPECT_EQ(l.analytic_type(), 0);
  QVPosition p;
  QVUnitVector d;
  ASSERT_EQ(l.getAnalyticLineParams(p, d), 1);
  // The root is the start of the curve, not the point nearest to some other origin.
  EXPECT_LT(gt::Dist(p, gt::P(0, 0, 0)), kTol);
  EXPECT_LT(gt::Dist(d, QVVector(kS45, kS45, 0)), kTol);

  const QVHostBody arc = fx::Body(Extruded(SplineArc()));
  const MOD_EDGE a(fx::EdgeAt(arc.get(), gp_Pnt(1 + 5 * kS45, 2 - 5 * kS45, 0)));
  EXPECT_EQ(a.analytic_type(), 1);
  QVPosition c;
  QVUnitVector n;
  double r = 0;
  ASSERT_EQ(a.getAnalyticCircleParams(c, n, r), 1);
  // Centre and radius are recovered from a spline here, so they get a wider tolerance than those
  // of a true circle.
  EXPECT_LT(gt::Dist(c, gt::P(1, 2, 0)), 1e-6);
  EXPECT_NEAR(r, 5.0, 1e-6);
  EXPECT_LT(gt::Dist(n, QVVector(0, 0, 1)), 1e-9) << "clockwise arc, canonical axis +Z";

  const QVHostBody wave = fx::Body(Extruded(SplineWave()));
  EXPECT_EQ(MOD_EDGE(fx::EdgeAt(wave.get(), gp_Pnt(4.5, 0, 0))).analytic_type(), 5);
}

TEST(EdgeCurves, DegeneratedPoleEdge) {
  const QVHostBody body = fx::Body(BRepPrimAPI_MakeSphere(5.0).Shape());
  int seen = 0;
  for (const QVFACE& f : gt::FacesOf(body.get()))
    for (const QVCOEDGE& c : gt::CoedgesOf(f)) {
      const MILEdge e(MOD_COEDGE(c).edge());
      // Only the edges collapsed at the poles are of interest; the seam of the sphere is skipped.
      if (!qv::EdgeRecOf(e.entity())->degenerated) continue;
      ++seen;
      EXPECT_EQ(e.analytic_type(), 8);
      EXPECT_EQ(MOD_COEDGE(c).curve_type(), 8);
      EXPECT_EQ(e.GetLength(), 0.0);
      // Even without a length the edge keeps a position, at z = 5 or z = -5.
      EXPECT_NEAR(std::abs(e.start_pos().z()), 5.0, 1e-7);
    }
  // Guards against a loop that finds no pole edge and so checks nothing.
  EXPECT_EQ(seen, 2);
}

TEST(EdgeCurves, OnEdgeAndClosestPoint) {
  const QVHostBody body = fx::Body(fx::Plate());
  const MILEdge e(fx::EdgeAt(body.get(), gp_Pnt(20, 0, 0)));
  EXPECT_EQ(e.is_on_edge(gt::P(20, 0, 0)), 1);
  EXPECT_EQ(e.IsOnEdge(gt::P(40, 0, 0)), 1);
  EXPECT_EQ(e.is_on_edge(gt::P(50, 0, 0)), 0) << "on the line beyond the end";
  EXPECT_EQ(e.is_on_edge(gt::P(20, 0.01, 0)), 0);
  // The foot on the infinite line would be (50, 0, 0), which lies past the end, so the answer is
  // clamped to the corner at x = 40.
  EXPECT_LT(gt::Dist(e.getClosestPointOn(gt::P(50, 3, 0)), gt::P(40, 0, 0)), kTol);
  EXPECT_LT(gt::Dist(e.GetClosestPointOn(gt::P(12, 3, 4)), gt::P(12, 0, 0)), kTol);
  EXPECT_EQ(MOD_EDGE().is_on_edge(gt::P(0, 0, 0)), 0);
}

// Along every coedge of a face: positions, tangents and parameters follow the coedge's sense.
void CheckCoedgeSenses(const QVFACE& f) {
  for (const QVCOEDGE& h : gt::CoedgesOf(f)) {
    const MILCoEdge c(h);
    // A degenerated edge has no tangent, so the direction checks below would mean nothing.
    if (qv::CoedgeRecOf(h)->edge->degenerated) continue;
    double t0, t1;
    QVPosition p0, p1;
    c.start_end_params_pos(t0, t1, p0, p1);
    EXPECT_LT(gt::Dist(p0, c.start_pos()), 1e-7);
    EXPECT_LT(gt::Dist(p1, c.end_pos()), 1e-7);
    // Parameters stay those of the edge's curve, so a reversed coedge walks them downwards. With
    // t0 = 10 and t1 = 2, a quarter of the walk is 10 + 0.25 * (2 - 10) = 8, which is why the
    // fractions below work in both senses.
    EXPECT_EQ(t0 > t1, MOD_COEDGE(h).is_reversed() == 1);
    // The walk a quarter along lies ahead of the start, the end ahead of three quarters.
    EXPECT_GT((c.param_pos(t0 + 0.25 * (t1 - t0)) - c.start_pos()) % c.start_dir(), 0.0);
    EXPECT_GT((c.end_pos() - c.param_pos(t0 + 0.75 * (t1 - t0))) % c.end_dir(), 0.0);
    QVPosition pos;
    QVUnitVector tan;
    ASSERT_EQ(c.GetParamInfo(c.GetMidParam(), pos, tan), 1);
    EXPECT_LT(gt::Dist(pos, c.mid_pos()), kTol);
    EXPECT_LT(gt::Dist(tan, c.mid_tangent()), kTol);
    // The length does not depend on the sense, so coedge and edge must agree.
    EXPECT_NEAR(c.length(), MILEdge(MOD_COEDGE(h).edge()).GetLength(), kTol);
    // The loop closes: this coedge ends where the next starts.
    const MOD_COEDGE next(QVCOEDGE(qv::CoedgeRecOf(h)->next));
    EXPECT_LT(gt::Dist(c.end_pos(), next.start_pos()), 1e-7);
  }
}

TEST(CoedgeSenses, PlateWithHoleAndTheL) {
  for (const TopoDS_Shape& shape : {fx::PlateWithHoleAndCutout(), fx::LProfile()}) {
    const QVHostBody body = fx::Body(shape);
    for (const QVFACE& f : gt::FacesOf(body.get())) CheckCoedgeSenses(f);
  }
}

TEST(CoedgeSenses, ArcTangentIsPerpendicularToTheRadius) {
  const QVHostBody body = fx::Body(fx::PlateWithHoleAndCutout());
  const QVEDGE e = fx::EdgeAt(body.get(), gp_Pnt(13, 15, 1));
  for (const QVCOEDGE& c : gt::UsesOf(e)) {
    const MOD_COEDGE co(c);
    // The tangent is perpendicular to the radius when their dot product is zero, which holds for
    // both senses of the rim.
    EXPECT_NEAR(co.mid_tangent() % (co.mid_pos() - gt::P(10, 15, 1)), 0.0, kTol);
    QVPosition centre;
    QVUnitVector axis;
    EXPECT_EQ(co.analytic_curve_type(centre, axis), 1);
    EXPECT_LT(gt::Dist(centre, gt::P(10, 15, 1)), kTol);
  }
}

TEST(CoedgeSenses, TangentialEdges) {
  // L: at (20, 0, 1) the base top's side edge (along X) runs on into the inner bend arc, which
  // leaves along X too; the tangent line edge of the bend runs along Y.
  const QVHostBody body = fx::Body(fx::LProfile());
  // The side face at y = 0 owns both the straight edge and the arc, so the two coedges belong to
  // the same face.
  const QVFACE side = fx::FaceAt(body.get(), gp_Pnt(10, 0, 0.5));
  const MOD_COEDGE baseTop(gt::CoedgeIn(fx::EdgeAt(body.get(), gp_Pnt(10, 0, 1)), side));
  const MOD_COEDGE arc(
      gt::CoedgeIn(fx::EdgeAt(body.get(), gp_Pnt(20 + 2 * kS45, 0, 3 - 2 * kS45)), side));
  const QVFACE top = fx::FaceAt(body.get(), gp_Pnt(10, 5, 1));
  const MOD_COEDGE bendLine(gt::CoedgeIn(fx::EdgeAt(body.get(), gp_Pnt(20, 5, 1)), top));
  const MOD_COEDGE farEdge(gt::CoedgeIn(fx::EdgeAt(body.get(), gp_Pnt(0, 5, 1)), top));
  EXPECT_EQ(baseTop.is_coedge_tangential(arc), 1);
  // The answer must not depend on which of the two is asked.
  EXPECT_EQ(arc.is_coedge_tangential(baseTop), 1);
  EXPECT_EQ(baseTop.is_coedge_tangential(bendLine), 0) << "share a vertex at a right angle";
  EXPECT_EQ(bendLine.is_coedge_tangential(farEdge), 0) << "no shared vertex";
  EXPECT_EQ(baseTop.is_coedge_tangential(MOD_COEDGE()), 0);
}

TEST(CoedgeSenses, NullCoedge) {
  const MILCoEdge c;
  EXPECT_EQ(c.curve_type(), 8);
  // A null coedge answers with neutral values, a zero direction and length 0, and GetParamInfo
  // signals failure by returning 0.
  EXPECT_TRUE(c.start_dir().is_zero());
  EXPECT_EQ(c.length(), 0.0);
  QVPosition p;
  QVUnitVector t;
  EXPECT_EQ(c.GetParamInfo(0.0, p, t), 0);
}

}  // namespace
