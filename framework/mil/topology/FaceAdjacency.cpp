// Face adjacency: neighbours across edges and vertices, common coedges and the adjacency kind.
// Answers follow this face's coedge order, then face index across each edge, and never list
// the face itself. The neighbours, their first common coedges and the vertex neighbours are
// those the face record keeps (topology/FaceNeighbours.cpp).
#include <algorithm>
#include <functional>
#include <vector>

#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles_occt.h"
#include "framework/mil/topology/FaceNeighbours_occt.h"
#include "framework/mil/topology/FaceWalk_occt.h"

namespace {
using qv::CoedgeRec;
using qv::FaceRec;
using qv::LoopRec;

const std::vector<QVFACE>& NoFaces() {
  static const std::vector<QVFACE> none;
  return none;
}

CoedgeRec* FirstCommonCoedge(const LoopRec* loop, const FaceRec* g) {
  for (CoedgeRec* c : loop->coedges)
    if (qv::EdgeIsSharedWith(c, g)) return c;
  return nullptr;
}

// The coedges of a face in loop order, one at a time; null past the last.
class CoedgeWalk {
 public:
  explicit CoedgeWalk(const FaceRec* f) : loops_(f->loops) { Settle(); }
  const CoedgeRec* Current() const {
    return loop_ < loops_.size() ? loops_[loop_]->coedges[index_] : nullptr;
  }
  void Next() {
    ++index_;
    Settle();
  }

 private:
  void Settle() {
    for (; loop_ < loops_.size() && index_ >= loops_[loop_]->coedges.size(); index_ = 0) ++loop_;
  }
  const std::vector<LoopRec*>& loops_;
  size_t loop_ = 0, index_ = 0;
};

// The given coedges (f's) in f's loop order, then position, each once. Coedges of one loop
// need no walk over f's loops, which a face with many holes has by the thousand.
std::vector<CoedgeRec*> InFaceOrder(const FaceRec* f, std::vector<CoedgeRec*> coedges) {
  std::sort(coedges.begin(), coedges.end(), [](const CoedgeRec* a, const CoedgeRec* b) {
    return a->index != b->index ? a->index < b->index : std::less<const CoedgeRec*>()(a, b);
  });
  coedges.erase(std::unique(coedges.begin(), coedges.end()), coedges.end());
  const auto inOtherLoop = [&](const CoedgeRec* c) { return c->loop != coedges.front()->loop; };
  if (coedges.empty() || std::none_of(coedges.begin(), coedges.end(), inOtherLoop)) return coedges;
  std::vector<CoedgeRec*> ordered;
  for (const LoopRec* l : f->loops)
    for (CoedgeRec* c : coedges)
      if (c->loop == l) ordered.push_back(c);
  return ordered;
}

// f's coedges on the usable edges that g shares with f, found from g's side, in no order.
std::vector<CoedgeRec*> CoedgesSharedFromOtherSide(const FaceRec* f, const FaceRec* g) {
  std::vector<CoedgeRec*> onShared;
  qv::ForEachCoedge(g, [&](const CoedgeRec* d) {
    if (!qv::EdgeIsSharedWith(d, f)) return;
    for (CoedgeRec* c : d->edge->coedges)
      if (c->face() == f) onShared.push_back(c);
  });
  return onShared;
}

// Whether g has fewer coedges than f; both are walked in step, for twice the smaller's count.
bool HasFewerCoedges(const FaceRec* g, const FaceRec* f) {
  CoedgeWalk a(f), b(g);
  for (; a.Current() && b.Current(); a.Next(), b.Next()) {
  }
  return a.Current() != nullptr;
}

// The two distinct live face records of a and b, or false.
bool DistinctFaces(const MOD_FACE& a, const MOD_FACE& b, FaceRec*& fa, FaceRec*& fb) {
  fa = qv::FaceRecOf(a.entity());
  fb = qv::FaceRecOf(b.entity());
  return fa && fb && fa != fb;
}

// The first coedge of f, in loop order, on a usable edge shared with g.
CoedgeRec* FirstCommonCoedge(const FaceRec* f, const FaceRec* g) {
  const int i = qv::NeighbourIndex(f, g);
  return i < 0 ? nullptr : f->firstShared[i];
}

void AddAll(const std::vector<QVFACE>& faces, QVEntSink out) {
  for (const QVFACE& g : faces) out.Add(g);
}
}  // namespace

