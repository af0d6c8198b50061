// Curve stamp recognition: the entry, which takes the pocket path (a ring or band under a
// planar bottom) or the degenerate path (a groove bottom fillet), the pocket path test and the
// stamp made from the pocket.
#include "stamps/ZQVCurveStampRecognizer.h"

#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVStampData.h"
#include "framework/lib/pocket/QVMcPocket.h"
#include "framework/util/QVCodes.h"
#include "stamps/ZQVStampKindUtil.h"
#include "stamps/ZQVStampUtil.h"
#include "stamps/ZQVSurfaceStampRecognizer.h"

int ZQVCurveStampRecognizer::RecognizeCurveStamp(const MOD_FACE& bottomFace,
                                                 const FaceList& topFaces, PocketList& pockets,
                                                 ZQVStampDirection* direction,
                                                 ZQVFeatureData** out) {
  ZQVSurfaceStampRecognizer surface;
  // Both paths depend on this test, so the degenerate one also needs pockets that pass as a stamp
  // pocket.
  if (!out || !surface.IsStampPocket(topFaces, pockets)) return 0;
  ZQVStampUtil util;
  // Passing this test settles the path: a later failure inside the block ends in 0 and does not
  // fall back to the degenerate path. It also guarantees that pockets[0] exists and is not null.
  if (IsCurveStampPocket(bottomFace, topFaces, pockets, direction)) {
    QVMcPocketFeature* pocket = pockets[0];
    // The fillets must join the pocket before the stamp is made from it. The pocket is changed in
    // place and keeps them even if a step below fails.
    surface.AddAdjacentPocketFillets(pocket);
    if (!IsAwayFromTopFaces(bottomFace, topFaces) ||
        !CreateCurveStampDataFromPocket(topFaces, &pocket, out))
      return zqv_stamp::DiscardData(out);
    util.SetPocketStampSharpness(pocket, out);
    return 1;
  }
  FaceList stampFaces;
  if (!CollectDegenerateStampFaces(FaceList().Add(bottomFace.entity()), topFaces, stampFaces,
                                   direction) ||
      !IsAwayFromTopFaces(bottomFace, topFaces) || !CreateCurveStampData(topFaces, stampFaces, out))
    return zqv_stamp::DiscardData(out);
  util.SetStampSharpness(stampFaces, topFaces, out);
  return 1;
}

int ZQVCurveStampRecognizer::IsCurveStampPocket(const MOD_FACE& bottomFace,
                                                const FaceList& topFaces, PocketList& pockets,
                                                ZQVStampDirection* direction) {
  // A groove fillet is not planar and leaves here, which sends RecognizeCurveStamp on to the
  // degenerate path.
  if (zqv_stamp::PropertyKind(bottomFace) != QV_KIND_PLANE) return 0;
  // The top faces must all face the same way, while the bottom may face with or against them.
  if (!AreFacesPlanar(topFaces) || !HaveSameNormals(topFaces) ||
      !AreFacesParallelToFace(bottomFace, topFaces))
    return 0;
  if (pockets.Count() == 0 || !pockets[0]) return 0;
  QVMcPocketFeature* pocket = pockets[0];
  FaceList pocketFaces;
  ZQVStampUtil::GetPocketFeatureFaces(pocket, pocketFaces);
  if (!CheckRimConvexity(pocketFaces, topFaces, direction)) return 0;
  // This test comes last because on a ring it adds the inner walls and fillets to the pocket; a
  // failure in the checks above leaves the pocket as it was. The address is that of the local
  // pointer, but the pocket changed is the one in the list.
  return IsCurveBandPocket(topFaces, &pocket);
}

int ZQVCurveStampRecognizer::CreateCurveStampDataFromPocket(const FaceList& topFaces,
                                                            QVMcPocketFeature** pocket,
                                                            ZQVFeatureData** out) {
  return zqv_stamp::StoreStampOfPocket(topFaces, pocket ? *pocket : nullptr, new ZQVCurveStampData,
                                       out);
}
