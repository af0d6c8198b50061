// Bead recognition from a clue: the bead faces grown from the clue's bottom face, the fillets
// framing them, and the bead's data.
#include "stamps/ZQVBeadStampRecognizer.h"

#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVStampData.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVRegion.h"
#include "framework/mil/MODCoedge.h"
#include "framework/util/QVCodes.h"
#include "stamps/ZQVStampUtil.h"

namespace {

using FaceList = ZQVBeadStampRecognizer::FaceList;

// Measured at the middle of the common edge. JoinsBead calls this for every bead face in turn,
// whether or not it borders the other face, and passes over an undetermined result.
int CommonEdgeConvexity(const MOD_FACE& a, const MOD_FACE& b) {
  return a.find_common_coedge(b).edge_mid_convexity();
}

// 1 when the face's fillet chain holds a face of the list.
bool ChainHoldsAnyOf(const MOD_FACE& face, const FaceList& faces) {
  FaceList chain;
  ZQVUtil::GetCflChainFaces(face, chain);
  for (int i = 0; i < chain.Count(); ++i)
    if (faces.Find(chain[i])) return true;
  return false;
}

// 1 when the face joins the bead across its edge to a bead face: any smooth or concave edge,
// or a sharp convex one of a bead face whose chain runs through the bead.
bool JoinsBead(const MOD_FACE& face, const FaceList& bead) {
  // A sharp convex edge whose bead face has no chain through the bead does not reject the face; a
  // later bead face can still take it in.
  for (int i = 0; i < bead.Count(); ++i) {
    const int code = CommonEdgeConvexity(bead[i], face);
    if (code != QV_SHARP_CONVEX && code != QV_CONVEXITY_UNDETERMINED) return true;
    if (code == QV_SHARP_CONVEX && ChainHoldsAnyOf(bead[i], bead)) return true;
  }
  return false;
}

}  // namespace

int ZQVBeadStampRecognizer::RecognizeBeadStamp(const MOD_FACE& bottom, FaceList& topFaces,
                                               const ZQVBeadRecogOptions& options,
                                               ZQVFeatureData** out) {
  ZQVTopFaceRecognizer* classes = ZQVTopFaceRecognizer::GetInstance();
  // Until the bead data exists every failure returns 0 with topFaces and *out as the caller passed
  // them.
  if (topFaces.Count() == 0 || !classes || !out) return 0;
  if (classes->GetFaceProperty(bottom).surfaceType == QV_KIND_PLANE) return 0;
  // On a solid the bottom face has to lie behind the top faces; on a sheet body this is not asked.
  if (!classes->IsSheetBody() && !IsBelowTopFaces(bottom, topFaces)) return 0;
  FaceList bead, border;
  // The order matters: the bead is grown from the bottom face, then extended while its border
  // fillets are found, and only the settled border takes in similar faces before validation.
  CollectEdgeConnectedFaces(bottom, options.protrusion, bead);
  ExtendBeadFaces(bead, border);
  AddSimilarBorderFaces(border);
  if (!ValidateBead(bottom, border, bead, topFaces)) return 0;
  FaceList stamp = border;
  stamp.AppendUnique(bead);
  // The caller hands the top faces on to the other stamp kinds when no bead is made, so they
  // grow by the planar faces around the stamp only for a bead that is made.
  FaceList top = topFaces;
  ZQVStampUtil::GetAdjacentPlanarTopBottomFaces(stamp, top);
  ZQVFeatureData* data = nullptr;
  if (!CreateBeadData(top, stamp, &data)) return 0;
  ZQVStampUtil().SetStampSharpness(stamp, top, &data);
  topFaces = top;
  *out = data;
  return 1;
}

