/*
 * Checks the arithmetic of vectors, positions, directions, boxes and transforms, with most weight
 * on what happens near the tolerances. Inputs close to a limit are written as multiples of
 * QV_KERN_RESNOR or QV_RESABS, so they move with those constants. The tests are independent of
 * each other and share only the comparison tolerances and ExpectVector.
 */
#include "framework/util/QVGeom.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kTol = 1e-12;
constexpr double kAcosTol = 1e-7;  // acos near 1 keeps half the digits

void ExpectVector(const QVVector& v, double x, double y, double z) {
  EXPECT_NEAR(v.x(), x, kTol);
  EXPECT_NEAR(v.y(), y, kTol);
  EXPECT_NEAR(v.z(), z, kTol);
}

TEST(QVGeomVector, NormaliseGivesUnitOrNull) {
  ExpectVector(QVUnitVector(3, 0, 4), 0.6, 0, 0.8);
  ExpectVector(QVVector(0, -2, 0).normalise(), 0, -1, 0);
  ExpectVector(unit(QVVector(0.1 * QV_KERN_RESNOR, 0, 0)), 0, 0, 0);  // no direction
  ExpectVector(unit(QVVector(2 * QV_KERN_RESNOR, 0, 0)), 1, 0, 0);
  EXPECT_TRUE(QVNullVector.is_zero());
  ExpectVector(-QVUnitVector(0, 0, 2), 0, 0, -1);
}

TEST(QVGeomVector, ProductsAndAngle) {
  const QVVector x(1, 0, 0), y(0, 2, 0);
  EXPECT_DOUBLE_EQ(x % y, 0.0);
  // The operator % is the dot product and * the cross product, whose length here is 1 * 2.
  ExpectVector(x * y, 0, 0, 2);
  EXPECT_NEAR(x.angle(y), QV_PI_by_2, kTol);
  EXPECT_NEAR(x.angle(-x), QV_PI, kTol);
  const double same = QVVector(1, 1, 1).angle(QVVector(3, 3, 3));  // acos clamped, never NaN
  EXPECT_FALSE(std::isnan(same));
  // A rounding error of 1e-16 in the cosine becomes an angle of about sqrt(2e-16) = 1.4e-8, which
  // is within kAcosTol but far outside kTol.
  EXPECT_NEAR(same, 0.0, kAcosTol);
  EXPECT_EQ(x.angle(QVVector()), 0.0);
}

TEST(QVGeomPosition, EqualityIsStrictlyBelowResabs) {
  const QVPosition o(0, 0, 0);
  EXPECT_TRUE(POSEQ(o, QVPosition(0.9 * QV_RESABS, 0, 0)));
  EXPECT_FALSE(POSEQ(o, QVPosition(QV_RESABS, 0, 0)));
  EXPECT_TRUE(o != QVPosition(0, 1.5 * QV_RESABS, 0));
  EXPECT_TRUE(QVVector(1, 1, 1) == QVVector(1, 1, 1 + 0.5 * QV_RESABS));
  EXPECT_DOUBLE_EQ(o.distance(QVPosition(3, 4, 0)), 5.0);
}

TEST(QVGeomPosition, ProjectOntoALine) {
  // The offset from the line's point is (4, 2, -3). Only its z part lies along the line, so z = 1
  // - 3 = -2, and the length 7 of the direction must not matter.
  const QVPosition q = QVPosition(5, 3, -2).project(QVPosition(1, 1, 1), QVVector(0, 0, 7));
  EXPECT_TRUE(q == QVPosition(1, 1, -2));
}

struct DirectionCase {
  QVVector u, v;
  // parallel is 1 for the same sense, -1 for the opposite sense and 0 otherwise; perpendicular is
  // 1 or 0.
  int parallel, perpendicular;
};

