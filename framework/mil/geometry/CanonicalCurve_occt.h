#pragma once
// The canonical description of an edge's curve: lines and circles as stored, and B-spline,
// Bezier and offset curves whose samples lie within the fit tolerance of a line or a circle.
// Circle axes follow the sign rule of canonical axes, so arcs of one circle agree however they
// are stored. Layer-internal.
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

class BRepAdaptor_Curve;

namespace qv {

// Values are the curve kind codes of the modeler interface.
enum class CurveKind : int { Line = 0, Circle = 1, Ellipse = 2, Spline = 5, Other = 8 };

struct CanonicalCurve {
  CurveKind kind = CurveKind::Other;
  gp_Pnt origin;        // line: point at the start parameter; circle: centre
  gp_Dir dir;           // line: unit direction along the parameter; circle: canonical axis
  double radius = 0.0;  // circle radius
};

CanonicalCurve DecideCanonicalCurve(const BRepAdaptor_Curve& curve);

}  // namespace qv
