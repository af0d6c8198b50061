#pragma once
// Evaluations on a face's real surface shared by the geometric queries: the outward normal and
// the normal curvature along a direction. Layer-internal.
#include <BRepAdaptor_Surface.hxx>
#include <gp_Dir.hxx>
#include <gp_Vec.hxx>

namespace qv {

// Outward unit normal (D1U x D1V, reversed for a reversed face) at (u, v); false where the
// surface has no normal.
bool OutwardNormalAt(const BRepAdaptor_Surface& s, bool reversed, double u, double v, gp_Dir& n);

// Normal curvature at (u, v) along the tangent direction d, signed against the normal n
// (convex surfaces seen along n give negative values). 0 when d is not a surface direction.
double NormalCurvatureAt(const BRepAdaptor_Surface& s, double u, double v, const gp_Vec& d,
                         const gp_Dir& n);

}  // namespace qv
