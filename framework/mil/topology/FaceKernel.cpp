// Kernel-level face services: the face record for MDLFace, the orientation of a face in a
// body, and a private sheet body holding a copy of a face.
#include <BRepBuilderAPI_Copy.hxx>
#include <TopExp_Explorer.hxx>

#include <memory>
#include <unordered_map>

#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles_occt.h"
#include "framework/mil/QVGuard_occt.h"

namespace {
// 0 forward, 1 reversed, 2 internal or external.
int OrientationCode(TopAbs_Orientation o) {
  return o == TopAbs_FORWARD ? 0 : (o == TopAbs_REVERSED ? 1 : 2);
}

using OrientationTable = std::unordered_map<const qv::FaceRec*, int>;

// The orientation code of every face as the body's face explorer meets it, 2 for a face met in
// two senses; walked once per body (and again after a modification, which clears the slot).
const OrientationTable& Orientations(qv::BodyContext& ctx) {
  std::shared_ptr<void>& slot = ctx.ServiceSlot(qv::kFaceOrientationSlot);
  if (!slot) {
    auto table = std::make_shared<OrientationTable>();
    for (TopExp_Explorer it(ctx.Shape(), TopAbs_FACE); it.More(); it.Next()) {
      const qv::FaceRec* rec = ctx.FindFace(it.Current());
      if (!rec) continue;
      const int c = OrientationCode(it.Current().Orientation());
      const auto [pos, fresh] = table->emplace(rec, c);
      if (!fresh && pos->second != c) pos->second = 2;
    }
    slot = table;
  }
  return *static_cast<const OrientationTable*>(slot.get());
}

// The orientation code of the face in the body; -1 when the body does not hold it. A live face
// of the body is its own record there; a face of another body is looked up by its shape.
int GlobalOrientation(qv::BodyContext& ctx, const qv::FaceRec& face) {
  const OrientationTable& table = Orientations(ctx);
  const auto pos = table.find(face.ctx == &ctx ? &face : ctx.FindFace(face.shape));
  return pos == table.end() ? -1 : pos->second;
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
  const int code = qv::Guarded(-1, [&] { return GlobalOrientation(*b->ctx, *f); });
  if (code < 0) return 1;
  orient = code;
  return 0;
}
