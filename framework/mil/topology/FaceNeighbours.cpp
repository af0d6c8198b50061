// The topology answers kept per face record. Neighbours follow the face's coedge order, then
// face index across each edge; vertices the coedge order, each coedge's start then its end.
#include <TopExp.hxx>
#include <algorithm>
#include <functional>
#include <unordered_set>

#include "framework/mil/ParallelFor_occt.h"
#include "framework/mil/topology/FaceNeighbours_occt.h"
#include "framework/mil/topology/FaceWalk_occt.h"

namespace qv {
namespace {
using Seen = std::unordered_set<const EntityRec*>;

void KeepNeighbours(FaceRec* f, Seen& seen) {
  ForEachCoedge(f, [&](CoedgeRec* c) {
    if (c->edge->degenerated) return;
    for (FaceRec* g : c->edge->faces) {
      // The face itself is already in seen, so a seam does not make it its own neighbour. A face
      // met across several edges keeps the first coedge that reached it, and the two pushes keep
      // neighbours and firstShared matched by index.
      if (!seen.insert(g).second) continue;
      f->neighbours.push_back(QVFACE(g));
      f->firstShared.push_back(c);
    }
  });
  f->neighbourOrder.resize(f->neighbours.size());
  for (size_t i = 0; i < f->neighbourOrder.size(); ++i) f->neighbourOrder[i] = i;
  // Sorts positions by record address and leaves neighbours in coedge order. Neighbours at
  // addresses 30, 10, 20 give the order {1, 2, 0}.
  std::sort(f->neighbourOrder.begin(), f->neighbourOrder.end(), [f](unsigned a, unsigned b) {
    return std::less<const void*>()(f->neighbours[a].entity(), f->neighbours[b].entity());
  });
}

void KeepEdges(FaceRec* f) {
  ForEachCoedge(f, [&](const CoedgeRec* c) {
    if (!c->edge->degenerated && FirstUseInFace(c)) f->edges.push_back(QVEDGE(c->edge));
  });
}

void KeepVertices(FaceRec* f) {
  Seen seen;
  const auto add = [&](const TopoDS_Vertex& v) {
    VertexRec* rec = f->ctx->FindVertex(v);
    if (rec && seen.insert(rec).second) f->vertices.push_back(rec);
  };
  ForEachCoedge(f, [&](const CoedgeRec* c) {
    // The true argument takes the coedge's orientation into account: a reversed use of an edge
    // running from A to B adds B, then A.
    add(TopExp::FirstVertex(c->orientedEdge, true));
    add(TopExp::LastVertex(c->orientedEdge, true));
  });
}

// seen holds the face and its neighbours.
void KeepVertexNeighbours(FaceRec* f, Seen& seen) {
  for (const VertexRec* v : f->vertices)
    for (FaceRec* g : v->faces)
      if (seen.insert(g).second) f->vertexNeighbours.push_back(QVFACE(g));
}

void KeepAnswers(FaceRec* f) {
  // Starting with the face itself and sharing seen between both neighbour steps keeps the vertex
  // neighbours free of the face and its edge neighbours. KeepVertices must run before
  // KeepVertexNeighbours, which reads its list.
  Seen seen{f};
  KeepNeighbours(f, seen);
  KeepEdges(f);
  KeepVertices(f);
  KeepVertexNeighbours(f, seen);
}
}  // namespace

void KeepFaceAnswers(const std::vector<FaceRec*>& faces) {
  // Each call writes only to its own face's record and has its own seen set, so faces can be
  // handled side by side.
  ForEachInRuns(static_cast<int>(faces.size()), 8, [&](int i) { KeepAnswers(faces[i]); });
}

void DropFaceAnswers(FaceRec* f) {
  // The lists are filled by appending, so leftovers would repeat in the next build.
  f->neighbours.clear();
  f->firstShared.clear();
  f->neighbourOrder.clear();
  f->edges.clear();
  f->vertices.clear();
  f->vertexNeighbours.clear();
}

int NeighbourIndex(const FaceRec* f, const FaceRec* g) {
  const std::vector<QVFACE>& n = f->neighbours;
  const auto before = [&](unsigned i, const FaceRec* x) {
    return std::less<const void*>()(n[i].entity(), x);
  };
  // The comparison must match the one used for sorting. The search may stop at a larger address,
  // hence the equality test after it.
  const auto it = std::lower_bound(f->neighbourOrder.begin(), f->neighbourOrder.end(), g, before);
  return it != f->neighbourOrder.end() && n[*it].entity() == g ? static_cast<int>(*it) : -1;
}
}  // namespace qv
