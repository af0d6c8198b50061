#pragma once
// Evaluations on a face's real surface shared by the geometric queries: the outward normal, the
// normal curvature along a direction and the principal curvatures. Layer-internal.
#include <BRepAdaptor_Surface.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

namespace qv {

// Outward unit normal (D1U x D1V, reversed for a reversed face) at (u, v); false where the
// surface has no normal.
bool OutwardNormalAt(const BRepAdaptor_Surface& s, bool reversed, double u, double v, gp_Dir& n);

// Normal curvature at (u, v) along the tangent direction d, signed against the normal n
// (convex surfaces seen along n give negative values). 0 when d is not a surface direction.
double NormalCurvatureAt(const BRepAdaptor_Surface& s, double u, double v, const gp_Vec& d,
                         const gp_Dir& n);

// Point, unit surface normal (D1U x D1V, whatever the face orientation) and principal
// curvatures at (u, v), signed against that normal (the surface bends away from the normal
// where they are negative): kMin is the one of smaller size, dMin its unit direction.
struct CurvatureSample {
  gp_Pnt p;
  gp_Dir n;
  double kMin = 0.0, kMax = 0.0;
  gp_Dir dMin;
};
// False where the surface has no normal.
bool PrincipalCurvaturesAt(const BRepAdaptor_Surface& s, double u, double v, CurvatureSample& out);

}  // namespace qv
