#pragma once
// One edge prepared for the offset test of QVCurveUtil::AreCurvesOffset: its evenly spaced
// sample points and its unbounded curve, made once so that an edge tested against many others
// evaluates its curve once. Layer-internal.
#include <Geom_Curve.hxx>
#include <gp_Pnt.hxx>
#include <vector>

#include "framework/mil/geometry/EdgeGeomCache_occt.h"

namespace qv {

class CurveOffsetProbe {
 public:
  // The probe of an edge; one that cannot be measured (no curve, or a kernel failure while
  // sampling) is offset from nothing.
  explicit CurveOffsetProbe(EdgeGeomCache& edge);

  // True when the two edges are offsets of each other within tol, with offset set to the mean
  // distance; offset is untouched otherwise. Kernel failures propagate.
  static bool AreOffset(const CurveOffsetProbe& a, const CurveOffsetProbe& b, double tol,
                        double& offset);

 private:
  struct Spread;
  // Distance from p to the unbounded curve; false when p has no foot on a free-form curve.
  bool Distance(const gp_Pnt& p, double& d) const;
  // Adds the distances of the samples of `from` to this curve; false at a sample without a
  // distance or as soon as the spread reaches tol.
  bool AddDistancesFrom(const CurveOffsetProbe& from, double tol, Spread& spread) const;

  const CanonicalCurve* canonical_ = nullptr;  // null when the edge cannot be measured
  Handle(Geom_Curve) freeForm_;                // the basis curve of a free-form edge
  std::vector<gp_Pnt> samples_;
};

}  // namespace qv
