#pragma once
// One face or edge of a feature: the element of a feature's top, bottom, lateral and other
// lists and of a flange's profile and path lists. The feature whose list holds a record owns it.
#include "foundation/ZQVExport.h"
#include "framework/mil/QVHandles.h"

class ZQV_API ZQVEntity {
 public:
  // A null entity handle, type and orientation 0.
  ZQVEntity() = default;
  // Copies serve read-only records and temporaries alike.
  ZQVEntity(const ZQVEntity& other);
  ZQVEntity& operator=(const ZQVEntity& other);

  QVENTITY entity;      // the face or edge
  static constexpr int kFace = 1;  // the kinds of record a type names
  static constexpr int kEdge = 2;
  int type = 0;         // kFace or kEdge
  int orientation = 0;  // face: +1 or -1 by its orientation within the body, 0 unknown; edge: 0
};
