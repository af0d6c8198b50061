// Flanged cutouts, and the shape test of a flanged through pocket.
#include "stamps/ZQVFlangedCutoutRecognizer.h"

#include "features/ZQVStampData.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVCurveUtil.h"
#include "framework/lib/pocket/QVMcPocket.h"
#include "stamps/ZQVStampUtil.h"

int ZQVFlangedCutoutRecognizer::RecognizeFlangedCutout(const FaceList& topFaces,
                                                       QVMcPocketFeature* pocket,
                                                       const ZQVFlangedRecogOptions* /*options*/,
                                                       ZQVFeatureData** out) {
  // The shape test comes first, so no data object is allocated for a pocket that is not flanged.
  return IsFlangedPocket(topFaces, pocket) && CreateFlangedCutoutData(topFaces, pocket, out);
}

int ZQVFlangedCutoutRecognizer::IsFlangedPocket(const FaceList& topFaces,
                                                QVMcPocketFeature* pocket) {
  if (topFaces.Count() == 0 || !pocket) return 0;
  ZQVStampUtil::FilletList rim = pocket->fillets, within;
  FaceList shell, rimFaces, withinFaces;
  pocket->GetShellFaces(shell);
  ZQVStampUtil::GetCflFeatureFaces(rim, rimFaces);
  ZQVStampUtil::GetCflFeaturesWithinFaces(rim, shell, within);
  rim.RemoveAll(within);
  if (!ZQVStampUtil().AreCflFeaturesCompatible(rim)) return 0;
  ZQVStampUtil::GetCflFeatureFaces(within, withinFaces);
  // rimFaces was filled from all the fillets, so the faces of the inner ones are taken out here to
  // keep it in step with rim. With 4 fillets of which 1 lies within the shell, rim keeps 3 and
  // rimFaces loses the faces of that 1.
  rimFaces.RemoveAll(withinFaces);
  if (!AreRimEdgesOffset(topFaces, rimFaces, shell)) return 0;
  // Without rim fillets the shell has nothing to touch, so the pocket passes even with an empty
  // shell; with rim fillets an empty shell fails.
  if (rim.Count() == 0) return 1;
  if (shell.Count() == 0) return 0;
  for (int i = 0; i < shell.Count() && rimFaces.Count(); ++i)
    if (!ZQVUtil::IsAdjacentToAnyFace(shell[i], rimFaces)) return 0;
  return 1;
}

int ZQVFlangedCutoutRecognizer::AreRimEdgesOffset(const FaceList& topFaces,
                                                  const FaceList& rimFillets,
                                                  const FaceList& shell) {
  // Each face's coedges are walked for the edges it shares: the top faces, which hold every
  // opening of the sheet, are asked last.
  LumoEntList<QVEDGE> rim, collar;
  ZQVUtil::GetCommonEdges(rimFillets, topFaces, rim);
  ZQVUtil::GetCommonEdges(rimFillets, shell, collar);
  // Nothing to compare counts as a pass here; IsFlangedPocket judges missing rim fillets and an
  // empty shell afterwards.
  if (rim.Count() == 0 || collar.Count() == 0) return 1;
  for (int i = 0; i < rim.Count(); ++i) {
    bool offset = false;
    for (int j = 0; j < collar.Count() && !offset; ++j) {
      double distance = 0.0;
      // The distance found is not looked at, so different rim edges may pass with different
      // offsets, and two of them may match the same collar edge.
      offset = QVCurveUtil::AreCurvesOffset(rim[i], collar[j], distance, QV_RESABS) != 0;
    }
    if (!offset) return 0;
  }
  return 1;
}

int ZQVFlangedCutoutRecognizer::CreateFlangedCutoutData(const FaceList& topFaces,
                                                        QVMcPocketFeature* pocket,
                                                        ZQVFeatureData** out) {
  // No clean-up is needed here, because FillFlangedData takes the new object over on success and
  // on failure.
  return FillFlangedData(new ZQVFlangedCutoutData(), topFaces, pocket, out);
}

int ZQVFlangedCutoutRecognizer::FillFlangedData(ZQVFeatureData* data, const FaceList& topFaces,
                                                QVMcPocketFeature* pocket, ZQVFeatureData** out) {
  // The pointer goes in by address, so the hand-over and the delete both use its value after the
  // call. A null out skips the filling and leads straight to the delete.
  if (out && ZQVStampUtil().FillStampDataFromPocket(pocket, topFaces, &data)) {
    *out = data;
    return 1;
  }
  delete data;
  return 0;
}
