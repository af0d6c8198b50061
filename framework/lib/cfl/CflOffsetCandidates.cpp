// Which spring runs of a face can be offsets of each other. The bound of an indexed run a
// against an indexed run b (both centres within 1e5 of the plane's root, radii up to 1e5, so
// that rounding stays under 1e-9): the samples P of a are off b's plane by at most 2 tol, so
// their distances to b's circle differ from | |P - Ob| - Rb | by at most 4 tol, and those agree
// within about 10 tol. The sign of |P - Ob| - Rb changes at most three times along an arc of
// at most a full turn, so three consecutive samples of the nine lie on one side, their
// distances to Ob within 10 tol of each other. Their squares differ by 2 Ra d (cos) where d is
// the offset of the centres within a's plane, and three cosines at steps s spread at least
// 1 - cos s, which gives the bound when Ra (1 - cos s) is at least 20 tol.
#include "framework/lib/cfl/CflOffsetCandidates_occt.h"

#include <algorithm>
#include <cmath>

#include "framework/lib/CurveOffsetProbe_occt.h"
#include "framework/mil/geometry/EdgeGeomCache_occt.h"
#include "framework/util/QVConstants.h"

namespace qv::cfl {
namespace {
constexpr double kReach = 1e5;     // largest centre offset and radius indexed
constexpr double kRounding = 1e-9;  // rounding of samples and distances within that reach
// The steps between the samples the offset test takes along an edge.
constexpr int kSampleSteps = CurveOffsetProbe::kSamples - 1;
}  // namespace

OffsetCandidates::OffsetCandidates(const std::vector<SpringRun>& runs,
                                   const CanonicalSurface& surface, double minWidth, double tol)
    : tol_(tol) {
  // Below 10 tol a sample could lie on the other circle, where its side is not known.
  const bool index = surface.kind == SurfaceKind::Plane && minWidth >= 10.0 * tol;
  double largest = 0.0;
  for (const SpringRun& run : runs) {
    circles_.push_back(index ? Indexed(run, surface) : Circle());
    largest = std::max(largest, circles_.back().bound);
  }
  cell_ = 2.0 * largest;
  for (size_t i = 0; i < circles_.size(); ++i) {
    if (circles_[i].bound < 0.0)
      others_.push_back(i);
    else
      grid_[CellOf(circles_[i].centre)].push_back(i);
  }
}

OffsetCandidates::Circle OffsetCandidates::Indexed(const SpringRun& run,
                                                   const CanonicalSurface& plane) const {
  Circle c;
  EdgeGeomCache& edge = EdgeGeomCache::Of(*run.coedges.front()->edge);
  if (!edge.hasCurve || edge.curve.GetType() != GeomAbs_Circle) return c;
  const CanonicalCurve& circle = edge.Canonical();
  const double span = edge.last - edge.first;
  if (circle.kind != CurveKind::Circle || !(span > 0.0) || span > 2.0 * QV_PI + kRounding)
    return c;
  const gp_Vec root(plane.origin, circle.origin);
  if (root.Magnitude() > kReach || circle.radius > kReach) return c;
  const gp_Vec axis(circle.dir), normal(plane.axis);
  const double tilt = std::min((axis - normal).Magnitude(), (axis + normal).Magnitude());
  if (std::abs(root.Dot(normal)) + 3.0 * kReach * tilt + kRounding > tol_) return c;
  const double spread = 10.0 * tol_;  // of the distances to the other centre
  const double step = circle.radius * (1.0 - std::cos(span / kSampleSteps));
  if (step < 2.0 * spread) return c;
  c.centre = circle.origin;
  c.bound = 2.0 * spread * (circle.radius + 2.0 * tol_) / step + 2.0 * tol_;
  return c;
}

OffsetCandidates::Cell OffsetCandidates::CellOf(const gp_Pnt& p) const {
  const auto at = [this](double x) { return static_cast<long long>(std::floor(x / cell_)); };
  return {at(p.X()), at(p.Y()), at(p.Z())};
}

void OffsetCandidates::After(size_t i, std::vector<size_t>& out) const {
  out.clear();
  const Circle& a = circles_[i];
  if (a.bound < 0.0) {
    for (size_t j = i + 1; j < circles_.size(); ++j) out.push_back(j);
    return;
  }
  out.assign(std::upper_bound(others_.begin(), others_.end(), i), others_.end());
  const Cell at = CellOf(a.centre);
  for (long long dx = -1; dx <= 1; ++dx)
    for (long long dy = -1; dy <= 1; ++dy)
      for (long long dz = -1; dz <= 1; ++dz) {
        const auto cell = grid_.find({at[0] + dx, at[1] + dy, at[2] + dz});
        if (cell == grid_.end()) continue;
        for (size_t j : cell->second)
          if (j > i && a.centre.Distance(circles_[j].centre) <= a.bound + circles_[j].bound)
            out.push_back(j);
      }
  std::sort(out.begin(), out.end());
}

}  // namespace qv::cfl
