// Rewriting support links: the replacement of one support by others in an oriented set, the
// transfer of links from replaced walls to the wall that takes their place, and the supports
// and faces a connector takes over from its members.
#include <gtest/gtest.h>

#include "features/ZQVConnectorData.h"
#include "features/ZQVStampData.h"
#include "features/ZQVWallData.h"
#include "main/ZQVMainRecognizer.h"
#include "main/ZQVOrientedSets.h"
#include "tests/main/recognizer/MainTestUtil.h"

namespace {

using mt::FeatureList;

LumoList<int*> Ints(std::initializer_list<int> values) {
  LumoList<int*> out;
  for (int v : values) out.Add(new int(v));
  return out;
}

std::vector<int> Values(const LumoList<int*>& ints) {
  std::vector<int> out;
  for (int i = 0; i < ints.Count(); ++i) out.push_back(ints[i] ? *ints[i] : 999);
  return out;
}

class SupportLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    holder_ = fx::Body(fx::PlateWithHoleAndCutout());
    body_ = holder_.get();
    top_ = fx::FaceAt(body_, gp_Pnt(2, 2, 1));
    bottom_ = fx::FaceAt(body_, gp_Pnt(2, 2, 0));
    side_ = fx::FaceAt(body_, gp_Pnt(0, 2, 0.5));
  }
  mt::FaceList One(const QVFACE& f) {
    mt::FaceList l;
    l.Add(f);
    return l;
  }
  QVHostBody holder_;
  QVBODY body_;
  QVFACE top_, bottom_, side_;
  mt::Owned owned_;
};

TEST_F(SupportLinksTest, ReplacementKeepsSupportsAndOrientationsParallel) {
  auto* a = owned_(new ZQVWallData());
  auto* b = owned_(new ZQVWallData());
  auto* n = owned_(new ZQVWallData());
  struct Case {
    const char* name;
    FeatureList supports;
    LumoList<int*> orientations;
    FeatureList replacements;
    int answer;
    std::vector<ZQVFeatureData*> supportsAfter;
    std::vector<int> valuesAfter;
  };
  std::vector<Case> cases;
  cases.push_back({"one replacement takes the value", mt::List({a, b}), Ints({-1, 1}),
                   mt::List({n}), 1, {b, n}, {1, -1}});
  cases.push_back({"replacement already there gets no second int", mt::List({a, n}),
                   Ints({-1, 1}), mt::List({n}), 1, {n}, {1}});
  cases.push_back({"absent support leaves the lists", mt::List({b}), Ints({1}), mt::List({n}),
                   0, {b}, {1}});
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.answer, ReplaceOrientedSupport(c.supports, c.orientations, a, c.replacements));
    ASSERT_EQ(c.supports.Count(), c.orientations.Count());
    ASSERT_EQ(static_cast<int>(c.supportsAfter.size()), c.supports.Count());
    for (int i = 0; i < c.supports.Count(); ++i) EXPECT_EQ(c.supportsAfter[i], c.supports[i]);
    EXPECT_EQ(c.valuesAfter, Values(c.orientations));
    // The ints the lists still hold are released here; the removed one was deleted.
    DeleteInts(c.orientations);
  }
}

TEST_F(SupportLinksTest, MissingOrientationLeavesTheSetUnchanged) {
  auto* a = owned_(new ZQVWallData());
  auto* n = owned_(new ZQVWallData());
  FeatureList supports = mt::List({a});
  LumoList<int*> orientations;
  orientations.Add(nullptr);
  EXPECT_EQ(0, ReplaceOrientedSupport(supports, orientations, a, mt::List({n})));
  EXPECT_EQ(1, supports.Count());
  EXPECT_EQ(a, supports[0]);
}

