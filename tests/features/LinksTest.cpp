// Child and support links in both directions, the orientation ints beside the supports, and
// the unlinking when a feature is removed or deleted.
#include <gtest/gtest.h>

#include <functional>

#include "features/ZQVBendData.h"
#include "features/ZQVConnectorData.h"
#include "features/ZQVFlangeData.h"
#include "features/ZQVStampData.h"
#include "features/ZQVWallData.h"
#include "foundation/ZQVFeatureAttrib.h"
#include "framework/util/QVAlloc.h"
#include "tests/features/DeleteWatch.h"
#include "tests/features/FeatureTestUtil.h"
#include "tests/fixtures/Fixtures.h"

namespace {

// Reads the child list through the getter into a vector, which keeps order and duplicates, so a
// comparison also fails on a doubled or misplaced link.
std::vector<ZQVFeatureData*> Children(const ZQVFeatureData& f) {
  LumoList<ZQVFeatureData*> children;
  f.GetChildFeatures(children);
  return Items(children);
}

std::vector<ZQVFeatureData*> Supports(const ZQVWallData& wall) {
  LumoList<ZQVFeatureData*> supports;
  wall.GetSupportFeatures(supports);
  return Items(supports);
}

using Vec = std::vector<ZQVFeatureData*>;

// One support list with orientations of each kind that has one: the feature to hold it, and
// its setter and getter.
struct OrientedCase {
  const char* name;
  std::function<ZQVFeatureData*()> make;
  // The setter and getter take the base pointer, so one test loop can drive classes whose own
  // methods have no common virtual interface.
  std::function<void(ZQVFeatureData*, const LumoList<ZQVFeatureData*>&, const LumoList<int*>&)> set;
  std::function<void(ZQVFeatureData*, LumoList<ZQVFeatureData*>&, LumoList<int*>&)> get;
};

// Wraps two member function pointers in lambdas that cast the base pointer down to D. The cast
// holds because make in the same row builds a D; the members themselves may come from a base of D,
// as the ZQVBendData ones do for both bend kinds.
template <class D, class Set, class Get>
OrientedCase Case(const char* name, Set set, Get get) {
  return {name, [] { return new D; },
          [set](ZQVFeatureData* f, const LumoList<ZQVFeatureData*>& s, const LumoList<int*>& o) {
            (static_cast<D*>(f)->*set)(s, o);
          },
          [get](ZQVFeatureData* f, LumoList<ZQVFeatureData*>& s, LumoList<int*>& o) {
            (static_cast<D*>(f)->*get)(s, o);
          }};
}

// The two support sets of a bend get a row each, because they are separate lists with separate
// orientation ints. A new kind with an oriented list needs a row here to be covered by the tests
// that loop over this table.
const OrientedCase kOriented[] = {
    Case<ZQVCylindricalBendData>("bend set 1", &ZQVBendData::SetSupportFeatures1,
                                 &ZQVBendData::GetSupportFeatures1),
    Case<ZQVConicalBendData>("bend set 2", &ZQVBendData::SetSupportFeatures2,
                             &ZQVBendData::GetSupportFeatures2),
    Case<ZQVOpenHemFlangeData>("flange", &ZQVFlangeData::SetSupportFeatures,
                               &ZQVFlangeData::GetSupportFeatures),
    Case<ZQVBeadStampData>("stamp", &ZQVStampData::SetSupportFeatures,
                           &ZQVStampData::GetSupportFeatures),
    Case<ZQVConnectorData>("connector", &ZQVConnectorData::SetSupportFeatures,
                           &ZQVConnectorData::GetSupportFeatures),
};

}  // namespace

TEST(FeatureLinks, WallSupportsLinkBothWaysAndUnlinkOnDeletion) {
  auto* support = new ZQVWallData;
  auto* wall = new ZQVWallData;
  // Setting the support on the wall is enough to make the wall a child of the support; nothing is
  // called on the support itself.
  wall->SetSupportFeatures(List<ZQVFeatureData>({support}));
  EXPECT_EQ(Children(*support), Vec{wall});
  delete support;  // the wall forgets its support
  EXPECT_TRUE(Supports(*wall).empty());
  delete wall;

  support = new ZQVWallData;
  wall = new ZQVWallData;
  // The null entry must neither be followed while linking nor trip the deletion of the wall.
  wall->SetSupportFeatures(List<ZQVFeatureData>({support, nullptr}));
  delete wall;  // the support forgets its child
  EXPECT_TRUE(Children(*support).empty());
  delete support;
}

