// Attribute definitions and attributes: one slot per entity and definition, detaching,
// definitions ending with their attributes, redefinition after removal.
#include <gtest/gtest.h>

#include <cstdint>

#include "framework/mil/QVHandles_occt.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/framework/mil/topology/TopologyTestUtil.h"

namespace {
using tt::CountedAttrib;

// Checks the life of attributes hung on model entities, with a counter of live objects to catch
// leaks and double deletions. Each test gets a fresh plate and definition, attaches attributes,
// and ends in a teardown that removes the definition and expects the counter back at its starting
// value. Attached attributes are deleted with their definition or body, so tests may leave them;
// detached or refused ones belong to the test, which must delete them itself.
class AttributeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    live0 = CountedAttrib::Live();
    face = tt::Faces(body.get()).front();
  }
  void TearDown() override {
    // Runs while the body is still alive, since members are destroyed after TearDown. The pointer
    // may already be null here, when a test has removed the definition itself.
    MOD_ATTRIB_DEF::remove_attrib_type(def);
    EXPECT_EQ(CountedAttrib::Live(), live0);  // nothing leaked, nothing deleted twice
  }
  QVHostBody body = fx::Body(fx::Plate());
  QVFACE face;
  MOD_ATTRIB_DEF* def = MOD_ATTRIB_DEF::define_attrib_type("tt-attrib", QVENTITY());
  int live0 = 0;
};

TEST_F(AttributeTest, OneAttributePerEntityAndDefinition) {
  // The name alone finds the existing definition: it was made with a null entity and is found
  // again with a face.
  EXPECT_EQ(MOD_ATTRIB_DEF::define_attrib_type("tt-attrib", face), def);
  EXPECT_STREQ(def->name(), "tt-attrib");
  auto* first = new CountedAttrib(face, def);
  // The slot is taken, so the newcomer stays unattached instead of replacing the first, and
  // deleting it must not empty the slot.
  auto* second = new CountedAttrib(face, def);
  EXPECT_TRUE(first->attached());
  EXPECT_EQ(first->owner(), face);
  EXPECT_FALSE(second->attached());
  EXPECT_EQ(MILAttrib::FindAttrib(face, def), first);
  delete second;
  EXPECT_EQ(MILAttrib::FindAttrib(face, def), first);

  MOD_ATTRIB_DEF* other = MOD_ATTRIB_DEF::define_attrib_type("tt-other", QVENTITY());
  EXPECT_NE(other, def);
  EXPECT_NE(other->serial(), def->serial());
  auto* third = new CountedAttrib(face, other);
  EXPECT_EQ(MILAttrib::FindAttrib(face, other), third);
  EXPECT_EQ(MILAttrib::FindAttrib(face, def), first);
  // Deletes the third attribute along with its definition and sets the caller's pointer to null.
  MOD_ATTRIB_DEF::remove_attrib_type(other);
  EXPECT_EQ(other, nullptr);
  EXPECT_EQ(MILAttrib::FindAttrib(face, def), first);  // other definitions keep theirs
}

TEST_F(AttributeTest, EveryEntityKindHoldsAttributes) {
  const MOD_FACE f(face);
  const MOD_COEDGE c = f.find_common_coedge(MOD_FACE(tt::Neighbours(face).front()));
  const QVENTITY entities[] = {body.get(),        face,
                               c.entity(),        c.edge().entity(),
                               c.loop().entity(), c.edge().start_vertex().entity()};
  // The attributes are left attached on purpose of the count: removal of the definition in
  // TearDown must reach all six entity kinds.
  for (const QVENTITY& e : entities) {
    auto* a = new CountedAttrib(e, def);
    EXPECT_EQ(MILAttrib::FindAttrib(e, def), a);
  }
}

