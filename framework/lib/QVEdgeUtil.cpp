/*
 * Answers an edge's convexity through its first coedge, or 8 when it has none.
 */
#include "framework/lib/QVEdgeUtil.h"

#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"

int QVEdgeUtil::GetMidConvexity(const QVEDGE& edge, double& angle) {
  angle = 0.0;
  const MOD_COEDGE c = MOD_EDGE(edge).coedge();
  return c.IsNull() ? 8 : c.edge_mid_convexity(angle);
}
