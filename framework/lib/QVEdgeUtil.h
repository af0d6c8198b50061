#pragma once
// Edge questions of the framework's main library.
#include "framework/mil/QVHandles.h"

class QVEdgeUtil {
 public:
  // The convexity code of the edge between its first two faces (the face of its first coedge
  // and that coedge's partner), as MOD_COEDGE::edge_mid_convexity gives it, and the angle between
  // their outward normals at the edge's middle. A null or dead edge gives 8 and angle 0.
  static int GetMidConvexity(const QVEDGE& edge, double& angle);
};
