// Loops, coedges, partners and ancestor tables of a body context, built in one linear pass
// over the faces in map order (the loops of each face found in parallel before it, the answers
// each face keeps in parallel after it), and their teardown before a rebuild.
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <OSD_Parallel.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <algorithm>

#include "framework/mil/BodyContext_occt.h"
#include "framework/mil/ContextRegistry.h"
#include "framework/mil/QVGuard_occt.h"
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

// The wires of the face, the outer one first, the others in iterator order.
std::vector<TopoDS_Wire> OrderedWires(const TopoDS_Face& face) {
  std::vector<TopoDS_Wire> wires;
  for (TopoDS_Iterator it(face); it.More(); it.Next())
    if (it.Value().ShapeType() == TopAbs_WIRE) wires.push_back(TopoDS::Wire(it.Value()));
  const TopoDS_Wire outer = Guarded(TopoDS_Wire(), [&] { return BRepTools::OuterWire(face); });
  for (size_t i = 1; i < wires.size(); ++i)
    if (wires[i].IsSame(outer)) {
      std::rotate(wires.begin(), wires.begin() + i, wires.begin() + i + 1);
      break;
    }
  return wires;
}

// The edges of the wire in connection order (wire explorer); edges the explorer skips follow
// in iterator order so that every use of an edge gets its coedge.
std::vector<TopoDS_Edge> LoopEdges(const TopoDS_Wire& wire, const TopoDS_Face& face) {
  std::vector<TopoDS_Edge> all, ordered;
  for (TopoDS_Iterator it(wire); it.More(); it.Next())
    if (it.Value().ShapeType() == TopAbs_EDGE) all.push_back(TopoDS::Edge(it.Value()));
  Guarded(0, [&] {
    for (BRepTools_WireExplorer wx(wire, face); wx.More(); wx.Next())
      ordered.push_back(wx.Current());
    return 0;
  });
  if (ordered.size() == all.size()) return ordered;
  std::vector<bool> used(all.size(), false);
  for (const TopoDS_Edge& e : ordered)
    for (size_t i = 0; i < all.size(); ++i)
      if (!used[i] && all[i].IsEqual(e)) {
        used[i] = true;
        break;
      }
  for (size_t i = 0; i < all.size(); ++i)
    if (!used[i]) ordered.push_back(all[i]);
  return ordered;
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

// The vertex records of the edge in iterator order (a closed edge meets its vertex twice), those
// the body's map holds.
void AppendVertices(const BodyContext& ctx, const TopoDS_Shape& edge,
                    std::vector<VertexRec*>& out) {
  for (TopoDS_Iterator it(edge); it.More(); it.Next())
    if (VertexRec* v = ctx.FindVertex(it.Value())) out.push_back(v);
}

// A wire of a face, its edges in loop order, their records (null for an edge the body's map
// does not hold) and the vertex records of the held ones: those of edge k end at vertexEnds[k].
struct Loop {
  TopoDS_Wire wire;
  std::vector<TopoDS_Edge> edges;
  std::vector<EdgeRec*> records;
  std::vector<VertexRec*> vertices;
  std::vector<size_t> vertexEnds;
};

// The loops of each face, in the order of the faces, worked out face by face in parallel: the
// wire explorer, which orders the edges, and the lookups of the edge and vertex records only read.
std::vector<std::vector<Loop>> LoopsOfFaces(const BodyContext& ctx) {
  const std::vector<FaceRec*>& faces = ctx.Faces();
  std::vector<std::vector<Loop>> loops(faces.size());
  OSD_Parallel::For(0, static_cast<int>(faces.size()), [&](int i) {
    const TopoDS_Face& face = faces[i]->shape;
    for (TopoDS_Wire& w : OrderedWires(face)) {
      Loop l;
      l.edges = LoopEdges(w, face);
      l.wire = std::move(w);
      l.records.reserve(l.edges.size());
      l.vertexEnds.reserve(l.edges.size());
      for (const TopoDS_Edge& e : l.edges) {
        EdgeRec* rec = ctx.FindEdge(e);
        l.records.push_back(rec);
        if (rec) AppendVertices(ctx, rec->shape, l.vertices);
        l.vertexEnds.push_back(l.vertices.size());
      }
      loops[i].push_back(std::move(l));
    }
  });
  return loops;
}

// The vertex records of each edge of the body, in the order of the edges, found in parallel.
std::vector<std::vector<VertexRec*>> VerticesOfEdges(const BodyContext& ctx) {
  const std::vector<EdgeRec*>& edges = ctx.Edges();
  std::vector<std::vector<VertexRec*>> vertices(edges.size());
  OSD_Parallel::For(0, static_cast<int>(edges.size()),
                    [&](int i) { AppendVertices(ctx, edges[i]->shape, vertices[i]); });
  return vertices;
}
}  // namespace

// The faces of each vertex follow the faces, loops and coedges in order, as the coedges are made.
void BodyContext::Build() {
  const std::vector<std::vector<Loop>> loops = LoopsOfFaces(*this);
  for (size_t i = 0; i < faces_.size(); ++i) {
    FaceRec* f = faces_[i];
    for (const Loop& l : loops[i]) {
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
