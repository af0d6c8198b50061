/*
 * Answers questions about faces from the current face classification, gathers related faces, and
 * brings newly made stamps to their owner. The classification is fetched anew by each function
 * that needs it, so nothing is kept between calls. The storing functions own the stamp from their
 * first line and give it up to *out only on success, so a caller must not use its own pointer
 * after a 0. FillPocketStamp builds on StoreStampOfPocket under the same rule.
 */
#include "stamps/ZQVStampKindUtil.h"

#include <memory>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVFaceProperty.h"
#include "features/ZQVFeatureData.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/lib/cfl/CflFeatureFaceAttrib.h"
#include "framework/util/QVCodes.h"
#include "stamps/ZQVStampUtil.h"

namespace zqv_stamp {

int PropertyKind(const MOD_FACE& face) {
  ZQVTopFaceRecognizer* classification = ZQVTopFaceRecognizer::GetInstance();
  // The -1 differs from the plane kind, so without classification AddPlanarSupports appends
  // nothing.
  return classification ? classification->GetFaceProperty(face).surfaceType : -1;
}

QVUnitVector PropertyNormal(const MOD_FACE& face) {
  ZQVTopFaceRecognizer* classification = ZQVTopFaceRecognizer::GetInstance();
  return classification ? classification->GetFaceProperty(face).normal : QVNullVector;
}

int IsAnyFaceAdjacent(const FaceList& a, const FaceList& b) {
  for (int i = 0; i < a.Count(); ++i)
    if (ZQVUtil::IsAdjacentToAnyFace(a[i], b)) return 1;
  return 0;
}

void AddPlanarSupports(const MOD_FACE& face, const FaceList& skip, FaceList& out) {
  FaceList supports, second;
  ZQVUtil::GetCflSupportFacesOfFace(face, supports, second);
  supports.AppendList(second);
  for (int i = 0; i < supports.Count(); ++i)
    if (!skip.Find(supports[i]) && PropertyKind(supports[i]) == QV_KIND_PLANE)
      out.AddUnique(supports[i]);
}

void GrowAcrossSmoothConcaveEdges(const FaceList& seeds, bool sheetSidesOnly, FaceList& out) {
  // Faces already in out at the call are grown from as well, not just the seeds. Each face enters
  // once, so the loop ends when no new neighbour turns up.
  out.AppendUnique(seeds);
  ZQVStampUtil util;
  for (int i = 0; i < out.Count(); ++i) {
    FaceList smooth;
    ZQVUtil::GetAdjacentFaces(out[i], smooth);
    util.FilterFacesByCommonEdgeConvexity(out[i], smooth, 0);
    out.AppendUnique(sheetSidesOnly ? ZQVUtil::SelectTopOrBottomFaces(smooth) : smooth);
  }
}

int StoreStampOfFaces(const FaceList& topFaces, const FaceList& stampFaces, ZQVFeatureData* stamp,
                      ZQVFeatureData** out) {
  // Holding the stamp before the first test is what deletes it on each early return.
  std::unique_ptr<ZQVFeatureData> held(stamp);
  const ZQVTopFaceRecognizer* classification = ZQVTopFaceRecognizer::GetInstance();
  if (!classification || !out) return 0;
  FaceList opposite;
  // A sheet body may go on with a failed lookup, as it has no second side to find.
  if (!ZQVUtil::GetOppositeFacesOfList(stampFaces, opposite) && !classification->IsSheetBody())
    return 0;
  ZQVFeatureData* data = held.get();
  if (!ZQVStampUtil().ClassifyStampFaces(topFaces, stampFaces, opposite, &data)) return 0;
  *out = held.release();
  return 1;
}

int StoreStampOfPocket(const FaceList& topFaces, QVMcPocketFeature* pocket, ZQVFeatureData* stamp,
                       ZQVFeatureData** out) {
  std::unique_ptr<ZQVFeatureData> held(stamp);
  ZQVFeatureData* data = held.get();
  // A null out is tested first, so the pocket is not read for a stamp that could not be handed
  // back.
  if (!out || !ZQVStampUtil().FillStampDataFromPocket(pocket, topFaces, &data)) return 0;
  *out = held.release();
  return 1;
}

int FillPocketStamp(const FaceList& topFaces, QVMcPocketFeature* pocket, ZQVFeatureData* data) {
  ZQVFeatureData* filled = nullptr;
  // On success filled names the stored stamp, which the caller goes on owning through the pointer
  // it passed in. Sharpness is set only then, because after a failure the data no longer exists.
  if (!StoreStampOfPocket(topFaces, pocket, data, &filled)) return 0;
  ZQVStampUtil().SetPocketStampSharpness(pocket, &filled);
  return 1;
}

CflFeature* CflFeatureOf(const MOD_FACE& face) {
  const CflFeatureFaceAttrib* attrib = QueryCflFeatureFaceAttrib(face);
  return attrib ? attrib->GetFeature() : nullptr;
}

CflFeatureData* CflDataOf(const MOD_FACE& face) {
  const CflFeature* feature = CflFeatureOf(face);
  return feature ? feature->GetData() : nullptr;
}

// The constant 0 lets a recogniser clean up and report failure in a single return statement.
int DiscardData(ZQVFeatureData** out) {
  if (!out) return 0;
  delete *out;
  *out = nullptr;
  return 0;
}

}  // namespace zqv_stamp
