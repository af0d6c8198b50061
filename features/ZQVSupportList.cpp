#include "features/ZQVSupportList.h"

#include "features/ZQVFeatureData.h"
#include "foundation/ZQVDump.h"

void ZQVSupportList::Replace(ZQVFeatureData* owner, const LumoList<ZQVFeatureData*>& features,
                             const ZQVSupportList* sibling) {
  const LumoList<ZQVFeatureData*> former = features_;
  features_ = features;
  for (int i = 0; i < features_.Count(); ++i)
    if (ZQVFeatureData* support = features_[i]) support->AddChildFeature(owner);
  for (int i = 0; i < former.Count(); ++i) {
    ZQVFeatureData* support = former[i];
    if (support && !Holds(support) && !(sibling && sibling->Holds(support)))
      support->RemoveChildFeature(owner);
  }
}

void ZQVSupportList::Append(ZQVFeatureData* owner, const LumoList<ZQVFeatureData*>& features) {
  features_.AppendUnique(features);
  for (int i = 0; i < features.Count(); ++i)
    if (ZQVFeatureData* support = features[i]) support->AddChildFeature(owner);
}

void ZQVSupportList::Remove(ZQVFeatureData* feature) {
  while (features_.Remove(feature)) {
  }
}

void ZQVSupportList::Unlink(ZQVFeatureData* owner) const {
  for (int i = 0; i < features_.Count(); ++i)
    if (ZQVFeatureData* support = features_[i]) support->RemoveFeature(owner);
}

void DeleteInts(const LumoList<int*>& ints) {
  LumoList<int*> distinct;
  distinct.AppendUnique(ints);
  for (int i = 0; i < distinct.Count(); ++i) delete distinct[i];
}

ZQVOrientedSupports::~ZQVOrientedSupports() { DeleteInts(orientations_); }

void ZQVOrientedSupports::Get(LumoList<ZQVFeatureData*>& features,
                              LumoList<int*>& orientations) const {
  ZQVSupportList::Get(features);
  orientations = orientations_;
}

void ZQVOrientedSupports::Replace(ZQVFeatureData* owner, const LumoList<ZQVFeatureData*>& features,
                                  const LumoList<int*>& orientations,
                                  const ZQVSupportList* sibling) {
  ZQVSupportList::Replace(owner, features, sibling);
  orientations_ = orientations;
}

void ZQVOrientedSupports::Append(ZQVFeatureData* owner, const LumoList<ZQVFeatureData*>& features,
                                 const LumoList<int*>& orientations) {
  ZQVSupportList::Append(owner, features);
  orientations_.AppendUnique(orientations);
}

void ZQVOrientedSupports::Dump(const char* title, int level) const {
  ZQVDump::ShowSupportFeatures(title, Features(), orientations_, level);
}