TEST_F(AttributeTest, NullEntityOrDefinitionLeavesTheAttributeUnattached) {
  auto* onNull = new CountedAttrib(QVENTITY(), def);
  auto* noDef = new CountedAttrib(face, nullptr);
  EXPECT_FALSE(onNull->attached() || noDef->attached());
  EXPECT_EQ(MILAttrib::FindAttrib(QVENTITY(), def), nullptr);
  EXPECT_EQ(MILAttrib::FindAttrib(face, nullptr), nullptr);
  // Neither is held by an entity, so removing the definition would not delete them.
  delete onNull;
  delete noDef;
}

TEST_F(AttributeTest, CleanupDetachesWithoutDeleting) {
  auto* a = new CountedAttrib(face, def);
  const int live = CountedAttrib::Live();
  // From here the first attribute belongs to the test; its deletion must leave alone the slot that
  // the second one now holds.
  MOD_ATTRIB::cleanup_attrib(face, def);
  EXPECT_EQ(CountedAttrib::Live(), live);
  EXPECT_FALSE(a->attached());
  EXPECT_EQ(MILAttrib::FindAttrib(face, def), nullptr);
  auto* b = new CountedAttrib(face, def);  // the slot is free again
  EXPECT_EQ(MILAttrib::FindAttrib(face, def), b);
  delete a;  // detached: touches no record
  EXPECT_EQ(MILAttrib::FindAttrib(face, def), b);
  // Deleting an attached attribute directly also frees its slot, so no lookup can return a
  // dangling pointer.
  delete b;
  EXPECT_EQ(MILAttrib::FindAttrib(face, def), nullptr);
}

TEST_F(AttributeTest, RemovingTheDefinitionDeletesItsAttachedAttributes) {
  const QVHostBody second = fx::Body(fx::Plate());
  for (const QVFACE& f : tt::Faces(body.get())) new CountedAttrib(f, def);
  new CountedAttrib(tt::Faces(second.get()).back(), def);
  auto* loose = new CountedAttrib(face, def);  // slot taken: stays unattached
  // Six faces of the first plate, one of the second and the loose one make 8. Removal deletes the
  // 7 attached, across both bodies, and leaves 1.
  EXPECT_EQ(CountedAttrib::Live(), live0 + 8);
  MOD_ATTRIB_DEF::remove_attrib_type(def);
  EXPECT_EQ(def, nullptr);
  EXPECT_EQ(CountedAttrib::Live(), live0 + 1);
  delete loose;
}

TEST_F(AttributeTest, RedefinitionAfterRemovalSeesNoStaleAttributes) {
  auto* stale = new CountedAttrib(face, def);
  // Detached first, so that the attribute outlives its definition.
  MOD_ATTRIB::cleanup_attrib(face, def);
  // Serial and address are saved now because the definition cannot be read after its deletion.
  const unsigned long oldSerial = def->serial();
  const auto oldAddress = reinterpret_cast<std::uintptr_t>(def);
  delete def;
  def = MOD_ATTRIB_DEF::define_attrib_type("tt-attrib", QVENTITY());
  SCOPED_TRACE(reinterpret_cast<std::uintptr_t>(def) == oldAddress ? "same address"
                                                                   : "new address");
  // The new definition may land at the old address, so a pointer cannot tell the two apart; the
  // serial can.
  EXPECT_NE(def->serial(), oldSerial);
  EXPECT_EQ(MILAttrib::FindAttrib(face, def), nullptr);
  auto* fresh = new CountedAttrib(face, def);
  EXPECT_EQ(MILAttrib::FindAttrib(face, def), fresh);
  // The stale attribute still answers with its old serial although its definition is gone.
  EXPECT_NE(stale->def_serial(), fresh->def_serial());
  delete stale;
}

TEST_F(AttributeTest, ReleasingTheBodyDeletesItsAttributes) {
  QVHostBody other = fx::Body(fx::Plate());
  new CountedAttrib(tt::Faces(other.get()).front(), def);
  EXPECT_EQ(CountedAttrib::Live(), live0 + 1);
  // Releasing the body deletes the attribute while the definition lives on, so TearDown must not
  // delete it again.
  other.reset();
  EXPECT_EQ(CountedAttrib::Live(), live0);
}
}  // namespace
