/*
 * Manages the features a connector joins and answers face queries by walking them. GetBendFaces
 * and GetStampFaces differ only in the family code they pass to GetFacesOfKind, so a constituent
 * added later shows up in the next query.
 */
#include "features/ZQVConnectorData.h"

#include "foundation/ZQVUtil.h"

ZQVConnectorData::~ZQVConnectorData() {
  // Unlinking goes through the supports, so it comes first: a support that is also a constituent
  // would be gone after the next line.
  supports_.Unlink(this);
  ZQVUtil::DeleteFeatureList(constituents_);
}

void ZQVConnectorData::RemoveFeature(ZQVFeatureData* feature) {
  supports_.Remove(feature);
  ZQVFeatureData::RemoveFeature(feature);
}

void ZQVConnectorData::AddConstituentFeatures(LumoList<ZQVFeatureData*> features) {
  // Uniqueness matters for ownership, since a feature listed twice would come up twice for
  // deletion in the destructor.
  constituents_.AppendUnique(features);
}

void ZQVConnectorData::GetConstituentFeatures(LumoList<ZQVFeatureData*>& out) const {
  out.AppendUnique(constituents_);
}

void ZQVConnectorData::GetBendFaces(LumoEntList<QVFACE>& out1, LumoEntList<QVFACE>& out2) const {
  GetFacesOfKind(ZQV_FEATURE_BEND, out1, out2);
}

void ZQVConnectorData::GetStampFaces(LumoEntList<QVFACE>& out1, LumoEntList<QVFACE>& out2) const {
  GetFacesOfKind(ZQV_FEATURE_STAMP, out1, out2);
}

void ZQVConnectorData::GetFacesOfKind(ZQVFeatureType kind, LumoEntList<QVFACE>& out1,
                                      LumoEntList<QVFACE>& out2) const {
  for (int i = 0; i < constituents_.Count(); ++i) {
    const ZQVFeatureData* feature = constituents_[i];
    if (!feature || !feature->IsAKindOf(kind)) continue;
    // Two bends with top faces {A, B} and {B, C} add A, B, C to an empty out1.
    out1.AppendUnique(feature->GetTopFaces());
    out2.AppendUnique(feature->GetBottomFaces());
  }
}

void ZQVConnectorData::SetBendFaces(const LumoEntList<QVFACE>& faces1,
                                    const LumoEntList<QVFACE>& faces2) {
  bendFaces1_ = faces1;
  bendFaces2_ = faces2;
}

void ZQVConnectorData::SetStampFaces(const LumoEntList<QVFACE>& faces1,
                                     const LumoEntList<QVFACE>& faces2) {
  stampFaces1_ = faces1;
  stampFaces2_ = faces2;
}
