#pragma once
// Smooth edges: the mid-edge convexity codes smooth convex, smooth concave and smooth neutral,
// as the stamp kind recognisers tell them from sharp edges.
#include "framework/mil/MODCoedge.h"
#include "framework/util/QVCodes.h"

inline bool IsSmoothEdgeCode(int code) {
  return code == QV_SMOOTH_CONVEX || code == QV_SMOOTH_CONCAVE || code == QV_SMOOTH_NEUTRAL;
}

inline bool IsSmoothCoedge(const MOD_COEDGE& coedge) {
  return IsSmoothEdgeCode(coedge.edge_mid_convexity());
}
