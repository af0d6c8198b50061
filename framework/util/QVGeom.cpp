/*
 * Implements the arithmetic behind positions, vectors, boxes and transforms. Direction tests first
 * normalise their arguments through QVUnitVector's constructor, so its cut-off for short vectors
 * decides what has no direction, and such input gets the answer 0. Equality of points and vectors
 * is a distance test, so it is not transitive: two points may each equal a third without equalling
 * each other. Boxes check their empty flag before they use their corners, because an empty box
 * still holds two corners at the origin.
 */
#include "framework/util/QVGeom.h"

#include <algorithm>
#include <cmath>

const QVUnitVector QVNullVector;

// Positions

double QVPosition::distance(const QVPosition& q) const { return (*this - q).len(); }

// The offset from pt is reduced to its part along the unit direction. For (3, 4, 0) and a line
// through the origin along (2, 0, 0), u is (1, 0, 0), the dot product is 3 and the result is (3,
// 0, 0). A null n makes u zero, and the answer is then pt.
QVPosition QVPosition::project(const QVPosition& pt, const QVVector& n) const {
  const QVUnitVector u = unit(n);
  return pt + ((*this - pt) % u) * u;
}

bool QVPosition::operator==(const QVPosition& q) const { return distance(q) < QV_RESABS; }

bool POSEQ(const QVPosition& p, const QVPosition& q) { return p == q; }

// Vectors

double QVVector::len() const { return std::sqrt(len_sq()); }

double QVVector::angle(const QVVector& v) const {
  const QVUnitVector a = unit(*this), b = unit(v);
  if (a.is_zero() || b.is_zero()) return 0.0;
  // Rounding can push the dot product of two unit vectors just past 1 or -1, where acos would give
  // NaN.
  return std::acos(std::clamp(a % b, -1.0, 1.0));
}

QVUnitVector QVVector::normalize() const { return QVUnitVector(*this); }
QVUnitVector QVVector::normalise() const { return QVUnitVector(*this); }

QVVector& QVVector::operator+=(const QVVector& v) {
  x_ += v.x_;
  y_ += v.y_;
  z_ += v.z_;
  return *this;
}

QVVector& QVVector::operator-=(const QVVector& v) { return *this += -v; }

QVVector& QVVector::operator*=(double s) {
  x_ *= s;
  y_ *= s;
  z_ *= s;
  return *this;
}

bool QVVector::operator==(const QVVector& v) const { return (*this - v).len() < QV_RESABS; }

QVUnitVector::QVUnitVector(double x, double y, double z) : QVUnitVector(QVVector(x, y, z)) {}

// A vector shorter than QV_KERN_RESNOR has no direction and gives the null vector.
QVUnitVector::QVUnitVector(const QVVector& v) {
  const double l = v.len();
  if (l < QV_KERN_RESNOR) return;
  x_ = v.x() / l;
  y_ = v.y() / l;
  z_ = v.z() / l;
}

// Flipping the components keeps the length, so no second normalisation is needed and the null
// vector stays null.
QVUnitVector QVUnitVector::operator-() const {
  QVUnitVector r;
  r.x_ = -x_;
  r.y_ = -y_;
  r.z_ = -z_;
  return r;
}

QVUnitVector unit(const QVVector& v) { return QVUnitVector(v); }

double operator%(const QVVector& a, const QVVector& b) {
  return a.x() * b.x() + a.y() * b.y() + a.z() * b.z();
}

QVVector operator*(const QVVector& a, const QVVector& b) {
  return {a.y() * b.z() - a.z() * b.y(), a.z() * b.x() - a.x() * b.z(),
          a.x() * b.y() - a.y() * b.x()};
}

QVVector operator*(const QVVector& v, double s) { return {v.x() * s, v.y() * s, v.z() * s}; }
QVVector operator*(double s, const QVVector& v) { return v * s; }
QVVector operator/(const QVVector& v, double s) { return {v.x() / s, v.y() / s, v.z() / s}; }
QVVector operator+(const QVVector& a, const QVVector& b) {
  return {a.x() + b.x(), a.y() + b.y(), a.z() + b.z()};
}
QVVector operator-(const QVVector& a, const QVVector& b) {
  return {a.x() - b.x(), a.y() - b.y(), a.z() - b.z()};
}
QVVector operator-(const QVPosition& p, const QVPosition& q) {
  return {p.x() - q.x(), p.y() - q.y(), p.z() - q.z()};
}
QVPosition operator+(const QVPosition& p, const QVVector& v) {
  return {p.x() + v.x(), p.y() + v.y(), p.z() + v.z()};
}
QVPosition operator-(const QVPosition& p, const QVVector& v) { return p + (-v); }

