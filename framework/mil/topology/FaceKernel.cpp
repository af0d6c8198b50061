// Kernel-level face services: the face record for MDLFace, the orientation of a face in a
// body, and a private sheet body holding a copy of a face.
#include <BRepBuilderAPI_Copy.hxx>
#include <TopExp_Explorer.hxx>

#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles_occt.h"
#include "framework/mil/QVGuard_occt.h"

namespace {
// 0 forward, 1 reversed, 2 internal or external.
int OrientationCode(TopAbs_Orientation o) {
  return o == TopAbs_FORWARD ? 0 : (o == TopAbs_REVERSED ? 1 : 2);
}

// The orientation code of the face as the body's face explorer meets it; 2 when it meets the
// face in two senses; -1 when it never meets it.
int GlobalOrientation(const TopoDS_Shape& body, const TopoDS_Shape& face) {
  int code = -1;
  for (TopExp_Explorer it(body, TopAbs_FACE); it.More(); it.Next()) {
    if (!it.Current().IsSame(face)) continue;
    const int c = OrientationCode(it.Current().Orientation());
    code = code < 0 || code == c ? c : 2;
  }
  return code;
}

const qv::EntityRec* LiveRec(void* data, qv::EntityKind kind) {
  const auto* rec = static_cast<const qv::EntityRec*>(data);
  return rec && rec->alive && rec->kind == kind ? rec : nullptr;
}
}  // namespace

void* MILFace::GetKernelData() const { return qv::FaceRecOf(h_); }

QVBODY MILFace::CreateSheetBody(const QVFACE& face) {
  const qv::FaceRec* f = qv::FaceRecOf(face);
  if (!f) return QVBODY();
  return qv::Guarded(QVBODY(), [&] {
    BRepBuilderAPI_Copy copy(f->shape);
    if (!copy.IsDone()) return QVBODY();
    auto* ctx = new qv::BodyContext(copy.Shape());
    return QVBODY(ctx->Body());
  });
}

int MDLFace::GetGlobalOrientation(void* bodyKernelData, int& orient) const {
  orient = 2;
  const auto* f = static_cast<const qv::FaceRec*>(LiveRec(face_, qv::EntityKind::Face));
  const auto* b = static_cast<const qv::BodyRec*>(LiveRec(bodyKernelData, qv::EntityKind::Body));
  if (!f || !b) return 1;
  const int code = qv::Guarded(-1, [&] { return GlobalOrientation(b->ctx->Shape(), f->shape); });
  if (code < 0) return 1;
  orient = code;
  return 0;
}
