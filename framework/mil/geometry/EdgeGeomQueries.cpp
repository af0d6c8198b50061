// Geometric edge queries: canonical curve, end points and parameters in the edge's own
// direction, nearest points of the bounded edge, length.
#include <BRep_Tool.hxx>
#include <Extrema_ExtPC.hxx>
#include <TopExp.hxx>
#include <TopoDS_Vertex.hxx>

#include "framework/mil/MODEdge.h"
#include "framework/mil/geometry/GeomQuery_occt.h"
#include "framework/util/QVGeom_occt.h"

namespace {

using qv::CanonicalCurve;
using qv::CurveKind;
using qv::EdgeGeomCache;

// Takes the ends in the edge's own direction, since g.edge is forward. The vertex point is
// preferred, and the curve end serves only where the vertex is missing.
gp_Pnt EndPoint(EdgeGeomCache& g, bool start) {
  const TopoDS_Vertex v = start ? TopExp::FirstVertex(g.edge) : TopExp::LastVertex(g.edge);
  if (!v.IsNull()) return BRep_Tool::Pnt(v);
  return g.curve.Value(start ? g.first : g.last);
}

// Nearest point of the bounded edge: the inner extrema of the distance and the end points.
gp_Pnt ClosestOnEdge(EdgeGeomCache& g, const gp_Pnt& p) {
  // Extrema finds only points where the distance is stationary, so the ends must compete as well.
  // For a segment from (0,0,0) to (10,0,0) and p at (12,1,0) there is no inner foot; the far end
  // wins with squared distance 5 against 145.
  gp_Pnt best = EndPoint(g, true);
  const auto take = [&](const gp_Pnt& q) {
    if (q.SquareDistance(p) < best.SquareDistance(p)) best = q;
  };
  take(EndPoint(g, false));
  if (!g.hasCurve) return best;
  const Extrema_ExtPC ext(p, g.curve, g.first, g.last);
  // When the extrema search fails, the nearer end remains the answer.
  if (ext.IsDone()) {
    for (int i = 1; i <= ext.NbExt(); ++i) take(ext.Point(i).Value());
  }
  return best;
}

// Returns 0 and leaves p and d as they were unless the canonical curve is a line.
int LineParams(const QVEDGE& e, QVPosition& p, QVUnitVector& d) {
  return qv::WithEdge(e, 0, [&](EdgeGeomCache& g) {
    const CanonicalCurve& c = g.Canonical();
    if (c.kind != CurveKind::Line) return 0;
    p = qv::ToPosition(c.origin);
    d = qv::ToUnit(c.dir);
    return 1;
  });
}

int CurveType(const QVEDGE& e) {
  return qv::WithEdge(e, static_cast<int>(CurveKind::Other),
                      [](EdgeGeomCache& g) { return static_cast<int>(g.Canonical().kind); });
}

}  // namespace

int MOD_CURVE::getLineParams(QVPosition& p, QVUnitVector& d) const { return LineParams(e_, p, d); }

int MILCurve::GetType() const { return CurveType(e_); }

int MOD_EDGE::analytic_type() const { return CurveType(h_); }

int MOD_EDGE::getAnalyticLineParams(QVPosition& p, QVUnitVector& d) const {
  return LineParams(h_, p, d);
}

// As with the line parameters, the outputs are written only when 1 is returned.
int MOD_EDGE::getAnalyticCircleParams(QVPosition& c, QVUnitVector& n, double& r) const {
  return qv::WithEdge(h_, 0, [&](EdgeGeomCache& g) {
    const CanonicalCurve& k = g.Canonical();
    if (k.kind != CurveKind::Circle) return 0;
    c = qv::ToPosition(k.origin);
    n = qv::ToUnit(k.dir);
    r = k.radius;
    return 1;
  });
}

QVPosition MOD_EDGE::start_pos() const {
  return qv::WithEdge(h_, QVPosition(),
                      [](EdgeGeomCache& g) { return qv::ToPosition(EndPoint(g, true)); });
}

QVPosition MOD_EDGE::end_pos() const {
  return qv::WithEdge(h_, QVPosition(),
                      [](EdgeGeomCache& g) { return qv::ToPosition(EndPoint(g, false)); });
}

QVPosition MOD_EDGE::mid_pos() const {
  return qv::WithEdge(h_, QVPosition(), [](EdgeGeomCache& g) {
    // Halves the parameter range, which need not halve the length. An edge without a curve gives
    // its start point.
    return qv::ToPosition(g.hasCurve ? g.curve.Value(0.5 * (g.first + g.last)) : EndPoint(g, true));
  });
}

// An edge without a curve has both parameters at 0, so equal start and end parameters can mean
// that there is no curve.
double MOD_EDGE::start_param() const {
  return qv::WithEdge(h_, 0.0, [](EdgeGeomCache& g) { return g.first; });
}

double MOD_EDGE::end_param() const {
  return qv::WithEdge(h_, 0.0, [](EdgeGeomCache& g) { return g.last; });
}

void MOD_EDGE::end_points(QVPosition& p1, QVPosition& p2) const {
  qv::WithEdge(h_, 0, [&](EdgeGeomCache& g) {
    // Both ends are found before either output is written.
    const gp_Pnt a = EndPoint(g, true), b = EndPoint(g, false);
    p1 = qv::ToPosition(a);
    p2 = qv::ToPosition(b);
    return 1;
  });
}

int MOD_EDGE::is_on_edge(const QVPosition& p) const {
  return qv::WithEdge(h_, 0, [&](EdgeGeomCache& g) {
    const gp_Pnt q = qv::ToPnt(p);
    // The limit is the edge's tolerance, bounds included, and it applies near the ends too: the
    // vertices' own tolerances are not consulted. With a tolerance of 0.001, a point 0.0008 away
    // is on the edge.
    return ClosestOnEdge(g, q).Distance(q) <= g.tol ? 1 : 0;
  });
}

QVPosition MOD_EDGE::getClosestPointOn(const QVPosition& p) const {
  return qv::WithEdge(h_, QVPosition(), [&](EdgeGeomCache& g) {
    return qv::ToPosition(ClosestOnEdge(g, qv::ToPnt(p)));
  });
}

double MILEdge::GetLength() const {
  return qv::WithEdge(h_, 0.0, [](EdgeGeomCache& g) { return g.Length(); });
}
