// The sides of a bridge: two side merged faces meeting their side and fillet faces along
// mutually offset edges.
#include "features/ZQVBridgeStampData.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVCurveUtil.h"
#include "framework/lib/QVMergedFace.h"
#include "stamps/ZQVBridgeStampRecognizer.h"

namespace {

// Checks the sides already stored in the bridge data: how many side merged faces there are, and
// whether the edges they share with the side and fillet faces are offsets of each other. Null data
// counts as no sides, so each check answers 0 for it.
int SideCount(ZQVBridgeStampData* data) {
  if (!data) return 0;
  LumoList<QVMergedFace*> sides;
  data->GetSideMergedFaces(sides);
  return sides.Count();
}

}  // namespace

int ZQVBridgeStampRecognizer::HasTwoSideMergedFaces(ZQVBridgeStampData* data) {
  return SideCount(data) == 2 ? 1 : 0;
}

int ZQVBridgeStampRecognizer::HasOneSideMergedFace(ZQVBridgeStampData* data) {
  return SideCount(data) == 1 ? 1 : 0;
}

int ZQVBridgeStampRecognizer::AreSideEdgesOffset(ZQVBridgeStampData* data) {
  if (!data) return 0;
  LumoList<QVMergedFace*> sides;
  data->GetSideMergedFaces(sides);
  FaceList sideFaces, sideAndFillets;
  GetConstituentFaces(sides, sideFaces);
  data->GetSideAndFilletFaces(sideAndFillets);
  EdgeList edges;
  ZQVUtil::GetCommonEdges(sideFaces, sideAndFillets, edges);
  return AreCommonEdgesOffset(edges);
}

int ZQVBridgeStampRecognizer::AreCommonEdgesOffset(const EdgeList& edges) {
  for (int i = 0; i < edges.Count(); ++i)
    for (int k = 0; k < edges.Count(); ++k) {
      double offset = 0.0;
      // Both orders of a pair are tested, so three different edges take up to six comparisons. An
      // edge listed twice is not compared with itself. The offset distance is discarded: distances
      // may vary from pair to pair.
      if (i != k && edges[i] != edges[k] &&
          !QVCurveUtil::AreCurvesOffset(edges[i], edges[k], offset, QV_RESABS))
        return 0;
    }
  return 1;
}
