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
  static constexpr int kSamples = 9;

  // The probe of an edge; one that cannot be measured (no curve, or a kernel failure while
  // sampling) is offset from nothing.
  explicit CurveOffsetProbe(EdgeGeomCache& edge);

  // The range and sum of the distances measured for one test.
  struct Spread;

  // The distances of the samples of one probe to the curve of another, measured on demand
  // (in sample order) and kept, so that a pair asked again measures nothing twice. Both probes
  // must outlive it.
  class Distances {
   public:
    Distances(const CurveOffsetProbe& from, const CurveOffsetProbe& onto)
        : from_(&from), onto_(&onto) {}
    // Adds the distances of the samples, in sample order, to the spread; false at a sample
    // without a distance or as soon as the spread reaches tol. Kernel failures propagate and
    // keep nothing of the failed sample.
    bool AddTo(Spread& spread, double tol);
    bool Measurable() const { return from_->IsMeasurable() && onto_->IsMeasurable(); }

   private:
    const CurveOffsetProbe* from_;
    const CurveOffsetProbe* onto_;
    double d_[kSamples] = {};
    int measured_ = 0;     // samples measured so far, from the first
    bool missing_ = false;  // sample measured_ has no distance
  };

  // True when the two edges are offsets of each other within tol, with offset set to the mean
  // distance; offset is untouched otherwise. Kernel failures propagate.
  static bool AreOffset(const CurveOffsetProbe& a, const CurveOffsetProbe& b, double tol,
                        double& offset);
  // The same test on the distances of a's samples to b (ab) and of b's to a (ba), measuring
  // only what they do not hold yet.
  static bool AreOffset(Distances& ab, Distances& ba, double tol, double& offset);

 private:
  // Distance from p to the unbounded curve; false when p has no foot on a free-form curve.
  bool Distance(const gp_Pnt& p, double& d) const;
  bool IsMeasurable() const { return canonical_ != nullptr; }

  const CanonicalCurve* canonical_ = nullptr;  // null when the edge cannot be measured
  Handle(Geom_Curve) freeForm_;                // the basis curve of a free-form edge
  std::vector<gp_Pnt> samples_;
};

}  // namespace qv
