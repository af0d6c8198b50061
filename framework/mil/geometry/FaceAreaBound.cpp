// The area of a face is integrated over its parameter domain, loop by loop: each loop adds the
// area it encloses (with its sign, as the loop runs), which never exceeds the area of the loop's
// parameter box. On a plane the area element is the same everywhere, so the sum of the loops'
// box areas times that element bounds the face's area, whatever the orientation of its loops.
#include <BRepTools.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <cmath>
#include <limits>

#include "framework/mil/FaceAreaBound.h"
#include "framework/mil/geometry/GeomQuery_occt.h"

namespace {

constexpr double kNoBound = std::numeric_limits<double>::infinity();
// Allowance for the error of the numerical integration, relative and absolute.
constexpr double kRelativeSlack = 1e-3;
constexpr double kAbsoluteSlack = 1e-12;

double PlaneAreaBound(qv::FaceGeomCache& g) {
  if (g.surface.GetType() != GeomAbs_Plane) return kNoBound;
  gp_Pnt p;
  gp_Vec du, dv;
  g.surface.D1(0.0, 0.0, p, du, dv);  // the location's scale included
  double boxes = 0.0;
  bool loops = false;
  for (TopExp_Explorer wire(g.face, TopAbs_WIRE); wire.More(); wire.Next()) {
    loops = true;
    double uLo, uHi, vLo, vHi;
    BRepTools::UVBounds(g.face, TopoDS::Wire(wire.Current()), uLo, uHi, vLo, vHi);
    boxes += (uHi - uLo) * (vHi - vLo);
  }
  const double bound = boxes * du.Crossed(dv).Magnitude() * (1.0 + kRelativeSlack) + kAbsoluteSlack;
  return loops && std::isfinite(bound) ? bound : kNoBound;
}

}  // namespace

double AreaUpperBound(const QVFACE& face) { return qv::WithFace(face, kNoBound, PlaneAreaBound); }
