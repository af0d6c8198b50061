/*
 * Answers two questions about a coedge by scanning the use and face lists of its edge, stopping at
 * the first match.
 */
#include <algorithm>

#include "framework/mil/topology/FaceWalk_occt.h"

namespace qv {
bool FirstUseInFace(const CoedgeRec* c) {
  for (const CoedgeRec* use : c->edge->coedges)
    if (use->face() == c->face()) return use == c;
  return true;
}

bool EdgeIsSharedWith(const CoedgeRec* c, const FaceRec* g) {
  const EdgeRec* e = c->edge;
  return !e->degenerated && std::find(e->faces.begin(), e->faces.end(), g) != e->faces.end();
}
}  // namespace qv
