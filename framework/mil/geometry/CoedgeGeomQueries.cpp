// Geometric coedge queries: points, tangents and parameters in the coedge's sense in its face.
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopoDS_Vertex.hxx>
#include <cmath>

#include "framework/mil/MILControls.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/geometry/GeomQuery_occt.h"
#include "framework/util/QVGeom_occt.h"

namespace {

using qv::CoedgeRec;
using qv::CurveKind;
using qv::EdgeGeomCache;

// The reversed coedge runs against its edge, so it starts at g.last. With a range of 0 to 2 it
// gets start 2 and end 0: callers must not expect the start parameter to be the smaller one.
double StartParam(const CoedgeRec& c, const EdgeGeomCache& g) {
  return c.reversed() ? g.last : g.first;
}
double EndParam(const CoedgeRec& c, const EdgeGeomCache& g) {
  return c.reversed() ? g.first : g.last;
}

// The vertex lookup accumulates the orientation of orientedEdge, so a reversed coedge gets its
// ends swapped here just as StartParam and EndParam swap them. The vertex point wins over the
// curve point; the curve is evaluated only where the edge has no vertex at that end.
gp_Pnt EndPoint(const CoedgeRec& c, const EdgeGeomCache& g, bool start) {
  const TopoDS_Vertex v = start ? TopExp::FirstVertex(c.orientedEdge, Standard_True)
                                : TopExp::LastVertex(c.orientedEdge, Standard_True);
  if (!v.IsNull()) return BRep_Tool::Pnt(v);
  return g.curve.Value(start ? StartParam(c, g) : EndParam(c, g));
}

// Unit tangent of the edge curve at t; false where the curve has no tangent.
bool EdgeTangent(const EdgeGeomCache& g, double t, gp_Vec& tangent) {
  // The adaptor is loaded only when hasCurve is set, so it must not be evaluated before this test.
  if (!g.hasCurve) return false;
  gp_Pnt p;
  g.curve.D1(t, p, tangent);
  // Normalize raises an exception on a vector of almost no length, hence the test first.
  if (tangent.Magnitude() < QV_KERN_RESNOR) return false;
  tangent.Normalize();
  return true;
}

// Turns the edge tangent into the coedge's sense; t stays a parameter of the edge curve. The null
// vector stands for "no tangent".
QVUnitVector CoedgeTangent(const CoedgeRec& c, const EdgeGeomCache& g, double t) {
  gp_Vec tangent;
  if (!EdgeTangent(g, t, tangent)) return QVNullVector;
  return qv::ToUnit(c.reversed() ? tangent.Reversed() : tangent);
}

// param is called with the records already resolved, which lets StartParam and EndParam be passed
// as they are.
template <class F>
QVUnitVector TangentAt(const QVCOEDGE& h, F&& param) {
  return qv::WithCoedge(h, QVNullVector, [&](CoedgeRec& c, EdgeGeomCache& g) {
    return CoedgeTangent(c, g, param(c, g));
  });
}

// The ends of an edge in its own direction: vertex and parameter.
struct EdgeEnd {
  TopoDS_Vertex vertex;
  double param;
};

// g.edge is held forward, so its first vertex belongs to g.first and its last to g.last whatever
// the use.
void EdgeEnds(const EdgeGeomCache& g, EdgeEnd ends[2]) {
  ends[0] = {TopExp::FirstVertex(g.edge), g.first};
  ends[1] = {TopExp::LastVertex(g.edge), g.last};
}

}  // namespace

int MOD_COEDGE::curve_type() const {
  return qv::WithCoedge(h_, static_cast<int>(CurveKind::Other), [](CoedgeRec&, EdgeGeomCache& g) {
    return static_cast<int>(g.Canonical().kind);
  });
}

// Writes p and d only for a line or a circle; for other kinds they keep the caller's values, so
// test the returned kind first.
int MOD_COEDGE::analytic_curve_type(QVPosition& p, QVUnitVector& d) const {
  return qv::WithCoedge(h_, static_cast<int>(CurveKind::Other), [&](CoedgeRec&, EdgeGeomCache& g) {
    const qv::CanonicalCurve& k = g.Canonical();
    if (k.kind == CurveKind::Line || k.kind == CurveKind::Circle) {
      p = qv::ToPosition(k.origin);
      d = qv::ToUnit(k.dir);
    }
    return static_cast<int>(k.kind);
  });
}

QVPosition MOD_COEDGE::start_pos() const {
  return qv::WithCoedge(h_, QVPosition(), [](CoedgeRec& c, EdgeGeomCache& g) {
    return qv::ToPosition(EndPoint(c, g, true));
  });
}

QVPosition MOD_COEDGE::end_pos() const {
  return qv::WithCoedge(h_, QVPosition(), [](CoedgeRec& c, EdgeGeomCache& g) {
    return qv::ToPosition(EndPoint(c, g, false));
  });
}

