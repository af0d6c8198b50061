// Surface stamp recognition: a pocket formed into a flat sheet region, taken at once when its
// planar walls differ in inclination and otherwise when it passes the formed-stamp checks, with
// the fillets next to its faces made part of it.
#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVStampData.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVMergedFace.h"
#include "framework/lib/pocket/QVMcPocket.h"
#include "framework/util/QVCodes.h"
#include "stamps/ZQVStampKindUtil.h"
#include "stamps/ZQVStampUtil.h"
#include "stamps/ZQVSurfaceStampRecognizer.h"

// Decides whether the first pocket of a list is a surface stamp and, if so, builds the feature
// data for it. The pocket's shape is tested first, then its fillet list is extended, and only then
// are the clue's planes and the fillet angles checked. Data is created after both checks pass, and
// the sharpness is set last because it works on that data. Later pockets are not recognised here.
int ZQVSurfaceStampRecognizer::RecognizeSurfaceStamp(const MOD_FACE& bottomFace,
                                                     const FaceList& topFaces,
                                                     LumoList<QVMcPocketFeature*>& pockets,
                                                     ZQVSurfaceRecogOptions* /*options*/,
                                                     ZQVFeatureData** data) {
  if (!data || pockets.Count() == 0 || !IsSurfaceStampPocket(topFaces, pockets)) return 0;
  // The pocket check above has already refused a null first entry, so the pointer can be used from
  // here on.
  QVMcPocketFeature* pocket = pockets[0];
  // This has to precede the collection of fillet faces, so that the angle limit also covers the
  // fillets just added.
  AddAdjacentPocketFillets(pocket);
  FaceList filletFaces;
  ZQVStampUtil::GetCflFeatureFaces(pocket->fillets, filletFaces);
  if (!IsSurfaceStampClue(bottomFace, topFaces, filletFaces)) return 0;
  if (!CreateSurfaceStampData(topFaces, pocket, data)) return zqv_stamp::DiscardData(data);
  ZQVStampUtil().SetPocketStampSharpness(pocket, data);
  return 1;
}

int ZQVSurfaceStampRecognizer::IsSurfaceStampPocket(const FaceList& topFaces,
                                                    LumoList<QVMcPocketFeature*>& pockets) {
  const QVMcPocketFeature* pocket = pockets.Count() > 0 ? pockets[0] : nullptr;
  if (!pocket) return 0;
  // Walls of differing inclination settle the matter at once; the formed-stamp checks run only
  // when this test finds them equally inclined.
  if (!ArePlanarFacesEquallyInclined(pocket->GetCreatedEndFaces(), pocket->GetCreatedShellFaces()))
    return 1;
  return IsStampPocket(topFaces, pockets);
}

int ZQVSurfaceStampRecognizer::IsSurfaceStampClue(const MOD_FACE& bottomFace,
                                                  const FaceList& topFaces,
                                                  const FaceList& filletFaces) {
  if (zqv_stamp::PropertyKind(bottomFace) != QV_KIND_PLANE) return 0;
  return AreFacesParallelToFace(bottomFace, topFaces) && AreCflChainAnglesBelow(filletFaces, QV_PI)
             ? 1
             : 0;
}

int ZQVSurfaceStampRecognizer::AreFacesParallelToFace(const MOD_FACE& face, const FaceList& faces) {
  if (faces.Count() == 0 || !ZQVTopFaceRecognizer::GetInstance()) return 0;
  const QVUnitVector n = zqv_stamp::PropertyNormal(face);
  for (int i = 0; i < faces.Count(); ++i)
    if (!parallel(zqv_stamp::PropertyNormal(faces[i]), n)) return 0;
  return 1;
}

int ZQVSurfaceStampRecognizer::AreCflChainAnglesBelow(const FaceList& faces, double limit) {
  for (int i = 0; i < faces.Count(); ++i) {
    FaceList examined;
    // The constituents of a merged face are measured together as one chain; a face without a
    // merged face is measured alone.
    const QVMergedFace* merged = CreateMergedFace(faces[i]);
    if (merged)
      merged->GetConstituentFaces(examined);
    else
      examined.Add(faces[i]);
    double angle = 0.0;
    ZQVUtil::GetCflChainFilletAngle(examined, angle);
    // The tolerance makes the limit itself fail: with a limit of QV_PI, a quarter turn passes and
    // an exact half turn is refused.
    if (angle > limit - QV_RESABS) return 0;
  }
  return 1;
}

int ZQVSurfaceStampRecognizer::CreateSurfaceStampData(const FaceList& topFaces,
                                                      QVMcPocketFeature* pocket,
                                                      ZQVFeatureData** data) {
  // The object created here fixes the kind of stamp; it is handed straight on, and no pointer to
  // it is kept.
  return zqv_stamp::StoreStampOfPocket(topFaces, pocket, new ZQVSurfaceStampData, data);
}
