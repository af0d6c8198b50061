#pragma once
// Walks over the coedges and vertices of a face record in loop order. Layer-internal.
#include <vector>

#include "framework/mil/BodyContext_occt.h"

namespace qv {
// Calls fn on every coedge of the face: loops in order (outer first), coedges in loop order.
template <class F>
void ForEachCoedge(const FaceRec* f, F&& fn) {
  for (const LoopRec* l : f->loops)
    for (CoedgeRec* c : l->coedges) fn(c);
}

// Whether c is the first use of its edge in its face, in loop and position order (a seam edge
// is used twice); the uses of an edge are kept in that order.
bool FirstUseInFace(const CoedgeRec* c);

// True when the coedge's edge is a usable edge that face g also uses.
bool EdgeIsSharedWith(const CoedgeRec* c, const FaceRec* g);

// Distinct vertices of the face in loop order (each coedge's start, then its end).
inline const std::vector<VertexRec*>& FaceVertices(const FaceRec* f) { return f->vertices; }
}  // namespace qv
