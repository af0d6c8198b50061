// The offset tolerance: defaults, relaxed getters as factor times base, negative setters
// ignored.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "interface/ZQVOffsetTolerance.h"

namespace {

using Getter = void (ZQVOffsetTolerance::*)(double&) const;
using Setter = void (ZQVOffsetTolerance::*)(double);

// Calls one getter through its member pointer, so that a table row or a single test can name the
// value it wants.
double Get(const ZQVOffsetTolerance& t, Getter g) {
  // The start value is no default and no expected result, so a getter that leaves its output alone
  // fails the comparison.
  double v = -99.0;
  (t.*g)(v);
  return v;
}

// One row ties the plain getter, relaxed getter and setter of a tolerance to its default, so a
// loop can run the same checks on each tolerance.
struct BaseField {
  const char* name;
  Getter get;
  Getter getRelaxed;
  Setter set;
  double base;
};

const BaseField kBaseFields[] = {
    {"planar distance", &ZQVOffsetTolerance::GetDistanceTolForPlanarFaces,
     &ZQVOffsetTolerance::GetRelaxedDistanceTolForPlanarFaces,
     &ZQVOffsetTolerance::SetDistanceTolForPlanarFaces, 0.001},
    {"planar angle", &ZQVOffsetTolerance::GetAngleTolForPlanarFaces,
     &ZQVOffsetTolerance::GetRelaxedAngleTolForPlanarFaces,
     &ZQVOffsetTolerance::SetAngleTolForPlanarFaces, 0.045},
    {"conical distance", &ZQVOffsetTolerance::GetDistanceTolForConicalFaces,
     &ZQVOffsetTolerance::GetRelaxedDistanceTolForConicalFaces,
     &ZQVOffsetTolerance::SetDistanceTolForConicalFaces, 0.001},
    {"conical angle", &ZQVOffsetTolerance::GetAngleTolForConicalFaces,
     &ZQVOffsetTolerance::GetRelaxedAngleTolForConicalFaces,
     &ZQVOffsetTolerance::SetAngleTolForConicalFaces, 0.045},
    {"spline distance", &ZQVOffsetTolerance::GetDistanceTolForSplineFaces,
     &ZQVOffsetTolerance::GetRelaxedDistanceTolForSplineFaces,
     &ZQVOffsetTolerance::SetDistanceTolForSplineFaces, 0.001},
    {"spline angle", &ZQVOffsetTolerance::GetAngleTolForSplineFaces,
     &ZQVOffsetTolerance::GetRelaxedAngleTolForSplineFaces,
     &ZQVOffsetTolerance::SetAngleTolForSplineFaces, 0.045},
};

TEST(OffsetTolerance, DefaultsAndRelaxedValuesAreFactorTimesBase) {
  const ZQVOffsetTolerance t;
  EXPECT_EQ(Get(t, &ZQVOffsetTolerance::GetRelaxedToleranceFactor), 10.0);
  for (const BaseField& f : kBaseFields) {
    EXPECT_EQ(Get(t, f.get), f.base) << f.name;
    // Exact equality holds because the expected value is the same double product, 10.0 * f.base,
    // and not a rounded decimal.
    EXPECT_EQ(Get(t, f.getRelaxed), 10.0 * f.base) << f.name;
  }
  // The relaxed angle is the double product, one step below the double nearest to 0.45.
  const double relaxedAngle = Get(t, &ZQVOffsetTolerance::GetRelaxedAngleTolForPlanarFaces);
  EXPECT_EQ(relaxedAngle, 0.44999999999999996);
  EXPECT_NE(relaxedAngle, 0.45);
  EXPECT_EQ(Get(t, &ZQVOffsetTolerance::GetRelaxedDistanceTolForSplineFaces), 0.01);
}

TEST(OffsetTolerance, RelaxedGettersFollowBaseAndFactorNotTheStoredRelaxedValue) {
  ZQVOffsetTolerance t;
  t.SetAngleTolForConicalFaces(0.1);
  // The relaxed value is worked out from the current base: 10.0 * 0.1 = 1.0. With the factor
  // changed to 2.0 it becomes 0.2, although the base is not set again.
  EXPECT_DOUBLE_EQ(Get(t, &ZQVOffsetTolerance::GetRelaxedAngleTolForConicalFaces), 1.0);
  t.SetRelaxedToleranceFactor(2.0);
  EXPECT_DOUBLE_EQ(Get(t, &ZQVOffsetTolerance::GetRelaxedAngleTolForConicalFaces), 0.2);
  // The stored 0.9 must not come back from the getter, which still gives 2.0 * 0.045 = 0.09.
  t.SetRelaxedAngleTolForPlanarFaces(0.9);
  EXPECT_DOUBLE_EQ(Get(t, &ZQVOffsetTolerance::GetRelaxedAngleTolForPlanarFaces), 2.0 * 0.045);
}

TEST(OffsetTolerance, NegativeValuesAreIgnoredZeroAndNaNAreStored) {
  for (const BaseField& f : kBaseFields) {
    // A fresh object for each row, so that the base still has its default when the negative value
    // is tried.
    ZQVOffsetTolerance t;
    (t.*f.set)(-0.5);
    EXPECT_EQ(Get(t, f.get), f.base) << f.name;
    (t.*f.set)(0.0);
    // Zero is the lowest value accepted; it replaces the default.
    EXPECT_EQ(Get(t, f.get), 0.0) << f.name;
    (t.*f.set)(std::numeric_limits<double>::quiet_NaN());
    // NaN is unequal to itself, so EXPECT_EQ could not confirm that it was stored.
    EXPECT_TRUE(std::isnan(Get(t, f.get))) << f.name;
  }
  ZQVOffsetTolerance t;
  t.SetRelaxedToleranceFactor(-1.0);
  EXPECT_EQ(Get(t, &ZQVOffsetTolerance::GetRelaxedToleranceFactor), 10.0);
}

TEST(OffsetTolerance, CopiesCarryTheValues) {
  ZQVOffsetTolerance t;
  t.SetDistanceTolForSplineFaces(0.25);
  t.SetRelaxedToleranceFactor(4.0);
  const ZQVOffsetTolerance copy(t);
  ZQVOffsetTolerance assigned;
  assigned = t;
  // The cast gives both pointers one type, which the braced list needs for deduction; &assigned
  // alone would be a pointer to non-const.
  for (const ZQVOffsetTolerance* c : {&copy, static_cast<const ZQVOffsetTolerance*>(&assigned)}) {
    EXPECT_EQ(Get(*c, &ZQVOffsetTolerance::GetDistanceTolForSplineFaces), 0.25);
    // 4.0 * 0.25 is exactly 1.0, so this shows that both the factor and the base were carried
    // over.
    EXPECT_EQ(Get(*c, &ZQVOffsetTolerance::GetRelaxedDistanceTolForSplineFaces), 1.0);
  }
}

}  // namespace
