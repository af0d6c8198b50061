// What the main recogniser's stages ask about a face or a feature: the features of a kind that
// own a face, whether a face belongs to something other than a wall, the faces of the features
// sharing faces with a new feature, and whether a feature holds a clue face of its kind.
#include "features/ZQVFeatureData.h"
#include "foundation/CZQVLog.h"
#include "foundation/ZQVFeatureAttrib.h"
#include "main/ZQVMainRecognizer.h"

int ZQVMainRecognizer::GetFeaturesOnFace(const MOD_FACE& face, const ZQVFeatureType& kind,
                                         FeatureList& out) {
  return ZQVFeatureAttrib::AppendFeaturesOfKind(face, kind, out);
}

int ZQVMainRecognizer::GetPrePropagFeaturesOnFace(const MOD_FACE& face, const ZQVFeatureType& kind,
                                                  FeatureList& out) {
  return ZQVPrePropagAttrib::AppendFeaturesOfKind(face, kind, out);
}

int ZQVMainRecognizer::IsNonWallFeatureRecognized(const MOD_FACE& face) {
  ZQVLogLine(3, "ZQVMainRecognizer::IsNonWallFeatureRecognized");
  const ZQVFeatureAttrib* attrib = ZQVFeatureAttrib::Find(face);
  if (!attrib) return 0;
  FeatureList recorded;
  attrib->GetFeatures(recorded);
  for (int i = 0; i < recorded.Count(); ++i) {
    ZQVFeatureData* feature = recorded[i];
    if (feature && !feature->IsAKindOf(ZQV_FEATURE_WALL)) return 1;
  }
  return 0;
}

ZQVMainRecognizer::FaceList ZQVMainRecognizer::GetFacesOfFeaturesSharingFaces(
    ZQVFeatureData* feature, int kind) {
  FaceList out;
  if (!feature) return out;
  const FaceList faces = feature->GetAllFaces();
  for (int i = 0; i < faces.Count(); ++i) {
    FeatureList sharing;
    GetFeaturesOnFace(faces[i], kind, sharing);
    for (int j = 0; j < sharing.Count(); ++j) out.AppendUnique(sharing[j]->GetAllFaces());
  }
  return out;
}

int ZQVMainRecognizer::HasClueFaceOfKind(ZQVFeatureData* feature, const ZQVFeatureType& kind) {
  if (!feature) return 0;
  FaceList clue;
  FaceList excluded;
  options_.GetClueFaces(kind, clue, excluded);
  const FaceList faces = feature->GetAllFaces();
  for (int i = 0; i < faces.Count(); ++i)
    if (clue.Find(faces[i])) return 1;
  return 0;
}

void ZQVMainRecognizer::GetFeaturesWithoutClueFaces(const FeatureList& features, FeatureList& out) {
  for (int i = 0; i < features.Count(); ++i) {
    ZQVFeatureData* feature = features[i];
    if (!feature || !feature->GetClueCheckFlag()) continue;
    int kind = 0;
    if (feature->IsAKindOf(ZQV_FEATURE_WALL))
      kind = ZQV_FEATURE_WALL;
    else if (feature->IsAKindOf(ZQV_FEATURE_BEND))
      kind = ZQV_FEATURE_BEND;
    else
      continue;
    if (!HasClueFaceOfKind(feature, kind)) out.Add(feature);
  }
}
