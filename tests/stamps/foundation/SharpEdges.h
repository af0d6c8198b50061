#pragma once
// The check of a stamp's sharpness flag and its two sharp-edge lists.
#include <gtest/gtest.h>

#include <vector>

#include "features/ZQVStampData.h"
#include "tests/stamps/services/StampScope.h"

namespace sp {

// The flag is sharp, and the top and bottom sharp edges are the edges at the points, in order.
inline void ExpectSharpEdges(const st::StampScope& scope, const ZQVStampData& stamp, int sharp,
                             const std::vector<gp_Pnt>& top, const std::vector<gp_Pnt>& bottom) {
  EXPECT_EQ(sharp, stamp.IsSharp());
  LumoEntList<QVEDGE> edges1, edges2;
  stamp.GetSharpEdges(edges1, edges2);
  ASSERT_EQ(top.size(), static_cast<size_t>(edges1.Count()));
  ASSERT_EQ(bottom.size(), static_cast<size_t>(edges2.Count()));
  for (size_t i = 0; i < top.size(); ++i) EXPECT_EQ(scope.EdgeAt(top[i]), edges1[i]);
  for (size_t i = 0; i < bottom.size(); ++i) EXPECT_EQ(scope.EdgeAt(bottom[i]), edges2[i]);
}

}  // namespace sp
