// The face tests of the hem recogniser: half-turn fillets, closed and open hem bend faces,
// planar faces and opposite normals.
#include "analysis/ZQVTopFaceRecognizer.h"
#include "bendflange/ZQVHemRecognizer.h"
#include "features/ZQVFeatureType.h"
#include "foundation/ZQVUtil.h"
#include "framework/util/QVCodes.h"

namespace {
// The half turn of a hem's fold, as the fillet recogniser's angle is compared with it.
constexpr double kHalfTurn = QV_PI;
// How far a fold's angle may lie from the half turn. Both legs of a hem are planes, and the
// fillet recogniser gives such a fold the angle between their normals: on the corpus's hems
// and on hems written to STEP and read back it lies within 1e-14 of the half turn. A fold one
// degree short (0.017) is a bend, not a hem.
constexpr double kHalfTurnTolerance = QV_RESABS;
// A fold is closed when its diameter stays below this.
constexpr double kClosedFoldDiameter = 1e-5;
}  // namespace

int ZQVHemRecognizer::IsHemBendFace(const MOD_FACE& face, const ZQVHemRecogOptions& options) {
  if (face.IsNull() || !IsHalfTurnFillet(face)) return 0;
  if (IsClosedHemBendFace(face)) {
    // A closed fold is never taken as an open one.
    if (options.GetClosedHemFlag() != 1) return 0;
    mode_ = ZQV_FLANGE_CLOSED_HEM;
    return 1;
  }
  if (options.GetOpenHemFlag() != 1) return 0;
  mode_ = ZQV_FLANGE_OPEN_HEM;
  return 1;
}

int ZQVHemRecognizer::IsHalfTurnFillet(const MOD_FACE& face) {
  double angle = 0.0;
  if (!ZQVUtil::GetCflFilletAngle(face, angle)) return 0;
  return kHalfTurn - kHalfTurnTolerance < angle && angle < kHalfTurn + kHalfTurnTolerance ? 1 : 0;
}

int ZQVHemRecognizer::IsClosedHemBendFace(const MOD_FACE& face) {
  int code = QV_SURFACE_PRESET;
  face.surf_type(code);
  if (code != QV_SURFACE_CYLINDER_OR_CONE && code != QV_SURFACE_TORUS &&
      code != QV_SURFACE_FREE_FORM)
    return 0;
  if (!ZQVTopFaceRecognizer::GetInstance()) return 0;
  int closed = ClosedByContact(face) || HasNearZeroConstantRadius(face);
  const FaceList opposite = ZQVTopFaceRecognizer::GetInstance()->GetOppositeFacesByValue(face);
  for (int i = 0; !closed && i < opposite.Count(); ++i)
    closed = HasNearZeroConstantRadius(opposite[i]);
  if (closed && mode_ == 0) mode_ = ZQV_FLANGE_CLOSED_HEM;
  return closed;
}

// 1 when, walking the face's neighbours, a sheet-side face X (or a face of the first group) and
// a multiple-thickness face Y that is one of X's partners are both met: the folded layer then
// lies on the sheet across the fold.
int ZQVHemRecognizer::ClosedByContact(const MOD_FACE& face) {
  const ZQVTopFaceRecognizer* region = ZQVTopFaceRecognizer::GetInstance();
  FaceList adjacent;
  ZQVUtil::GetAdjacentFaces(face, adjacent);
  FaceList multiple;
  region->GetMultipleThicknessFaces(multiple);
  QVFACE x;
  QVFACE y;
  for (int i = 0; i < adjacent.Count(); ++i) {
    const QVFACE a = adjacent[i];
    if (region->IsTopFace(a) || region->IsBottomFace(a) || firstGroup_.Find(a))
      x = a;
    else if (multiple.Find(a))
      y = a;
    if (x.IsNull() || y.IsNull()) continue;
    FaceList partners;
    region->GetMultipleThicknessPartners(x, partners, kContactMultiple);
    if (partners.Find(y)) return 1;
  }
  return 0;
}

// The fillet recogniser leaves out cylinders far thinner than its fit tolerance, such as the
// inner face of a fold whose layers an exporter left a few micrometres apart: such a face is
// measured on its own cylinder.
int ZQVHemRecognizer::HasNearZeroConstantRadius(const MOD_FACE& face) {
  double radius = 0.0;
  if (!ZQVUtil::GetCflConstantFilletRadius(face, radius) && !UnresolvedCylinderRadius(face, radius))
    return 0;
  return 2.0 * radius < kClosedFoldDiameter;
}

int ZQVHemRecognizer::UnresolvedCylinderRadius(const MOD_FACE& face, double& radius) {
  if (ZQVUtil::IsCflFace(face) || face.analytic_type() != QV_SURFACE_CYLINDER_OR_CONE) return 0;
  QVPosition origin;
  QVUnitVector axis;
  double unused = 0.0;
  return face.get_analytic_cyl_params(origin, radius, unused, axis);
}

int ZQVHemRecognizer::GetFaceKind(const MOD_FACE& face, int& kind,
                                  const ZQVHemRecogOptions& options) {
  kind = IsPlanarFace(face) ? ZQV_HEM_FIRST_GROUP_FACE
                            : (IsHemBendFace(face, options) ? ZQV_HEM_BEND_FACE : ZQV_HEM_UNMARKED);
  return kind != ZQV_HEM_UNMARKED;
}

int ZQVHemRecognizer::IsPlanarFace(const MOD_FACE& face) {
  return !face.IsNull() && ZQVTopFaceRecognizer::IsPlanarInRegion(face) ? 1 : 0;
}

int ZQVHemRecognizer::IsAntiParallel(const MOD_FACE& a, const MOD_FACE& b) {
  const QVUnitVector na = a.normal(MILFace(a).GetPointOnFace());
  const QVUnitVector nb = b.normal(MILFace(b).GetPointOnFace());
  return na == -nb ? 1 : 0;
}
