// Deleting features during the recognition of a region. A feature that goes is first taken out
// of every feature list of the main recogniser (walls, clue-face features, result, stamps,
// discarded walls, the feature levels) and of the lists of the walk in progress, and off its
// "ZQV_ATTRIBUTE" and "ZQV_PRE_PROPAG_ATTRIB" records; only then is it deleted. A feature that
// a list holds twice is deleted once.
#include "features/ZQVFeatureData.h"
#include "foundation/ZQVFeatureAttrib.h"
#include "foundation/ZQVUtil.h"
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

void ZQVMainRecognizer::DeleteEach(const FeatureList& features) {
  FeatureList distinct;
  distinct.AppendUnique(features);
  for (int i = 0; i < distinct.Count(); ++i) DeleteFeature(distinct[i]);
}

void ZQVMainRecognizer::DeleteFeatures(FeatureList& features) {
  const FeatureList doomed = features;
  features.Clear();
  DeleteEach(doomed);
}

void ZQVMainRecognizer::DeleteBendsWithoutClueFaces(FeatureList& features) {
  if (GetMode(ZQV_FEATURE_BEND) != 2) return;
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
