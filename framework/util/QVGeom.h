#pragma once
// Geometry values of the framework: positions, vectors, unit vectors, boxes and transforms,
// all plain doubles. Conversions to Open CASCADE types are in QVGeom_occt.h.
#include "framework/util/QVConstants.h"

class QVVector;
class QVUnitVector;

class QVPosition {
public:
  QVPosition() = default;
  QVPosition(double x, double y, double z) : x_(x), y_(y), z_(z) {}
  double x() const { return x_; }
  double y() const { return y_; }
  double z() const { return z_; }
  double coordinate(int i) const { return i == 0 ? x_ : (i == 1 ? y_ : z_); }
  void set_x(double v) { x_ = v; }
  void set_y(double v) { y_ = v; }
  void set_z(double v) { z_ = v; }
  double distance(const QVPosition& q) const;
  // Projection of this point onto the line through pt along n.
  QVPosition project(const QVPosition& pt, const QVVector& n) const;
  // Equal when the points are closer than QV_RESABS.
  bool operator==(const QVPosition& q) const;
  bool operator!=(const QVPosition& q) const { return !(*this == q); }

private:
  double x_ = 0, y_ = 0, z_ = 0;
};

class QVVector {
public:
  QVVector() = default;
  QVVector(double x, double y, double z) : x_(x), y_(y), z_(z) {}
  double x() const { return x_; }
  double y() const { return y_; }
  double z() const { return z_; }
  double coordinate(int i) const { return i == 0 ? x_ : (i == 1 ? y_ : z_); }
  double len() const;
  double len_sq() const { return x_ * x_ + y_ * y_ + z_ * z_; }
  bool is_zero(double tol = QV_KERN_RESNOR) const { return len() < tol; }
  // Angle to v in radians, 0 .. pi (clamped acos); 0 when either vector is null.
  double angle(const QVVector& v) const;
  // The unit vector of this direction, or the null vector when it is shorter than QV_KERN_RESNOR.
  QVUnitVector normalize() const;
  QVUnitVector normalise() const;
  QVVector operator-() const { return {-x_, -y_, -z_}; }
  QVVector& operator+=(const QVVector& v);
  QVVector& operator-=(const QVVector& v);
  QVVector& operator*=(double s);
  // Equal when the difference is shorter than QV_RESABS.
  bool operator==(const QVVector& v) const;
  bool operator!=(const QVVector& v) const { return !(*this == v); }

protected:
  double x_ = 0, y_ = 0, z_ = 0;
};

// A vector of length one, or the null vector when built from a vector without direction.
class QVUnitVector : public QVVector {
public:
  QVUnitVector() = default;
  QVUnitVector(double x, double y, double z);
  explicit QVUnitVector(const QVVector& v);
  QVUnitVector operator-() const;
};

extern const QVUnitVector QVNullVector;

QVUnitVector unit(const QVVector& v);
double operator%(const QVVector& a, const QVVector& b);     // dot product
QVVector operator*(const QVVector& a, const QVVector& b);   // cross product
QVVector operator*(const QVVector& v, double s);
QVVector operator*(double s, const QVVector& v);
QVVector operator/(const QVVector& v, double s);
QVVector operator+(const QVVector& a, const QVVector& b);
QVVector operator-(const QVVector& a, const QVVector& b);
QVVector operator-(const QVPosition& p, const QVPosition& q);
QVPosition operator+(const QVPosition& p, const QVVector& v);
QVPosition operator-(const QVPosition& p, const QVVector& v);

bool POSEQ(const QVPosition& p, const QVPosition& q);
// 1 when u and v are parallel in the same sense, -1 in opposite senses, 0 otherwise or when
// either is null; parallel means |u x v| < tol for the normalised vectors.
int parallel(const QVVector& u, const QVVector& v, double tol = QV_RESABS);
// 1 when |u . v| < tol for the normalised vectors; 0 for null vectors.
int perpendicular(const QVVector& u, const QVVector& v, double tol = QV_RESABS);
// 1 when the lines (p1, d1) and (p2, d2) coincide: directions parallel in either sense
// (|d1 . d2| > 1 - tol) and p2 within tol of the first line.
int IdenticalAxis(const QVPosition& p1, const QVVector& d1, const QVPosition& p2,
                  const QVVector& d2, double tol);

// Axis-aligned box; a default box is empty.
class QVBox {
public:
  QVBox() = default;
  QVBox(const QVPosition& lo, const QVPosition& hi);
  bool is_empty() const { return empty_; }
  const QVPosition& low() const { return lo_; }
  const QVPosition& high() const { return hi_; }
  void add(const QVPosition& p);
  void expand(double d);                        // grows every side by d
  bool operator&(const QVBox& b) const;         // closed overlap: touching boxes overlap
  QVBox operator|(const QVBox& b) const;        // union
  bool operator==(const QVBox& b) const;        // corners within QV_RESABS

private:
  QVPosition lo_, hi_;
  bool empty_ = true;
};

// Affine transform: a 3x3 matrix and a translation. Default is the identity.
class QVTransf {
public:
  QVTransf() = default;
  static QVTransf translation(const QVVector& v);
  QVPosition apply(const QVPosition& p) const;
  QVVector apply(const QVVector& v) const;
  double matrix(int row, int col) const { return m_[row][col]; }
  const QVVector& offset() const { return t_; }

private:
  double m_[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  QVVector t_;
};