TEST(FeatureLinks, EveryOrientedSupportListLinksBothWays) {
  for (const OrientedCase& c : kOriented) {
    ZQVWallData support;
    ZQVFeatureData* feature = c.make();
    // The list is kept in a variable so that the int pointers themselves, not just their values,
    // can be compared with what the getter returns.
    const LumoList<int*> orientations = Ints({1});
    c.set(feature, List<ZQVFeatureData>({&support}), orientations);
    EXPECT_EQ(Children(support), Vec{feature}) << c.name;

    LumoList<ZQVFeatureData*> supports;
    LumoList<int*> gotOrientations;
    c.get(feature, supports, gotOrientations);
    EXPECT_EQ(Items(supports), Vec{&support}) << c.name;
    EXPECT_EQ(Items(gotOrientations), Items(orientations)) << c.name;  // the same ints

    // Each RemoveFeature works on the object it is called on, so taking a link apart by hand needs
    // both calls.
    support.RemoveFeature(feature);  // unlinks the child side only
    feature->RemoveFeature(&support);  // the support goes with its orientation int
    // Both lists still hold one element from the earlier read, so a count of zero also shows that
    // the getter replaces their contents instead of appending.
    c.get(feature, supports, gotOrientations);
    EXPECT_EQ(supports.Count(), 0) << c.name;
    EXPECT_EQ(gotOrientations.Count(), 0) << c.name << ": the lists stay parallel";

    // Links the pair again so that deletion, rather than RemoveFeature, does the unlinking this
    // time; the support is on the stack and outlives the feature.
    c.set(feature, List<ZQVFeatureData>({&support}), Ints({-1}));
    delete feature;
    EXPECT_TRUE(Children(support).empty()) << c.name;
  }
}

// The orientation int at the position of a deleted support goes with it (and is freed), in
// every oriented list, so that the orientations of the other supports stay beside them; a
// support listed twice takes both of its ints.
TEST(FeatureLinks, DeletingASupportRemovesItsOrientationInt) {
  for (const OrientedCase& c : kOriented) {
    ZQVWallData t, u;
    auto* s = new ZQVWallData;
    ZQVFeatureData* feature = c.make();
    // The ints give the original positions: t has 1, s has 2 and 4, u has 3. Deleting s must take
    // out the second and fourth pairs and leave 1 and 3 beside t and u. Dropping the supports
    // alone would leave 2 beside u.
    c.set(feature, List<ZQVFeatureData>({&t, s, &u, s}), Ints({1, 2, 3, 4}));
    delete s;
    LumoList<ZQVFeatureData*> supports;
    LumoList<int*> got;
    c.get(feature, supports, got);
    EXPECT_EQ(Items(supports), (Vec{&t, &u})) << c.name;
    EXPECT_EQ(Values(got), (std::vector<int>{1, 3})) << c.name;
    delete feature;
  }
}

TEST(FeatureLinks, AddSupportFeaturesAppendsOnlyWhatIsNew) {
  ZQVWallData s, t;
  ZQVConicalBendData bend;
  const LumoList<int*> first = Ints({1});
  bend.AddSupportFeatures2(List<ZQVFeatureData>({&s}), first);
  // Starts with the very int the bend already holds for s and adds a new one for t. As s is
  // skipped in the second call, no extra int for it is left without an owner.
  LumoList<int*> again = first;
  again.AppendList(Ints({-1}));
  bend.AddSupportFeatures2(List<ZQVFeatureData>({&s, &t}), again);
  LumoList<ZQVFeatureData*> supports;
  LumoList<int*> got;
  bend.GetSupportFeatures2(supports, got);
  EXPECT_EQ(Items(supports), (Vec{&s, &t}));
  // The -1 has to follow t from position 1 of the input; the skipped s must not shift the
  // orientations against the supports.
  EXPECT_EQ(Values(got), (std::vector<int>{1, -1}));
  EXPECT_EQ(Children(t), Vec{&bend});
}

TEST(FeatureLinks, AddChildFeatureKeepsOneEntry) {
  ZQVWallData wall, child;
  wall.AddChildFeature(&child);
  wall.AddChildFeature(&child);
  EXPECT_EQ(Children(wall), Vec{&child});
  // The wall is not in its own child list, so this call has to leave the entry for child alone.
  wall.RemoveChildFeature(&wall);  // not a child: nothing
  wall.RemoveChildFeature(&child);
  EXPECT_TRUE(Children(wall).empty());
}

