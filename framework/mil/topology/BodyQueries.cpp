// Body queries: faces, sheet test, kernel data, moving and deleting bodies.
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepTools_History.hxx>
#include <gp_Trsf.hxx>

#include "framework/mil/MODBody.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles_occt.h"
#include "framework/mil/QVGuard_occt.h"

namespace {
// Null when the handle yields no body record; the queries below turn that into an empty face, no
// faces, or 0.
qv::BodyContext* ContextOfBody(const QVBODY& b) {
  const qv::BodyRec* rec = qv::BodyRecOf(b);
  return rec ? rec->ctx : nullptr;
}

gp_Trsf ToTrsf(const QVTransf& t) {
  gp_Trsf trsf;
  const QVVector& d = t.offset();
  // The offset fills the fourth column of the 3x4 matrix. gp_Trsf holds only a similarity, so
  // shear or unequal scaling in t is not carried over.
  trsf.SetValues(t.matrix(0, 0), t.matrix(0, 1), t.matrix(0, 2), d.x(),  //
                 t.matrix(1, 0), t.matrix(1, 1), t.matrix(1, 2), d.y(),  //
                 t.matrix(2, 0), t.matrix(2, 1), t.matrix(2, 2), d.z());
  return trsf;
}
}  // namespace

MOD_FACE MOD_BODY::face() const {
  const qv::BodyContext* ctx = ContextOfBody(h_);
  return ctx && !ctx->Faces().empty() ? MOD_FACE(QVFACE(ctx->Faces().front())) : MOD_FACE();
}

void MOD_BODY::all_faces(QVEntSink out) const {
  if (const qv::BodyContext* ctx = ContextOfBody(h_))
    for (qv::FaceRec* f : ctx->Faces()) out.Add(QVFACE(f));
}

int MOD_BODY::IsSheet() const {
  const qv::BodyContext* ctx = ContextOfBody(h_);
  return ctx && ctx->IsSheet() ? 1 : 0;
}

// The pointer is to the body record, not to an Open CASCADE shape, so callers must cast
// accordingly.
void* MILBody::GetKernelData() const { return qv::BodyRecOf(h_); }

int MILBody::Transform(const QVBODY& body, const QVTransf& t) {
  qv::BodyContext* ctx = ContextOfBody(body);
  if (!ctx) return 0;
  return qv::Guarded(0, [&] {
    // With copying off, a rigid motion only changes the shape's location and shares its geometry;
    // scaling or mirroring rebuilds the geometry.
    BRepBuilderAPI_Transform mover(ctx->Shape(), ToTrsf(t), false);
    if (!mover.IsDone()) return 0;
    TopTools_ListOfShape arguments;
    arguments.Append(ctx->Shape());
    // Built before Replace, while the context still holds the old shape whose subshapes the
    // history maps to the moved ones.
    const BRepTools_History history(arguments, mover);
    ctx->Replace(mover.Shape(), history);
    return 1;
  });
}

void MILBody::DeleteBody(QVBODY& body) {
  qv::BodyContext* ctx = ContextOfBody(body);
  // A context with host references stays alive; the caller's handle is cleared either way.
  if (ctx && ctx->HostReferences() == 0) delete ctx;
  body = QVBODY();
}
