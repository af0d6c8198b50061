// Face identity and the entities bounding a face, in loop order (outer loop first).
#include <TopExp_Explorer.hxx>

#include "framework/mil/MODFace.h"
#include "framework/mil/QVGuard_occt.h"
#include "framework/mil/QVHandles_occt.h"
#include "framework/mil/topology/FaceWalk_occt.h"

namespace {
using qv::CoedgeRec;
using qv::FaceRec;
using qv::LoopRec;

// Appends the usable edges of the loop at their first use in the face.
void AddEdges(const LoopRec* loop, QVEntSink out) {
  // First use is judged over the whole face, so an edge already used in an earlier loop is not
  // added here, and a seam is added once.
  for (const CoedgeRec* c : loop->coedges)
    if (!c->edge->degenerated && qv::FirstUseInFace(c)) out.Add(QVEDGE(c->edge));
}

bool InSomeSolid(const FaceRec* f) {
  for (TopExp_Explorer solids(f->ctx->Shape(), TopAbs_SOLID); solids.More(); solids.Next())
    for (TopExp_Explorer faces(solids.Current(), TopAbs_FACE); faces.More(); faces.Next())
      if (faces.Current().IsSame(f->shape)) return true;
  return false;
}
}  // namespace

QVBODY MOD_FACE::body() const {
  const FaceRec* f = qv::FaceRecOf(h_);
  return f ? QVBODY(f->ctx->Body()) : QVBODY();
}

unsigned MOD_FACE::GetPersistentTag() const {
  const FaceRec* f = qv::FaceRecOf(h_);
  // 0 stands for a handle without a record.
  return f ? f->tag : 0;
}

void MOD_FACE::all_edges(QVEntSink out) const {
  if (const FaceRec* f = qv::FaceRecOf(h_))
    for (const QVEDGE& e : f->edges) out.Add(e);
}

void MILFace::GetAllExternalEdges(QVEntSink out) const {
  const FaceRec* f = qv::FaceRecOf(h_);
  // Relies on the outer loop being stored first. When the front loop is not marked outer, nothing
  // is added, even if the face has other loops.
  if (!f || f->loops.empty() || !f->loops.front()->isOuter) return;
  AddEdges(f->loops.front(), out);
}

void MOD_FACE::all_vertices(QVEntSink out) const {
  if (const FaceRec* f = qv::FaceRecOf(h_))
    for (qv::VertexRec* v : qv::FaceVertices(f)) out.Add(QVVERTEX(v));
}

// Fills only the first sink. A seam edge contributes both of its coedges here, unlike in
// all_edges.
void MOD_FACE::all_coedges(QVEntSink first, QVEntSink /*second*/) const {
  if (const FaceRec* f = qv::FaceRecOf(h_))
    qv::ForEachCoedge(f, [&](CoedgeRec* c) { first.Add(QVCOEDGE(c)); });
}

void MOD_FACE::all_loops(QVEntSink first, QVEntSink second) const {
  if (const FaceRec* f = qv::FaceRecOf(h_))
    for (LoopRec* l : f->loops) (l->isOuter ? first : second).Add(QVLOOP(l));
}

int MOD_FACE::IsOwnedByVolume() const {
  const FaceRec* f = qv::FaceRecOf(h_);
  // Walks the solids of the body again on each call and stops at the first match. A failure under
  // the guard falls back to false, so it reads as not owned.
  return f && qv::Guarded(false, [&] { return InSomeSolid(f); }) ? 1 : 0;
}
