/*
 * Starts a property as kNotComputed, so an unfilled entry cannot be mistaken for a plane, kind 0.
 */
#include "features/ZQVFaceProperty.h"

ZQVFaceProperty::ZQVFaceProperty() : surfaceType(kNotComputed) {}

ZQVFaceProperty::ZQVFaceProperty(const ZQVFaceProperty& other)
    : surfaceType(other.surfaceType), normal(other.normal) {}

ZQVFaceProperty& ZQVFaceProperty::operator=(const ZQVFaceProperty& other) {
  surfaceType = other.surfaceType;
  normal = other.normal;
  return *this;
}
