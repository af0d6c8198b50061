// Where a fitted surface is checked against its face, and the distances to analytic surfaces.
#include <algorithm>
#include <cmath>
#include <gp_Lin.hxx>

#include "framework/mil/MILControls.h"
#include "framework/mil/geometry/FaceGeomCache_occt.h"
#include "framework/mil/geometry/SurfaceFit_occt.h"
#include "framework/util/QVConstants.h"

namespace qv {
namespace {
constexpr int kCheckGrid = 15;

// Distance to the nappe of a cone: in the half plane of p through the axis, the generator runs
// from the apex at the half-angle to the axis, on the side the half-angle's sign gives.
double DistanceToCone(const CanonicalSurface& c, const gp_Pnt& p) {
  const double side = c.halfAngle >= 0.0 ? 1.0 : -1.0;
  const double alpha = std::abs(c.halfAngle);
  const double h = side * gp_Vec(c.apex, p).Dot(gp_Vec(c.axis));
  const double rho = gp_Lin(c.apex, c.axis).Distance(p);
  if (h * std::cos(alpha) + rho * std::sin(alpha) < 0.0) return std::hypot(h, rho);
  return std::abs(rho * std::cos(alpha) - h * std::sin(alpha));
}
}  // namespace

double FittedTolerance() { return std::max(10.0 * QV_RESABS, MILControls::GetFitTolerance()); }

FitChecks CollectFitChecks(FaceGeomCache& g) {
  FitChecks checks;
  const double tol = FittedTolerance();
  for (const gp_Pnt2d& uv : g.GridOnFace(kCheckGrid)) {
    checks.points.push_back(g.surface.Value(uv.X(), uv.Y()));
    checks.allowed.push_back(tol);
  }
  ForEachBoundaryPoint(g.rec, false, [&](const gp_Pnt& p, double pointTol) {
    checks.points.push_back(p);
    checks.allowed.push_back(tol + pointTol);
  });
  return checks;
}

double DistanceToSurface(const CanonicalSurface& c, const gp_Pnt& p) {
  switch (c.kind) {
    case SurfaceKind::Plane:
      return std::abs(gp_Vec(c.origin, p).Dot(gp_Vec(c.axis)));
    case SurfaceKind::Cylinder:
      return std::abs(gp_Lin(c.origin, c.axis).Distance(p) - c.radius);
    case SurfaceKind::Cone:
      return DistanceToCone(c, p);
    case SurfaceKind::Sphere:
      return std::abs(c.origin.Distance(p) - c.radius);
    case SurfaceKind::Torus: {
      const double h = gp_Vec(c.origin, p).Dot(gp_Vec(c.axis));
      const double rho = gp_Lin(c.origin, c.axis).Distance(p);
      return std::abs(std::hypot(rho - c.radius, h) - c.minor);
    }
    case SurfaceKind::FreeForm:
    case SurfaceKind::Swept:
      break;
  }
  return 0.0;
}

bool PassesChecks(const CanonicalSurface& c, const FitChecks& checks) {
  for (size_t i = 0; i < checks.points.size(); ++i)
    if (DistanceToSurface(c, checks.points[i]) > checks.allowed[i]) return false;
  return !checks.points.empty();
}

}  // namespace qv
