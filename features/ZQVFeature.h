#pragma once
// Handles on recognised features. A handle stands for one feature of a recognition and forwards
// every call to it; it owns nothing. The handles that a recognition returns belong to the
// library and live until the manager's Terminate; a handle is not used after its session ended.
// A handle without a feature answers -1 for the id and 0 for the type queries, and leaves the
// caller's outputs untouched unless a method says otherwise.
#include "features/ZQVEntity.h"
#include "features/ZQVFeatureType.h"
#include "foundation/LumoList.h"
#include "foundation/ZQVExport.h"

class ZQVFeatureData;

class ZQV_API ZQVFeature {
 public:
  // Forgets the feature; the feature itself lives on.
  virtual ~ZQVFeature() = 0;
  ZQVFeature& operator=(const ZQVFeature& other) = default;

  // The feature's number in the recognition result, from 1; -1 before numbering.
  int GetFeatureId() const;
  // The kind code: 3 for every bend, 6 for every flange, the exact code for the others.
  ZQVFeatureType GetFeatureType() const;
  // 1 for the exact kind, its family (3 bends, 6 flanges, 7 stamps) and 0.
  int IsAKindOf(const ZQVFeatureType& type) const;
  // 1 only for the exact kind.
  int IsATypeOf(const ZQVFeatureType& type) const;

  // out becomes the feature's own face and edge records (owned by the feature).
  void GetTopEntities(LumoList<ZQVEntity*>& out) const;
  void GetBottomEntities(LumoList<ZQVEntity*>& out) const;
  void GetLateralEntities(LumoList<ZQVEntity*>& out) const;
  void GetOtherEntities(LumoList<ZQVEntity*>& out) const;
  // The list becomes a copy of entities; the records then belong to the feature.
  void SetTopEntities(const LumoList<ZQVEntity*>& entities);
  void SetBottomEntities(const LumoList<ZQVEntity*>& entities);
  void SetLateralEntities(const LumoList<ZQVEntity*>& entities);
  void SetOtherEntities(const LumoList<ZQVEntity*>& entities);
  // out becomes the handles of the features resting on this one (those the library handed out).
  void GetChildFeatures(LumoList<ZQVFeature*>& out) const;

 protected:
  explicit ZQVFeature(ZQVFeatureData* data = nullptr) : data_(data) {}
  ZQVFeature(const ZQVFeature& other) = default;
  void SetFeatureData(ZQVFeatureData* data) { data_ = data; }
  ZQVFeatureData* GetFeatureData() const { return data_; }
  // The feature as the data class D of the handle's kind.
  template <class D>
  D* Data() const {
    return static_cast<D*>(data_);
  }

 private:
  ZQVFeatureData* data_;
};
