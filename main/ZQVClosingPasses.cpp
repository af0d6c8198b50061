// The bend passes over the faces no feature took, and the end of the region's fillet session.
// The first pass offers every left-over top or bottom face to the bend recogniser; the second
// recognises fillets among the left-over faces and offers their faces. Bends touching a face to
// remove or an excluded bend face are deleted at once; the others get their supports and leave
// the non-recognised faces.
#include "analysis/ZQVTopFaceRecognizer.h"
#include "bendflange/ZQVBendRecognizer.h"
#include "features/ZQVFeatureData.h"
#include "foundation/CZQVLog.h"
#include "foundation/ZQVFeatureAttrib.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVSession.h"
#include "framework/lib/cfl/Cfl.h"
#include "interface/ZQVRecogTypes.h"
#include "main/ZQVMainRecognizer.h"

namespace {
// The local fillet pass keeps the framework's defaults but for the angle limits and the
// skipping of faces already marked as fillets.
CflFilletControls LocalFilletControls() {
  CflFilletControls controls;
  controls.maxAngleConst = QV_PI_2;
  controls.maxAngleVar = QV_PI_2;
  controls.skipMarkedFaces = 1;
  return controls;
}
}  // namespace

void ZQVMainRecognizer::RecognizeBendsFromLeftOverFaces() {
  if (GetMode(ZQV_FEATURE_BEND) == ZQV_FEAT_RECOG_OFF) return;
  FaceList clue;
  FaceList excluded;
  options_.GetClueFaces(ZQV_FEATURE_BEND, clue, excluded);
  ZQVTopFaceRecognizer* classification = ZQVTopFaceRecognizer::GetInstance();
  if (!classification) return;
  FaceList oppositeOfExcluded;
  classification->GetOppositeFacesOfList(excluded, oppositeOfExcluded);
  FaceList forbidden = facesToRemove_;
  forbidden.AppendUnique(excluded);
  forbidden.AppendUnique(oppositeOfExcluded);
  const bool cluesOnly = GetMode(ZQV_FEATURE_BEND) == ZQV_FEAT_RECOG_CLUE_FACES_ONLY;
  FeatureList bends;
  const int n = nonRecognised_.Count();
  for (int i = 0; i < n; ++i) {
    const MOD_FACE face = nonRecognised_[i];
    FeatureList carried;
    if (!ZQVUtil::IsTopOrBottomFace(face) || forbidden.Find(face) ||
        (cluesOnly && !clue.Find(face)) || GetFeaturesOnFace(face, ZQV_FEATURE_BEND, carried))
      continue;
    FeatureList made;
    if (!ZQVBendRecognizer().RecognizeBend(face, MOD_FACE(), made)) continue;
    FeatureList touching;
    ZQVUtil::CollectFeaturesWithFaces(forbidden, made, touching);
    made.RemoveAll(touching);
    DeleteFeatures(touching);
    DeleteBendsWithoutClueFaces(made);
    ZQVFeatureAttrib::AttachFeatures(made);
    bends.AppendList(made);
  }
  result_.AppendList(bends);
  SetSupportsOfNewBends(bends);
  FaceList faces;
  ZQVUtil::GetAllFacesOfFeatures(bends, faces);
  for (int i = 0; i < faces.Count(); ++i) nonRecognised_.Remove(faces[i]);
}

void ZQVMainRecognizer::RecognizeBendsFromLocalFillets() {
  if (GetMode(ZQV_FEATURE_BEND) == ZQV_FEAT_RECOG_OFF) return;
  FaceList clue;
  FaceList excluded;
  options_.GetClueFaces(ZQV_FEATURE_BEND, clue, excluded);
  LumoList<CflFeature*> fillets;
  if (CflRecognizeFilletsLocal(nonRecognised_, fillets, LocalFilletControls()).code() != 0) return;
  filletFeatures_.AppendList(fillets);
  CflAddFeatureFaceAttribs(fillets);
  FeatureList bends;
  RecognizeBendsFromFillets(fillets, bends);
  FeatureList touching;
  ZQVUtil::CollectFeaturesWithFaces(facesToRemove_, bends, touching);
  ZQVUtil::CollectFeaturesWithFaces(excluded, bends, touching);
  bends.RemoveAll(touching);
  DeleteFeatures(touching);
  DeleteBendsWithoutClueFaces(bends);
  result_.AppendList(bends);
  SetSupportsOfNewBends(bends);
  FaceList faces;
  ZQVUtil::GetAllFacesOfFeatures(bends, faces);
  nonRecognised_.RemoveAll(faces);
}

// The fillet list (taken over without allocating, so that a session ended by a failed
// allocation still releases its fillets) and the open flag are given up before anything is
// released, so that an interruption half-way never releases a fillet twice; the session ends
// in every case.
void ZQVMainRecognizer::TerminateFilletSession() {
  ZQVLogLine(3, "Terminating the cfl session ");
  LumoList<CflFeature*> fillets;
  fillets.Swap(filletFeatures_);
  filletSessionOpen_ = 0;
  struct EndSession {
    ~EndSession() { CflTerminateSession(); }
  } end;
  CflRemoveFeatureFaceAttribs(fillets);
  CflDeleteFeatures(fillets);
}
