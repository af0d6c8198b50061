#pragma once
// The wall-thickness filter of the chamfer manager: a candidate chamfer of a sheet is kept only
// when it runs along the sheet's edge. It is dropped when its own face lies at the wall
// thickness from an opposite face (a wall face, not a chamfer), when none of the faces it joins
// is a sheet face (at the wall thickness, or a curved face without a thickness), and when it
// reaches across the wall from a face at the wall thickness to the face opposite it. A face's
// thickness is measured once per filter run, 0.0 where none is found; a non-planar face's over
// only the faces that can answer it (ZQVNonPlanarThickness).
#include <unordered_map>

#include "chamfer/ZQVNonPlanarThickness.h"
#include "foundation/LumoList.h"
#include "framework/mil/QVHandles.h"

class CflFeature;

class ZQVChamferThicknessFilter {
 public:
  ZQVChamferThicknessFilter(const QVBODY& body, double wallThickness);

  // Removes the dropped chamfers from chamfers (first occurrence) and deletes them; answers 1.
  int Apply(LumoList<CflFeature*>& chamfers);

 private:
  struct Thickness {
    double value = 0.0;
    LumoEntList<QVFACE> opposite;
  };
  const Thickness& ThicknessOf(const QVFACE& face);
  bool AtWall(const QVFACE& face);
  bool IsDropped(const CflFeature& chamfer);
  bool ReachesAcrossWall(const QVFACE& face, const LumoEntList<QVFACE>& supports);

  QVBODY body_;
  double wall_;
  ZQVNonPlanarThickness nonPlanar_;
  std::unordered_map<QVFACE, Thickness> thickness_;
};
