#pragma once
// Vertex questions of the framework's main library.
#include "framework/mil/QVHandles.h"

class QVVertexUtil {
 public:
  // The corner between coedge c and the coedge n that follows it in its loop, seen from outside
  // the face (the material lies left of every coedge): 0 convex corner, 1 reflex corner
  // (interior angle above a half turn), 4 straight continuation (within the smooth angle),
  // 8 undetermined (null coedges, n not following c, a cusp, no tangent).
  static int GetVertexConvexity(const QVCOEDGE& c, const QVCOEDGE& n);
};
