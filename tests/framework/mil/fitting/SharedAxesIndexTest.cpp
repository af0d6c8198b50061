// The index of shared axes: a search answers, in increasing order and once each, every
// recorded axis parallel to the query within tol and passing within tol of its point, however
// far from the origin and in whichever sense; it leaves out distant axes, and answers every
// axis when the search would be too wide.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <gp_Lin.hxx>
#include <random>
#include <vector>

#include "framework/mil/geometry/SharedAxesIndex_occt.h"

namespace {

using qv::SharedAxesIndex;

constexpr double kTol = 1e-4;

struct Axis {
  gp_Dir a;
  gp_Pnt p;
};

bool MayShare(const Axis& s, const gp_Dir& a, const gp_Pnt& p) {
  return gp_Vec(s.a).Crossed(gp_Vec(a)).Magnitude() <= kTol && gp_Lin(s.p, s.a).Distance(p) <= kTol;
}

// A direction turned from a by an angle whose sine is at most kTol, in either sense.
gp_Dir Tilted(const gp_Dir& a, std::mt19937& rng) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const gp_Dir across = a.Crossed(std::abs(a.X()) < 0.9 ? gp::DX() : gp::DY());
  const gp_Dir tilted = a.Rotated(gp_Ax1(gp::Origin(), across), std::asin(kTol * unit(rng)));
  return unit(rng) < 0.5 ? tilted : tilted.Reversed();
}

// A point of s's line far along it, moved off it by at most kTol.
gp_Pnt NearLine(const Axis& s, std::mt19937& rng) {
  std::uniform_real_distribution<double> along(-2000.0, 2000.0), unit(0.0, 1.0);
  const gp_Dir off = s.a.Crossed(std::abs(s.a.Z()) < 0.9 ? gp::DZ() : gp::DX());
  return s.p.Translated(along(rng) * gp_Vec(s.a) + kTol * unit(rng) * gp_Vec(off));
}

TEST(SharedAxesIndex, FindsEveryAxisWithinTheTolerances) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> coord(-1000.0, 1000.0), dir(-1.0, 1.0);
  std::vector<Axis> axes;
  SharedAxesIndex index(kTol, 1000.0);
  const auto record = [&](const Axis& s) {
    axes.push_back(s);
    index.Add(s.a, s.p);
  };
  // Random lines, lines along the coordinate axes (sign rule boundaries) and near copies of
  // earlier lines at the limits of both tolerances.
  for (int i = 0; i < 300; ++i) {
    const gp_Pnt p(coord(rng), coord(rng), coord(rng));
    if (i % 3 == 0) record({gp_Dir(dir(rng), dir(rng), dir(rng) + 1e-9), p});
    if (i % 3 == 1) record({i % 2 ? gp::DZ() : gp::DX(), p});
    if (i % 3 == 2) {
      const Axis& s = axes[rng() % axes.size()];
      record({Tilted(s.a, rng), NearLine(s, rng)});
    }
  }
  for (int q = 0; q < 2000; ++q) {
    const Axis& s = axes[rng() % axes.size()];
    const gp_Dir a = Tilted(s.a, rng);
    const gp_Pnt p = NearLine(s, rng);
    const std::vector<int> found = index.Candidates(a, p);
    ASSERT_TRUE(std::is_sorted(found.begin(), found.end()));
    ASSERT_EQ(std::adjacent_find(found.begin(), found.end()), found.end());
    for (int i = 0; i < static_cast<int>(axes.size()); ++i) {
      if (!MayShare(axes[i], a, p)) continue;
      ASSERT_TRUE(std::binary_search(found.begin(), found.end(), i))
          << "query " << q << " axis " << i;
    }
  }
}

// 400 parallel axes on a grid of pitch 12 (the holes of a large plate): a search answers the
// axes near its own only.
TEST(SharedAxesIndex, LeavesOutDistantAxes) {
  SharedAxesIndex index(kTol, 340.0);
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j) index.Add(gp::DZ(), gp_Pnt(12.0 * i, 12.0 * j, 0.5));
  const std::vector<int> found =
      index.Candidates(gp::DZ().Reversed(), gp_Pnt(12.0 * 7, 12.0 * 9, 40.0));
  ASSERT_FALSE(found.empty());
  EXPECT_LE(found.size(), 4u);
  EXPECT_TRUE(std::binary_search(found.begin(), found.end(), 7 * 20 + 9));
}

// A point so far out that its search would visit too many cells: every axis is a candidate.
TEST(SharedAxesIndex, AnswersEveryAxisForAPointFarBeyondItsScale) {
  SharedAxesIndex index(kTol, 1.0);
  for (int i = 0; i < 5; ++i) index.Add(gp::DX(), gp_Pnt(0.0, 10.0 * i, 0.0));
  EXPECT_EQ(index.Candidates(gp::DX(), gp_Pnt(1e7, 0.0, 0.0)), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(SharedAxesIndex(kTol, 1.0).Candidates(gp::DX(), gp::Origin()).empty());
}

}  // namespace
