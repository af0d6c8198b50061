// Face adjacency: neighbours across edges and vertices, common coedges and the adjacency kind.
// Answers follow this face's coedge order, then face index across each edge, and never list
// the face itself.
#include <algorithm>
#include <functional>
#include <unordered_set>
#include <vector>

#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles_occt.h"
#include "framework/mil/topology/FaceWalk_occt.h"

namespace {
using qv::CoedgeRec;
using qv::FaceRec;
using qv::LoopRec;
using Seen = std::unordered_set<const FaceRec*>;

// Appends the faces across the usable edges of the loop that are not seen yet; third gets the
// first edge shared with each.
void CollectNeighbours(const LoopRec* loop, Seen& seen, QVEntSink first, QVEntSink second,
                       QVEntSink third) {
  for (const CoedgeRec* c : loop->coedges) {
    if (c->edge->degenerated) continue;
    for (FaceRec* g : c->edge->faces) {
      if (!seen.insert(g).second) continue;
      first.Add(QVFACE(g));
      second.Add(QVFACE(g));
      third.Add(QVEDGE(c->edge));
    }
  }
}

void CollectAllNeighbours(const FaceRec* f, Seen& seen, QVEntSink first, QVEntSink second,
                          QVEntSink third) {
  for (const LoopRec* l : f->loops) CollectNeighbours(l, seen, first, second, third);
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

// Whether the faces share a usable edge. Sharing is symmetric, so both faces are walked in
// step and the walk ends with the smaller one: a small face against a face with thousands of
// edges costs as little as two small faces.
bool ShareAnEdge(const FaceRec* f, const FaceRec* g) {
  for (CoedgeWalk a(f), b(g); a.Current() && b.Current(); a.Next(), b.Next())
    if (qv::EdgeIsSharedWith(a.Current(), g) || qv::EdgeIsSharedWith(b.Current(), f)) return true;
  return false;
}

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

// The first coedge of f, in loop order, on a usable edge shared with g. Both faces are walked
// in step: f's walk meeting such a coedge answers it; g's walk ending first lists every shared
// edge from the smaller side, and f's coedges on them give the answer.
CoedgeRec* FirstCommonCoedge(const FaceRec* f, const FaceRec* g) {
  CoedgeWalk a(f), b(g);
  for (; a.Current() && b.Current(); a.Next(), b.Next())
    if (qv::EdgeIsSharedWith(a.Current(), g)) return const_cast<CoedgeRec*>(a.Current());
  if (!a.Current()) return nullptr;
  const std::vector<CoedgeRec*> ordered = InFaceOrder(f, CoedgesSharedFromOtherSide(f, g));
  return ordered.empty() ? nullptr : ordered.front();
}

// The two distinct live face records of a and b, or false.
bool DistinctFaces(const MOD_FACE& a, const MOD_FACE& b, FaceRec*& fa, FaceRec*& fb) {
  fa = qv::FaceRecOf(a.entity());
  fb = qv::FaceRecOf(b.entity());
  return fa && fb && fa != fb;
}
}  // namespace

void MOD_FACE::get_adjacent_faces(QVEntSink first, QVEntSink second, QVEntSink third) const {
  const FaceRec* f = qv::FaceRecOf(h_);
  if (!f) return;
  Seen seen{f};
  CollectAllNeighbours(f, seen, first, second, third);
}

void MOD_FACE::get_nonmanifold_adjacent_faces(QVEntSink first, QVEntSink second,
                                              QVEntSink third) const {
  get_adjacent_faces(first, second, third);
}

void MOD_FACE::get_edge_and_vertex_adjacent_faces(QVEntSink out) const {
  const FaceRec* f = qv::FaceRecOf(h_);
  if (!f) return;
  Seen seen{f};
  CollectAllNeighbours(f, seen, out, {}, {});
  for (const qv::VertexRec* v : qv::FaceVertices(f))
    for (FaceRec* g : v->faces)
      if (seen.insert(g).second) out.Add(QVFACE(g));
}

int MOD_FACE::IsAdjacent(const MOD_FACE& other) const {
  FaceRec *f, *g;
  return DistinctFaces(*this, other, f, g) && ShareAnEdge(f, g) ? 1 : 0;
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
  if (!DistinctFaces(*this, other, f, g)) return;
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
  Seen seen{f};
  for (const LoopRec* l : f->loops)
    if (l->isOuter) CollectNeighbours(l, seen, out1, {}, {});
  for (const LoopRec* l : f->loops)
    if (!l->isOuter) CollectNeighbours(l, seen, out2, {}, {});
}

MOD_COEDGE MILFace::FindCommonCoEdge(const MOD_FACE& other) const {
  return find_common_coedge(other);
}