int ZQVBeadStampRecognizer::IsBelowTopFaces(const MOD_FACE& bottom, const FaceList& topFaces) {
  const QVPosition p0 = bottom.getPointOnFace();
  const double k = QV_KERN_RESABS;
  for (int i = 0; i < topFaces.Count(); ++i) {
    const MOD_FACE top = topFaces[i];
    const QVPosition pt = top.getPointOnFace();
    const QVUnitVector n = top.normal(pt);
    // The cosine between the top face's normal and the direction from pt to the projected point. A
    // difference of (0, 0, -6) with normal (0, 0, 1) becomes (0, 0, -1), so d is -1 and the answer
    // is 1; a difference of (0, 0, 6) gives +1 and the answer 0.
    const double d = (p0.project(pt, n) - pt).normalise() % n;
    if (1.0 - k < d && d < 1.0 + k) return 0;
    if (-1.0 - k < d && d < k - 1.0) return 1;
  }
  // Top faces with a value away from both 1 and -1 are passed over; when none decides, or the list
  // is empty, the bottom does not count as below.
  return 0;
}

int ZQVBeadStampRecognizer::CollectEdgeConnectedFaces(const MOD_FACE& face, int protrusion,
                                                      FaceList& out) {
  FaceList reached;
  reached.Add(face);
  // The list grows while it is walked, so each face reached is expanded once in turn; AppendUnique
  // keeps faces from coming back.
  for (int i = 0; i < reached.Count(); ++i) {
    FaceList adjacent;
    ZQVUtil::GetAdjacentFaces(reached[i], adjacent);
    ZQVStampUtil().FilterFacesByCommonEdgeConvexity(reached[i], adjacent, protrusion);
    // The test is made per expanded face: a fillet dropped here can still be reached from a bead
    // face it does not rest on.
    RemoveFilletsSupportedByFace(reached[i], adjacent);
    reached.AppendUnique(adjacent);
  }
  out.AppendList(reached);
  return 1;
}

void ZQVBeadStampRecognizer::RemoveFilletsSupportedByFace(const MOD_FACE& face, FaceList& faces) {
  FaceList supported;
  for (int i = 0; i < faces.Count(); ++i) {
    if (!ZQVUtil::IsCflFace(faces[i])) continue;
    FaceList first, second;
    ZQVUtil::GetCflSupportFacesOfFace(faces[i], first, second);
    // A fillet that stands on the face bounds it rather than continuing it; ExtendBeadFaces later
    // looks for such fillets as the border.
    if (first.Find(face) || second.Find(face)) supported.Add(faces[i]);
  }
  faces.RemoveAll(supported);
}

void ZQVBeadStampRecognizer::ExtendBeadFaces(FaceList& bead, FaceList& border) {
  ZQVTopFaceRecognizer* classes = ZQVTopFaceRecognizer::GetInstance();
  if (!classes) return;
  // Every new bead face changes which fillets frame the bead, so the border is collected and
  // pruned again on each round. The bead only grows, so the rounds end once no neighbour joins.
  for (bool changed = true; changed;) {
    changed = false;
    CollectBorderFillets(bead, border);
    PruneBorderFillets(bead, border);
    const QVRegion region(bead);
    if (region.GetFaces().Count() == 0) return;
    FaceList adjacent;
    region.GetAdjacentFacesAndCoedges(adjacent, nullptr);
    // Border fillets must not be absorbed, or the bead would grow through its own frame onto the
    // sheet.
    adjacent.RemoveAll(border);
    for (int i = 0; i < adjacent.Count(); ++i) {
      const MOD_FACE a = adjacent[i];
      if (bead.Find(a) || classes->GetFaceProperty(a).surfaceType == QV_KIND_PLANE) continue;
      // The bead already holds the faces added earlier in this pass, so a row of neighbours can
      // join within one round.
      if (JoinsBead(a, bead)) {
        bead.AddUnique(a);
        changed = true;
      }
      // Stop once the bead has no sheet face around it outside the border fillets.
      FaceList sheet = ZQVUtil::SelectTopOrBottomFaces(ZQVUtil::GetAdjacentFacesOfList(bead));
      // RemoveAll works on this local list, so the bead and the border are left as they are.
      if (sheet.RemoveAll(border).Count() == 0) return;
    }
  }
}

