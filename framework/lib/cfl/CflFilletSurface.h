#pragma once
// The cross-section geometry of a candidate fillet face, from its canonical surface: the
// direction in which the face sweeps (about the axis of a cylinder or cone, about the tube of
// a torus) and the curves along which its rails must run. Planes and spheres are no fillet
// surfaces. Layer-internal.
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODFace.h"
#include "framework/util/QVGeom.h"

namespace cfl {

enum class FilletKind { None, Cylinder, Cone, Torus, FreeForm };

struct FilletSurface {
  FilletKind kind = FilletKind::None;
  QVPosition origin;    // axis point (cylinder, cone), torus centre
  QVUnitVector axis;    // canonical axis
  QVUnitVector e1, e2;  // frame perpendicular to the axis: angles about the axis start at e1
  double radius = 0.0;  // cylinder radius, torus minor radius
  double major = 0.0;   // torus major radius
  bool IsConeFamily() const { return kind == FilletKind::Cylinder || kind == FilletKind::Cone; }
  // Shape kind of the fillet: 1 constant radius, 2 variable radius.
  int ShapeKind() const {
    return kind == FilletKind::Cylinder || kind == FilletKind::Torus ? 1 : 2;
  }
};

FilletSurface FilletSurfaceOf(const MILFace& face);

// Whether the coedge's curve runs in the rail direction of the surface: a line on a cylinder
// or cone (every line on them is a ruling), a circle coaxial with a torus (a parallel). Always
// false for free-form surfaces.
bool IsRailCurve(const FilletSurface& s, const MOD_COEDGE& c);

// Cross-section angle of a point of the surface in [0, 2pi): about the axis for a cylinder or
// cone, the minor angle about the tube for a torus.
double CrossAngle(const FilletSurface& s, const QVPosition& p);

// Distance of p from the axis (cylinder, cone) or from the tube centre (torus).
double CrossRadius(const FilletSurface& s, const QVPosition& p);

// Whether the outward normal n at p points towards the axis (cylinder, cone) or the tube
// centre (torus).
bool IsConcaveAt(const FilletSurface& s, const QVPosition& p, const QVVector& n);

// The angle in [0, 2pi) of the same direction.
double WrapAngle(double angle);

// Angle between two unit vectors in [0, pi], exact to rounding also near pi.
double AngleBetween(const QVVector& a, const QVVector& b);

}  // namespace cfl
