#pragma once
// The simplified surface kind of a face and, for a plane, its normal, as the face
// classification caches them per face.
#include "foundation/ZQVExport.h"
#include "framework/util/QVGeom.h"

class ZQV_API ZQVFaceProperty {
 public:
  // Surface type 7 (not computed yet), zero normal.
  ZQVFaceProperty();
  ZQVFaceProperty(const ZQVFaceProperty& other);
  ZQVFaceProperty& operator=(const ZQVFaceProperty& other);

  // The kinds of MILFace::GetSimplifiedSurfaceType2 (0 plane), or kNotComputed.
  static constexpr int kNotComputed = 7;
  int surfaceType;
  QVUnitVector normal;  // the plane's normal when surfaceType is 0, else zero
};
