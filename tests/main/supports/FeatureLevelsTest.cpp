// Feature levels around a wall and the pruning of wall supports to the lowest level, on the
// faces of an L profile: base wall, bend, upright wall.
#include <gtest/gtest.h>

#include "features/ZQVWallData.h"
#include "main/ZQVMainRecognizer.h"
#include "tests/main/recognizer/MainTestUtil.h"

namespace {

using mt::FeatureList;

// Builds the three features by hand from probed faces, with no recognition run, so the tests drive
// level building and wall pruning directly. Pruning reads the levels that BuildFeatureLevels has
// written to levels_, so that call comes first.
class FeatureLevelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    holder_ = fx::Body(fx::LProfile());
    const QVBODY body = holder_.get();
    base_ = owned_(mt::Make<ZQVWallData>(mt::Faces(body, {gp_Pnt(10, 5, 1)}),
                                         mt::Faces(body, {gp_Pnt(10, 5, 0)})));
    // Midpoints of the bend's arcs around the axis x = 20, z = 3: the inner radius 2 gives 20 + 2
    // sin 45 = 21.414 and 3 - 1.414 = 1.586, the outer radius 3 gives 22.121 and 0.879.
    bend_ = owned_(mt::Make<ZQVCylindricalBendData>(
        mt::Faces(body, {gp_Pnt(21.41421356, 5, 1.58578644)}),
        mt::Faces(body, {gp_Pnt(22.12132034, 5, 0.87867966)})));
    upright_ = owned_(mt::Make<ZQVWallData>(mt::Faces(body, {gp_Pnt(22, 5, 10)}),
                                            mt::Faces(body, {gp_Pnt(23, 5, 10)})));
  }
  // Runs before the members are destroyed, so the level lists go while owned_ still exists.
  void TearDown() override { ZQVUtil::DeleteListOfFeatureLists(levels_); }

  QVHostBody holder_;
  mt::Owned owned_;
  ZQVFeatureData* base_ = nullptr;
  ZQVFeatureData* bend_ = nullptr;
  ZQVWallData* upright_ = nullptr;
  ZQVMainRecognizer::FeatureLevels levels_;
  ZQVMainRecognizer recognizer_{nullptr, nullptr};
};

TEST_F(FeatureLevelsTest, RingsOfAdjacencyAroundTheWall) {
  struct Case {
    const char* name;
    FeatureList features;
    std::vector<std::vector<ZQVFeatureData*>> levels;
  };
  // The upright meets the base only through the bend; without the bend in the list it is
  // unreachable and gets no level.
  const std::vector<Case> cases = {
      {"only the wall", mt::List({base_}), {{base_}}},
      {"bend then upright", mt::List({base_, bend_, upright_}), {{base_}, {bend_}, {upright_}}},
      {"a feature touching nothing placed", mt::List({base_, upright_}), {{base_}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share levels_, so the lists of the previous case are released before the next
    // build.
    ZQVUtil::DeleteListOfFeatureLists(levels_);
    recognizer_.BuildFeatureLevels(base_, c.features, levels_);
    ASSERT_EQ(static_cast<int>(c.levels.size()), levels_.Count());
    for (int i = 0; i < levels_.Count(); ++i) {
      ASSERT_EQ(static_cast<int>(c.levels[i].size()), levels_[i]->Count());
      for (int j = 0; j < levels_[i]->Count(); ++j) EXPECT_EQ(c.levels[i][j], (*levels_[i])[j]);
    }
  }
}

TEST_F(FeatureLevelsTest, WallKeepsOnlyTheSupportsOfTheLowestLevel) {
  recognizer_.BuildFeatureLevels(base_, mt::List({base_, bend_, upright_}), levels_);
  // The bend (level 1) is listed before the base (level 0), so keeping merely the first support
  // would fail.
  upright_->SetSupportFeatures(mt::List({bend_, base_}));
  recognizer_.PruneWallSupports(mt::List({upright_}), levels_);
  FeatureList supports, children;
  upright_->GetSupportFeatures(supports);
  ASSERT_EQ(1, supports.Count());
  EXPECT_EQ(base_, supports[0]);
  // Pruning must also undo the back link from the dropped support.
  bend_->GetChildFeatures(children);
  EXPECT_FALSE(children.Find(upright_));
}

TEST_F(FeatureLevelsTest, SingleSupportAndUnsetSupportsAreNotPruned) {
  recognizer_.BuildFeatureLevels(base_, mt::List({base_, bend_, upright_}), levels_);
  // A lone support stays even though it is on level 1, not the lowest level.
  upright_->SetSupportFeatures(mt::List({bend_}));
  auto* unset = owned_(new ZQVWallData());
  recognizer_.PruneWallSupports(mt::List({upright_, unset, nullptr}), levels_);
  FeatureList supports;
  upright_->GetSupportFeatures(supports);
  ASSERT_EQ(1, supports.Count());
  EXPECT_EQ(bend_, supports[0]);
  EXPECT_EQ(0, unset->HasSupportFeatures());
}

}  // namespace