void ZQVBeadStampRecognizer::CollectBorderFillets(const FaceList& bead, FaceList& border) {
  const ZQVTopFaceRecognizer* classes = ZQVTopFaceRecognizer::GetInstance();
  const bool sheet = classes && classes->IsSheetBody();
  LumoList<QVRegion*> regions;
  CreateRegions(bead, regions);
  for (int i = 0; i < regions.Count(); ++i) {
    FaceList around, unchained;
    if (sheet)
      regions[i]->GetNeighbourFaces(around);
    else
      regions[i]->GetAdjacentFacesAndCoedges(around, nullptr);
    SelectUnchainedCflFaces(around, bead, unchained);
    border.AppendUnique(unchained);
  }
  // The regions made by CreateRegions are released here, so an early exit added to the loop above
  // would have to release them too.
  DeleteRegions(regions);
}

void ZQVBeadStampRecognizer::SelectUnchainedCflFaces(const FaceList& neighbours,
                                                     const FaceList& bead, FaceList& out) {
  FaceList chainedThroughBead;
  // A fillet whose chain runs through a bead face belongs to the bead's own shape and is no
  // border.
  for (int i = 0; i < neighbours.Count(); ++i)
    if (ZQVUtil::IsCflFace(neighbours[i]) && ChainHoldsAnyOf(neighbours[i], bead))
      chainedThroughBead.Add(neighbours[i]);
  for (int i = 0; i < neighbours.Count(); ++i)
    if (ZQVUtil::IsCflFace(neighbours[i]) && !chainedThroughBead.Find(neighbours[i]) &&
        !bead.Find(neighbours[i]))
      out.Add(neighbours[i]);
}

void ZQVBeadStampRecognizer::PruneBorderFillets(const FaceList& bead, FaceList& border) {
  const FaceList near = ZQVUtil::GetAdjacentFacesOfList(bead);
  FaceList dropped;
  const int count = border.Count();
  for (int i = 0; i < count; ++i) {
    const MOD_FACE fillet = border[i];
    bool sharp = false;
    for (int j = 0; j < bead.Count() && !sharp; ++j)
      sharp = CommonEdgeConvexity(bead[j], fillet) == QV_SHARP_CONVEX;
    // A sharp convex edge to any bead face drops the fillet. Otherwise it stays if it touches the
    // bead, or if its chain holds a border face.
    if (sharp || (!near.Find(fillet) && !ChainHoldsAnyOf(fillet, border))) dropped.Add(fillet);
  }
  // Removed only after the loop, because the chain test for each fillet needs the complete border
  // and the indices must hold.
  border.RemoveAll(dropped);
}

void ZQVBeadStampRecognizer::AddSimilarBorderFaces(FaceList& border) {
  FaceList marked;
  // The count is taken before the loop, so similar faces appended below are not expanded
  // themselves.
  const int count = border.Count();
  for (int i = 0; i < count; ++i) {
    if (marked.Find(border[i])) continue;
    marked.Add(border[i]);
    FaceList similar;
    ZQVUtil::GetSimilarCflNeighbourFaces(border[i], similar, 1);
    marked.AppendUnique(similar);
    border.AppendUnique(similar);
  }
}

int ZQVBeadStampRecognizer::CreateBeadData(const FaceList& topFaces, const FaceList& stampFaces,
                                           ZQVFeatureData** out) {
  const ZQVTopFaceRecognizer* classes = ZQVTopFaceRecognizer::GetInstance();
  if (!classes || !out) return 0;
  FaceList opposite;
  if (classes->IsSheetBody())
    ZQVUtil::GetOppositeFacesOfList(stampFaces, opposite);
  else if (!ZQVUtil::GetOppositeFacesOrRelaxedOfList(stampFaces, opposite))
    return 0;
  // Allocated after the last return that reports failure, so those returns have nothing to
  // release.
  ZQVFeatureData* data = new ZQVBeadStampData();
  ZQVStampUtil().ClassifyStampFaces(topFaces, stampFaces, opposite, &data);
  *out = data;
  return 1;
}