TEST(FeatureLinks, ReplacedSupportsForgetTheFeature) {
  ZQVWallData a, b;
  auto* wall = new ZQVWallData;
  wall->SetSupportFeatures(List<ZQVFeatureData>({&a}));
  // The setter has to unlink the old supports before it links the new ones, or a would go on
  // listing a wall that no longer rests on it.
  wall->SetSupportFeatures(List<ZQVFeatureData>({&b}));
  EXPECT_TRUE(Children(a).empty()) << "a former support keeps no stale child link";
  EXPECT_EQ(Children(b), Vec{wall});
  delete wall;
  EXPECT_TRUE(Children(b).empty());
}

// A support holds one child link for the bend however many of the bend's sets name it. Emptying
// one set may therefore drop that link only if the other set no longer names the support;
// otherwise the later deletions would miss each other.
TEST(FeatureLinks, ASupportStillInTheOtherBendSetKeepsTheBend) {
  ZQVWallData s;
  auto* bend = new ZQVCylindricalBendData;
  const LumoList<int*> replaced = Ints({1});
  bend->SetSupportFeatures1(List<ZQVFeatureData>({&s}), replaced);
  bend->SetSupportFeatures2(List<ZQVFeatureData>({&s}), Ints({1}));
  bend->SetSupportFeatures1(LumoList<ZQVFeatureData*>(), LumoList<int*>());
  // The replaced int is freed by the test, since the setter leaves that to its caller; if the
  // setter freed it too, this would be a double delete.
  delete replaced[0];
  EXPECT_EQ(Children(s), Vec{bend});
  delete bend;
  EXPECT_TRUE(Children(s).empty());
}

TEST(FeatureLinks, DuplicateSupportLeavesNoStaleLinkWhenDeleted) {
  auto* s = new ZQVWallData;
  ZQVWallData wall;
  // Both entries must go when s is deleted. The wall is destroyed after s, and a leftover second
  // entry would make it follow a dead pointer.
  wall.SetSupportFeatures(List<ZQVFeatureData>({s, s}));
  delete s;
  EXPECT_TRUE(Supports(wall).empty());
}

// Here a is at once a support and a child of b, so deleting it has to clear b's list in both roles
// while the two features point at each other.
TEST(FeatureLinks, MutualBendSupportsUnlinkOnDeletion) {
  auto* a = new ZQVCylindricalBendData;
  ZQVCylindricalBendData b;
  a->SetSupportFeatures1(List<ZQVFeatureData>({&b}), Ints({1}));
  b.SetSupportFeatures1(List<ZQVFeatureData>({a}), Ints({1}));
  delete a;
  LumoList<ZQVFeatureData*> supports;
  LumoList<int*> orientations;
  b.GetSupportFeatures1(supports, orientations);
  EXPECT_EQ(supports.Count(), 0);
  EXPECT_TRUE(Children(b).empty());
}

TEST(FeatureLinks, SetChildFeaturesCopiesTheList) {
  ZQVWallData wall, x, y;
  wall.SetChildFeatures(List<ZQVFeatureData>({&x, &y}));
  EXPECT_EQ(Children(wall), (Vec{&x, &y}));
  LumoList<ZQVFeatureData*> own;
  wall.GetChildFeatures(own);
  // Hands the wall the list just read from it, which must not be lost if the setter empties its
  // old contents first.
  wall.SetChildFeatures(own);
  EXPECT_EQ(Children(wall), (Vec{&x, &y}));
  // Locals are destroyed in reverse order, so x and y are gone before the wall; emptying the list
  // keeps the wall from holding pointers to dead features.
  wall.SetChildFeatures(LumoList<ZQVFeatureData*>());  // x and y go first
}

TEST(FeatureLinks, DeletionDeletesTheEntityRecords) {
  const QVHostBody body = fx::Body(fx::Plate());
  const LumoEntList<QVFACE> faces = FacesOf(body.get());
  auto* wall = new ZQVWallData;
  wall->SetTopEntities(FaceRecords(Faces({faces[0]})));
  wall->SetBottomEntities(FaceRecords(Faces({faces[1]})));
  LumoList<ZQVEntity*> earlier;
  wall->GetAllEntities(earlier);
  ASSERT_EQ(earlier.Count(), 2);
  // Reset comes right before the deletion, after the setup that may free memory of its own. The
  // record pointers were taken beforehand and are compared only as addresses from here on.
  watch::Reset();
  delete wall;
  EXPECT_TRUE(watch::WasDeleted(earlier[0]));
  EXPECT_TRUE(watch::WasDeleted(earlier[1]));
}

