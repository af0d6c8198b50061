/*
 * Finds which isolines of a face of analytic type 6 are straight by sampling the surface inside
 * the face's UV bounds. Samples on each tested isoline are compared with the chord between its
 * ends, and one miss rejects the whole direction. Constant u is tried first, so a face straight
 * both ways answers dir 0.
 */
#include "framework/lib/QVSweepParameterizer.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <gp_Lin.hxx>

#include "framework/mil/MILControls.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles_occt.h"
#include "framework/mil/QVGuard_occt.h"

namespace {
constexpr int kIsolines = 3;  // isolines tested per direction
constexpr int kPoints = 7;    // points per isoline

// True when the isolines of constant u (constantU) or of constant v are straight: every sample
// within tol of the chord of its isoline.
bool IsolinesStraight(const BRepAdaptor_Surface& s, const double uv[4], bool constantU,
                      double tol) {
  const double aLo = constantU ? uv[0] : uv[2], aHi = constantU ? uv[1] : uv[3];
  const double bLo = constantU ? uv[2] : uv[0], bHi = constantU ? uv[3] : uv[1];
  const auto at = [&](double a, double b) { return constantU ? s.Value(a, b) : s.Value(b, a); };
  for (int i = 0; i < kIsolines; ++i) {
    // The tested isolines lie on both bounds and halfway: from aLo = 0 to aHi = 4, i = 0, 1, 2
    // gives a = 0, 2, 4.
    const double a = aLo + (aHi - aLo) * i / (kIsolines - 1);
    const gp_Pnt p0 = at(a, bLo), p1 = at(a, bHi);
    // An isoline shrunk to a point, as at a pole, has no chord direction, and gp_Dir throws on a
    // zero vector.
    if (p0.Distance(p1) <= tol) return false;
    const gp_Lin chord(p0, gp_Dir(gp_Vec(p0, p1)));
    for (int j = 1; j < kPoints - 1; ++j)
      if (chord.Distance(at(a, bLo + (bHi - bLo) * j / (kPoints - 1))) > tol) return false;
  }
  return true;
}
}  // namespace

int QVSweepParameterizer::FindSweepDirection(const QVFACE& face, int& dir) const {
  if (MOD_FACE(face).analytic_type() != 6) return 0;
  return qv::Guarded(0, [&]() {
    const TopoDS_Face f = TopoDS::Face(qv::ShapeOf(face));
    double uv[4];
    BRepTools::UVBounds(f, uv[0], uv[1], uv[2], uv[3]);
    const BRepAdaptor_Surface s(f, false);
    const double tol = std::max(MILControls::GetFitTolerance(), BRep_Tool::Tolerance(f));
    for (int d = 0; d < 2; ++d)
      if (IsolinesStraight(s, uv, d == 0, tol)) {
        dir = d;
        return 1;
      }
    return 0;
  });
}
