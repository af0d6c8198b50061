// Bends of the bent fixtures recognised through ZQVRecogManager3: kind, inner radius, angle as
// the sheet turns, axis along the extrusion, the inner and outer cylinders as top and bottom
// faces, the walls on both sides as supports with the bend direction.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/bendflange/bend/BendTestSupport.h"

namespace bendtest {
namespace {

struct SingleBendCase {
  const char* name;
  fx::Sheet sheet;
  double angleDeg;
};

void PrintTo(const SingleBendCase& c, std::ostream* os) { *os << c.name; }

class SingleBendTest : public ::testing::TestWithParam<SingleBendCase> {};

TEST_P(SingleBendTest, OneCylindricalBendWithItsParameters) {
  const SingleBendCase& c = GetParam();
  const QVHostBody body = fx::Body(fx::BentProfile(c.sheet, c.angleDeg));
  const std::vector<BendView> bends = RecognizeBends(body.get(), ReferencePoint(c.sheet), c.sheet.t);
  ASSERT_EQ(bends.size(), 1u);
  const BendView& b = bends[0];
  EXPECT_EQ(b.type, 4);
  EXPECT_NEAR(b.radius, c.sheet.r, 1e-6);
  EXPECT_NEAR(b.angleDeg, c.angleDeg, 1e-6);
  EXPECT_NEAR(std::fabs(b.axis[1]), 1.0, 1e-9);
  const QVFACE inner = fx::FaceAt(body.get(), FirstBendPoint(c.sheet, c.angleDeg, 0.0));
  const QVFACE outer = fx::FaceAt(body.get(), FirstBendPoint(c.sheet, c.angleDeg, c.sheet.t));
  ASSERT_FALSE(inner.IsNull());
  ASSERT_FALSE(outer.IsNull());
  EXPECT_EQ(b.top.Count(), 1);
  EXPECT_TRUE(b.top.Find(inner));
  EXPECT_EQ(b.bottom.Count(), 1);
  EXPECT_TRUE(b.bottom.Find(outer));
  // The inner (concave) side faces the reference face: direction +1 on both walls.
  EXPECT_EQ(b.supports, 2);
  EXPECT_EQ(b.orientations, std::vector<int>({1, 1}));
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, SingleBendTest,
    ::testing::Values(SingleBendCase{"L", {}, 90.0}, SingleBendCase{"Acute", {}, 45.0},
                      SingleBendCase{"Obtuse", {}, 135.0},
                      SingleBendCase{"TightThick", {2.0, 0.5, 20.0, 15.0, 10.0}, 90.0},
                      SingleBendCase{"WideThin", {0.8, 6.0, 25.0, 12.0, 8.0}, 60.0}),
    [](const auto& info) { return std::string(info.param.name); });

// U: two bends with the inner side up; Z: the second bend's inner side is on the other face of
// the sheet, so its top (reference-side) faces are convex and its direction is -1, while its
// radius is still the inner one.
TEST(TwoBendProfiles, RadiusAngleAndDirectionOfEachBend) {
  const fx::Sheet s;
  struct Case {
    TopoDS_Shape shape;
    std::vector<int> directions;
  } cases[] = {{fx::UProfile(s), {1, 1}}, {fx::ZProfile(s), {1, -1}}};
  for (const Case& c : cases) {
    const QVHostBody body = fx::Body(c.shape);
    const std::vector<BendView> bends = RecognizeBends(body.get(), ReferencePoint(s), s.t);
    ASSERT_EQ(bends.size(), 2u);
    std::vector<int> directions;
    for (const BendView& b : bends) {
      EXPECT_EQ(b.type, 4);
      EXPECT_NEAR(b.radius, s.r, 1e-6);
      EXPECT_NEAR(b.angleDeg, 90.0, 1e-6);
      ASSERT_FALSE(b.orientations.empty());
      for (int o : b.orientations) EXPECT_EQ(o, b.orientations[0]);
      directions.push_back(b.orientations[0]);
    }
    std::sort(directions.begin(), directions.end());
    std::vector<int> expected = c.directions;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(directions, expected);
  }
}

TEST(ConicalBend, MinorAndMajorInnerRadiiAndRightAngle) {
  const fx::Sheet s;
  const QVHostBody body = fx::Body(fx::ConicalBend(s, 1.0, 3.0));
  const std::vector<BendView> bends = RecognizeBends(body.get(), ReferencePoint(s), s.t);
  ASSERT_EQ(bends.size(), 1u);
  EXPECT_EQ(bends[0].type, 5);
  EXPECT_NEAR(bends[0].radius, 1.0, 1e-6);
  EXPECT_NEAR(bends[0].majorRadius, 3.0, 1e-6);
  EXPECT_NEAR(bends[0].angleDeg, 90.0, 1e-6);
  EXPECT_EQ(bends[0].top.Count(), 1);
  EXPECT_EQ(bends[0].bottom.Count(), 1);
}

TEST(SheetBody, BendOfTheInnerSurfaceOnTheTopSide) {
  const fx::Sheet s;
  const QVHostBody body = fx::Body(fx::LSheet(s));
  const std::vector<BendView> bends = RecognizeBends(body.get(), ReferencePoint(s), 0.0);
  ASSERT_EQ(bends.size(), 1u);
  EXPECT_EQ(bends[0].type, 4);
  EXPECT_NEAR(bends[0].radius, s.r, 1e-6);
  EXPECT_NEAR(bends[0].angleDeg, 90.0, 1e-6);
  EXPECT_EQ(bends[0].top.Count(), 1);
  EXPECT_EQ(bends[0].bottom.Count(), 0);
}

TEST(FlatParts, NoBend) {
  for (const TopoDS_Shape& shape : {fx::Plate(), fx::PlateWithHoleAndCutout()}) {
    const QVHostBody body = fx::Body(shape);
    EXPECT_TRUE(RecognizeBends(body.get(), gp_Pnt(5.0, 5.0, 1.0), 1.0).empty());
  }
}

}  // namespace
}  // namespace bendtest