// Deleting features allocates nothing: under memory exhaustion a destructor that allocates
// would throw and end the process. A record held by two lists is deleted once.
TEST(FeatureLinks, DeletionAllocatesNothing) {
  const QVHostBody body = fx::Body(fx::Plate());
  const LumoEntList<QVFACE> faces = FacesOf(body.get());
  auto* wall = new ZQVWallData;
  auto* bend = new ZQVCylindricalBendData;
  const LumoList<ZQVEntity*> records = FaceRecords(Faces({faces[0], faces[1]}));
  wall->SetTopEntities(records);
  // Both records now sit in two lists, and records[1] twice within one, which makes three entries
  // for it in all; the destructor must still free it once.
  wall->SetOtherEntities(List<ZQVEntity>({records[1], records[0], records[1]}));
  // The wall stands twice in set 1 and once in set 2, so deleting it has to clear three entries
  // with their ints, still without allocating.
  bend->SetSupportFeatures1(List<ZQVFeatureData>({wall, wall}), Ints({1, 2}));
  bend->SetSupportFeatures2(List<ZQVFeatureData>({wall}), Ints({3}));
  void* (*const saved)(size_t) = lumoAlloc;
  // From here on the library's allocator fails on every request. A lambda without captures
  // converts to the plain function pointer that lumoAlloc needs.
  lumoAlloc = [](size_t) -> void* { return nullptr; };
  EXPECT_NO_THROW(delete wall);
  EXPECT_NO_THROW(delete bend);
  // EXPECT_NO_THROW doesn't leave the test on failure, so the allocator is put back either way,
  // before the body and the lists are cleaned up.
  lumoAlloc = saved;
}

// A connector takes its constituents off the ownership attributes of their faces, in both
// types and over all four entity lists, before it deletes them; that allocates nothing either.
TEST(FeatureLinks, ConnectorDeletionDetachesWithoutAllocating) {
  const QVHostBody body = fx::Body(fx::Plate());
  const LumoEntList<QVFACE> faces = FacesOf(body.get());
  // Both attribute types have to exist before features are attached; they are deleted in reverse
  // order at the end of the test.
  ZQVFeatureAttrib::DefineType(faces[0]);
  ZQVPrePropagAttrib::DefineType(faces[0]);
  auto* connector = new ZQVConnectorData;
  auto* bend = new ZQVCylindricalBendData;
  // The three faces go into three different lists of the bend, so the connector has to look beyond
  // the first list to find all of them.
  bend->SetFaceEntities(Faces({faces[0]}), Faces({faces[1]}), Faces({faces[2]}), Faces({}));
  connector->AddConstituentFeatures(List<ZQVFeatureData>({bend}));
  const LumoList<ZQVFeatureData*> constituents = List<ZQVFeatureData>({bend});
  ZQVFeatureAttrib::AttachFeatures(constituents);
  ZQVPrePropagAttrib::AttachFeatures(constituents);
  // Puts the bend on face 2 directly, so that there is something to detach from that face
  // whichever lists AttachFeatures walks.
  ZQVFeatureAttrib::AddFeatureToFace(faces[2], bend);
  void* (*const saved)(size_t) = lumoAlloc;
  lumoAlloc = [](size_t) -> void* { return nullptr; };
  EXPECT_NO_THROW(delete connector);
  lumoAlloc = saved;
  for (int i = 0; i < 3; ++i) {
    // Null means that the attribute itself is gone from the face, not just its entry for the bend.
    EXPECT_EQ(ZQVFeatureAttrib::Find(faces[i]), nullptr) << i;
    EXPECT_EQ(ZQVPrePropagAttrib::Find(faces[i]), nullptr) << i;
  }
  ZQVPrePropagAttrib::DeleteType();
  ZQVFeatureAttrib::DeleteType();
}

TEST(FeatureLinks, ConnectorDeletesItsConstituents) {
  auto* connector = new ZQVConnectorData;
  auto* bend = new ZQVCylindricalBendData;
  auto* stamp = new ZQVBeadStampData;
  connector->AddConstituentFeatures(List<ZQVFeatureData>({bend, stamp}));
  // Adds the bend a second time; the connector must still delete it once, as a second delete would
  // hit freed memory.
  connector->AddConstituentFeatures(List<ZQVFeatureData>({bend}));
  watch::Reset();
  delete connector;
  EXPECT_TRUE(watch::WasDeleted(bend));
  EXPECT_TRUE(watch::WasDeleted(stamp));
}
