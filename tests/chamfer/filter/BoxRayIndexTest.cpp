// The box index of the chamfer thickness filter: which boxes a half line meets, one box at a
// time, and the tree's answer on many boxes against asking each box alone.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "chamfer/ZQVBoxRayIndex.h"

namespace {

const QVBox kUnit(QVPosition(0, 0, 0), QVPosition(1, 1, 1));

struct RayCase {
  std::string name;
  QVBox box;
  QVPosition origin;
  QVVector direction;
  bool meets;
};

std::vector<int> HitsOf(const std::vector<QVBox>& boxes, const QVPosition& o, const QVVector& d) {
  std::vector<int> hits;
  ZQVBoxRayIndex(boxes).Hits(o, d, hits);
  return hits;
}

class OneBox : public testing::TestWithParam<RayCase> {};

TEST_P(OneBox, MeetsOrMisses) {
  const RayCase& c = GetParam();
  EXPECT_EQ(HitsOf({c.box}, c.origin, c.direction).size(), c.meets ? 1u : 0u) << c.name;
}

const double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    HalfLines, OneBox,
    testing::Values(RayCase{"through", kUnit, {-1, 0.5, 0.5}, {1, 0, 0}, true},
                    RayCase{"diagonal", kUnit, {-1, -1, -1}, {1, 1, 1}, true},
                    RayCase{"box behind the origin", kUnit, {2, 0.5, 0.5}, {1, 0, 0}, false},
                    RayCase{"touching a face: closed box", kUnit, {-1, 1, 0.5}, {1, 0, 0}, true},
                    RayCase{"parallel beside the box", kUnit, {-1, 1.5, 0.5}, {1, 0, 0}, false},
                    RayCase{"passing beside a corner", kUnit, {-1, 0, 0.5}, {1, -1, 0}, false},
                    RayCase{"origin inside", kUnit, {0.5, 0.5, 0.5}, {0, 0, -1}, true},
                    RayCase{"null direction inside", kUnit, {0.5, 0.5, 0.5}, {0, 0, 0}, true},
                    RayCase{"null direction outside", kUnit, {0.5, 0.5, 1.5}, {0, 0, 0}, false},
                    RayCase{"empty box: answered always", QVBox(), {5, 5, 5}, {1, 0, 0}, true},
                    RayCase{"box without finite bounds: answered always",
                            QVBox(QVPosition(0, 0, 0), QVPosition(kInf, 1, 1)),
                            {-5, 5, 5},
                            {-1, 0, 0},
                            true}),
    [](const testing::TestParamInfo<RayCase>& i) { return "case" + std::to_string(i.index); });

// A scatter of boxes of many sizes: the tree answers, in increasing order, exactly the boxes
// that answer alone, for half lines in every direction, from inside and outside the scatter.
TEST(ManyBoxes, TreeAnswersWhatEachBoxAnswersAlone) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> at(-50.0, 50.0), size(0.0, 8.0), dir(-1.0, 1.0);
  std::vector<QVBox> boxes;
  for (int i = 0; i < 500; ++i) {
    const QVPosition lo(at(random), at(random), at(random));
    boxes.emplace_back(lo, lo + QVVector(size(random), size(random), size(random)));
  }
  boxes[123] = QVBox();
  for (int ray = 0; ray < 200; ++ray) {
    const QVPosition origin(at(random), at(random), at(random));
    QVVector direction(dir(random), dir(random), dir(random));
    if (ray % 10 == 0) direction = QVVector(0, dir(random), 0);  // along one axis
    std::vector<int> alone;
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i)
      if (!HitsOf({boxes[i]}, origin, direction).empty()) alone.push_back(i);
    EXPECT_EQ(HitsOf(boxes, origin, direction), alone) << "half line " << ray;
  }
}

}  // namespace
