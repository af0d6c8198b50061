// The own face of a merged face of several constituents: copies of the constituents, sharing
// their common edges, unified into one face held by a private body.
#include <BRepBuilderAPI_Copy.hxx>
#include <BRep_Builder.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Compound.hxx>

#include "framework/lib/MergedFaceStore_occt.h"
#include "framework/mil/QVHandles_occt.h"
#include "framework/mil/QVGuard_occt.h"
#include "framework/util/QVConstants.h"

namespace qv {
namespace {
// The constituents lie on one surface within the tolerance of MOD_FACE::geometry_is_same;
// unification must accept the same spread (its defaults are far tighter).
constexpr double kSameSurfaceTol = 10.0 * QV_RESABS;
}  // namespace

BodyContext* UnifiedFaceBody(const std::vector<QVFACE>& faces) {
  return Guarded<BodyContext*>(nullptr, [&]() -> BodyContext* {
    TopoDS_Compound compound;
    BRep_Builder builder;
    builder.MakeCompound(compound);
    for (const QVFACE& f : faces) {
      const FaceRec* rec = FaceRecOf(f);
      if (!rec) return nullptr;
      builder.Add(compound, rec->shape);
    }
    // One copy of the whole compound keeps the shared edges shared.
    BRepBuilderAPI_Copy copy(compound);
    ShapeUpgrade_UnifySameDomain unify(copy.Shape(), true, true, false);
    unify.SetLinearTolerance(kSameSurfaceTol);
    unify.SetAngularTolerance(kSameSurfaceTol);
    unify.Build();
    TopTools_IndexedMapOfShape result;
    TopExp::MapShapes(unify.Shape(), TopAbs_FACE, result);
    return result.Extent() == 1 ? new BodyContext(result(1)) : nullptr;
  });
}
}  // namespace qv
