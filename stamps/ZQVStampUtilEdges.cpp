// Tests on sets of edges: the edges of coedges, all circles, and circles that are one circle.
#include "framework/mil/MODEdge.h"
#include "framework/util/QVCodes.h"
#include "stamps/ZQVStampUtil.h"

namespace {

// The edge's circle with its normal normalised; false when the edge is no circle.
bool CircleOf(const QVEDGE& edge, QVPosition& centre, QVUnitVector& normal, double& radius) {
  if (!MOD_EDGE(edge).getAnalyticCircleParams(centre, normal, radius)) return false;
  normal = normal.normalise();
  return true;
}

}  // namespace

int ZQVStampUtil::GetCoedgeEdges(const CoedgeList& coedges, EdgeList& edges) {
  for (int i = 0; i < coedges.Count(); ++i) {
    const MOD_EDGE edge = MILCoEdge(coedges[i]).GetEdge();
    if (edge.IsNull()) return 0;
    edges.AddUnique(edge.entity());
    if (edge.analytic_type() != QV_CURVE_CIRCLE) return 0;
  }
  return 1;
}

int ZQVStampUtil::AreEdgesSameCircle(const EdgeList& edges) {
  if (edges.Count() == 0) return 0;
  QVPosition centre;
  QVUnitVector normal;
  double radius = 0.0;
  if (!CircleOf(edges[0], centre, normal, radius)) return 0;
  for (int i = 1; i < edges.Count(); ++i) {
    QVPosition c;
    QVUnitVector n;
    double r = 0.0;
    if (!CircleOf(edges[i], c, n, r)) return 0;
    if (!EqualWithin(r, radius, QV_KERN_RESABS)) return 0;
    // The same sense: an opposite normal is another circle.
    const double d = n % normal;
    if (d < 1.0 - QV_RESABS || d > 1.0 + QV_RESABS) return 0;
    if (!(c.distance(centre) < QV_RESABS)) return 0;
  }
  return 1;
}
