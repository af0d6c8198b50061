#pragma once
// Face sets and connected components shared by regions, merged faces and the face utilities.
// Sets are for lookup only; every answer follows the order of the lists given. Layer-internal.
#include <functional>
#include <unordered_set>
#include <vector>

#include "foundation/LumoList.h"
#include "framework/mil/BodyContext_occt.h"

namespace qv {

using FaceRecs = std::vector<FaceRec*>;
using FaceRecSet = std::unordered_set<const FaceRec*>;

// The distinct live faces of the list, in list order.
FaceRecs DistinctLiveFaces(const LumoEntList<QVFACE>& faces);
inline FaceRecSet SetOf(const FaceRecs& faces) { return FaceRecSet(faces.begin(), faces.end()); }
inline bool Holds(const FaceRecSet& set, const FaceRec* f) { return set.count(f) != 0; }

// Uses (coedges) of the edge whose face lies in the set; a seam counts twice.
int UsesIn(const EdgeRec* e, const FaceRecSet& set);
// Distinct faces of the edge that lie in the set.
int FacesIn(const EdgeRec* e, const FaceRecSet& set);

// Faces joined to a face, by some rule; faces outside the list handed to Components are ignored.
using Linker = std::function<void(const FaceRec* f, FaceRecs& linked)>;
// The component number of each face of the list (0, 1, ... in order of each component's first
// face), faces being joined by the linker.
std::vector<int> Components(const FaceRecs& faces, const Linker& linker);

// Calls fn on every non-degenerated edge of the face, once per coedge (loop order).
template <class F>
void ForEachUsableCoedge(const FaceRec* f, F&& fn) {
  for (const LoopRec* l : f->loops)
    for (CoedgeRec* c : l->coedges)
      if (!c->edge->degenerated) fn(c);
}

// The faces outside the set that share an edge with a face of the list, each once, in
// (face, coedge, face index) order.
FaceRecs FacesAround(const FaceRecs& faces, const FaceRecSet& set);

}  // namespace qv
