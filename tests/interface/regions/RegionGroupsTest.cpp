// Splitting a body into region groups: separate pieces are groups of their own; regions that
// share edges, directly or through other regions, form one group.
#include <gtest/gtest.h>

#include "interface/ZQVRegionRecogDataMapper.h"
#include "tests/interface/regions/RegionFixtures.h"

namespace {

std::vector<QVFACE> AsVector(const LumoEntList<QVFACE>& list) {
  std::vector<QVFACE> v;
  for (int i = 0; i < list.Count(); ++i) v.push_back(list[i]);
  return v;
}

// Frees the groups of a list when the test ends.
struct Groups {
  ~Groups() { ZQVRegionRecogDataMapper::DeleteRegionGroups(list); }
  LumoList<ZQVRegionGroup*> list;
};

TEST(RegionGroups, SeparatePiecesAreGroupsOfOneRegion) {
  const QVHostBody body = fx::Body(regions::TwoPlates());
  LumoEntList<QVFACE> faces;
  MOD_BODY(body.get()).all_faces(faces);
  ASSERT_EQ(faces.Count(), 12);
  Groups groups;
  EXPECT_EQ(ZQVRegionRecogDataMapper::CreateRegionGroups(faces, groups.list), 2);
  ASSERT_EQ(groups.list.Count(), 2);
  const std::vector<QVFACE> all = AsVector(faces);
  for (int g = 0; g < 2; ++g) {
    EXPECT_EQ(groups.list[g]->GetSharedEdgeFlag(), 0);
    EXPECT_EQ(groups.list[g]->GetRegions().Count(), 1);
    EXPECT_EQ(AsVector(groups.list[g]->GetFaces()),
              std::vector<QVFACE>(all.begin() + 6 * g, all.begin() + 6 * g + 6));
  }
}

// Listed A, D, B, E, C, F, G: pairs A-B and A-C make the group [A, B, C], the pair D-E starts
// another [D, E] before the pair D-C shows that both are one piece: they must be one group.
TEST(RegionGroups, RegionsConnectedThroughOthersFormOneGroup) {
  const QVHostBody body = fx::Body(regions::Junctions());
  const int order[] = {0, 3, 1, 4, 2, 5, 6};
  LumoEntList<QVFACE> faces;
  for (int i : order) faces.Add(fx::FaceAt(body.get(), regions::JunctionFacePoint(i)));
  ASSERT_EQ(faces.Count(), 7);
  ASSERT_EQ(faces.Find(QVFACE()), 0);
  Groups groups;
  EXPECT_EQ(ZQVRegionRecogDataMapper::CreateRegionGroups(faces, groups.list), 7);
  ASSERT_EQ(groups.list.Count(), 1);
  EXPECT_EQ(groups.list[0]->GetSharedEdgeFlag(), 1);
  EXPECT_EQ(groups.list[0]->GetRegions().Count(), 7);
  // A, B, C joined first; D, E joined the group D started, which merged into the first when
  // C-D came; F and G followed through D.
  std::vector<QVFACE> expected;
  for (int i = 0; i < 7; ++i)
    expected.push_back(fx::FaceAt(body.get(), regions::JunctionFacePoint(i)));
  EXPECT_EQ(AsVector(groups.list[0]->GetFaces()), expected);
}

}  // namespace
