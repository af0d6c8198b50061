#pragma once
// Handles on bends: ZQVBend carries what every bend has; the library hands out only its two
// kinds, ZQVCylindricalBend and ZQVConicalBend.
#include "features/ZQVFeature.h"

class ZQVBendData;
class ZQVCylindricalBendData;
class ZQVConicalBendData;

class ZQV_API ZQVBend : public ZQVFeature {
 public:
  explicit ZQVBend(ZQVBendData* data = nullptr);

  // Radians; -1.0 when not set or without a bend.
  double GetBendAngle() const;
  void SetBendAngle(double angle);
  // The bend axis and a point on it; out is untouched without a bend.
  void GetBendAxis(double out[3]) const;
  void SetBendAxis(const double axis[3]);
  void GetPositionOnAxis(double out[3]) const;
  void SetPositionOnAxis(const double point[3]);
  // The handles of the supports on either side and the bend direction kept with each support
  // (the orientation ints stay the bend's).
  void GetSupportFeatures1(LumoList<ZQVFeature*>& features, LumoList<int*>& orientations) const;
  void GetSupportFeatures2(LumoList<ZQVFeature*>& features, LumoList<int*>& orientations) const;
  // Replace a support set; handles the library did not hand out are dropped, the ints become
  // the bend's.
  void SetSupportFeatures1(const LumoList<ZQVFeature*>& features,
                           const LumoList<int*>& orientations);
  void SetSupportFeatures2(const LumoList<ZQVFeature*>& features,
                           const LumoList<int*>& orientations);
};

class ZQV_API ZQVCylindricalBend : public ZQVBend {
 public:
  explicit ZQVCylindricalBend(ZQVCylindricalBendData* data = nullptr);
  // -1.0 when not set or without a bend. A null-radius bend keeps the radius of its outer round.
  double GetBendRadius() const;
  void SetBendRadius(double radius);
  // The radius on the bend's inner side: 0.0 for a null-radius bend (one of its sides is sharp
  // edges), else the bend radius.
  double GetInnerBendRadius() const;
};

class ZQV_API ZQVConicalBend : public ZQVBend {
 public:
  explicit ZQVConicalBend(ZQVConicalBendData* data = nullptr);
  // -1.0 when not set or without a bend.
  double GetMinorBendRadius() const;
  double GetMajorBendRadius() const;
  void SetMinorBendRadius(double radius);
  void SetMajorBendRadius(double radius);
};
