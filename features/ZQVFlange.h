#pragma once
// Handles on flanges: ZQVFlange carries what every flange has; the library hands out its three
// kinds (open hem, closed hem, propagated).
#include "features/ZQVFeature.h"

class ZQVFlangeData;
class ZQVOpenHemFlangeData;
class ZQVClosedHemFlangeData;
class ZQVPropagatedFlangeData;

class ZQV_API ZQVFlange : public ZQVFeature {
 public:
  ZQVFlange() = default;
  // Abstract: only the three kinds are made.
  ~ZQVFlange() override = 0;

  // 2 open hem, 3 closed hem, 11 propagated; 0 without a flange.
  ZQVFlangeType GetFlangeType() const;
  // out lists become the flange's own profile and path edge records.
  void GetProfile(LumoList<ZQVEntity*>& profile, LumoList<ZQVEntity*>& path) const;
  // The records then belong to the flange.
  void SetProfile(const LumoList<ZQVEntity*>& profile, const LumoList<ZQVEntity*>& path);
  // The handles of the supports and the connection convexity kept with each (the ints stay the
  // flange's).
  void GetSupportFeatures(LumoList<ZQVFeature*>& features, LumoList<int*>& orientations) const;
  // Handles the library did not hand out are dropped; the ints become the flange's.
  void SetSupportFeatures(const LumoList<ZQVFeature*>& features,
                          const LumoList<int*>& orientations);

 protected:
  explicit ZQVFlange(ZQVFlangeData* data);
};

class ZQV_API ZQVOpenHemFlange : public ZQVFlange {
 public:
  explicit ZQVOpenHemFlange(ZQVOpenHemFlangeData* data = nullptr);
  // 0.0 when not set or without a flange.
  double GetAngle() const;
  void SetAngle(double angle);
  // 0.0 when not set; -1.0 without a flange.
  double GetBendRadius() const;
  void SetBendRadius(double radius);
};

class ZQV_API ZQVClosedHemFlange : public ZQVFlange {
 public:
  explicit ZQVClosedHemFlange(ZQVClosedHemFlangeData* data = nullptr);
  // 0.0 when not set or without a flange.
  double GetAngle() const;
  void SetAngle(double angle);
  // 0.0 when not set; -1.0 without a flange.
  double GetBendRadius() const;
  void SetBendRadius(double radius);
};

class ZQV_API ZQVPropagatedFlange : public ZQVFlange {
 public:
  explicit ZQVPropagatedFlange(ZQVPropagatedFlangeData* data = nullptr);
  // 0.0 when not set or without a flange.
  double GetAngle() const;
  void SetAngle(double angle);
  // 0.0 when not set; -1.0 without a flange.
  double GetBendRadius() const;
  void SetBendRadius(double radius);
};
