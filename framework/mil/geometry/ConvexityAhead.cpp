// The convexity of manifold edges worked out before the first query, on any thread. The work
// must give the query's own answer bit for bit whatever the thread and the order, so it takes
// only edges whose evaluations keep no state: Open CASCADE's B-spline and Bezier adaptors (and
// the offset, revolution and extrusion adaptors over them) keep the span of their latest
// evaluation, and a value near a knot may depend on it; a face's store of feet depends on the
// points projected before. Analytic curves and surfaces evaluate through ElCLib and ElSLib, and
// the curves on the faces are Geom2d curves, which keep no cache.
#include <BRep_Tool.hxx>

#include "framework/mil/geometry/EdgeConvexity_occt.h"
#include "framework/mil/geometry/FaceGeomCache_occt.h"

namespace qv {
namespace {

bool IsAnalytic(GeomAbs_CurveType t) {
  return t == GeomAbs_Line || t == GeomAbs_Circle || t == GeomAbs_Ellipse ||
         t == GeomAbs_Hyperbola || t == GeomAbs_Parabola;
}

bool IsAnalytic(GeomAbs_SurfaceType t) {
  return t == GeomAbs_Plane || t == GeomAbs_Cylinder || t == GeomAbs_Cone ||
         t == GeomAbs_Sphere || t == GeomAbs_Torus;
}

}  // namespace

bool CanWorkOutConvexityAhead(EdgeRec& e) {
  if (e.degenerated || e.coedges.size() != 2) return false;
  CoedgeRec* a = e.coedges[0];
  CoedgeRec* b = e.coedges[1];
  if (a->partner != b || b->partner != a || !a->face() || !b->face()) return false;
  for (CoedgeRec* u : e.coedges)
    if (!IsAnalytic(FaceGeomCache::Of(*u->face()).surface.GetType())) return false;
  const EdgeGeomCache& g = EdgeGeomCache::Of(e);
  return !g.HasManifoldConvexity() && !g.Ahead() && g.hasCurve && g.curve.Is3DCurve() &&
         IsAnalytic(g.curve.GetType()) && BRep_Tool::SameParameter(e.shape);
}

// The query computes from the use it is asked through; both orders must agree for the answer
// to be the one of either use asked first.
void WorkOutConvexityAhead(EdgeRec& e) {
  CoedgeRec& a = *e.coedges[0];
  CoedgeRec& b = *e.coedges[1];
  EdgeMiddle mid;
  EdgeSide sa, sb;
  if (!MiddleOf(e, mid) || !SideOf(a, mid, sa, WithoutPcurve::Fail) ||
      !SideOf(b, mid, sb, WithoutPcurve::Fail))
    return;
  const Convexity ab = ConvexityOfSides(sa, sb), ba = ConvexityOfSides(sb, sa);
  if (ab.code != ba.code || ab.angle != ba.angle) return;
  e.geom->KeepAhead(ConvexityAhead{ab, CurrentConvexityControls()});
}

}  // namespace qv
