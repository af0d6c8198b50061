/*
 * Forwards handle calls to the feature data behind them and supplies the answer when there is
 * none: -1 for the id, 0 for the type queries, no action for the lists. The entity list methods go
 * through the two Forward overloads, which keep their null test in one place. Child features come
 * back as data objects and are turned into handles by the registry.
 */
#include "features/ZQVFeature.h"

#include "features/ZQVFeatureData.h"
#include "features/ZQVFeatureRegistry.h"

// Pure in the class, yet it needs this body because the destructors of derived handles call it.
ZQVFeature::~ZQVFeature() { data_ = nullptr; }

int ZQVFeature::GetFeatureId() const { return data_ ? data_->GetFeatureId() : -1; }

ZQVFeatureType ZQVFeature::GetFeatureType() const { return data_ ? data_->GetFeatureType() : 0; }

int ZQVFeature::IsAKindOf(const ZQVFeatureType& type) const {
  return data_ ? data_->IsAKindOf(type) : 0;
}

int ZQVFeature::IsATypeOf(const ZQVFeatureType& type) const {
  return data_ ? data_->IsATypeOf(type) : 0;
}

namespace {
using EntityGetter = void (ZQVFeatureData::*)(LumoList<ZQVEntity*>&) const;
using EntitySetter = void (ZQVFeatureData::*)(const LumoList<ZQVEntity*>&);

// The type of the member pointer picks the overload: a const getter lands here, a setter in the
// one below.
void Forward(const ZQVFeatureData* data, EntityGetter get, LumoList<ZQVEntity*>& out) {
  if (data) (data->*get)(out);
}

void Forward(ZQVFeatureData* data, EntitySetter set, const LumoList<ZQVEntity*>& entities) {
  if (data) (data->*set)(entities);
}
}  // namespace

void ZQVFeature::GetTopEntities(LumoList<ZQVEntity*>& out) const {
  Forward(data_, &ZQVFeatureData::GetTopEntities, out);
}
void ZQVFeature::GetBottomEntities(LumoList<ZQVEntity*>& out) const {
  Forward(data_, &ZQVFeatureData::GetBottomEntities, out);
}
void ZQVFeature::GetLateralEntities(LumoList<ZQVEntity*>& out) const {
  Forward(data_, &ZQVFeatureData::GetLateralEntities, out);
}
void ZQVFeature::GetOtherEntities(LumoList<ZQVEntity*>& out) const {
  Forward(data_, &ZQVFeatureData::GetOtherEntities, out);
}
void ZQVFeature::SetTopEntities(const LumoList<ZQVEntity*>& entities) {
  Forward(data_, &ZQVFeatureData::SetTopEntities, entities);
}
void ZQVFeature::SetBottomEntities(const LumoList<ZQVEntity*>& entities) {
  Forward(data_, &ZQVFeatureData::SetBottomEntities, entities);
}
void ZQVFeature::SetLateralEntities(const LumoList<ZQVEntity*>& entities) {
  Forward(data_, &ZQVFeatureData::SetLateralEntities, entities);
}
void ZQVFeature::SetOtherEntities(const LumoList<ZQVEntity*>& entities) {
  Forward(data_, &ZQVFeatureData::SetOtherEntities, entities);
}

void ZQVFeature::GetChildFeatures(LumoList<ZQVFeature*>& out) const {
  if (!data_) return;
  // A separate list is needed because the data object deals in ZQVFeatureData pointers and the
  // caller in handles.
  LumoList<ZQVFeatureData*> children;
  data_->GetChildFeatures(children);
  out = ZQVFeatureRegistry::DataToWrappers(children);
}
