// Face adjacency: neighbours across edges and vertices, common coedges and the adjacency kind.
// Answers follow this face's coedge order, then face index across each edge, and never list
// the face itself.
#include <unordered_set>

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
  return find_common_coedge(other).IsNull() ? 0 : 1;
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
  for (const LoopRec* l : f->loops)
    if (CoedgeRec* c = FirstCommonCoedge(l, g)) return MOD_COEDGE(QVCOEDGE(c));
  return MOD_COEDGE();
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
