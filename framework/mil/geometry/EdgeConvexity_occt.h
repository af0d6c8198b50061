#pragma once
// The convexity code of an edge from its two sides at the middle, and its working out ahead of
// the first query for the edges where that gives the query's own answer. Layer-internal.
#include "framework/mil/BodyContext_occt.h"
#include "framework/mil/geometry/EdgeGeomCache_occt.h"
#include "framework/mil/geometry/EdgeSides_occt.h"

namespace qv {

// Code and angle between the sides; s1 is the side of the coedge asked (its tangent decides the
// sense of a sharp edge).
Convexity ConvexityOfSides(const EdgeSide& s1, const EdgeSide& s2);
ConvexityControls CurrentConvexityControls();

// Whether the convexity of the manifold edge can be worked out on any thread, in any order,
// with the answer of its first query: two uses that are each other's partner, an analytic 3D
// curve (its adaptor keeps no span cache), analytic surfaces on both faces, same-parameter, and
// no convexity kept yet. Makes the caches of the edge and its faces that the work reads; call it
// on the caller's thread.
bool CanWorkOutConvexityAhead(EdgeRec& e);
// Works out and keeps the convexity of an edge passed by CanWorkOutConvexityAhead. Reads only
// the edge's cache, its faces' surfaces and the curves on them; writes only the edge's kept
// convexity. Keeps nothing when a side has no curve on its face (the query would project the
// middle point) or when the two uses, asked first, would answer differently.
void WorkOutConvexityAhead(EdgeRec& e);

}  // namespace qv
