#pragma once
// A feature together with the features grouped with it (for the stamp utilities). The group
// owns neither the feature nor the members.
#include "foundation/LumoList.h"

class ZQVFeatureData;

class ZQVFeatureGroup {
 public:
  // Keeps the feature and a copy of the members.
  ZQVFeatureGroup(ZQVFeatureData* feature, const LumoList<ZQVFeatureData*>& members)
      : feature_(feature), members_(members) {}

  void GetFeature(ZQVFeatureData*& out) const { out = feature_; }
  // out becomes a copy of the members.
  void GetFeatures(LumoList<ZQVFeatureData*>& out) const { out = members_; }
  // For each given feature in order, removes its first occurrence among the members.
  void RemoveFeatures(const LumoList<ZQVFeatureData*>& features) { members_.RemoveAll(features); }

 private:
  ZQVFeatureData* feature_;
  LumoList<ZQVFeatureData*> members_;
};
