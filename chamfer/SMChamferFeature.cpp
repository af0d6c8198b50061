/*
 * Answers the list and length getters from the data that copies of a feature share, or with an
 * empty list or 0.0 when there is none.
 */
#include "chamfer/SMChamferFeature.h"

#include "chamfer/SMChamferData.h"

SMChamferFeature::SMChamferFeature() = default;

// The shared pointer fixes here how to delete the data, where SMChamferData is a complete type.
// Two features built from one raw pointer would each delete it, so share data by copying a
// feature.
SMChamferFeature::SMChamferFeature(SMChamferData* data) : data_(data) {}

SMChamferFeature::SMChamferFeature(const SMChamferFeature& other) = default;

SMChamferFeature& SMChamferFeature::operator=(const SMChamferFeature& other) = default;

SMChamferFeature::~SMChamferFeature() = default;

namespace {
using ListGetter = const LumoList<ZQVEntity*>& (SMChamferData::*)() const;

// Returns by value because the fallback is a temporary list, to which a reference would dangle.
LumoList<ZQVEntity*> ListOf(const SMChamferData* data, ListGetter get) {
  return data ? (data->*get)() : LumoList<ZQVEntity*>();
}
}  // namespace

LumoList<ZQVEntity*> SMChamferFeature::GetEdges() const {
  return ListOf(data_.get(), &SMChamferData::GetEdges);
}

LumoList<ZQVEntity*> SMChamferFeature::GetFaces() const {
  return ListOf(data_.get(), &SMChamferData::GetFaces);
}

LumoList<ZQVEntity*> SMChamferFeature::GetSupportFaces1() const {
  return ListOf(data_.get(), &SMChamferData::GetSupportFaces1);
}

LumoList<ZQVEntity*> SMChamferFeature::GetSupportFaces2() const {
  return ListOf(data_.get(), &SMChamferData::GetSupportFaces2);
}

double SMChamferFeature::GetLength1() const { return data_ ? data_->GetLength1() : 0.0; }

double SMChamferFeature::GetLength2() const { return data_ ? data_->GetLength2() : 0.0; }