TEST(QVGeomDirections, ParallelAndPerpendicular) {
  const DirectionCase cases[] = {
      {{1, 0, 0}, {5, 0, 0}, 1, 0},
      {{1, 0, 0}, {-0.1, 0, 0}, -1, 0},          // opposite sense
      {{1, 0, 0}, {1, 0.1 * QV_RESABS, 0}, 1, 0},  // within tolerance
      {{1, 0, 0}, {1, 10 * QV_RESABS, 0}, 0, 0},
      {{1, 0, 0}, {0, 0, 3}, 0, 1},
      {{0, 0, 0}, {1, 0, 0}, 0, 0},              // null vectors are neither
      {{1, 0, 0}, {0.1 * QV_KERN_RESNOR, 0, 0}, 0, 0},
  };
  for (const DirectionCase& c : cases) {
    EXPECT_EQ(parallel(c.u, c.v), c.parallel) << c.v.x() << " " << c.v.y() << " " << c.v.z();
    EXPECT_EQ(perpendicular(c.u, c.v), c.perpendicular) << c.v.x() << " " << c.v.y();
  }
  EXPECT_EQ(parallel(QVVector(1, 0, 0), QVVector(1, 1e-3, 0), 1e-2), 1);
}

TEST(QVGeomDirections, IdenticalAxis) {
  const QVPosition p(0, 0, 0);
  const QVVector z(0, 0, 1);
  EXPECT_EQ(IdenticalAxis(p, z, QVPosition(0, 0, 10), -z, QV_RESABS), 1);  // either sense
  EXPECT_EQ(IdenticalAxis(p, z, QVPosition(0.1 * QV_RESABS, 0, 3), z * 4, QV_RESABS), 1);
  EXPECT_EQ(IdenticalAxis(p, z, QVPosition(10 * QV_RESABS, 0, 3), z, QV_RESABS), 0);  // off the line
  EXPECT_EQ(IdenticalAxis(p, z, p, QVVector(0, 0.01, 1), QV_RESABS), 0);    // tilted
  EXPECT_EQ(IdenticalAxis(p, QVVector(), p, z, QV_RESABS), 0);
}

TEST(QVGeomBox, OverlapIsClosedAndEmptyBoxesOverlapNothing) {
  const QVBox a(QVPosition(0, 0, 0), QVPosition(1, 1, 1));
  const QVBox touching(QVPosition(1, 0, 0), QVPosition(2, 1, 1));
  const QVBox apart(QVPosition(1.001, 0, 0), QVPosition(2, 1, 1));
  EXPECT_TRUE(a & touching);
  EXPECT_FALSE(a & apart);
  QVBox grown = a;
  grown.expand(0.01);
  // Growing by 0.01 moves the upper x from 1 to 1.01, past the 1.001 where the other box begins.
  EXPECT_TRUE(grown & apart);
  EXPECT_FALSE(a & QVBox());
  EXPECT_TRUE((a | QVBox()) == a);
  // The expected box is given with its upper corner first, so this also relies on the constructor
  // ordering the corners.
  EXPECT_TRUE((a | apart) == QVBox(QVPosition(2, 1, 1), QVPosition(0, 0, 0)));
  QVBox built;
  built.add(QVPosition(1, 0, 1));
  built.add(QVPosition(0, 1, 0));
  // Neither point is the lowest or highest corner; the box has to take its limits per axis.
  EXPECT_TRUE(built == a);
  EXPECT_TRUE(QVBox() == QVBox());
  EXPECT_FALSE(QVBox() == a);
}

TEST(QVGeomTransf, IdentityAndTranslation) {
  const QVTransf t = QVTransf::translation(QVVector(1, 2, 3));
  EXPECT_TRUE(t.apply(QVPosition(1, 1, 1)) == QVPosition(2, 3, 4));
  EXPECT_TRUE(t.apply(QVVector(1, 1, 1)) == QVVector(1, 1, 1));  // vectors do not move
  EXPECT_TRUE(QVTransf().apply(QVPosition(5, 6, 7)) == QVPosition(5, 6, 7));
}

} // namespace
