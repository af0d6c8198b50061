#pragma once
// A wall: a planar part of the sheet, with its direction and the features it rests on.
#include "features/ZQVFeatureData.h"
#include "features/ZQVSupportList.h"

class ZQVWallData : public ZQVKindOf<ZQVFeatureData, ZQV_FEATURE_WALL> {
 public:
  ZQVWallData() = default;
  // Unlinks the wall from its supports.
  ~ZQVWallData() override;

  void RemoveFeature(ZQVFeatureData* feature) override;
  // The base dump, then the wall direction.
  void Dump(int level, int prefix) const override;

  void GetWallDirection(QVVector& out) const { out = direction_; }
  void SetWallDirection(const QVUnitVector& direction) { direction_ = direction; }
  // 1 when the wall has two or more top or bottom faces and may be split later.
  int GetSplitFlag() const { return splitFlag_; }
  void SetSplitFlag(const int& flag) { splitFlag_ = flag; }

  void GetSupportFeatures(LumoList<ZQVFeatureData*>& out) const { supports_.Get(out); }
  // Replaces the supports (the wall becomes their child) and marks them as set, also when the
  // list is empty.
  void SetSupportFeatures(const LumoList<ZQVFeatureData*>& supports);
  // 1 once SetSupportFeatures has run.
  int HasSupportFeatures() const { return supportsSet_; }

 private:
  QVUnitVector direction_;
  int splitFlag_ = 0;
  ZQVSupportList supports_;
  int supportsSet_ = 0;
};
