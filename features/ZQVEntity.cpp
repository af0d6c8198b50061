/*
 * Copies a record member by member; self-assignment skips only the handle, as rewriting the ints
 * changes nothing.
 */
#include "features/ZQVEntity.h"

ZQVEntity::ZQVEntity(const ZQVEntity& other)
    : entity(other.entity), type(other.type), orientation(other.orientation) {}

ZQVEntity& ZQVEntity::operator=(const ZQVEntity& other) {
  if (&other != this) entity = other.entity;
  type = other.type;
  orientation = other.orientation;
  return *this;
}
