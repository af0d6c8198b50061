#pragma once
// Smooth edges: the mid-edge convexity codes 2 (smooth convex), 3 (smooth concave) and 4
// (smooth neutral), as the stamp kind recognisers tell them from sharp edges.
#include "framework/mil/MODCoedge.h"

inline bool IsSmoothEdgeCode(int code) { return code == 2 || code == 3 || code == 4; }

inline bool IsSmoothCoedge(const MOD_COEDGE& coedge) {
  return IsSmoothEdgeCode(coedge.edge_mid_convexity());
}