const std::vector<QVFACE>& MOD_FACE::adjacent_face_list() const {
  const FaceRec* f = qv::FaceRecOf(h_);
  return f ? f->neighbours : NoFaces();
}

void MOD_FACE::get_adjacent_faces(QVEntSink first, QVEntSink second, QVEntSink third) const {
  const FaceRec* f = qv::FaceRecOf(h_);
  if (!f) return;
  for (size_t i = 0; i < f->neighbours.size(); ++i) {
    first.Add(f->neighbours[i]);
    second.Add(f->neighbours[i]);
    third.Add(QVEDGE(f->firstShared[i]->edge));
  }
}

void MOD_FACE::get_nonmanifold_adjacent_faces(QVEntSink first, QVEntSink second,
                                              QVEntSink third) const {
  get_adjacent_faces(first, second, third);
}

void MOD_FACE::get_edge_and_vertex_adjacent_faces(QVEntSink out) const {
  const FaceRec* f = qv::FaceRecOf(h_);
  if (!f) return;
  AddAll(f->neighbours, out);
  AddAll(f->vertexNeighbours, out);
}

int MOD_FACE::IsAdjacent(const MOD_FACE& other) const {
  FaceRec *f, *g;
  return DistinctFaces(*this, other, f, g) && qv::NeighbourIndex(f, g) >= 0 ? 1 : 0;
}

int MOD_FACE::IsAdjacent(const MOD_FACE& other, int& kind) const {
  const MOD_COEDGE c = find_common_coedge(other);
  const CoedgeRec* rec = qv::CoedgeRecOf(c.entity());
  if (!rec) return 0;
  double angle = 0.0;
  const int code = rec->edge->faces.size() > 2 ? c.edge_mid_convexity(angle, *this, other)
                                               : c.edge_mid_convexity(angle);
  if (code == 0 || code == 2) kind = 0;
  if (code == 1 || code == 3) kind = 1;
  return 1;
}

int MOD_FACE::AreConnected(const MOD_FACE& other, int mode) const {
  const FaceRec* f = qv::FaceRecOf(h_);
  const FaceRec* g = qv::FaceRecOf(other.entity());
  if (!f || !g) return 0;
  if (f == g || IsAdjacent(other)) return 1;
  if (mode != 1) return 0;
  for (const qv::VertexRec* v : qv::FaceVertices(f))
    for (const FaceRec* h : v->faces)
      if (h == g) return 1;
  return 0;
}

MOD_COEDGE MOD_FACE::find_common_coedge(const MOD_FACE& other) const {
  FaceRec *f, *g;
  if (!DistinctFaces(*this, other, f, g)) return MOD_COEDGE();
  return MOD_COEDGE(QVCOEDGE(FirstCommonCoedge(f, g)));
}

MOD_COEDGE MOD_FACE::find_common_coedge(const MOD_FACE& other, const MOD_LOOP& loop) const {
  FaceRec *f, *g;
  const LoopRec* l = qv::LoopRecOf(loop.entity());
  if (!DistinctFaces(*this, other, f, g) || !l || l->face != f) return MOD_COEDGE();
  return MOD_COEDGE(QVCOEDGE(FirstCommonCoedge(l, g)));
}

void MOD_FACE::find_common_coedge_list(const MOD_FACE& other, QVEntSink out) const {
  FaceRec *f, *g;
  if (!DistinctFaces(*this, other, f, g) || qv::NeighbourIndex(f, g) < 0) return;
  if (HasFewerCoedges(g, f)) {
    for (CoedgeRec* c : InFaceOrder(f, CoedgesSharedFromOtherSide(f, g))) out.Add(QVCOEDGE(c));
    return;
  }
  qv::ForEachCoedge(f, [&](CoedgeRec* c) {
    if (qv::EdgeIsSharedWith(c, g)) out.Add(QVCOEDGE(c));
  });
}

void MILFace::GetAdjFaces(QVEntSink out1, QVEntSink out2) const {
  const FaceRec* f = qv::FaceRecOf(h_);
  if (!f) return;
  for (size_t i = 0; i < f->neighbours.size(); ++i)
    (f->firstShared[i]->loop->isOuter ? out1 : out2).Add(f->neighbours[i]);
}

MOD_COEDGE MILFace::FindCommonCoEdge(const MOD_FACE& other) const {
  return find_common_coedge(other);
}
