// The ring shape of a curve stamp's pocket: a bottom whose outer and inner boundaries are
// offsets of each other at one distance, with fillets on both boundaries or on neither and
// equally inclined walls. The pocket's walk stops at the ring's inner boundary, so the inner
// walls and fillets are added to the pocket here.
#include "foundation/ZQVHandOver.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVCurveUtil.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/lib/pocket/QVMcPocket.h"
#include "framework/mil/MODCoedge.h"
#include "framework/util/QVCodes.h"
#include "stamps/ZQVCurveStampRecognizer.h"
#include "stamps/ZQVStampKindUtil.h"
#include "stamps/ZQVStampUtil.h"

namespace {

using FaceList = LumoEntList<QVFACE>;

// The convexity codes an inner ring neighbour must not meet the bottom with: sharp and smooth
// convex.
bool IsConvexCode(int code) { return code == QV_SHARP_CONVEX || code == QV_SMOOTH_CONVEX; }

// A list is filleted without every face being a fillet face.
bool IsPartlyFilleted(const FaceList& faces) {
  return ZQVUtil::HasAnyCflFace(faces) && !ZQVUtil::AreAllCflFaces(faces);
}

// The smallest offset of edge e from the edges of b that are offsets of it; false when none is.
bool SmallestOffset(const QVEDGE& e, const LumoEntList<QVEDGE>& b, double& smallest) {
  bool found = false;
  smallest = 0.0;
  for (int k = 0; k < b.Count(); ++k) {
    double offset = 0.0;
    if (!QVCurveUtil::AreCurvesOffset(e, b[k], offset, QV_RESABS)) continue;
    found = true;
    if (smallest == 0.0 || offset < smallest) smallest = offset;
  }
  return found;
}

}  // namespace

int ZQVCurveStampRecognizer::IsRingBottom(const MOD_FACE& bottom, QVMcPocketFeature** pocket) {
  EdgeList outer, inner;
  ZQVUtil::SplitFaceEdges(MILFace(bottom.entity()), outer, inner);
  if (!AreEdgesUniformlyOffset(outer, inner) && !AreEdgesUniformlyOffset(inner, outer)) return 0;
  return CheckAndCompleteRingPocket(bottom, pocket);
}

int ZQVCurveStampRecognizer::AreEdgesUniformlyOffset(const EdgeList& a, const EdgeList& b) {
  if (a.Count() == 0 || b.Count() == 0) return 0;
  double previous = 0.0;
  for (int i = 0; i < a.Count(); ++i) {
    double smallest = 0.0;
    if (!SmallestOffset(a[i], b, smallest)) return 0;
    if (i > 0 && !(previous - QV_KERN_RESABS < smallest && smallest < previous + QV_KERN_RESABS))
      return 0;
    previous = smallest;
  }
  return 1;
}

int ZQVCurveStampRecognizer::CheckAndCompleteRingPocket(const MOD_FACE& bottom,
                                                        QVMcPocketFeature** pocket) {
  FilletList fillets;
  if (!CheckRingNeighbourFillets(bottom, fillets)) return 0;
  FaceList walls;
  if (!AreRingSideWallsEquallyInclined(bottom, fillets, walls)) return 0;
  if (!pocket || !*pocket) return 0;
  AddRingFacesToPocket(walls, fillets, pocket);
  return 1;
}

int ZQVCurveStampRecognizer::CheckRingNeighbourFillets(const MOD_FACE& bottom,
                                                       FilletList& fillets) {
  FaceList outer, inner;
  MILFace(bottom.entity()).GetAdjFaces(outer, inner);
  if (IsPartlyFilleted(outer) || IsPartlyFilleted(inner)) return 0;
  const int innerFilleted = ZQVUtil::HasAnyCflFace(inner);
  if (ZQVUtil::HasAnyCflFace(outer) != innerFilleted) return 0;
  for (int i = 0; i < inner.Count(); ++i)
    if (IsConvexCode(MOD_FACE(inner[i]).find_common_coedge(bottom).edge_mid_convexity())) return 0;
  if (innerFilleted) ZQVUtil::GetCflFeaturesOfFaces(inner, fillets);
  return 1;
}

int ZQVCurveStampRecognizer::AreRingSideWallsEquallyInclined(const MOD_FACE& bottom,
                                                             const FilletList& fillets,
                                                             FaceList& walls) {
  if (fillets.Count() == 0) {
    FaceList outer;
    MILFace(bottom.entity()).GetAdjFaces(outer, walls);
  }
  for (int i = 0; i < fillets.Count(); ++i) {
    if (!fillets[i]) continue;
    FaceList first, second;
    ZQVUtil::GetCflSupportFaces(fillets[i], first, second);
    if (!first.Find(bottom.entity()))
      walls.AppendUnique(first);
    else if (!second.Find(bottom.entity()))
      walls.AppendUnique(second);
  }
  FaceList planar;
  for (int i = 0; i < walls.Count(); ++i)
    if (zqv_stamp::PropertyKind(walls[i]) == QV_KIND_PLANE) planar.AddUnique(walls[i]);
  return ZQVStampUtil().HaveEqualDraftAngles(zqv_stamp::PropertyNormal(bottom), planar, QV_RESABS);
}

void ZQVCurveStampRecognizer::AddRingFacesToPocket(const FaceList& walls, const FilletList& fillets,
                                                   QVMcPocketFeature** pocket) {
  if (!pocket || !*pocket) return;
  FaceList shell = (*pocket)->GetCreatedShellFaces();
  shell.AppendUnique(walls);
  (*pocket)->SetCreatedShellFaces(shell);
  for (int i = 0; i < fillets.Count(); ++i)
    if (fillets[i]) HandOver(fillets[i]->Copy(), (*pocket)->fillets);
}
