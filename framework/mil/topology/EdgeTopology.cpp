// Edge topology: tag, end vertices, coedges and faces of an edge.
#include <TopExp.hxx>
#include <TopoDS.hxx>

#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles_occt.h"
#include "framework/mil/QVGuard_occt.h"

namespace {
// The vertex at the start (first = true) or end of the edge in its own parameter direction.
MOD_VERTEX EndVertex(const QVEDGE& h, bool first) {
  const qv::EdgeRec* e = qv::EdgeRecOf(h);
  if (!e) return MOD_VERTEX();
  return qv::Guarded(MOD_VERTEX(), [&] {
    // Orienting the edge forward first makes the answer independent of the orientation the
    // record's shape carries.
    const TopoDS_Edge forward = TopoDS::Edge(e->shape.Oriented(TopAbs_FORWARD));
    const TopoDS_Vertex v = first ? TopExp::FirstVertex(forward) : TopExp::LastVertex(forward);
    return MOD_VERTEX(QVVERTEX(e->ctx->FindVertex(v)));
  });
}
}  // namespace

unsigned MOD_EDGE::GetPersistentTag() const {
  const qv::EdgeRec* e = qv::EdgeRecOf(h_);
  return e ? e->tag : 0;
}

MOD_VERTEX MOD_EDGE::start_vertex() const { return EndVertex(h_, true); }
MOD_VERTEX MOD_EDGE::end_vertex() const { return EndVertex(h_, false); }

MOD_COEDGE MOD_EDGE::coedge() const {
  const qv::EdgeRec* e = qv::EdgeRecOf(h_);
  return e && !e->coedges.empty() ? MOD_COEDGE(QVCOEDGE(e->coedges.front())) : MOD_COEDGE();
}

void MOD_EDGE::adjacent_faces(MOD_FACE& f1, MOD_FACE& f2) const {
  // Both outputs are cleared before any return, so a caller reusing its variables never keeps
  // faces from an earlier edge.
  f1 = MOD_FACE();
  f2 = MOD_FACE();
  const qv::EdgeRec* e = qv::EdgeRecOf(h_);
  if (!e || e->faces.empty()) return;
  f1 = MOD_FACE(QVFACE(e->faces[0]));
  // With faces {A, B, C} the answer is A and B, and C is left out. With only A, two coedges on a
  // non-degenerated edge give A twice, while a single coedge leaves f2 empty.
  if (e->faces.size() > 1)
    f2 = MOD_FACE(QVFACE(e->faces[1]));
  else if (!e->degenerated && e->coedges.size() > 1)
    f2 = f1;  // seam
}

int MOD_EDGE::GetAdjacentFaces(QVEntSink out) const {
  const qv::EdgeRec* e = qv::EdgeRecOf(h_);
  if (!e) return 0;
  for (qv::FaceRec* f : e->faces) out.Add(QVFACE(f));
  // The result tells that the edge has a record, not that a face was added: an edge without faces
  // also returns 1.
  return 1;
}

int MILEdge::GetAllCoEdges(QVEntSink out) const {
  const qv::EdgeRec* e = qv::EdgeRecOf(h_);
  if (!e) return 0;
  for (qv::CoedgeRec* c : e->coedges) out.Add(QVCOEDGE(c));
  return 1;
}

int MILEdge::IsNonManifold() const {
  const qv::EdgeRec* e = qv::EdgeRecOf(h_);
  // Counts faces, not coedges: two faces give 0, three give 1.
  return e && e->faces.size() > 2 ? 1 : 0;
}
