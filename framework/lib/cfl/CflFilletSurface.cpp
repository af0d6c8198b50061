/*
 * Classifies a face's canonical surface and measures points in its cross-section. FilletSurfaceOf
 * comes first, since the rail, angle and radius queries read the kind and axis it fills in.
 * Cylinders and cones measure from the axis, a torus from the centre of its tube. On vectors, * is
 * the cross product and % the dot product.
 */
#include "framework/lib/cfl/CflFilletSurface.h"

#include <algorithm>
#include <cmath>

#include "framework/mil/MILControls.h"
#include "framework/mil/MODEdge.h"

namespace cfl {
namespace {

// A unit vector perpendicular to a.
QVUnitVector Perpendicular(const QVUnitVector& a) {
  // The x direction serves unless a runs nearly along it, where the cross product would shrink
  // towards zero. The double product keeps the part of guess perpendicular to a.
  const QVVector guess = std::fabs(a.x()) < 0.9 ? QVVector(1, 0, 0) : QVVector(0, 1, 0);
  return unit(a * guess * a);
}

// Component of p - origin perpendicular to the axis.
QVVector RadialOffset(const FilletSurface& s, const QVPosition& p) {
  const QVVector v = p - s.origin;
  return v - (v % s.axis) * s.axis;
}

// Vector from the tube centre nearest to p to p (torus).
QVVector TubeOffset(const FilletSurface& s, const QVPosition& p) {
  const QVUnitVector radial = unit(RadialOffset(s, p));
  return p - (s.origin + s.major * radial);
}

FilletSurface ConeFamily(const MILFace& face) {
  FilletSurface s;
  QVPosition root;
  double radius = 0.0, halfAngle = 0.0;
  QVUnitVector axis;
  if (!face.GetSimplifiedConeParams(root, radius, halfAngle, axis)) return s;
  // A failed parameter query has already returned with kind None, so halfAngle is valid here.
  s.kind = halfAngle == 0.0 ? FilletKind::Cylinder : FilletKind::Cone;
  s.origin = root;
  s.axis = axis;
  s.radius = std::fabs(radius);
  return s;
}

FilletSurface Torus(const MILFace& face) {
  FilletSurface s;
  if (face.GetSimplifiedTorusParams(s.origin, s.major, s.radius, s.axis))
    s.kind = FilletKind::Torus;
  return s;
}

// Within the distance the canonical fit allows between fitted and exact geometry.
double FitDistance() { return 10.0 * std::max(10.0 * QV_RESABS, MILControls::GetFitTolerance()); }

bool IsParallel(const QVVector& a, const QVVector& b) {
  // For unit vectors this length is the sine of the angle, so opposite directions count as
  // parallel too.
  return (a * b).len() <= MILControls::GetSmoothAngle();
}

}  // namespace

FilletSurface FilletSurfaceOf(const MILFace& face) {
  FilletSurface s;
  switch (face.GetSimplifiedSurfaceType2()) {
    case 1:
      s = ConeFamily(face);
      break;
    case 3:
      s.kind = FilletKind::FreeForm;
      break;
    case 4:
      s = Torus(face);
      break;
    default:
      break;
  }
  if (s.kind != FilletKind::None && s.kind != FilletKind::FreeForm) {
    s.e1 = Perpendicular(s.axis);
    s.e2 = unit(s.axis * s.e1);
  }
  return s;
}

bool IsRailCurve(const FilletSurface& s, const MOD_COEDGE& c) {
  QVPosition p;
  QVUnitVector d;
  const int type = c.analytic_curve_type(p, d);
  if (s.IsConeFamily()) return type == 0;
  if (s.kind != FilletKind::Torus || type != 1 || !IsParallel(d, s.axis)) return false;
  return RadialOffset(s, p).len() <= FitDistance();
}

double CrossAngle(const FilletSurface& s, const QVPosition& p) {
  if (s.kind == FilletKind::Torus) {
    const QVVector w = TubeOffset(s, p);
    // With major 10 and radius 2, a point of the torus 12 from the axis gives 0 and one 8 from it
    // gives pi.
    return WrapAngle(std::atan2(w % s.axis, w % unit(RadialOffset(s, p))));
  }
  const QVVector v = RadialOffset(s, p);
  return WrapAngle(std::atan2(v % s.e2, v % s.e1));
}

double CrossRadius(const FilletSurface& s, const QVPosition& p) {
  return (s.kind == FilletKind::Torus ? TubeOffset(s, p) : RadialOffset(s, p)).len();
}

bool IsConcaveAt(const FilletSurface& s, const QVPosition& p, const QVVector& n) {
  const QVVector outwards = s.kind == FilletKind::Torus ? TubeOffset(s, p) : RadialOffset(s, p);
  return n % outwards < 0.0;
}

double WrapAngle(double angle) {
  const double turn = 2.0 * QV_PI;
  angle = std::fmod(angle, turn);
  // fmod keeps the sign of its dividend: -pi/2 stays negative there and becomes 3pi/2 here.
  return angle < 0.0 ? angle + turn : angle;
}

double AngleBetween(const QVVector& a, const QVVector& b) {
  // The lengths of a and b scale both arguments alike and cancel.
  return std::atan2((a * b).len(), a % b);
}

}  // namespace cfl
