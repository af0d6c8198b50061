/*
 * Forwards each call on a flange handle to the data object behind it; without one, getters return
 * a fixed value or leave their arguments alone, and setters do nothing. Profiles pass straight
 * through as records, while supports are translated between handles and features by the registry.
 * The radius and angle of the three kinds go through the same four helpers.
 */
#include "features/ZQVFlange.h"

#include "features/ZQVFlangeData.h"
#include "features/ZQVHandleLinks.h"

ZQVFlange::ZQVFlange(ZQVFlangeData* data) : ZQVFeature(data) {}

// Pure in the class, but the destructors of the three kinds call it, so it needs this body.
ZQVFlange::~ZQVFlange() = default;

ZQVFlangeType ZQVFlange::GetFlangeType() const {
  const ZQVFlangeData* data = Data<ZQVFlangeData>();
  // 0 is none of the flange codes 2, 3 and 11, so it can stand for a missing flange.
  return data ? data->GetFlangeType() : 0;
}

void ZQVFlange::GetProfile(LumoList<ZQVEntity*>& profile, LumoList<ZQVEntity*>& path) const {
  // Without a flange both lists keep their former contents instead of becoming empty.
  if (const ZQVFlangeData* data = Data<ZQVFlangeData>()) data->GetProfile(profile, path);
}

void ZQVFlange::SetProfile(const LumoList<ZQVEntity*>& profile, const LumoList<ZQVEntity*>& path) {
  // Without a flange nothing is taken over, and the records stay the caller's.
  if (ZQVFlangeData* data = Data<ZQVFlangeData>()) data->SetProfile(profile, path);
}

void ZQVFlange::GetSupportFeatures(LumoList<ZQVFeature*>& features,
                                   LumoList<int*>& orientations) const {
  GetSupportHandles(Data<ZQVFlangeData>(), &ZQVFlangeData::GetSupportFeatures, features,
                    orientations);
}

void ZQVFlange::SetSupportFeatures(const LumoList<ZQVFeature*>& features,
                                   const LumoList<int*>& orientations) {
  SetSupportHandles(Data<ZQVFlangeData>(), &ZQVFlangeData::SetSupportFeatures, features,
                    orientations);
}

namespace {
// The measures of a flange kind: -1.0 (radius) and 0.0 (angle) without a flange.
double BendRadiusOf(const ZQVFlangeKindData* data) { return data ? data->GetBendRadius() : -1.0; }
// A missing flange reads like an angle never set, both 0.0, whereas the radius tells them apart:
// -1.0 against 0.0.
double AngleOf(const ZQVFlangeKindData* data) { return data ? data->GetAngle() : 0.0; }
void SetBendRadiusOf(ZQVFlangeKindData* data, double radius) {
  if (data) data->SetBendRadius(radius);
}
void SetAngleOf(ZQVFlangeKindData* data, double angle) {
  if (data) data->SetAngle(angle);
}
}  // namespace

ZQVOpenHemFlange::ZQVOpenHemFlange(ZQVOpenHemFlangeData* data) : ZQVFlange(data) {}
// Angle and radius live in ZQVFlangeKindData, the base common to the three kinds, so Data is asked
// for that class and not for the open hem one.
double ZQVOpenHemFlange::GetAngle() const { return AngleOf(Data<ZQVFlangeKindData>()); }
void ZQVOpenHemFlange::SetAngle(double angle) { SetAngleOf(Data<ZQVFlangeKindData>(), angle); }
double ZQVOpenHemFlange::GetBendRadius() const { return BendRadiusOf(Data<ZQVFlangeKindData>()); }
void ZQVOpenHemFlange::SetBendRadius(double radius) {
  SetBendRadiusOf(Data<ZQVFlangeKindData>(), radius);
}

ZQVClosedHemFlange::ZQVClosedHemFlange(ZQVClosedHemFlangeData* data) : ZQVFlange(data) {}
double ZQVClosedHemFlange::GetAngle() const { return AngleOf(Data<ZQVFlangeKindData>()); }
void ZQVClosedHemFlange::SetAngle(double angle) { SetAngleOf(Data<ZQVFlangeKindData>(), angle); }
double ZQVClosedHemFlange::GetBendRadius() const { return BendRadiusOf(Data<ZQVFlangeKindData>()); }
void ZQVClosedHemFlange::SetBendRadius(double radius) {
  SetBendRadiusOf(Data<ZQVFlangeKindData>(), radius);
}

ZQVPropagatedFlange::ZQVPropagatedFlange(ZQVPropagatedFlangeData* data) : ZQVFlange(data) {}
double ZQVPropagatedFlange::GetAngle() const { return AngleOf(Data<ZQVFlangeKindData>()); }
void ZQVPropagatedFlange::SetAngle(double angle) { SetAngleOf(Data<ZQVFlangeKindData>(), angle); }
double ZQVPropagatedFlange::GetBendRadius() const {
  return BendRadiusOf(Data<ZQVFlangeKindData>());
}
void ZQVPropagatedFlange::SetBendRadius(double radius) {
  SetBendRadiusOf(Data<ZQVFlangeKindData>(), radius);
}
