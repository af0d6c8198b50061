// Point stamp recognition: the entry, which takes the pocket path (a round pocket under a
// planar bottom) or the degenerate path, and the stamp made from the pocket.
#include "stamps/ZQVPointStampRecognizer.h"

#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVStampData.h"
#include "framework/lib/pocket/QVMcPocket.h"
#include "framework/util/QVCodes.h"
#include "stamps/ZQVStampKindUtil.h"
#include "stamps/ZQVStampUtil.h"
#include "stamps/ZQVSurfaceStampRecognizer.h"

int ZQVPointStampRecognizer::RecognizePointStamp(const MOD_FACE& bottomFace,
                                                 const FaceList& topFaces, PocketList& pockets,
                                                 ZQVStampDirection* /*direction*/,
                                                 ZQVFeatureData** out) {
  if (!out || !ZQVSurfaceStampRecognizer().IsStampPocket(topFaces, pockets)) return 0;
  ZQVStampUtil util;
  // Once the pocket counts as round, the pocket path is final: a failure below returns without
  // trying the degenerate path. A planar bottom with a pocket that is not round does go on to the
  // degenerate path, but is turned down there because its kind is not spherical.
  if (IsPointStampPocket(bottomFace, pockets)) {
    QVMcPocketFeature* pocket = pockets[0];
    FaceList faces;
    pocket->GetFeatureFaces(faces);
    // The fillet faces are included because, on a filleted rim, they are the ones that share edges
    // with the top faces. The edges are tested before any stamp data is created.
    if (!AreCommonEdgesCircular(WithFilletFaces(faces, pocket->fillets), topFaces) ||
        !CreatePointStampDataFromPocket(topFaces, pocket, out))
      return zqv_stamp::DiscardData(out);
    util.SetPocketStampSharpness(pocket, out);
    return 1;
  }
  FaceList stampFaces;
  // The order matters: the first call fills stampFaces, which the two after it and the sharpness
  // step read.
  if (!CollectDegenerateStampFaces(FaceList().Add(bottomFace.entity()), topFaces, stampFaces) ||
      !AreCommonEdgesCircular(stampFaces, topFaces) ||
      !CreatePointStampData(topFaces, stampFaces, out))
    return zqv_stamp::DiscardData(out);
  util.SetStampSharpness(stampFaces, topFaces, out);
  return 1;
}

int ZQVPointStampRecognizer::IsPointStampPocket(const MOD_FACE& bottomFace, PocketList& pockets) {
  if (zqv_stamp::PropertyKind(bottomFace) != QV_KIND_PLANE) return 0;
  // Callers rely on this check when they use pockets[0] after a result of 1.
  if (pockets.Count() == 0 || !pockets[0]) return 0;
  QVMcPocketFeature* pocket = pockets[0];
  // Only the first pocket is judged, by its created end and shell faces.
  return IsRoundPocket(pocket->GetCreatedEndFaces(), pocket->GetCreatedShellFaces(),
                       pocket->fillets);
}

int ZQVPointStampRecognizer::CreatePointStampDataFromPocket(const FaceList& topFaces,
                                                            QVMcPocketFeature* pocket,
                                                            ZQVFeatureData** out) {
  return zqv_stamp::StoreStampOfPocket(topFaces, pocket, new ZQVPointStampData, out);
}
