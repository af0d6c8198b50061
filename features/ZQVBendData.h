#pragma once
// Bends: the bend axis, a point on it, the bend angle and two sets of supports (the features on
// either side), each support with the bend's direction as its orientation int. A cylindrical
// bend adds its radius; a conical bend keeps its minor radius in the same member and adds the
// major radius.
#include "features/ZQVFeatureData.h"
#include "features/ZQVSupportList.h"

class ZQVBendData : public ZQVKindOf<ZQVFeatureData, ZQV_FEATURE_BEND> {
 public:
  // Unlinks the bend from the supports of both sets and deletes their orientation ints.
  ~ZQVBendData() override;

  void RemoveFeature(ZQVFeatureData* feature) override;
  // The base dump, the axis, the angle and both support sets.
  void Dump(int level, int prefix) const override;

  void GetBendAxis(QVVector& out) const { out = axis_; }
  void SetBendAxis(const QVUnitVector& axis) { axis_ = axis; }
  void GetPositionOnAxis(QVPosition& out) const { out = position_; }
  void SetPositionOnAxis(const QVPosition& position) { position_ = position; }
  // Radians; -1.0 until set.
  double GetBendAngle() const { return angle_; }
  void SetBendAngle(double angle) { angle_ = angle; }

  // Copies of a support set and of its orientations.
  void GetSupportFeatures1(LumoList<ZQVFeatureData*>& features, LumoList<int*>& orientations) const;
  void GetSupportFeatures2(LumoList<ZQVFeatureData*>& features, LumoList<int*>& orientations) const;
  // Replace a set and its orientations; the bend becomes a child of each new support.
  void SetSupportFeatures1(const LumoList<ZQVFeatureData*>& features,
                           const LumoList<int*>& orientations);
  void SetSupportFeatures2(const LumoList<ZQVFeatureData*>& features,
                           const LumoList<int*>& orientations);
  // Append the features and the ints not yet in the set; the bend becomes a child of each.
  void AddSupportFeatures1(const LumoList<ZQVFeatureData*>& features,
                           const LumoList<int*>& orientations);
  void AddSupportFeatures2(const LumoList<ZQVFeatureData*>& features,
                           const LumoList<int*>& orientations);

  // Append the faces of the top (bottom) records to out, in order.
  void FillTopFaces(LumoEntList<QVFACE>& out) const;
  void FillBottomFaces(LumoEntList<QVFACE>& out) const;

 protected:
  ZQVBendData() = default;

 private:
  QVUnitVector axis_;
  QVPosition position_;
  double angle_ = -1.0;
  ZQVOrientedSupports set1_;
  ZQVOrientedSupports set2_;
};

class ZQVCylindricalBendData
    : public ZQVKindOf<ZQVBendData, ZQV_FEATURE_CYLINDRICAL_BEND, ZQV_FEATURE_BEND> {
 public:
  ZQVCylindricalBendData() = default;
  // The bend dump, then the radius.
  void Dump(int level, int prefix) const override;

  // -1.0 until set; the minor radius of a conical bend.
  double GetBendRadius() const { return radius_; }
  void SetBendRadius(double radius) { radius_ = radius; }

 private:
  double radius_ = -1.0;
};

// A conical bend shares the radius member of the cylindrical bend as its minor radius, but is of
// the bend family only: it never answers the cylindrical bend's code.
class ZQVConicalBendData : public ZQVKindOf<ZQVCylindricalBendData, ZQV_FEATURE_CONICAL_BEND,
                                            ZQV_FEATURE_BEND, ZQVBendData> {
 public:
  ZQVConicalBendData() = default;
  // The bend dump, then the major and the minor radius.
  void Dump(int level, int prefix) const override;

  double GetMajorBendRadius() const { return majorRadius_; }
  void SetMajorBendRadius(double radius) { majorRadius_ = radius; }

 private:
  double majorRadius_ = -1.0;
};
