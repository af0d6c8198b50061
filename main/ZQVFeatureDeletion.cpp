// Deleting features during the recognition of a region. A feature that goes is first taken out
// of every feature list of the main recogniser (walls, clue-face features, result, stamps,
// discarded walls, the feature levels) and of the lists of the walk in progress, and off its
// "ZQV_ATTRIBUTE" and "ZQV_PRE_PROPAG_ATTRIB" records; only then is it deleted. A feature that
// a list holds twice is deleted once.
#include "features/ZQVFeatureData.h"
#include "foundation/LumoDistinct.h"
#include "foundation/ZQVFeatureAttrib.h"
#include "foundation/ZQVUtil.h"
#include "interface/ZQVRecogTypes.h"
#include "main/ZQVActiveLists.h"
#include "main/ZQVMainRecognizer.h"

namespace {

void RemoveEvery(LumoList<ZQVFeatureData*>& list, ZQVFeatureData* feature) {
  while (list.Find(feature)) list.Remove(feature);
}

}  // namespace

void ZQVMainRecognizer::ForgetFeature(ZQVFeatureData* feature) {
  ZQVFeatureAttrib::DetachFeature(feature);
  ZQVPrePropagAttrib::DetachFeature(feature);
  for (FeatureList* list :
       {&walls_, &clueFaceFeatures_, &result_, &stamps_, &discarded_, &lowerPriorityFeatures_})
    RemoveEvery(*list, feature);
  for (int i = 0; i < featureLevels_.Count(); ++i)
    if (FeatureList* level = featureLevels_[i]) RemoveEvery(*level, feature);
  for (int i = 0; i < activeLists_.Count(); ++i)
    if (FeatureList* list = activeLists_[i]) RemoveEvery(*list, feature);
}

void ZQVMainRecognizer::DeleteFeature(ZQVFeatureData* feature) {
  if (!feature) return;
  ForgetFeature(feature);
  delete feature;
}

// Allocates nothing: the callers have taken the features out of their lists already, so a
// failing allocation here would leave them in none. features is never a list the deletions
// change (one of the recogniser's or of the walk in progress).
void ZQVMainRecognizer::DeleteEach(const FeatureList& features) {
  ForEachDistinct(features, [this](ZQVFeatureData* feature) { DeleteFeature(feature); });
}

void ZQVMainRecognizer::DeleteFeatures(FeatureList& features) {
  const FeatureList doomed = features;
  features.Clear();
  DeleteEach(doomed);
}

void ZQVMainRecognizer::DeleteBendsWithoutClueFaces(FeatureList& features) {
  if (GetMode(ZQV_FEATURE_BEND) != ZQV_FEAT_RECOG_CLUE_FACES_ONLY) return;
  FeatureList doomed;
  int bend = ZQV_FEATURE_BEND;
  for (int i = 0; i < features.Count(); ++i)
    if (features[i] && !HasClueFaceOfType(features[i], bend)) doomed.AddUnique(features[i]);
  for (int i = 0; i < doomed.Count(); ++i) RemoveEvery(features, doomed[i]);
  DeleteEach(doomed);
}

void ZQVMainRecognizer::ValidateFeatures(FeatureList& features) {
  FeatureList rejected;
  GetFeaturesWithoutClueFaces(features, rejected);
  for (int i = 0; i < rejected.Count(); ++i) RemoveEvery(features, rejected[i]);
  DeleteEach(rejected);
}

void ZQVMainRecognizer::DeleteFeaturesOwningFaces(const FaceList& faces, FeatureList& out) {
  FeatureList doomed;
  ZQVUtil::CollectFeaturesWithFaces(faces, out, doomed);
  for (int i = 0; i < doomed.Count(); ++i) RemoveEvery(out, doomed[i]);
  DeleteEach(doomed);
}
