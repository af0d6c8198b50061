// Handles from shapes and back, and the typed record of a live handle.
#include "framework/mil/QVHandles_occt.h"

namespace qv {
namespace {
// Liveness is tested before the kind, so a record that a modification deleted gives null even when
// its kind matches. The cast is unchecked: R must be the record type that belongs to the kind
// passed.
template <class R>
R* RecOf(const QVENTITY& h, EntityKind kind) {
  return h.IsLive() && h.Kind() == kind ? static_cast<R*>(h.entity()) : nullptr;
}

// Null for a null or dead body handle, so the lookups below give a null handle instead of reading
// a context through it.
BodyContext* BodyContextOf(const QVBODY& body) {
  const BodyRec* b = BodyRecOf(body);
  return b ? b->ctx : nullptr;
}

// Static, because ShapeOf returns a reference, which would dangle on a local shape.
const TopoDS_Shape& NullShape() {
  static const TopoDS_Shape none;
  return none;
}
}  // namespace

// Each of these pairs a record type with its own kind; an edge handle given to FaceRecOf yields
// null.
FaceRec* FaceRecOf(const QVENTITY& h) { return RecOf<FaceRec>(h, EntityKind::Face); }
EdgeRec* EdgeRecOf(const QVENTITY& h) { return RecOf<EdgeRec>(h, EntityKind::Edge); }
CoedgeRec* CoedgeRecOf(const QVENTITY& h) { return RecOf<CoedgeRec>(h, EntityKind::Coedge); }
LoopRec* LoopRecOf(const QVENTITY& h) { return RecOf<LoopRec>(h, EntityKind::Loop); }
VertexRec* VertexRecOf(const QVENTITY& h) { return RecOf<VertexRec>(h, EntityKind::Vertex); }
BodyRec* BodyRecOf(const QVENTITY& h) { return RecOf<BodyRec>(h, EntityKind::Body); }

QVFACE FaceOf(const QVBODY& body, const TopoDS_Shape& face) {
  BodyContext* ctx = BodyContextOf(body);
  return QVFACE(ctx ? ctx->FindFace(face) : nullptr);
}

QVEDGE EdgeOf(const QVBODY& body, const TopoDS_Shape& edge) {
  BodyContext* ctx = BodyContextOf(body);
  return QVEDGE(ctx ? ctx->FindEdge(edge) : nullptr);
}

QVVERTEX VertexOf(const QVBODY& body, const TopoDS_Shape& vertex) {
  BodyContext* ctx = BodyContextOf(body);
  return QVVERTEX(ctx ? ctx->FindVertex(vertex) : nullptr);
}

// The result can refer to a field of the record itself, so copy the shape if it must outlive the
// record.
const TopoDS_Shape& ShapeOf(const QVENTITY& h) {
  if (!h.IsLive()) return NullShape();
  switch (h.Kind()) {
    case EntityKind::Body:
      return static_cast<BodyRec*>(h.entity())->ctx->Shape();
    case EntityKind::Face:
      return static_cast<FaceRec*>(h.entity())->shape;
    case EntityKind::Edge:
      return static_cast<EdgeRec*>(h.entity())->shape;
    case EntityKind::Vertex:
      return static_cast<VertexRec*>(h.entity())->shape;
    case EntityKind::Loop:
      return static_cast<LoopRec*>(h.entity())->wire;
    case EntityKind::Coedge:
      return static_cast<CoedgeRec*>(h.entity())->orientedEdge;
    // Reached by a live record of kind None; null handles have already returned above.
    default:
      return NullShape();
  }
}
}  // namespace qv
