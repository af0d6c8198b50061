#include <algorithm>
#include <cmath>
#include <gp_Pnt.hxx>

#include "framework/mil/geometry/SurfaceEval_occt.h"
#include "framework/util/QVConstants.h"

namespace qv {

bool OutwardNormalAt(const BRepAdaptor_Surface& s, bool reversed, double u, double v, gp_Dir& n) {
  gp_Pnt p;
  gp_Vec du, dv;
  s.D1(u, v, p, du, dv);
  const gp_Vec cross = du.Crossed(dv);
  if (cross.Magnitude() < QV_KERN_RESNOR) return false;
  n = gp_Dir(reversed ? cross.Reversed() : cross);
  return true;
}

double NormalCurvatureAt(const BRepAdaptor_Surface& s, double u, double v, const gp_Vec& d,
                         const gp_Dir& n) {
  gp_Pnt p;
  gp_Vec su, sv, suu, svv, suv;
  s.D2(u, v, p, su, sv, suu, svv, suv);
  // Least-squares coefficients of d = a Su + b Sv (normal equations of the 2x2 system).
  const double e = su.Dot(su), f = su.Dot(sv), g = sv.Dot(sv);
  const double det = e * g - f * f;
  if (det < QV_KERN_RESNOR) return 0.0;
  const double du = d.Dot(su), dv = d.Dot(sv);
  const double a = (g * du - f * dv) / det;
  const double b = (e * dv - f * du) / det;
  const gp_Vec tangent = su * a + sv * b;
  const double len2 = tangent.SquareMagnitude();
  if (len2 < QV_KERN_RESNOR) return 0.0;
  const gp_Vec second = suu * (a * a) + suv * (2.0 * a * b) + svv * (b * b);
  return second.Dot(gp_Vec(n)) / len2;
}

// The principal curvatures are the roots of det(II - k I) = 0 over the first (E, F, G) and
// second (L, M, N) fundamental forms; a principal direction (a, b) in (Su, Sv) solves
// (II - k I)(a, b) = 0, taken from the row of larger size.
bool PrincipalCurvaturesAt(const BRepAdaptor_Surface& s, double u, double v, CurvatureSample& out) {
  gp_Vec su, sv, suu, svv, suv;
  s.D2(u, v, out.p, su, sv, suu, svv, suv);
  const gp_Vec cross = su.Crossed(sv);
  if (cross.Magnitude() < QV_KERN_RESNOR) return false;
  out.n = gp_Dir(cross);
  const gp_Vec n(out.n);
  const double e = su.Dot(su), f = su.Dot(sv), g = sv.Dot(sv);
  const double l = suu.Dot(n), m = suv.Dot(n), nn = svv.Dot(n);
  const double det = e * g - f * f;
  const double mean = (e * nn + g * l - 2.0 * f * m) / (2.0 * det);
  const double gauss = (l * nn - m * m) / det;
  const double root = std::sqrt(std::max(0.0, mean * mean - gauss));
  const double k1 = mean - root, k2 = mean + root;
  const bool firstSmaller = std::abs(k1) <= std::abs(k2);
  out.kMin = firstSmaller ? k1 : k2;
  out.kMax = firstSmaller ? k2 : k1;
  const double r1a = -(m - out.kMin * f), r1b = l - out.kMin * e;
  const double r2a = nn - out.kMin * g, r2b = -(m - out.kMin * f);
  const bool firstRow = r1a * r1a + r1b * r1b >= r2a * r2a + r2b * r2b;
  const gp_Vec d = firstRow ? su * r1a + sv * r1b : su * r2a + sv * r2b;
  // At an umbilic every direction is principal.
  out.dMin = d.Magnitude() > QV_KERN_RESNOR ? gp_Dir(d) : gp_Dir(su);
  return true;
}

}  // namespace qv
