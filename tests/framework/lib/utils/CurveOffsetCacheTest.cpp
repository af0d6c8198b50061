// The offset tests of one query through a cache: the same answers, to the last bit, as the
// uncached test whichever edge is asked first and however often, and fresh answers once a body
// has moved.
#include <gtest/gtest.h>

#include <GeomAPI_PointsToBSpline.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <cmath>
#include <initializer_list>

#include "framework/host/QVHost.h"
#include "framework/lib/QVCurveOffsetCache.h"
#include "framework/lib/QVCurveUtil.h"
#include "framework/mil/QVHandles_occt.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/framework/lib/LibTestShapes.h"

namespace {

// A B-spline edge through the points, each moved by (0, 0, dz).
TopoDS_Shape SplineEdge(std::initializer_list<gp_Pnt> points, double dz) {
  // OCCT arrays take their bounds explicitly and this one starts at 1, as does i. Despite the
  // array's name these are points for the curve to be fitted through, not its control points.
  TColgp_Array1OfPnt poles(1, static_cast<int>(points.size()));
  int i = 1;
  for (const gp_Pnt& p : points) poles.SetValue(i++, p.Translated(gp_Vec(0, 0, dz)));
  return BRepBuilderAPI_MakeEdge(GeomAPI_PointsToBSpline(poles).Curve()).Edge();
}

// Joins the return value and the output argument, so that one comparison covers both.
struct Answer {
  int offsetting;
  double offset;
};

// Starts the offset at -7, as Cached does. The two seeds must stay equal, or pairs that are no
// offsets would differ in ExpectSame although neither call wrote anything.
Answer Uncached(const QVEDGE& e1, const QVEDGE& e2, double tol) {
  Answer a{0, -7.0};
  a.offsetting = QVCurveUtil::AreCurvesOffset(e1, e2, a.offset, tol);
  return a;
}

Answer Cached(QVCurveOffsetCache& cache, const QVEDGE& e1, const QVEDGE& e2, double tol) {
  Answer a{0, -7.0};
  a.offsetting = cache.AreCurvesOffset(e1, e2, a.offset, tol);
  return a;
}

void ExpectSame(const Answer& cached, const Answer& uncached) {
  EXPECT_EQ(cached.offsetting, uncached.offsetting);
  EXPECT_EQ(cached.offset, uncached.offset);  // bit for bit, untouched alike on failure
}

TEST(QVCurveOffsetCache, AnswersAsTheUncachedTestInEitherOrderAndTolerance) {
  const std::initializer_list<gp_Pnt> wave = {gp_Pnt(0, 0, 0), gp_Pnt(5, 2, 0), gp_Pnt(10, 0, 0),
                                              gp_Pnt(15, -3, 0), gp_Pnt(20, 0, 0)};
  // Fitted from the same points, with the second set raised by 1 in z, which gives the pair its
  // offset of 1.
  const TopoDS_Shape low = SplineEdge(wave, 0.0), high = SplineEdge(wave, 1.0);
  const TopoDS_Shape other =
      SplineEdge({gp_Pnt(0, 0, 2), gp_Pnt(6, 4, 2), gp_Pnt(12, 1, 2), gp_Pnt(20, 5, 2)}, 0.0);
  const TopoDS_Shape line = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 9, 0), gp_Pnt(20, 9, 0)).Edge();
  QVHostBody curves = fx::Body(lt::Compound({low, high, other, line}));
  // A second body, so that one cache also meets edges of different bodies in a single query.
  QVHostBody l = fx::Body(fx::LProfile());
  const double s = std::sqrt(0.5);
  const QVEDGE spline0 = qv::EdgeOf(curves.get(), low), spline1 = qv::EdgeOf(curves.get(), high);
  const QVEDGE spline2 = qv::EdgeOf(curves.get(), other), straight = qv::EdgeOf(curves.get(), line);
  const QVEDGE innerArc = fx::EdgeAt(l.get(), gp_Pnt(20 + 2 * s, 0, 3 - 2 * s));
  const QVEDGE outerArc = fx::EdgeAt(l.get(), gp_Pnt(20 + 3 * s, 0, 3 - 3 * s));
  struct Case {
    const char* name;
    QVEDGE e1, e2;
    int offsetting;
  } cases[] = {
      {"a spline and its copy one higher", spline0, spline1, 1},
      {"two unrelated splines", spline0, spline2, 0},
      {"a spline and a line", spline1, straight, 0},
      {"a spline and itself", spline2, spline2, 1},
      {"inner and outer bend arcs", innerArc, outerArc, 1},
      {"an arc and a spline of another body", outerArc, spline0, 0},
      {"a null edge", spline0, QVEDGE(), 0},
  };
  // One cache serves every row, order and tolerance, so later queries meet whatever earlier ones
  // left behind. A fresh cache per row would test much less.
  QVCurveOffsetCache cache;
  // The second round repeats every query after all edges have been seen once.
  for (int round = 0; round < 2; ++round)
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      ASSERT_FALSE(c.e1.IsNull());
      // Tolerance 0 follows directly on the same pair. An answer kept without regard to its
      // tolerance would show up here, because a spread of 0 passes QV_RESABS but is not below 0.
      for (double tol : {QV_RESABS, 0.0}) {
        ExpectSame(Cached(cache, c.e1, c.e2, tol), Uncached(c.e1, c.e2, tol));
        ExpectSame(Cached(cache, c.e2, c.e1, tol), Uncached(c.e2, c.e1, tol));
      }
      // ExpectSame only proves that the two agree; this ties the answer to the known one, so a
      // mistake common to both is noticed.
      EXPECT_EQ(Cached(cache, c.e1, c.e2, QV_RESABS).offsetting, c.offsetting);
    }
  EXPECT_NEAR(Cached(cache, spline1, spline0, QV_RESABS).offset, 1.0, 1e-9);
}