// A stamp resting on two walls that give way to one new wall ends resting on it once, with one
// orientation int (the two lists stay parallel).
TEST_F(SupportLinksTest, StampOnTwoReplacedWallsRestsOnceOnTheNewWall) {
  auto* o1 = owned_(mt::Make<ZQVWallData>(One(top_), {}));
  auto* o2 = owned_(mt::Make<ZQVWallData>(One(bottom_), {}));
  mt::FaceList both = One(top_);
  both.Add(bottom_);
  auto* merged = owned_(mt::Make<ZQVWallData>(both, {}));
  auto* stamp = owned_(new ZQVUserStampData());
  stamp->SetSupportFeatures(mt::List({o1, o2}), Ints({-1, 1}));

  ZQVMainRecognizer recognizer(nullptr, nullptr);
  recognizer.ReconcileReplacedFeatures(ZQV_FEATURE_WALL, mt::List({merged}),
                                       mt::List({o1, o2}));
  FeatureList supports;
  LumoList<int*> orientations;
  stamp->GetSupportFeatures(supports, orientations);
  ASSERT_EQ(1, supports.Count());
  EXPECT_EQ(merged, supports[0]);
  EXPECT_EQ(std::vector<int>{-1}, Values(orientations));
  FeatureList children;
  merged->GetChildFeatures(children);
  EXPECT_TRUE(children.Find(stamp));
}

// The new wall rests on the supports of the old one that are not themselves new features.
TEST_F(SupportLinksTest, NewWallTakesTheOldWallsSupports) {
  auto* support = owned_(mt::Make<ZQVWallData>(One(side_), {}));
  auto* old = owned_(mt::Make<ZQVWallData>(One(top_), {}));
  old->SetSupportFeatures(mt::List({support}));
  auto* merged = owned_(mt::Make<ZQVWallData>(One(top_), {}));
  ZQVFeatureData* n = merged;
  ZQVFeatureData* o = old;
  ZQVMainRecognizer recognizer(nullptr, nullptr);
  recognizer.TransferFeatureLinks(ZQV_FEATURE_WALL, n, o, mt::List({merged}));
  FeatureList supports;
  merged->GetSupportFeatures(supports);
  ASSERT_EQ(1, supports.Count());
  EXPECT_EQ(support, supports[0]);
  EXPECT_EQ(merged, ZQVMainRecognizer::FindFeatureSharingFaces(old, mt::List({support, merged})));
  EXPECT_EQ(nullptr, ZQVMainRecognizer::FindFeatureSharingFaces(support, mt::List({merged})));
}

// Two bends on the same wall: the connector rests on that wall once, with a copy of the first
// bend's orientation; its faces are the union of the members' faces.
TEST_F(SupportLinksTest, ConnectorTakesWallSupportsOnceAndTheMembersFaces) {
  auto* wall = owned_(mt::Make<ZQVWallData>(One(side_), {}));
  auto* other = owned_(mt::Make<ZQVWallData>(One(side_), {}));
  auto* bend1 = owned_(mt::Make<ZQVCylindricalBendData>(One(top_), One(bottom_)));
  auto* bend2 = owned_(mt::Make<ZQVCylindricalBendData>(One(top_), {}));
  bend1->SetSupportFeatures1(mt::List({wall}), Ints({-1}));
  bend2->SetSupportFeatures1(mt::List({wall}), Ints({1}));
  bend2->SetSupportFeatures2(mt::List({bend1, other}), Ints({1, 1}));

  ZQVConnectorData connector;
  ZQVMainRecognizer::SetConnectorFaces(&connector, mt::List({bend1, bend2}));
  ZQVMainRecognizer::SetConnectorSupports(&connector, mt::List({bend1, bend2}));
  FeatureList supports;
  LumoList<int*> orientations;
  connector.GetSupportFeatures(supports, orientations);
  ASSERT_EQ(2, supports.Count());
  EXPECT_EQ(wall, supports[0]);
  EXPECT_EQ(other, supports[1]);
  EXPECT_EQ((std::vector<int>{-1, 1}), Values(orientations));
  LumoList<int*> bendInts;
  bend1->GetSupportFeatures1(supports, bendInts);
  EXPECT_NE(bendInts[0], orientations[0]);  // a copy: each owner deletes its own
  EXPECT_EQ(1, connector.GetTopFaces().Count());
  EXPECT_EQ(1, connector.GetBottomFaces().Count());
  FeatureList children;
  wall->GetChildFeatures(children);
  EXPECT_TRUE(children.Find(&connector));
  connector.SetSupportFeatures({}, {});  // unlink before the walls go
  DeleteInts(orientations);
}

}  // namespace
