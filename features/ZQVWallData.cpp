/*
 * Stores a wall's direction and supports; the supports are told to forget the wall when it is
 * destroyed, and RemoveFeature clears a feature from the support list before the base class
 * handles it.
 */
#include "features/ZQVWallData.h"

#include "foundation/ZQVDump.h"

ZQVWallData::~ZQVWallData() { supports_.Unlink(this); }

void ZQVWallData::RemoveFeature(ZQVFeatureData* feature) {
  supports_.Remove(feature);
  ZQVFeatureData::RemoveFeature(feature);
}

void ZQVWallData::Dump(int level, int prefix) const {
  ZQVFeatureData::Dump(level, prefix);
  const double direction[] = {direction_.x(), direction_.y(), direction_.z()};
  ZQVDump::ShowPoint("Wall direction", direction, level);
}

void ZQVWallData::SetSupportFeatures(const LumoList<ZQVFeatureData*>& supports) {
  supportsSet_ = 1;
  supports_.Replace(this, supports);
}
