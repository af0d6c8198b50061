#pragma once
// Flanges: the profile and path edges, the supports with their connection convexities as
// orientation ints, and the map from an edge to faces that the flange and hem recognisers
// fill. The three kinds (open hem, closed hem, propagated) add a bend radius and an angle.
#include "features/ZQVFeatureData.h"
#include "features/ZQVSupportList.h"
#include "foundation/LumoMap.h"

using ZQVEdgeFaceMap = LumoMap<QVEDGE, LumoEntList<QVFACE>>;

class ZQVFlangeData : public ZQVKindOf<ZQVFeatureData, ZQV_FEATURE_FLANGE> {
 public:
  // Deletes the edge records and unlinks the flange from its supports.
  ~ZQVFlangeData() override;

  virtual ZQVFlangeType GetFlangeType() const = 0;
  void RemoveFeature(ZQVFeatureData* feature) override;
  // The base dump, the supports, the profile and the path edges.
  void Dump(int level, int prefix) const override;

  // Copies of the profile and path edge records (the records stay the flange's).
  void GetProfile(LumoList<ZQVEntity*>& profile, LumoList<ZQVEntity*>& path) const;
  // Both lists become copies; their records then belong to the flange.
  void SetProfile(const LumoList<ZQVEntity*>& profile, const LumoList<ZQVEntity*>& path);
  // The profile and path lists exchange their records with the given lists; allocates nothing.
  void SwapProfile(LumoList<ZQVEntity*>& profile, LumoList<ZQVEntity*>& path) noexcept {
    profile_.Swap(profile);
    path_.Swap(path);
  }
  LumoEntList<QVEDGE> GetProfileEdges() const;
  LumoEntList<QVEDGE> GetPathEdges() const;

  void GetSupportFeatures(LumoList<ZQVFeatureData*>& features, LumoList<int*>& orientations) const {
    supports_.Get(features, orientations);
  }
  // Replaces the supports and their orientations; the flange becomes a child of each support.
  void SetSupportFeatures(const LumoList<ZQVFeatureData*>& features,
                          const LumoList<int*>& orientations) {
    supports_.Replace(this, features, orientations);
  }

  ZQVEdgeFaceMap GetEdgeFaceMap() const { return edgeFaces_; }
  void SetEdgeFaceMap(const ZQVEdgeFaceMap& map) { edgeFaces_ = map; }

 protected:
  ZQVFlangeData() = default;

 private:
  LumoList<ZQVEntity*> profile_;
  LumoList<ZQVEntity*> path_;
  ZQVOrientedSupports supports_;
  ZQVEdgeFaceMap edgeFaces_;
};

// What the three flange kinds add: the bend radius and the angle, both 0.0 at first.
class ZQVFlangeKindData : public ZQVFlangeData {
 public:
  double GetBendRadius() const { return bendRadius_; }
  void SetBendRadius(double radius) { bendRadius_ = radius; }
  double GetAngle() const { return angle_; }
  void SetAngle(double angle) { angle_ = angle; }

 private:
  double bendRadius_ = 0.0;
  double angle_ = 0.0;
};

// One flange kind: its exact code and its flange type.
template <int Code, int FlangeType>
class ZQVFlangeKind : public ZQVKindOf<ZQVFlangeKindData, Code, ZQV_FEATURE_FLANGE> {
 public:
  ZQVFlangeType GetFlangeType() const override { return FlangeType; }
};

class ZQVOpenHemFlangeData
    : public ZQVFlangeKind<ZQV_FEATURE_OPEN_HEM_FLANGE, ZQV_FLANGE_OPEN_HEM> {};
class ZQVClosedHemFlangeData
    : public ZQVFlangeKind<ZQV_FEATURE_CLOSED_HEM_FLANGE, ZQV_FLANGE_CLOSED_HEM> {};
class ZQVPropagatedFlangeData
    : public ZQVFlangeKind<ZQV_FEATURE_PROPAGATED_FLANGE, ZQV_FLANGE_PROPAGATED> {};
