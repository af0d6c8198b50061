// Grid points on faces and points on loops: the plate's top (its parameter box is the face),
// the disc cap of a cylinder (its box is the square around the disc) and the plate's outer loop.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/foundation/FeatureStub.h"
#include "tests/foundation/UtilShapes.h"

namespace {

// The plate's top face x in [0, 40], y in [0, 30] at z = 1.
bool IsCornerOfTop(const QVPosition& p) {
  const auto atEnd = [](double v, double hi) {
    return std::fabs(v) < 1e-9 || std::fabs(v - hi) < 1e-9;
  };
  // A corner needs both coordinates at an end, while the border test below is content with one:
  // (40, 15) is on the border but is no corner.
  return atEnd(p.x(), 40) && atEnd(p.y(), 30);
}
bool IsOnBorderOfTop(const QVPosition& p) {
  const auto atEnd = [](double v, double hi) {
    return std::fabs(v) < 1e-9 || std::fabs(v - hi) < 1e-9;
  };
  return atEnd(p.x(), 40) || atEnd(p.y(), 30);
}

// Owns the positions its list points to and deletes them even when an ASSERT leaves the test
// early. Whatever is in the list at that moment must therefore come from the heap.
struct Points {
  ~Points() {
    for (int i = 0; i < list.Count(); ++i) delete list[i];
  }
  LumoList<QVPosition*> list;
};

TEST(Sampling, GridPointsOfARectangularFaceLeaveOutTheLowEdges) {
  const ut::Part plate(fx::Plate());
  const MOD_FACE top = plate.At(20, 15, 1);
  Points points;
  QVPosition before(7, 7, 7);
  // A stack object put in first shows that the grid points are appended after what the list holds.
  // It has to be out again before Points is destroyed, which would otherwise delete it.
  points.list.Add(&before);
  ZQVUtil::GetGridPointsOnFace(top, 4, points.list);
  points.list.RemoveAt(0);  // not the caller's heap point
  // Four divisions give four nodes in each direction, 4 x 4 = 16, because the low edges are left
  // out.
  ASSERT_EQ(points.list.Count(), 16);
  EXPECT_FALSE(IsOnBorderOfTop(*points.list[0])) << "(low + du, low + dv) comes first";
  EXPECT_TRUE(IsCornerOfTop(*points.list[15])) << "(high, high) comes last";
  int onBorder = 0;
  for (int i = 0; i < 16; ++i) {
    EXPECT_NEAR(points.list[i]->z(), 1.0, 1e-12);
    onBorder += IsOnBorderOfTop(*points.list[i]);
  }
  // Four nodes lie on each high edge and the corner is shared: 4 + 4 - 1 = 7.
  EXPECT_EQ(onBorder, 7) << "the nodes on the two high edges of the box";

  QVPosition single(7, 7, 7);
  // The node numbers count from 1, so (4, 4) is the last point of the list and (1, 1) the first.
  EXPECT_EQ(ZQVUtil::GetGridPointOnFace(top, 4, 4, 4, single), 1);
  EXPECT_EQ(single, *points.list[15]);
  EXPECT_EQ(ZQVUtil::GetGridPointOnFace(top, 4, 1, 1, single), 1);
  EXPECT_EQ(single, *points.list[0]);
}

TEST(Sampling, GridPointsOfADiscKeepOnlyThePointsOnIt) {
  const ut::Part cylinder(ut::Cylinder());  // radius 5 about Z
  const MOD_FACE cap = cylinder.At(0, 0, 10);
  Points points;
  ZQVUtil::GetGridPointsOnFace(cap, 4, points.list);
  EXPECT_GT(points.list.Count(), 0);
  EXPECT_LT(points.list.Count(), 16);
  for (int i = 0; i < points.list.Count(); ++i) {
    const QVPosition& p = *points.list[i];
    EXPECT_LE(std::hypot(p.x(), p.y()), 5.0 + 1e-6);
  }

  QVPosition corner(7, 7, 7);
  // The corner of the square around the disc is about 7.07 from the axis, well outside the radius
  // of 5.
  EXPECT_EQ(ZQVUtil::GetGridPointOnFace(cap, 4, 4, 4, corner), 0) << "a corner of the box";
  EXPECT_EQ(corner, QVPosition(7, 7, 7)) << "left as the caller set it";
  QVPosition centre;
  // Node 2 of 4 is the middle of the box in both directions: -5 + 2 * 2.5 = 0.
  EXPECT_EQ(ZQVUtil::GetGridPointOnFace(cap, 4, 2, 2, centre), 1);
  EXPECT_NEAR(std::hypot(centre.x(), centre.y()), 0.0, 1e-9);
}

TEST(Sampling, NoDivisionGivesNothing) {
  const ut::Part plate(fx::Plate());
  const MOD_FACE top = plate.At(20, 15, 1);
  Points points;
  ZQVUtil::GetGridPointsOnFace(top, 0, points.list);
  EXPECT_EQ(points.list.Count(), 0);
  QVPosition p(7, 7, 7);
  // With no divisions there is no step to compute; the answer is 0 and the caller's point stays as
  // it was.
  EXPECT_EQ(ZQVUtil::GetGridPointOnFace(top, 0, 0, 0, p), 0);
  EXPECT_EQ(p, QVPosition(7, 7, 7));
}

TEST(Sampling, PointsOnTheLoopsOfAFace) {
  const ut::Part plate(fx::Plate());
  LumoEntList<QVLOOP> loops;
  MOD_FACE(plate.At(20, 15, 1)).all_loops(loops);
  ASSERT_EQ(loops.Count(), 1);
  const MOD_LOOP outer = loops[0];
  EXPECT_EQ(ZQVUtil::IsPointOnLoop(outer, QVPosition(20, 0, 1)), 1) << "on an edge";
  EXPECT_EQ(ZQVUtil::IsPointOnLoop(outer, QVPosition(40, 30, 1)), 1) << "a corner";
  EXPECT_EQ(ZQVUtil::IsPointOnLoop(outer, QVPosition(20, 15, 1)), 0) << "inside the face";
  EXPECT_EQ(ZQVUtil::IsPointOnLoop(MOD_LOOP(), QVPosition(20, 0, 1)), 0) << "no coedges";
}

}  // namespace
