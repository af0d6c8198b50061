// The registry of handed-out handles: registration, lookup both ways, removal of one session's
// handles and deletion of all at the managers' Terminate, and the handle getters and setters
// that go through it.
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "features/ZQVBend.h"
#include "features/ZQVBendData.h"
#include "features/ZQVConnector.h"
#include "features/ZQVConnectorData.h"
#include "features/ZQVFeatureRegistry.h"
#include "features/ZQVFlange.h"
#include "features/ZQVFlangeData.h"
#include "features/ZQVStamp.h"
#include "features/ZQVStampData.h"
#include "features/ZQVWall.h"
#include "features/ZQVWallData.h"
#include "tests/features/DeleteWatch.h"
#include "tests/features/FeatureTestUtil.h"

namespace {

// Its type code has no handle class, so it serves to show what the registry does when the factory
// returns null.
class ChamferLikeData : public ZQVKindOf<ZQVFeatureData, ZQV_FEATURE_CHAMFER> {};

// Every test starts and ends with an empty registry.
class Registry : public testing::Test {
 protected:
  void SetUp() override {
    // The registry is reached through static calls and shared by the whole process, so handles
    // left by another test would spoil the counts.
    ZQVFeatureRegistry::Clear();
    watch::Reset();
  }
  // Runs after the test body has returned, when features on its stack are already destroyed; the
  // handles still registered are deleted here.
  void TearDown() override { ZQVFeatureRegistry::Clear(); }
};

using Handles = std::vector<ZQVFeature*>;
using Features = std::vector<ZQVFeatureData*>;

}  // namespace

TEST_F(Registry, CreatesOneHandlePerWrappedKind) {
  ZQVWallData wall;
  ChamferLikeData chamfer;
  // Three inputs give one handle: null and the unwrappable kind are dropped without leaving a gap.
  // The positions in the result therefore need not match those in the input.
  const LumoList<ZQVFeature*> handles =
      ZQVFeatureRegistry::CreateFeatures(List<ZQVFeatureData>({&wall, nullptr, &chamfer}));
  ASSERT_EQ(handles.Count(), 1);
  EXPECT_EQ(typeid(*handles[0]), typeid(ZQVWall));
  EXPECT_EQ(ZQVFeatureRegistry::Count(), 1);
  EXPECT_EQ(Items(ZQVFeatureRegistry::DataToWrappers(List<ZQVFeatureData>({&wall}))),
            Items(handles));
}

TEST_F(Registry, WrapsEachKindAsItsExactHandle) {
  ZQVCylindricalBendData bend;
  ZQVOpenHemFlangeData hem;
  const LumoList<ZQVFeature*> handles =
      ZQVFeatureRegistry::CreateFeatures(List<ZQVFeatureData>({&bend, &hem}));
  ASSERT_EQ(handles.Count(), 2);
  EXPECT_EQ(typeid(*handles[0]), typeid(ZQVCylindricalBend));
  EXPECT_EQ(typeid(*handles[1]), typeid(ZQVOpenHemFlange));
}

TEST_F(Registry, ASecondHandleReplacesTheFirstWithoutDeletingIt) {
  ZQVWallData wall;
  const LumoList<ZQVFeatureData*> data = List<ZQVFeatureData>({&wall});
  ZQVFeature* first = ZQVFeatureRegistry::CreateFeatures(data)[0];
  // Wrapping the same feature again makes a new handle and points the registry to it. The first
  // drops out of both lookups, and with it out of the registry's ownership.
  ZQVFeature* second = ZQVFeatureRegistry::CreateFeatures(data)[0];
  EXPECT_NE(first, second);
  EXPECT_EQ(Items(ZQVFeatureRegistry::DataToWrappers(data)), Handles{second});
  EXPECT_TRUE(ZQVFeatureRegistry::WrappersToData(List<ZQVFeature>({first})).Count() == 0);
  ZQVFeatureRegistry::Clear();
  EXPECT_TRUE(watch::WasDeleted(second));
  EXPECT_FALSE(watch::WasDeleted(first));
  EXPECT_EQ(first->GetFeatureType(), 1) << "the caller may go on using the first";
  // Clear deleted just the second handle, so whoever still holds the first has to delete it.
  delete first;
}

TEST_F(Registry, LookupsAfterClearAreEmpty) {
  ZQVWallData wall;
  const LumoList<ZQVFeatureData*> data = List<ZQVFeatureData>({&wall});
  const LumoList<ZQVFeature*> handles = ZQVFeatureRegistry::CreateFeatures(data);
  // The pointers in handles are dangling after this call; the lookups below go by the feature,
  // which is still alive.
  ZQVFeatureRegistry::Clear();
  EXPECT_EQ(ZQVFeatureRegistry::Count(), 0);
  EXPECT_EQ(ZQVFeatureRegistry::DataToWrappers(data).Count(), 0);
  // Checked again after the lookup, because a lookup that inserted a missing key would raise the
  // count.
  EXPECT_EQ(ZQVFeatureRegistry::Count(), 0) << "an empty registry adds no entries";
}

