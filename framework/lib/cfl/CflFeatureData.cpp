/*
 * Copies a feature's topology record, lists its face and exchanges its two sides, keeping supports
 * and boundaries paired.
 */
#include "framework/lib/cfl/CflFeatureData.h"

#include <utility>

CflFeatureData::CflFeatureData(const CflFeatureData* other) {
  if (other) *this = *other;
}

LumoEntList<QVFACE> CflFeatureData::GetFaceList() const {
  LumoEntList<QVFACE> faces;
  if (!face_.IsNull()) faces.Add(face_);
  return faces;
}

void CflFeatureData::SwapSides() {
  std::swap(support1, support2);
  std::swap(boundary1, boundary2);
}
