/*
 * Lets callers read and change a bend through handles that hold only a pointer to its data object.
 * With a null pointer the scalar getters answer -1.0 and the scalar and vector setters do nothing.
 * Vectors cross the interface as three doubles and are converted to the geometry types here, while
 * GetSupportHandles and SetSupportHandles deal with the support lists. No value is cached in a
 * handle, so two handles on the same bend see each other's changes.
 */
#include "features/ZQVBend.h"

#include "features/ZQVBendData.h"
#include "features/ZQVEntity.h"
#include "features/ZQVHandleLinks.h"

namespace {
// Null entries are skipped, and one edge record among faces is enough; an empty list gives false.
bool HoldsEdge(const LumoList<ZQVEntity*>& entities) {
  for (int i = 0; i < entities.Count(); ++i)
    if (entities[i] && entities[i]->type == ZQVEntity::kEdge) return true;
  return false;
}
}  // namespace

// The cast in Data is unchecked, so data must really be of the class the handle's kind expects;
// the derived handles' constructors ask for it by their parameter types.
ZQVBend::ZQVBend(ZQVBendData* data) : ZQVFeature(data) {}

double ZQVBend::GetBendAngle() const {
  const ZQVBendData* data = Data<ZQVBendData>();
  return data ? data->GetBendAngle() : -1.0;
}

void ZQVBend::SetBendAngle(double angle) {
  if (ZQVBendData* data = Data<ZQVBendData>()) data->SetBendAngle(angle);
}

void ZQVBend::GetBendAxis(double out[3]) const {
  const ZQVBendData* data = Data<ZQVBendData>();
  // Returning here keeps the caller's array as it was instead of filling it from a local vector
  // nobody set.
  if (!data) return;
  QVVector axis;
  data->GetBendAxis(axis);
  CopyComponents(axis, out);
}

void ZQVBend::SetBendAxis(const double axis[3]) {
  if (ZQVBendData* data = Data<ZQVBendData>())
    data->SetBendAxis(QVUnitVector(axis[0], axis[1], axis[2]));
}

void ZQVBend::GetPositionOnAxis(double out[3]) const {
  const ZQVBendData* data = Data<ZQVBendData>();
  if (!data) return;
  QVPosition point;
  data->GetPositionOnAxis(point);
  CopyComponents(point, out);
}

void ZQVBend::SetPositionOnAxis(const double point[3]) {
  if (ZQVBendData* data = Data<ZQVBendData>())
    data->SetPositionOnAxis(QVPosition(point[0], point[1], point[2]));
}

void ZQVBend::GetSupportFeatures1(LumoList<ZQVFeature*>& features,
                                  LumoList<int*>& orientations) const {
  GetSupportHandles(Data<const ZQVBendData>(), &ZQVBendData::GetSupportFeatures1, features,
                    orientations);
}

void ZQVBend::GetSupportFeatures2(LumoList<ZQVFeature*>& features,
                                  LumoList<int*>& orientations) const {
  GetSupportHandles(Data<const ZQVBendData>(), &ZQVBendData::GetSupportFeatures2, features,
                    orientations);
}

void ZQVBend::SetSupportFeatures1(const LumoList<ZQVFeature*>& features,
                                  const LumoList<int*>& orientations) {
  SetSupportHandles(Data<ZQVBendData>(), &ZQVBendData::SetSupportFeatures1, features, orientations);
}

void ZQVBend::SetSupportFeatures2(const LumoList<ZQVFeature*>& features,
                                  const LumoList<int*>& orientations) {
  SetSupportHandles(Data<ZQVBendData>(), &ZQVBendData::SetSupportFeatures2, features, orientations);
}

ZQVCylindricalBend::ZQVCylindricalBend(ZQVCylindricalBendData* data) : ZQVBend(data) {}

double ZQVCylindricalBend::GetBendRadius() const {
  const ZQVCylindricalBendData* data = Data<ZQVCylindricalBendData>();
  return data ? data->GetBendRadius() : -1.0;
}

void ZQVCylindricalBend::SetBendRadius(double radius) {
  if (ZQVCylindricalBendData* data = Data<ZQVCylindricalBendData>()) data->SetBendRadius(radius);
}

double ZQVCylindricalBend::GetInnerBendRadius() const {
  const ZQVCylindricalBendData* data = Data<ZQVCylindricalBendData>();
  if (!data) return -1.0;
  LumoList<ZQVEntity*> top, bottom;
  data->GetTopEntities(top);
  data->GetBottomEntities(bottom);
  // Either side may be the sharp one, so both lists are tested: with a stored radius of 2.0, an
  // edge record in top or bottom gives 0.0 and faces alone give 2.0. An unset radius comes through
  // as -1.0 when there are no edges.
  return HoldsEdge(top) || HoldsEdge(bottom) ? 0.0 : data->GetBendRadius();
}

ZQVConicalBend::ZQVConicalBend(ZQVConicalBendData* data) : ZQVBend(data) {}

// The conical data inherits its minor radius from the cylindrical data, hence the call to
// GetBendRadius.
double ZQVConicalBend::GetMinorBendRadius() const {
  const ZQVConicalBendData* data = Data<ZQVConicalBendData>();
  return data ? data->GetBendRadius() : -1.0;
}

double ZQVConicalBend::GetMajorBendRadius() const {
  const ZQVConicalBendData* data = Data<ZQVConicalBendData>();
  return data ? data->GetMajorBendRadius() : -1.0;
}

void ZQVConicalBend::SetMinorBendRadius(double radius) {
  if (ZQVConicalBendData* data = Data<ZQVConicalBendData>()) data->SetBendRadius(radius);
}

void ZQVConicalBend::SetMajorBendRadius(double radius) {
  if (ZQVConicalBendData* data = Data<ZQVConicalBendData>()) data->SetMajorBendRadius(radius);
}
