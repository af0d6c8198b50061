#include <algorithm>
#include <cmath>
#include <gp_Ax3.hxx>
#include <math_Jacobi.hxx>
#include <math_Matrix.hxx>

#include "framework/mil/geometry/FitMath_occt.h"
#include "framework/util/QVConstants.h"

namespace qv {
namespace {

// Circle refinement: Gauss-Newton steps and the step size (relative to the radius) that ends it.
constexpr int kCircleIterations = 8;
constexpr double kCircleStep = 1e-12;

// Solves the symmetric 3x3 system m x = b by Cramer's rule; false when it is singular.
bool Solve3(const double m[3][3], const double b[3], double x[3]) {
  const auto det3 = [](const double a[3][3]) {
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
           a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  };
  const double d = det3(m);
  double scale = 0.0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) scale = std::max(scale, std::abs(m[i][j]));
  if (std::abs(d) <= QV_KERN_RESNOR * scale * scale * scale) return false;
  for (int k = 0; k < 3; ++k) {
    double mk[3][3];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) mk[i][j] = j == k ? b[i] : m[i][j];
    x[k] = det3(mk) / d;
  }
  return true;
}

// Sum of squared residuals |q - c| - r of the circle c = (x, y, r).
double CircleResidual(const std::vector<double>& xs, const std::vector<double>& ys,
                      const double c[3]) {
  double sum = 0.0;
  for (size_t i = 0; i < xs.size(); ++i) {
    const double res = std::hypot(xs[i] - c[0], ys[i] - c[1]) - c[2];
    sum += res * res;
  }
  return sum;
}

// Algebraic circle x^2 + y^2 + D x + E y + F = 0 of the points (least squares, in coordinates
// centred on their mean).
bool AlgebraicCircle(const std::vector<double>& xs, const std::vector<double>& ys, double c[3]) {
  double mx = 0.0, my = 0.0;
  for (size_t i = 0; i < xs.size(); ++i) mx += xs[i], my += ys[i];
  mx /= static_cast<double>(xs.size());
  my /= static_cast<double>(xs.size());
  double m[3][3] = {}, b[3] = {};
  for (size_t i = 0; i < xs.size(); ++i) {
    const double row[3] = {xs[i] - mx, ys[i] - my, 1.0};
    const double rhs = -(row[0] * row[0] + row[1] * row[1]);
    for (int r = 0; r < 3; ++r) {
      b[r] += row[r] * rhs;
      for (int s = 0; s < 3; ++s) m[r][s] += row[r] * row[s];
    }
  }
  double d[3];
  if (!Solve3(m, b, d)) return false;
  const double r2 = 0.25 * (d[0] * d[0] + d[1] * d[1]) - d[2];
  if (!(r2 > 0.0)) return false;
  c[0] = mx - 0.5 * d[0];
  c[1] = my - 0.5 * d[1];
  c[2] = std::sqrt(r2);
  return true;
}

// Gauss-Newton steps on the residuals |q - c| - r.
bool RefineCircle(const std::vector<double>& xs, const std::vector<double>& ys, double c[3]) {
  for (int it = 0; it < kCircleIterations; ++it) {
    double m[3][3] = {}, b[3] = {};
    for (size_t i = 0; i < xs.size(); ++i) {
      const double dx = xs[i] - c[0], dy = ys[i] - c[1];
      const double d = std::hypot(dx, dy);
      if (d < QV_KERN_RESNOR) return false;
      const double j[3] = {-dx / d, -dy / d, -1.0};
      const double res = d - c[2];
      for (int r = 0; r < 3; ++r) {
        b[r] -= j[r] * res;
        for (int s = 0; s < 3; ++s) m[r][s] += j[r] * j[s];
      }
    }
    double step[3];
    if (!Solve3(m, b, step)) return false;
    for (int k = 0; k < 3; ++k) c[k] += step[k];
    if (std::abs(step[0]) + std::abs(step[1]) + std::abs(step[2]) <= kCircleStep * c[2]) break;
  }
  return c[2] > 0.0 && std::isfinite(c[2]);
}

}  // namespace

bool FitPlane(const std::vector<gp_Pnt>& points, gp_Pnt& centroid, gp_Dir& normal) {
  if (points.size() < 3) return false;
  gp_XYZ sum(0, 0, 0);
  for (const gp_Pnt& p : points) sum += p.XYZ();
  centroid = gp_Pnt(sum / static_cast<double>(points.size()));
  math_Matrix cov(1, 3, 1, 3, 0.0);
  for (const gp_Pnt& p : points) {
    const gp_XYZ d = p.XYZ() - centroid.XYZ();
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) cov(i, j) += d.Coord(i) * d.Coord(j);
  }
  math_Jacobi jacobi(cov);
  if (!jacobi.IsDone()) return false;
  int smallest = 1;
  for (int i = 2; i <= 3; ++i)
    if (jacobi.Value(i) < jacobi.Value(smallest)) smallest = i;
  const gp_Vec n(jacobi.Vectors()(1, smallest), jacobi.Vectors()(2, smallest),
                 jacobi.Vectors()(3, smallest));
  if (n.Magnitude() < QV_KERN_RESNOR) return false;
  normal = gp_Dir(n);
  return true;
}

// Works in the plane through the guess perpendicular to a, starting from the better of the
// guess and the algebraic circle.
bool FitCircle(const std::vector<gp_Pnt>& points, const gp_Dir& a, gp_Pnt& centre, double& radius) {
  if (points.size() < 3) return false;
  const gp_Ax3 frame(centre, a);
  const gp_Vec ex(frame.XDirection()), ey(frame.YDirection());
  std::vector<double> xs, ys;
  for (const gp_Pnt& p : points) {
    const gp_Vec v(centre, p);
    xs.push_back(v.Dot(ex));
    ys.push_back(v.Dot(ey));
  }
  double c[3] = {0.0, 0.0, 0.0};
  for (size_t i = 0; i < xs.size(); ++i) c[2] += std::hypot(xs[i], ys[i]);
  c[2] /= static_cast<double>(xs.size());
  double algebraic[3];
  if (AlgebraicCircle(xs, ys, algebraic) &&
      CircleResidual(xs, ys, algebraic) < CircleResidual(xs, ys, c))
    std::copy(algebraic, algebraic + 3, c);
  if (!RefineCircle(xs, ys, c)) return false;
  centre = centre.Translated(ex * c[0] + ey * c[1]);
  radius = c[2];
  return true;
}

// Minimises the sum of squared distances to the lines: sum (I - d d^T) x = sum (I - d d^T) p.
bool NearestPointToLines(const std::vector<gp_Pnt>& points, const std::vector<gp_Dir>& dirs,
                         gp_Pnt& out) {
  double m[3][3] = {}, b[3] = {};
  for (size_t k = 0; k < points.size(); ++k) {
    const gp_XYZ& d = dirs[k].XYZ();
    const gp_XYZ& p = points[k].XYZ();
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        const double proj = (i == j ? 1.0 : 0.0) - d.Coord(i + 1) * d.Coord(j + 1);
        m[i][j] += proj;
        b[i] += proj * p.Coord(j + 1);
      }
    }
  }
  double x[3];
  if (!Solve3(m, b, x)) return false;
  out = gp_Pnt(x[0], x[1], x[2]);
  return true;
}

}  // namespace qv