// Directions

int parallel(const QVVector& u, const QVVector& v, double tol) {
  // For unit vectors the cross product's length is the sine of the angle between them, so a small
  // tol is in effect an angle in radians. The sign of the dot product then tells the sense.
  const QVUnitVector a = unit(u), b = unit(v);
  if (a.is_zero() || b.is_zero() || (a * b).len() >= tol) return 0;
  return a % b > 0 ? 1 : -1;
}

int perpendicular(const QVVector& u, const QVVector& v, double tol) {
  const QVUnitVector a = unit(u), b = unit(v);
  if (a.is_zero() || b.is_zero()) return 0;
  return std::fabs(a % b) < tol ? 1 : 0;
}

int IdenticalAxis(const QVPosition& p1, const QVVector& d1, const QVPosition& p2,
                  const QVVector& d2, double tol) {
  const QVUnitVector a = unit(d1), b = unit(d2);
  // This limits the cosine, so it is looser than parallel() at the same tol: 1e-6 admits about
  // 0.0014 radians, since 1 - cos a is close to a * a / 2.
  if (a.is_zero() || b.is_zero() || std::fabs(a % b) <= 1.0 - tol) return 0;
  const double offAxis = ((p2 - p1) * a).len();  // distance from p2 to the first line
  return offAxis < tol ? 1 : 0;
}

// Boxes

namespace {
QVPosition Lowest(const QVPosition& p, const QVPosition& q) {
  return {std::min(p.x(), q.x()), std::min(p.y(), q.y()), std::min(p.z(), q.z())};
}
QVPosition Highest(const QVPosition& p, const QVPosition& q) {
  return {std::max(p.x(), q.x()), std::max(p.y(), q.y()), std::max(p.z(), q.z())};
}
} // namespace

// The corners are sorted on each axis, so any two opposite corners will do.
QVBox::QVBox(const QVPosition& lo, const QVPosition& hi)
    : lo_(Lowest(lo, hi)), hi_(Highest(lo, hi)), empty_(false) {}

// The first point must replace the default corners; merging with them would pull the origin into
// the box.
void QVBox::add(const QVPosition& p) {
  *this = empty_ ? QVBox(p, p) : QVBox(Lowest(lo_, p), Highest(hi_, p));
}

void QVBox::expand(double d) {
  if (empty_) return;
  const QVVector grow(d, d, d);
  lo_ = lo_ - grow;
  hi_ = hi_ + grow;
}

bool QVBox::operator&(const QVBox& b) const {
  if (empty_ || b.empty_) return false;
  // Ranges that are disjoint on one axis are enough to separate the boxes. Ranges 0..1 and 1..2
  // are not disjoint, because 1 > 1 is false.
  for (int i = 0; i < 3; ++i)
    if (lo_.coordinate(i) > b.hi_.coordinate(i) || b.lo_.coordinate(i) > hi_.coordinate(i))
      return false;
  return true;
}

QVBox QVBox::operator|(const QVBox& b) const {
  // As in add, the unset corners of an empty box must not enter the result.
  if (empty_) return b;
  if (b.empty_) return *this;
  return QVBox(Lowest(lo_, b.lo_), Highest(hi_, b.hi_));
}

bool QVBox::operator==(const QVBox& b) const {
  if (empty_ || b.empty_) return empty_ == b.empty_;
  return lo_ == b.lo_ && hi_ == b.hi_;
}

// Transforms

QVTransf QVTransf::translation(const QVVector& v) {
  QVTransf t;
  t.t_ = v;
  return t;
}

// A vector is a difference of points, so the translation is left out.
QVVector QVTransf::apply(const QVVector& v) const {
  double r[3];
  for (int i = 0; i < 3; ++i)
    r[i] = m_[i][0] * v.x() + m_[i][1] * v.y() + m_[i][2] * v.z();
  return {r[0], r[1], r[2]};
}

QVPosition QVTransf::apply(const QVPosition& p) const {
  // The point is taken as a vector from the origin, which selects the vector overload; the
  // translation is added afterwards. With a translation of (1, 0, 0), the point (2, 0, 0) becomes
  // (3, 0, 0).
  return QVPosition() + (apply(p - QVPosition()) + t_);
}
