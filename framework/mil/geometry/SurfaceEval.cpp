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

}  // namespace qv
