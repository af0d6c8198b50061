// Vertex queries: edges and faces at a vertex, its position.
#include <BRep_Tool.hxx>

#include "framework/mil/MODCoedge.h"
#include "framework/mil/QVHandles_occt.h"
#include "framework/mil/QVGuard_occt.h"
#include "framework/util/QVGeom_occt.h"

// Without a record the sink is left untouched, which looks the same as a vertex with no edges.
void MOD_VERTEX::all_edges(QVEntSink out) const {
  if (const qv::VertexRec* v = qv::VertexRecOf(h_))
    for (qv::EdgeRec* e : v->edges) out.Add(QVEDGE(e));
}

void MOD_VERTEX::all_faces(QVEntSink out) const {
  if (const qv::VertexRec* v = qv::VertexRecOf(h_))
    for (qv::FaceRec* f : v->faces) out.Add(QVFACE(f));
}

QVPosition MOD_VERTEX::position() const {
  const qv::VertexRec* v = qv::VertexRecOf(h_);
  // A missing record and a failed point lookup both give the default position, so the result alone
  // does not tell them apart.
  if (!v) return QVPosition();
  return qv::Guarded(QVPosition(), [&] { return qv::ToPosition(BRep_Tool::Pnt(v->shape)); });
}
