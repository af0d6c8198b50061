/*
 * Keeps a bend's two support sets and reports the bend to the log. The Get, Set and Add calls go
 * to the set of the chosen side, with the bend itself passed along when supports are entered,
 * since it becomes their child; RemoveFeature and the destructor work on both sides. Each Dump
 * runs an inherited version first and then adds its own lines.
 */
#include "features/ZQVBendData.h"

#include "foundation/CZQVLog.h"
#include "foundation/ZQVDump.h"
#include "foundation/ZQVUtil.h"

ZQVBendData::~ZQVBendData() {
  set1_.Unlink(this);
  set2_.Unlink(this);
}

void ZQVBendData::RemoveFeature(ZQVFeatureData* feature) {
  // Both sets are searched, as a feature may stand on either side; a pointer left behind would
  // still be handed out by the getters.
  set1_.Remove(feature);
  set2_.Remove(feature);
  ZQVFeatureData::RemoveFeature(feature);
}

void ZQVBendData::Dump(int level, int prefix) const {
  ZQVFeatureData::Dump(level, prefix);
  const double axis[] = {axis_.x(), axis_.y(), axis_.z()};
  ZQVDump::ShowPoint("Bend axis", axis, level);
  if (ZQVLogStream* stream = CZQVLog::GetStream(level))
    *stream << "Bend angle : " << angle_ << std::endl;
  set1_.Dump("First set of support features", level);
  set2_.Dump("Second set of support features", level);
}

void ZQVBendData::GetSupportFeatures1(LumoList<ZQVFeatureData*>& features,
                                      LumoList<int*>& orientations) const {
  set1_.Get(features, orientations);
}

void ZQVBendData::GetSupportFeatures2(LumoList<ZQVFeatureData*>& features,
                                      LumoList<int*>& orientations) const {
  set2_.Get(features, orientations);
}

void ZQVBendData::SetSupportFeatures1(const LumoList<ZQVFeatureData*>& features,
                                      const LumoList<int*>& orientations) {
  set1_.Replace(this, features, orientations, &set2_);
}

void ZQVBendData::SetSupportFeatures2(const LumoList<ZQVFeatureData*>& features,
                                      const LumoList<int*>& orientations) {
  set2_.Replace(this, features, orientations, &set1_);
}

void ZQVBendData::AddSupportFeatures1(const LumoList<ZQVFeatureData*>& features,
                                      const LumoList<int*>& orientations) {
  set1_.Append(this, features, orientations);
}

void ZQVBendData::AddSupportFeatures2(const LumoList<ZQVFeatureData*>& features,
                                      const LumoList<int*>& orientations) {
  set2_.Append(this, features, orientations);
}

void ZQVBendData::FillTopFaces(LumoEntList<QVFACE>& out) const {
  // The list is local but holds pointers to the feature's own records, so nothing is deleted here.
  LumoList<ZQVEntity*> records;
  GetTopEntities(records);
  ZQVUtil::EntitiesToFaces(records, out);
}

void ZQVBendData::FillBottomFaces(LumoEntList<QVFACE>& out) const {
  LumoList<ZQVEntity*> records;
  GetBottomEntities(records);
  ZQVUtil::EntitiesToFaces(records, out);
}

void ZQVCylindricalBendData::Dump(int level, int prefix) const {
  ZQVBendData::Dump(level, prefix);
  if (ZQVLogStream* stream = CZQVLog::GetStream(level))
    *stream << "Bend Radius " << GetBendRadius() << std::endl;
}

void ZQVConicalBendData::Dump(int level, int prefix) const {
  // Goes past the direct base ZQVCylindricalBendData on purpose: its Dump would print the shared
  // radius as "Bend Radius", and the same value would then appear again as the minor radius below.
  ZQVBendData::Dump(level, prefix);
  if (ZQVLogStream* stream = CZQVLog::GetStream(level))
    *stream << "Major Bend Radius " << majorRadius_ << std::endl
            << "Minor Bend Radius " << GetBendRadius() << std::endl;
}
