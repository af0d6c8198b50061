#include <algorithm>
#include <cmath>

#include "framework/mil/geometry/PatchProjector_occt.h"

namespace qv {
namespace {
// Growth of the face's UV box on each side, as a fraction of its size.
constexpr double kPatchMargin = 0.25;
// Grid nodes along each parameter of the patch.
constexpr int kNodes = 17;
// Distance in UV, as a fraction of the patch size, below which a foot counts as on the border.
constexpr double kBorderFraction = 1e-7;
// Newton steps on the squared distance, and the step, as a fraction of the patch size, at
// which the descent has converged.
constexpr int kMaxSteps = 30;
constexpr double kParamTol = 1e-12;
}  // namespace

PatchProjector::PatchProjector(const Handle(Geom_Surface) & surface, const double* uvBox) {
  double own[4];
  surface->Bounds(own[0], own[1], own[2], own[3]);
  const bool periodic[2] = {surface->IsUPeriodic(), surface->IsVPeriodic()};
  for (int k = 0; k < 4; ++k) {
    const int dir = k / 2;
    const double grown =
        uvBox[k] + (k % 2 ? 1.0 : -1.0) * kPatchMargin * (uvBox[2 * dir + 1] - uvBox[2 * dir]);
    open_[k] = periodic[dir] || (k % 2 ? grown < own[k] : grown > own[k]);
    bounds_[k] = open_[k] ? grown : own[k];
  }
  borderTol_[0] = kBorderFraction * (bounds_[1] - bounds_[0]);
  borderTol_[1] = kBorderFraction * (bounds_[3] - bounds_[2]);
  patch_.Load(surface, bounds_[0], bounds_[1], bounds_[2], bounds_[3]);
  for (int j = 0; j < kNodes; ++j) {
    for (int i = 0; i < kNodes; ++i) {
      const double u = bounds_[0] + (bounds_[1] - bounds_[0]) * i / (kNodes - 1);
      const double v = bounds_[2] + (bounds_[3] - bounds_[2]) * j / (kNodes - 1);
      nodeUV_.emplace_back(u, v);
      nodes_.push_back(patch_.Value(u, v));
    }
  }
}

bool PatchProjector::OnOpenBorder(const gp_Pnt2d& uv) const {
  return (open_[0] && uv.X() - bounds_[0] <= borderTol_[0]) ||
         (open_[1] && bounds_[1] - uv.X() <= borderTol_[0]) ||
         (open_[2] && uv.Y() - bounds_[2] <= borderTol_[1]) ||
         (open_[3] && bounds_[3] - uv.Y() <= borderTol_[1]);
}

bool PatchProjector::Descend(const gp_Pnt& p, gp_Pnt2d& uv) const {
  double t[2] = {uv.X(), uv.Y()};
  double last = p.SquareDistance(patch_.Value(t[0], t[1]));
  for (int step = 0; step < kMaxSteps; ++step) {
    gp_Pnt s;
    gp_Vec su, sv, suu, svv, suv;
    patch_.D2(t[0], t[1], s, su, sv, suu, svv, suv);
    const gp_Vec d(p, s);
    const double g[2] = {su.Dot(d), sv.Dot(d)};
    const double huu = su.SquareMagnitude() + suu.Dot(d);
    const double hvv = sv.SquareMagnitude() + svv.Dot(d);
    const double huv = su.Dot(sv) + suv.Dot(d);
    // A parameter held at a bound that the descent would cross stays there.
    bool held[2];
    for (int k = 0; k < 2; ++k)
      held[k] =
          (t[k] <= bounds_[2 * k] && g[k] > 0.0) || (t[k] >= bounds_[2 * k + 1] && g[k] < 0.0);
    double delta[2] = {0.0, 0.0};
    if (!held[0] && !held[1]) {
      const double det = huu * hvv - huv * huv;
      if (det <= 0.0 || huu <= 0.0) return false;
      delta[0] = -(hvv * g[0] - huv * g[1]) / det;
      delta[1] = -(huu * g[1] - huv * g[0]) / det;
    } else if (!held[0] || !held[1]) {
      const int k = held[0] ? 1 : 0;
      const double h = k == 0 ? huu : hvv;
      if (h <= 0.0) return false;
      delta[k] = -g[k] / h;
    }
    const double size[2] = {bounds_[1] - bounds_[0], bounds_[3] - bounds_[2]};
    // Damped: a step that moves away from p is halved; steps below the tolerance end the
    // descent (rounding keeps the last ones from getting nearer).
    for (;;) {
      if (std::fabs(delta[0]) <= kParamTol * size[0] &&
          std::fabs(delta[1]) <= kParamTol * size[1]) {
        uv.SetCoord(t[0], t[1]);
        return true;
      }
      const double next[2] = {std::clamp(t[0] + delta[0], bounds_[0], bounds_[1]),
                              std::clamp(t[1] + delta[1], bounds_[2], bounds_[3])};
      const double dist = p.SquareDistance(patch_.Value(next[0], next[1]));
      if (dist <= last) {
        t[0] = next[0], t[1] = next[1], last = dist;
        break;
      }
      delta[0] *= 0.5, delta[1] *= 0.5;
    }
  }
  return false;
}

PatchProjector::Result PatchProjector::Project(const gp_Pnt& p, gp_Pnt2d& uv,
                                               double& distance) const {
  std::size_t nearest = 0;
  double nearestSquare = p.SquareDistance(nodes_[0]);
  for (std::size_t i = 1; i < nodes_.size(); ++i) {
    const double square = p.SquareDistance(nodes_[i]);
    if (square < nearestSquare) nearest = i, nearestSquare = square;
  }
  uv = nodeUV_[nearest];
  distance = p.Distance(nodes_[nearest]);
  // Nearest at a node of the border between the patch and the rest of the surface: the nearest
  // point lies beyond the patch or in its margin, well outside the face.
  if (OnOpenBorder(uv)) return Result::Border;
  if (!Descend(p, uv)) return Result::Failed;
  distance = p.Distance(patch_.Value(uv.X(), uv.Y()));
  return OnOpenBorder(uv) ? Result::Border : Result::Inside;
}

}  // namespace qv
