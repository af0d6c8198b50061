#pragma once
// The boundary chains of a face region. Layer-internal.
#include <vector>

#include "framework/lib/FaceGroups_occt.h"

namespace qv {
// The coedges of the faces whose edge does not have exactly two uses among the faces
// (degenerated edges left out), chained end vertex to start vertex. At a vertex with several
// continuations the chain takes one of the same face first, else the first in (face, loop,
// coedge) order; a chain ends when it closes or cannot go on. Chains are ordered by their first
// coedge.
std::vector<std::vector<CoedgeRec*>> BoundaryChains(const FaceRecs& faces);
}  // namespace qv
