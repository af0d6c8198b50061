// Offset test of two edge curves: distances of samples of each edge to the other's unbounded
// canonical curve, through a probe per edge that holds its samples.
#include "framework/lib/QVCurveUtil.h"

#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <algorithm>
#include <cmath>
#include <gp_Lin.hxx>

#include "framework/lib/CurveOffsetProbe_occt.h"
#include "framework/mil/QVGuard_occt.h"
#include "framework/mil/QVHandles_occt.h"

namespace qv {

// Running range and sum of the distances measured so far, in measuring order. A range that
// has reached tol only grows, so the test can stop there.
struct CurveOffsetProbe::Spread {
  double lo = 0.0, hi = 0.0, sum = 0.0;
  int count = 0;
  // The first distance sets both ends of the range, so the zero initialisers never act as a
  // measurement. With tol 0.01, distances 5.000, 5.004 and 5.012 answer true, true and false.
  bool Add(double d, double tol) {
    lo = count == 0 ? d : std::min(lo, d);
    hi = count == 0 ? d : std::max(hi, d);
    sum += d;
    ++count;
    return hi - lo < tol;
  }
};

CurveOffsetProbe::CurveOffsetProbe(EdgeGeomCache& edge) {
  if (!edge.hasCurve) return;
  Guarded(false, [&]() {
    const CanonicalCurve& canonical = edge.Canonical();
    if (canonical.kind != CurveKind::Line && canonical.kind != CurveKind::Circle) {
      double first = 0.0, last = 0.0;
      freeForm_ = BRep_Tool::Curve(edge.edge, first, last);
      // The basis curve runs on past the trim, so samples of the other edge that lie beyond this
      // edge's ends can still find a foot.
      if (auto trimmed = Handle(Geom_TrimmedCurve)::DownCast(freeForm_))
        freeForm_ = trimmed->BasisCurve();
    }
    for (int k = 0; k < kSamples; ++k)
      samples_.push_back(
          edge.curve.Value(edge.first + (edge.last - edge.first) * k / (kSamples - 1)));
    // Points into the edge's cache, which must outlive the probe. It is set last, so a throw while
    // sampling leaves it untouched.
    canonical_ = &canonical;
    return true;
  });
}

bool CurveOffsetProbe::Distance(const gp_Pnt& p, double& d) const {
  if (canonical_->kind == CurveKind::Line) {
    d = gp_Lin(canonical_->origin, canonical_->dir).Distance(p);
    return true;
  }
  // h is the height over the circle's plane and rho the distance from its axis: radius 5, rho 8
  // and h 4 give hypot(3, 4) = 5.
  if (canonical_->kind == CurveKind::Circle) {
    const gp_Vec r(canonical_->origin, p);
    const double h = r.Dot(gp_Vec(canonical_->dir));
    const double rho = (r - h * gp_Vec(canonical_->dir)).Magnitude();
    d = std::hypot(rho - canonical_->radius, h);
    return true;
  }
  if (freeForm_.IsNull()) return false;
  GeomAPI_ProjectPointOnCurve foot(p, freeForm_);
  if (foot.NbPoints() == 0) return false;
  d = foot.LowerDistance();
  return true;
}

// The first measured_ entries of d_ are final and are replayed into the spread; only later samples
// are projected. A run that stopped at the third sample under a small tol resumes at the fourth
// under a larger one, and missing_ keeps a failed projection from being tried again.
bool CurveOffsetProbe::Distances::AddTo(Spread& spread, double tol) {
  for (int k = 0; k < kSamples; ++k) {
    if (k == measured_) {
      if (missing_) return false;
      missing_ = !onto_->Distance(from_->samples_[k], d_[k]);
      if (missing_) return false;
      ++measured_;
    }
    if (!spread.Add(d_[k], tol)) return false;
  }
  return true;
}

// Both directions feed one spread, so they must agree with each other too; offset is written only
// after both have passed.
bool CurveOffsetProbe::AreOffset(Distances& ab, Distances& ba, double tol, double& offset) {
  if (!ab.Measurable()) return false;
  Spread spread;
  if (!ab.AddTo(spread, tol) || !ba.AddTo(spread, tol)) return false;
  offset = spread.sum / spread.count;
  return true;
}

bool CurveOffsetProbe::AreOffset(const CurveOffsetProbe& a, const CurveOffsetProbe& b, double tol,
                                 double& offset) {
  Distances ab(a, b), ba(b, a);
  return AreOffset(ab, ba, tol, offset);
}

}  // namespace qv

int QVCurveUtil::AreCurvesOffset(const QVEDGE& e1, const QVEDGE& e2, double& offset, double tol) {
  return qv::Guarded(0, [&]() {
    qv::EdgeRec* r1 = qv::EdgeRecOf(e1);
    qv::EdgeRec* r2 = qv::EdgeRecOf(e2);
    if (!r1 || !r2) return 0;
    const qv::CurveOffsetProbe p1(qv::EdgeGeomCache::Of(*r1)), p2(qv::EdgeGeomCache::Of(*r2));
    return qv::CurveOffsetProbe::AreOffset(p1, p2, tol, offset) ? 1 : 0;
  });
}
