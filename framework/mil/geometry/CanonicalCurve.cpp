#include <BRepAdaptor_Curve.hxx>
#include <gce_MakeCirc.hxx>
#include <gp_Circ.hxx>
#include <gp_Lin.hxx>
#include <optional>

#include "framework/mil/MILControls.h"
#include "framework/mil/geometry/CanonicalCurve_occt.h"
#include "framework/mil/geometry/CanonicalSurface_occt.h"

namespace qv {
namespace {

constexpr int kSamples = 9;

CanonicalCurve Circle(const gp_Circ& c) {
  CanonicalCurve k;
  k.kind = CurveKind::Circle;
  k.origin = c.Location();
  k.dir = CanonicalDirection(c.Axis().Direction());
  k.radius = c.Radius();
  return k;
}

// Point at fraction s of the parameter range.
gp_Pnt At(const BRepAdaptor_Curve& c, double s) {
  return c.Value(c.FirstParameter() + s * (c.LastParameter() - c.FirstParameter()));
}

// Whether every sample lies within the fit tolerance of the shape (by its distance function).
template <class Dist>
bool SamplesWithin(const BRepAdaptor_Curve& c, Dist&& distance) {
  const double fitTol = MILControls::GetFitTolerance();
  for (int i = 0; i < kSamples; ++i) {
    if (distance(At(c, i / (kSamples - 1.0))) > fitTol) return false;
  }
  return true;
}

// A free-form curve as its chord line or as the circle through its start, middle and end (a
// third and two thirds along a closed curve), when the samples fit.
std::optional<CanonicalCurve> FitLineOrCircle(const BRepAdaptor_Curve& c) {
  const double fitTol = MILControls::GetFitTolerance();
  const gp_Pnt p0 = At(c, 0.0), p1 = At(c, 1.0);
  if (p0.Distance(p1) > fitTol) {
    const gp_Lin chord(p0, gp_Dir(gp_Vec(p0, p1)));
    if (SamplesWithin(c, [&](const gp_Pnt& p) { return chord.Distance(p); })) {
      CanonicalCurve k;
      k.kind = CurveKind::Line;
      k.origin = p0;
      k.dir = chord.Direction();
      return k;
    }
  }
  const bool closed = p0.Distance(p1) <= fitTol;
  const gce_MakeCirc make(p0, At(c, closed ? 1.0 / 3.0 : 0.5), At(c, closed ? 2.0 / 3.0 : 1.0));
  if (!make.IsDone()) return std::nullopt;
  const gp_Circ circ = make.Value();
  if (!SamplesWithin(c, [&](const gp_Pnt& p) { return circ.Distance(p); })) return std::nullopt;
  return Circle(circ);
}

}  // namespace

CanonicalCurve DecideCanonicalCurve(const BRepAdaptor_Curve& c) {
  CanonicalCurve k;
  switch (c.GetType()) {
    case GeomAbs_Line:
      k.kind = CurveKind::Line;
      k.origin = c.Value(c.FirstParameter());
      k.dir = c.Line().Direction();
      return k;
    case GeomAbs_Circle:
      return Circle(c.Circle());
    case GeomAbs_Ellipse:
      k.kind = CurveKind::Ellipse;
      return k;
    case GeomAbs_BSplineCurve:
    case GeomAbs_BezierCurve:
    case GeomAbs_OffsetCurve: {
      if (const auto fit = FitLineOrCircle(c)) return *fit;
      k.kind = c.GetType() == GeomAbs_OffsetCurve ? CurveKind::Other : CurveKind::Spline;
      return k;
    }
    default:
      return k;
  }
}

}  // namespace qv
