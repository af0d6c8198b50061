// Corner convexity between consecutive coedges: convex and reflex corners on outer and inner
// loops, tangent continuations, and pairs that are not consecutive.
#include <gtest/gtest.h>

#include <map>

#include "framework/host/QVHost.h"
#include "framework/lib/QVVertexUtil.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/framework/lib/LibTestShapes.h"

namespace {

// How many corners of the face (every coedge with the next in its loop) answer each code.
std::map<int, int> CornerCodes(const QVFACE& f) {
  std::map<int, int> codes;
  for (const QVCOEDGE& c : lt::CoedgesOf(f))
    ++codes[QVVertexUtil::GetVertexConvexity(c, MOD_COEDGE(c).next())];
  return codes;
}

TEST(GetVertexConvexity, CornersOfFaces) {
  fx::Sheet sharp;
  sharp.r = 0.0;
  QVHostBody plate = fx::Body(fx::Plate());
  QVHostBody cut = fx::Body(fx::PlateWithHoleAndCutout());
  QVHostBody lSharp = fx::Body(fx::LProfile(sharp));
  QVHostBody lRound = fx::Body(fx::LProfile());
  struct Case {
    const char* name;
    QVFACE face;
    std::map<int, int> codes;
  } cases[] = {
      {"rectangle (plate top)", fx::FaceAt(plate.get(), gp_Pnt(20, 15, 1)), {{0, 4}}},
      // Cutout corners are reflex seen from the face; the round hole continues straight.
      {"plate top with hole and cutout",
       fx::FaceAt(cut.get(), gp_Pnt(1, 1, 1)),
       {{0, 4}, {1, 4}, {4, 1}}},
      {"L side, sharp bend", fx::FaceAt(lSharp.get(), gp_Pnt(5, 0, 0.5)), {{0, 5}, {1, 1}}},
      {"L side, round bend", fx::FaceAt(lRound.get(), gp_Pnt(5, 0, 0.5)), {{0, 4}, {4, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.face.IsNull());
    EXPECT_EQ(CornerCodes(c.face), c.codes);
  }
}

TEST(GetVertexConvexity, UndeterminedPairs) {
  QVHostBody plate = fx::Body(fx::Plate());
  const std::vector<QVCOEDGE> c = lt::CoedgesOf(fx::FaceAt(plate.get(), gp_Pnt(20, 15, 1)));
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(QVVertexUtil::GetVertexConvexity(c[1], c[0]), 8);  // the wrong way round
  EXPECT_EQ(QVVertexUtil::GetVertexConvexity(c[0], c[2]), 8);  // not consecutive
  EXPECT_EQ(QVVertexUtil::GetVertexConvexity(c[0], QVCOEDGE()), 8);
  EXPECT_EQ(QVVertexUtil::GetVertexConvexity(QVCOEDGE(), c[0]), 8);
}

}  // namespace
