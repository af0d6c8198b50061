/*
 * Collects faces without repeats, counts an edge's uses and faces within a set, numbers connected
 * components and finds the faces bordering a list. Results are filled by walking the given lists,
 * with hashing left to lookups, so their order is repeatable. Components leaves the meaning of
 * connected to its linker, whereas FacesAround goes by shared edges.
 */
#include <deque>
#include <unordered_map>

#include "framework/lib/FaceGroups_occt.h"
#include "framework/mil/QVHandles_occt.h"

namespace qv {

FaceRecs DistinctLiveFaces(const LumoEntList<QVFACE>& faces) {
  FaceRecs out;
  FaceRecSet seen;
  for (int i = 0; i < faces.Count(); ++i) {
    FaceRec* f = FaceRecOf(faces[i]);
    if (f && seen.insert(f).second) out.push_back(f);
  }
  return out;
}

int UsesIn(const EdgeRec* e, const FaceRecSet& set) {
  int n = 0;
  for (const CoedgeRec* c : e->coedges) n += Holds(set, c->face()) ? 1 : 0;
  return n;
}

int FacesIn(const EdgeRec* e, const FaceRecSet& set) {
  int n = 0;
  for (const FaceRec* f : e->faces) n += Holds(set, f) ? 1 : 0;
  return n;
}

std::vector<int> Components(const FaceRecs& faces, const Linker& linker) {
  std::unordered_map<const FaceRec*, size_t> index;
  for (size_t i = 0; i < faces.size(); ++i) index.emplace(faces[i], i);
  std::vector<int> component(faces.size(), -1);
  int count = 0;
  FaceRecs linked;
  for (size_t seed = 0; seed < faces.size(); ++seed) {
    if (component[seed] >= 0) continue;
    component[seed] = count;
    std::deque<size_t> open{seed};
    while (!open.empty()) {
      const FaceRec* f = faces[open.front()];
      open.pop_front();
      linked.clear();
      linker(f, linked);
      for (const FaceRec* g : linked) {
        const auto it = index.find(g);
        if (it == index.end() || component[it->second] >= 0) continue;
        // Numbered when queued, not when taken out, so a face reached from two sides is queued
        // once. For faces a, b, c with a and c linked, the result is 0, 1, 0.
        component[it->second] = count;
        open.push_back(it->second);
      }
    }
    ++count;
  }
  return component;
}

FaceRecs FacesAround(const FaceRecs& faces, const FaceRecSet& set) {
  FaceRecs out;
  FaceRecSet seen;
  for (const FaceRec* f : faces)
    ForEachUsableCoedge(f, [&](const CoedgeRec* c) {
      for (FaceRec* g : c->edge->faces)
        if (!Holds(set, g) && seen.insert(g).second) out.push_back(g);
    });
  return out;
}

}  // namespace qv
