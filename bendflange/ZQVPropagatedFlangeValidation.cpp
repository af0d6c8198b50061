// Validation of a collected propagated flange: a real bend of curved faces with curved opposite
// faces, no null-radius bend face, a support side apart from the leg and a leg attached to the
// bend. Reads the recogniser's lists and changes nothing.
#include "analysis/ZQVTopFaceRecognizer.h"
#include "bendflange/ZQVPropagatedFlangeRecognizer.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVRegion.h"
#include "framework/mil/MODCoedge.h"
#include "framework/util/QVCodes.h"
#include "framework/util/QVConstants.h"

namespace {

// Torus and free-form faces: the bend of a flange running along a curved edge.
int IsCurvedBendKind(const MOD_FACE& face) {
  const int kind = face.analytic_type();
  return kind == QV_SURFACE_TORUS || kind == QV_SURFACE_FREE_FORM;
}

double BoundaryLength(const QVBoundary* boundary) {
  LumoEntList<QVEDGE> counted;
  double length = 0.0;
  const LumoEntList<QVCOEDGE>& coedges = boundary->GetBoundaryCoedges();
  for (int i = 0; i < coedges.Count(); ++i) {
    const MOD_COEDGE coedge(coedges[i]);
    // An edge that the boundary runs along twice, such as the seam of a closed face, is added to
    // the length once.
    if (counted.AddUnique(coedge.edge())) length += coedge.length();
  }
  return length;
}

}  // namespace

int ZQVPropagatedFlangeRecognizer::ValidateFlange() {
  // Empty lists must be refused here, because the checks on null-radius faces and on support
  // contact would both pass with nothing to look at.
  if (legFaces_.Count() == 0 || bendFaces_.Count() == 0 || supportFaces_.Count() == 0) return 0;
  return HasNoNullRadiusBendFace() && HasCurvedBendPair() && IsSupportApartFromLeg() &&
         CheckLegAttachment();
}

int ZQVPropagatedFlangeRecognizer::HasNoNullRadiusBendFace() {
  ZQVTopFaceRecognizer* classification = ZQVTopFaceRecognizer::GetInstance();
  if (!classification) return 0;
  for (int i = 0; i < bendFaces_.Count(); ++i)
    if (classification->IsNullRadiusFace(MOD_FACE(bendFaces_[i]))) return 0;
  return 1;
}

// The first torus or free-form bend face decides: all of its opposite faces must be of those kinds
// too. A bend without such a face, for instance one made only of cylinders, gives 0.
int ZQVPropagatedFlangeRecognizer::HasCurvedBendPair() {
  for (int i = 0; i < bendFaces_.Count(); ++i) {
    if (!IsCurvedBendKind(MOD_FACE(bendFaces_[i]))) continue;
    FaceList face;
    face.Add(bendFaces_[i]);
    FaceList opposite;
    ZQVUtil::GetOppositeFacesOfList(face, opposite);
    for (int j = 0; j < opposite.Count(); ++j)
      if (!IsCurvedBendKind(MOD_FACE(opposite[j]))) return 0;
    return 1;
  }
  return 0;
}

int ZQVPropagatedFlangeRecognizer::IsSupportApartFromLeg() {
  for (int i = 0; i < supportFaces_.Count(); ++i) {
    FaceList touching;
    ZQVUtil::GetEdgeAndVertexAdjacentFaces(MOD_FACE(supportFaces_[i]), touching);
    // Contact at a single vertex is enough to refuse the flange, not just a shared edge.
    if (ZQVUtil::IntersectFaceLists(touching, legFaces_).Count() > 0) return 0;
  }
  return 1;
}

int ZQVPropagatedFlangeRecognizer::CheckLegAttachment() {
  LumoList<QVRegion*> regions;
  CreateRegions(bendFaces_, regions);
  int clearRegion = 0;
  for (int i = 0; i < regions.Count() && !clearRegion; ++i)
    if (regions[i]) clearRegion = !IsBoundaryClearOfLeg(regions[i]->boundaries);
  // The regions are freed before either return below, and nothing after this line reads them.
  DeleteRegions(regions);
  if (clearRegion) return 1;
  if (legFaces_.Count() == 0) return 0;
  FaceList similar;
  ZQVUtil::GetConnectedSimilarFaces(MOD_FACE(legFaces_[0]), similar, 1);
  // As a fallback, the leg is accepted if the group grown from its first face differs in size from
  // the whole leg.
  return similar.Count() != legFaces_.Count();
}

int ZQVPropagatedFlangeRecognizer::IsBoundaryClearOfLeg(const LumoList<QVBoundary*>& boundaries) {
  const int count = boundaries.Count();
  if (count != 1 && count != 2) return 1;
  const QVBoundary* chosen = boundaries[0];
  // Of two boundaries the longer is examined: lengths 10 and 14 select the second, while a tie
  // within QV_RESABS keeps the first.
  if (count == 2) {
    const QVBoundary* second = boundaries[1];
    const double secondLength = second ? BoundaryLength(second) : 0.0;
    if (!chosen) {
      if (secondLength > QV_RESABS) chosen = second;
    } else if (second && secondLength > BoundaryLength(chosen) + QV_RESABS) {
      chosen = second;
    }
  }
  if (!chosen) return 0;
  const LumoEntList<QVCOEDGE>& coedges = chosen->GetBoundaryCoedges();
  for (int i = 0; i < coedges.Count(); ++i) {
    const MOD_COEDGE coedge(coedges[i]);
    // Both sides of the coedge are checked, as the leg face may be its owner or its partner.
    if (legFaces_.Find(coedge.owner_face()) || legFaces_.Find(coedge.owner_face_partner()))
      return 0;
  }
  return 1;
}
