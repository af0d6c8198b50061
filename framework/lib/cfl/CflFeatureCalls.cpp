// The attribute and release calls of the recogniser.
#include <unordered_set>

#include "framework/lib/cfl/Cfl.h"
#include "framework/lib/cfl/CflFeature.h"

namespace {
// Deletes the attribute of the feature's face when it names the feature. Nothing is allocated,
// so that a session ended by a failed allocation still releases every feature.
void RemoveAttribs(CflFeature* feature) {
  const CflFeatureData* data = feature->GetData();
  if (!data || data->GetFace().IsNull()) return;
  CflFeatureFaceAttrib* attrib = QueryCflFeatureFaceAttrib(data->GetFace());
  if (attrib && attrib->GetFeature() == feature) delete attrib;
}

void AddAttribs(CflFeature* feature) {
  const CflFeatureData* data = feature->GetData();
  if (!data) return;
  const LumoEntList<QVFACE> faces = data->GetFaceList();
  for (int i = 0; i < faces.Count(); ++i) {
    CflFeatureFaceAttrib* attrib = QueryCflFeatureFaceAttrib(faces[i]);
    if (attrib && attrib->GetFeature() == feature) continue;
    delete attrib;
    attrib = new CflFeatureFaceAttrib(faces[i], feature);
    if (!attrib->attached()) delete attrib;
  }
}
}  // namespace

QVOutcome CflAddFeatureFaceAttribs(const LumoList<CflFeature*>& features) {
  for (int i = 0; i < features.Count(); ++i)
    if (features[i]) AddAttribs(features[i]);
  return QVOutcome();
}

QVOutcome CflRemoveFeatureFaceAttribs(const LumoList<CflFeature*>& features) {
  for (int i = 0; i < features.Count(); ++i)
    if (features[i]) RemoveAttribs(features[i]);
  return QVOutcome();
}

void CflDeleteFeatures(const LumoList<CflFeature*>& features) {
  std::unordered_set<CflFeature*> deleted;
  for (int i = 0; i < features.Count(); ++i) {
    CflFeature* feature = features[i];
    if (!feature || !deleted.insert(feature).second) continue;
    RemoveAttribs(feature);
    delete feature;
  }
}