TEST(QVCurveOffsetCache, MeasuresAgainOnceTheBodyOfAnEdgeHasMoved) {
  // The plate's top front edge runs along x at y 0, z 1; the line along x at y 5, z 0.
  QVHostBody plate = fx::Body(fx::Plate());
  QVHostBody line =
      fx::Body(lt::Compound({BRepBuilderAPI_MakeEdge(gp_Pnt(0, 5, 0), gp_Pnt(10, 5, 0)).Edge()}));
  const QVEDGE front = fx::EdgeAt(plate.get(), gp_Pnt(20, 0, 1));
  const QVEDGE far = fx::EdgeAt(line.get(), gp_Pnt(5, 5, 0));
  QVCurveOffsetCache cache;
  double offset = 0.0;
  // This query has to come before the move, since it gives the cache something that can go stale.
  // The gaps are 5 in y and 1 in z, so the offset is sqrt(25 + 1), about 5.099.
  ASSERT_EQ(cache.AreCurvesOffset(front, far, offset, QV_RESABS), 1);
  EXPECT_NEAR(offset, std::sqrt(26.0), 1e-9);
  // Lifts the line to z = 1, level with the plate's edge, which leaves only the 5 in y.
  ASSERT_EQ(MILBody::Transform(line.get(), QVTransf::translation(QVVector(0, 0, 1))), 1);
  // The edge keeps its identity through the move, so a cache that recognised edges by identity
  // alone would still answer 5.099.
  ASSERT_EQ(fx::EdgeAt(line.get(), gp_Pnt(5, 5, 1)), far);  // the same edge, moved
  // Both orders are asked, as the moved edge may come first or second in a query.
  for (const auto& pair : {std::make_pair(front, far), std::make_pair(far, front)}) {
    ASSERT_EQ(cache.AreCurvesOffset(pair.first, pair.second, offset, QV_RESABS), 1);
    EXPECT_NEAR(offset, 5.0, 1e-9);
    ExpectSame(Cached(cache, pair.first, pair.second, QV_RESABS),
               Uncached(pair.first, pair.second, QV_RESABS));
  }
}

}  // namespace