TEST_F(Registry, LookupsGiveEachKnownElementOnce) {
  ZQVWallData a, b, unknown;
  const LumoList<ZQVFeature*> handles =
      ZQVFeatureRegistry::CreateFeatures(List<ZQVFeatureData>({&a, &b}));
  // The result follows the first appearance of each feature: b, then a. The unknown feature, the
  // repeated b and null add nothing.
  EXPECT_EQ(Items(ZQVFeatureRegistry::DataToWrappers(
                List<ZQVFeatureData>({&b, &unknown, &a, &b, nullptr}))),
            (Handles{handles[1], handles[0]}));

  // This handle wraps a real feature but was made directly, not by CreateFeatures, so the registry
  // can't map it back to its data.
  ZQVWall stranger(&unknown);
  EXPECT_EQ(Items(ZQVFeatureRegistry::WrappersToData(
                List<ZQVFeature>({&stranger, nullptr, handles[0], handles[0]}))),
            Features{&a});
  EXPECT_EQ(ZQVFeatureRegistry::WrappersToData(List<ZQVFeature>({&stranger})).Count(), 0);
}

TEST_F(Registry, RemoveFeaturesDeletesOnlyThatSessionsHandles) {
  ZQVWallData mine1, mine2, other;
  // The registry has no notion of a session: the features in this list define which handles go.
  const LumoList<ZQVFeatureData*> session = List<ZQVFeatureData>({&mine1, &mine2});
  const LumoList<ZQVFeature*> mineHandles = ZQVFeatureRegistry::CreateFeatures(session);
  ZQVFeature* otherHandle = ZQVFeatureRegistry::CreateFeatures(List<ZQVFeatureData>({&other}))[0];

  ZQVFeatureRegistry::RemoveFeatures(session);
  // The handles are freed by now, so their addresses are all the test may use.
  EXPECT_TRUE(watch::WasDeleted(mineHandles[0]));
  EXPECT_TRUE(watch::WasDeleted(mineHandles[1]));
  EXPECT_FALSE(watch::WasDeleted(otherHandle));
  EXPECT_EQ(ZQVFeatureRegistry::DataToWrappers(session).Count(), 0);
  EXPECT_EQ(Items(ZQVFeatureRegistry::DataToWrappers(List<ZQVFeatureData>({&other}))),
            Handles{otherHandle});
  ZQVFeatureRegistry::Clear();
  EXPECT_TRUE(watch::WasDeleted(otherHandle));
}

TEST_F(Registry, HandleListsGoThroughTheRegistry) {
  ZQVWallData wallData, supportData, unregisteredData;
  ZQVCylindricalBendData bendData;
  const LumoList<ZQVFeature*> handles = ZQVFeatureRegistry::CreateFeatures(
      List<ZQVFeatureData>({&wallData, &supportData, &bendData}));
  auto* wall = static_cast<ZQVWall*>(handles[0]);
  // Has valid data but no entry in the registry, which is what separates the setters from the
  // getters below.
  ZQVWall unregistered(&unregisteredData);

  wall->SetSupportFeatures(List<ZQVFeature>({handles[1], &unregistered}));
  LumoList<ZQVFeature*> supports;
  wall->GetSupportFeatures(supports);
  // The getter translates features to handles through the registry, so the support without a
  // registered handle is missing from the answer.
  EXPECT_EQ(Items(supports), Handles{handles[1]});
  LumoList<ZQVFeature*> children;
  handles[1]->GetChildFeatures(children);
  EXPECT_EQ(Items(children), Handles{wall});

  wall->SetSupportFeatures(List<ZQVFeature>({&unregistered}));
  // The setter did store the feature of the unregistered handle, as this shows, yet the getter
  // returns nothing for it. An empty answer from a handle thus doesn't prove that a wall has no
  // supports.
  EXPECT_EQ(wallData.HasSupportFeatures(), 1);
  wall->GetSupportFeatures(supports);
  EXPECT_EQ(supports.Count(), 0);

  // A bend whose supports have no handle: no features, every orientation.
  bendData.SetSupportFeatures1(List<ZQVFeatureData>({&unregisteredData}), Ints({1}));
  // Filled beforehand to show that the getter clears the list even when it finds no handle to put
  // in.
  LumoList<ZQVFeature*> bendSupports = List<ZQVFeature>({wall});
  LumoList<int*> orientations;
  static_cast<ZQVBend*>(handles[2])->GetSupportFeatures1(bendSupports, orientations);
  EXPECT_EQ(bendSupports.Count(), 0);
  // The orientations come back in full although no support does, so at handle level the two lists
  // can differ in length and must not be indexed together without a check.
  EXPECT_EQ(Values(orientations), std::vector<int>{1});
}

TEST_F(Registry, ConnectorConstituentsThroughTheRegistry) {
  ZQVConnectorData connectorData;
  auto* bend = new ZQVCylindricalBendData;
  auto* stamp = new ZQVRibData;
  connectorData.AddConstituentFeatures(List<ZQVFeatureData>({bend, stamp}));
  // The bend is left out on purpose: wrapping a connector makes no handles for its constituents.
  // Of the two, the stamp alone has one and so is the only member the getter can return.
  const LumoList<ZQVFeature*> handles =
      ZQVFeatureRegistry::CreateFeatures(List<ZQVFeatureData>({&connectorData, stamp}));
  LumoList<ZQVFeature*> members;
  static_cast<ZQVConnector*>(handles[0])->GetConstituentFeature(members);
  EXPECT_EQ(Items(members), Handles{handles[1]});
}
