// Offset test of two edge curves: distances of samples of each edge to the other's unbounded
// canonical curve.
#include "framework/lib/QVCurveUtil.h"

#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <algorithm>
#include <cmath>
#include <gp_Lin.hxx>
#include <vector>

#include "framework/mil/QVHandles_occt.h"
#include "framework/mil/geometry/EdgeGeomCache_occt.h"
#include "framework/mil/QVGuard_occt.h"

namespace {
using qv::CurveKind;
using qv::EdgeGeomCache;

constexpr int kSamples = 9;

// Distance from a point to the unbounded curve of an edge.
class UnboundedCurve {
 public:
  explicit UnboundedCurve(EdgeGeomCache& edge) : canonical_(edge.Canonical()) {
    if (canonical_.kind == CurveKind::Line || canonical_.kind == CurveKind::Circle) return;
    double first = 0.0, last = 0.0;
    curve_ = BRep_Tool::Curve(edge.edge, first, last);
    if (auto trimmed = Handle(Geom_TrimmedCurve)::DownCast(curve_)) curve_ = trimmed->BasisCurve();
  }

  // False when the point has no foot on a free-form curve.
  bool Distance(const gp_Pnt& p, double& d) const {
    if (canonical_.kind == CurveKind::Line) {
      d = gp_Lin(canonical_.origin, canonical_.dir).Distance(p);
      return true;
    }
    if (canonical_.kind == CurveKind::Circle) {
      const gp_Vec r(canonical_.origin, p);
      const double h = r.Dot(gp_Vec(canonical_.dir));
      const double rho = (r - h * gp_Vec(canonical_.dir)).Magnitude();
      d = std::hypot(rho - canonical_.radius, h);
      return true;
    }
    if (curve_.IsNull()) return false;
    GeomAPI_ProjectPointOnCurve foot(p, curve_);
    if (foot.NbPoints() == 0) return false;
    d = foot.LowerDistance();
    return true;
  }

 private:
  const qv::CanonicalCurve& canonical_;
  Handle(Geom_Curve) curve_;
};

// Appends the distances of the samples of `from` to the unbounded curve of `to`.
bool SampleDistances(EdgeGeomCache& from, EdgeGeomCache& to, std::vector<double>& out) {
  const UnboundedCurve curve(to);
  for (int k = 0; k < kSamples; ++k) {
    const double t = from.first + (from.last - from.first) * k / (kSamples - 1);
    double d = 0.0;
    if (!curve.Distance(from.curve.Value(t), d)) return false;
    out.push_back(d);
  }
  return true;
}
}  // namespace

int QVCurveUtil::AreCurvesOffset(const QVEDGE& e1, const QVEDGE& e2, double& offset, double tol) {
  return qv::Guarded(0, [&]() {
    qv::EdgeRec* r1 = qv::EdgeRecOf(e1);
    qv::EdgeRec* r2 = qv::EdgeRecOf(e2);
    if (!r1 || !r2) return 0;
    EdgeGeomCache& c1 = EdgeGeomCache::Of(*r1);
    EdgeGeomCache& c2 = EdgeGeomCache::Of(*r2);
    if (!c1.hasCurve || !c2.hasCurve) return 0;
    std::vector<double> d;
    if (!SampleDistances(c1, c2, d) || !SampleDistances(c2, c1, d)) return 0;
    const auto [lo, hi] = std::minmax_element(d.begin(), d.end());
    if (!(*hi - *lo < tol)) return 0;
    double sum = 0.0;
    for (double x : d) sum += x;
    offset = sum / d.size();
    return 1;
  });
}
