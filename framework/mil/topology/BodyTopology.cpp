// Loops, coedges, partners and ancestor tables of a body context, built in one linear pass
// over the faces in map order (the loops of the faces found in parallel before it, the vertices
// of the edges and the answers each face keeps in parallel after it), and their teardown before
// a rebuild.
#include <algorithm>
#include <memory>
#include <vector>

#include "framework/mil/BodyContext_occt.h"
#include "framework/mil/ContextRegistry.h"
#include "framework/mil/ParallelFor_occt.h"
#include "framework/mil/topology/FaceLoops_occt.h"
#include "framework/mil/topology/FaceNeighbours_occt.h"

namespace qv {
namespace {
using Owned = std::vector<std::unique_ptr<EntityRec>>;

template <class R>
R* NewRecord(Owned& owned) {
  auto rec = std::make_unique<R>();
  R* r = rec.get();
  owned.push_back(std::move(rec));
  return r;
}

void LinkRing(std::vector<CoedgeRec*>& ring) {
  const size_t n = ring.size();
  for (size_t i = 0; i < n; ++i) {
    ring[i]->index = static_cast<int>(i);
    ring[i]->next = ring[(i + 1) % n];
    ring[i]->prev = ring[(i + n - 1) % n];
  }
}

// Manifold edge or seam: the other coedge; free or degenerated edge: none; non-manifold edge:
// the next coedge of the edge, cyclically.
void LinkPartners(EdgeRec* e) {
  const size_t n = e->coedges.size();
  if (e->degenerated || n < 2) return;
  for (size_t i = 0; i < n; ++i) {
    e->coedges[i]->partner = e->coedges[(i + 1) % n];
    e->coedges[i]->nonManifold = n > 2;
  }
}

template <class T>
void AppendOnce(std::vector<T*>& v, T* x) {
  if (v.empty() || v.back() != x) v.push_back(x);
}

void KillRecord(EntityRec* rec) {
  rec->alive = false;
  DeleteAttributes(rec);
}

// The vertex records of each edge of the body, in the order of the edges, found in parallel.
std::vector<std::vector<VertexRec*>> VerticesOfEdges(const BodyContext& ctx) {
  const std::vector<EdgeRec*>& edges = ctx.Edges();
  std::vector<std::vector<VertexRec*>> vertices(edges.size());
  ForEachInRuns(static_cast<int>(edges.size()), 64,
                [&](int i) { AppendVertices(ctx, edges[i]->shape, vertices[i]); });
  return vertices;
}

// Room, made side by side, for the usual numbers of uses of each edge and vertex (two faces and
// coedges for an edge, four edges and faces for a vertex), so that the serial pass that links
// the records allocates little but the records.
void MakeRoom(const std::vector<EdgeRec*>& edges, const std::vector<VertexRec*>& vertices) {
  ForEachInRuns(static_cast<int>(edges.size()), 64, [&](int i) {
    edges[i]->coedges.reserve(2);
    edges[i]->faces.reserve(2);
  });
  ForEachInRuns(static_cast<int>(vertices.size()), 64, [&](int i) {
    vertices[i]->edges.reserve(4);
    vertices[i]->faces.reserve(4);
  });
}

// The number of loop and coedge records the loops make.
size_t RecordCount(const std::vector<std::vector<FaceLoop>>& loops) {
  size_t n = 0;
  for (const std::vector<FaceLoop>& face : loops)
    for (const FaceLoop& l : face)
      n += 1 + static_cast<size_t>(std::count_if(l.records.begin(), l.records.end(),
                                                 [](const EdgeRec* e) { return e != nullptr; }));
  return n;
}
}  // namespace

// The faces of each vertex follow the faces, loops and coedges in order, as the coedges are made.
void BodyContext::Build() {
  const std::vector<std::vector<FaceLoop>> loops = LoopsOfFaces(*this);
  MakeRoom(edges_, vertices_);
  owned_.reserve(owned_.size() + RecordCount(loops));
  for (size_t i = 0; i < faces_.size(); ++i) {
    FaceRec* f = faces_[i];
    for (const FaceLoop& l : loops[i]) {
      LoopRec* loop = NewRecord<LoopRec>(owned_);
      loop->face = f;
      loop->wire = l.wire;
      loop->isOuter = f->loops.empty();
      f->loops.push_back(loop);
      loop->coedges.reserve(l.edges.size());
      for (size_t k = 0; k < l.edges.size(); ++k) {
        EdgeRec* edge = l.records[k];
        if (!edge) continue;
        CoedgeRec* c = NewRecord<CoedgeRec>(owned_);
        c->loop = loop;
        c->owner = f;
        c->edge = edge;
        c->orientedEdge = l.edges[k];
        loop->coedges.push_back(c);
        c->edge->coedges.push_back(c);
        AppendOnce(c->edge->faces, f);
        for (size_t v = k == 0 ? 0 : l.vertexEnds[k - 1]; v < l.vertexEnds[k]; ++v)
          AppendOnce(l.vertices[v]->faces, f);
      }
      LinkRing(loop->coedges);
    }
  }
  const std::vector<std::vector<VertexRec*>> vertices = VerticesOfEdges(*this);
  for (size_t i = 0; i < edges_.size(); ++i) {
    LinkPartners(edges_[i]);
    for (VertexRec* v : vertices[i]) AppendOnce(v->edges, edges_[i]);
  }
  KeepFaceAnswers(faces_);
}

void BodyContext::ClearTopology() {
  for (FaceRec* f : faces_) {
    for (LoopRec* l : f->loops) {
      for (CoedgeRec* c : l->coedges) KillRecord(c);
      KillRecord(l);
    }
    f->loops.clear();
    DropFaceAnswers(f);
    f->geom.reset();
  }
  for (EdgeRec* e : edges_) {
    e->coedges.clear();
    e->faces.clear();
    e->geom.reset();
  }
  for (VertexRec* v : vertices_) {
    v->edges.clear();
    v->faces.clear();
  }
}
}  // namespace qv