QVPosition MOD_COEDGE::mid_pos() const {
  return qv::WithCoedge(h_, QVPosition(), [](CoedgeRec& c, EdgeGeomCache& g) {
    // The middle is that of the parameter range, not of the arc length, and is the same for both
    // senses. An edge without a curve answers with its start point.
    return qv::ToPosition(g.hasCurve ? g.curve.Value(0.5 * (g.first + g.last))
                                     : EndPoint(c, g, true));
  });
}

QVUnitVector MOD_COEDGE::start_dir() const { return TangentAt(h_, StartParam); }

QVUnitVector MOD_COEDGE::end_dir() const { return TangentAt(h_, EndParam); }

QVUnitVector MOD_COEDGE::mid_tangent() const {
  return TangentAt(
      h_, [](const CoedgeRec&, const EdgeGeomCache& g) { return 0.5 * (g.first + g.last); });
}

void MOD_COEDGE::start_end_params_pos(double& t0, double& t1) const {
  QVPosition p0, p1;
  start_end_params_pos(t0, t1, p0, p1);
}

// The points are evaluated on the curve at the returned parameters, whereas start_pos and end_pos
// prefer the vertices; the two can differ slightly within tolerance.
void MOD_COEDGE::start_end_params_pos(double& t0, double& t1, QVPosition& p0,
                                      QVPosition& p1) const {
  qv::WithCoedge(h_, 0, [&](CoedgeRec& c, EdgeGeomCache& g) {
    const double a = StartParam(c, g), b = EndParam(c, g);
    const gp_Pnt pa = g.hasCurve ? g.curve.Value(a) : EndPoint(c, g, true);
    const gp_Pnt pb = g.hasCurve ? g.curve.Value(b) : EndPoint(c, g, false);
    t0 = a, t1 = b;
    p0 = qv::ToPosition(pa);
    p1 = qv::ToPosition(pb);
    return 1;
  });
}

// t is taken in the edge curve's own parameter, neither reversed for the coedge nor clamped to the
// range; without a curve it is ignored.
QVPosition MOD_COEDGE::param_pos(double t) const {
  return qv::WithCoedge(h_, QVPosition(), [&](CoedgeRec& c, EdgeGeomCache& g) {
    return qv::ToPosition(g.hasCurve ? g.curve.Value(t) : EndPoint(c, g, true));
  });
}

double MOD_COEDGE::length() const {
  return qv::WithCoedge(h_, 0.0, [](CoedgeRec&, EdgeGeomCache& g) { return g.Length(); });
}

// Tangent lines of the two edges at each vertex they share, parallel in either sense within the
// smooth angle.
int MOD_COEDGE::is_coedge_tangential(const MOD_COEDGE& other) const {
  qv::CoedgeRec* o = qv::CoedgeRecOf(other.entity());
  if (!o || !o->edge) return 0;
  return qv::WithCoedge(h_, 0, [&](CoedgeRec&, EdgeGeomCache& a) {
    EdgeGeomCache& b = EdgeGeomCache::Of(*o->edge);
    EdgeEnd endsA[2], endsB[2];
    EdgeEnds(a, endsA);
    EdgeEnds(b, endsB);
    // For unit tangents the cross product has the length of the sine of their angle. At a smooth
    // angle of 0.01, tangents 0.005 apart pass, and so do tangents 0.005 short of opposite.
    const double sinTol = std::sin(MILControls::GetSmoothAngle());
    for (const EdgeEnd& ea : endsA) {
      for (const EdgeEnd& eb : endsB) {
        gp_Vec ta, tb;
        // IsSame compares the topological vertex and ignores orientation; two distinct vertices at
        // one position do not match. A closed edge offers its one vertex at both ends, so both end
        // tangents are tried.
        if (ea.vertex.IsNull() || !ea.vertex.IsSame(eb.vertex)) continue;
        if (EdgeTangent(a, ea.param, ta) && EdgeTangent(b, eb.param, tb) &&
            ta.Crossed(tb).Magnitude() <= sinTol)
          return 1;
      }
    }
    return 0;
  });
}

double MILCoEdge::GetMidParam() const {
  return qv::WithCoedge(h_, 0.0,
                        [](CoedgeRec&, EdgeGeomCache& g) { return 0.5 * (g.first + g.last); });
}

// Returns 1 once the curve exists, even where it has no tangent at t; tangent is then the null
// vector. Without a curve it returns 0 and leaves both outputs alone.
int MILCoEdge::GetParamInfo(double t, QVPosition& pos, QVUnitVector& tangent) const {
  return qv::WithCoedge(h_, 0, [&](CoedgeRec& c, EdgeGeomCache& g) {
    if (!g.hasCurve) return 0;
    const gp_Pnt p = g.curve.Value(t);
    tangent = CoedgeTangent(c, g, t);
    pos = qv::ToPosition(p);
    return 1;
  });
}
