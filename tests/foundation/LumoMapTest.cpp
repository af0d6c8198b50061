/*
 * Checks a pointer-keyed map whose entries form a linked list in insertion order, with a hash
 * table for lookups. The tests fill it through operator[], which inserts a missing key, and read
 * the order back by walking First() and next(). Where memory matters, the CountingAllocTest
 * fixture counts blocks, and Live() shows whether entries and list values were given back.
 */
#include "foundation/LumoMap.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/LumoList.h"
#include "tests/foundation/CountingAlloc.h"
#include "tests/foundation/TestEntities.h"

namespace {

using FaceList = LumoEntList<QVFACE>;
using IntMap = LumoMap<int*, double*>;

// Only the addresses of these elements are used, as distinct non-null keys and values; their
// contents are not read.
int keys[8];
double values[8];

template <class K, class V>
std::vector<K> KeysInOrder(const LumoMap<K, V>& m) {
  std::vector<K> out;
  for (auto* e = m.First(); e; e = e->next()) out.push_back(e->key());
  return out;
}

TEST(LumoMapInsert, FirstLookupCreatesTheTableAndTheEntry) {
  IntMap m;
  EXPECT_FALSE(m.HasHashTable());
  double*& v = m[&keys[0]];
  EXPECT_TRUE(m.HasHashTable());
  EXPECT_EQ(v, nullptr);  // an absent key gets a null value
  v = &values[0];
  // The same address proves that the second lookup found the first entry; a new entry would have a
  // slot of its own.
  EXPECT_EQ(&m[&keys[0]], &v);
  EXPECT_EQ(m.Count(), 1);
  // A bare lookup is enough to insert. Adding key 2 before key 1 tells insertion order from
  // address order.
  m[&keys[2]];
  m[&keys[1]];
  EXPECT_EQ(KeysInOrder(m), (std::vector<int*>{&keys[0], &keys[2], &keys[1]}));
}

TEST(LumoMapInsert, TwoHandlesOnOneFaceAreOneKey) {
  TestRec face;
  LumoMap<QVFACE, FaceList> m;
  m[QVFACE(&face)].Add(QVFACE(&face));
  // This handle goes through QVENTITY but names the same record, so the null face becomes the
  // second item of the list made above.
  m[QVFACE(QVENTITY(&face))].Add(QVFACE());
  EXPECT_EQ(m.Count(), 1);
  EXPECT_EQ(m[QVFACE(&face)].Count(), 2);
}

TEST(LumoMapInsert, ClearRestartsTableAndOrder) {
  IntMap m;
  m[&keys[0]] = &values[0];
  m[&keys[1]];
  m.Clear();
  EXPECT_FALSE(m.HasHashTable());
  EXPECT_EQ(m.Count(), 0);
  // The null shows that the old value is gone. The lookup also inserts the key again, which puts
  // it ahead of key 3 below.
  EXPECT_EQ(m[&keys[0]], nullptr);
  m[&keys[3]];
  EXPECT_EQ(KeysInOrder(m), (std::vector<int*>{&keys[0], &keys[3]}));
}

TEST(LumoMapInsert, RecreatingTheTableKeepsEntriesFound) {
  IntMap m;
  m[&keys[0]] = &values[0];
  // The first lookup has already made a table, so this call replaces one in use. An entry lost
  // from the new table would be inserted again by the next lookup, with a null value and a count
  // of 2.
  m.CreateHashTable();
  EXPECT_EQ(m[&keys[0]], &values[0]);
  EXPECT_EQ(m.Count(), 1);
}

TEST(LumoMapCopy, CopyAndAssignment) {
  TestRec e1(qv::EntityKind::Edge), e2(qv::EntityKind::Edge), f(qv::EntityKind::Face);
  LumoMap<QVEDGE, FaceList> m;
  m[QVEDGE(&e2)].Add(QVFACE(&f));
  m[QVEDGE(&e1)];
  LumoMap<QVEDGE, FaceList> copy(m);
  m[QVEDGE(&e2)].Clear();  // the copy holds lists of its own
  EXPECT_EQ(KeysInOrder(copy), (std::vector<QVEDGE>{QVEDGE(&e2), QVEDGE(&e1)}));
  EXPECT_EQ(copy[QVEDGE(&e2)][0], QVFACE(&f));

  auto& self = copy;
  // Source and target are one object here: an assignment that emptied the target first would lose
  // both entries.
  copy = self;
  EXPECT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy[QVEDGE(&e2)].Count(), 1);

  copy = LumoMap<QVEDGE, FaceList>();
  EXPECT_EQ(copy.Count(), 0);
  EXPECT_EQ(copy.First(), nullptr);
  // Unlike Clear(), assigning an empty map leaves a table in place.
  EXPECT_TRUE(copy.HasHashTable());
}

TEST(LumoMapRemove, FirstLastAndOnlyEntry) {
  IntMap m;
  for (int i = 0; i < 4; ++i) m[&keys[i]] = &values[i];
  // Remove returns the number of entries taken out, 1 or 0. Removing the head must also cut the
  // new head's prev(), and removing the tail the new tail's next().
  EXPECT_EQ(m.Remove(&keys[0]), 1);
  EXPECT_EQ(m.First()->key(), &keys[1]);
  EXPECT_EQ(m.First()->prev(), nullptr);
  EXPECT_EQ(m.Remove(&keys[3]), 1);
  EXPECT_EQ(m.Last()->key(), &keys[2]);
  EXPECT_EQ(m.Last()->next(), nullptr);
  EXPECT_EQ(m.Remove(&keys[3]), 0);
  EXPECT_EQ(m.Remove(&keys[1]), 1);
  EXPECT_EQ(m.Remove(&keys[2]), 1);
  EXPECT_EQ(m.First(), nullptr);
  EXPECT_EQ(m.Last(), nullptr);
  EXPECT_EQ(m.Count(), 0);
  EXPECT_EQ(IntMap().Remove(&keys[0]), 0);
  // Inserting after the map has run empty shows that neither end of the list still refers to a
  // removed entry.
  m[&keys[5]];
  EXPECT_EQ(KeysInOrder(m), (std::vector<int*>{&keys[5]}));
}

TEST(LumoMapValues, ThreeDoublesStartAtZero) {
  struct Three {
    double a, b, c;
  };
  TestRec e(qv::EntityKind::Edge);
  LumoMap<QVEDGE, Three> m;
  // Three has no constructor of its own, so the zeros come from how the map initializes a new
  // value.
  const Three& t = m[QVEDGE(&e)];
  EXPECT_EQ(t.a + t.b + t.c, 0.0);
}

using LumoMapAlloc = CountingAllocTest;

TEST_F(LumoMapAlloc, EntriesAndOwnedValuesGoBack) {
  TestRec f1, f2;
  {
    LumoMap<QVFACE, FaceList> byValue;
    byValue[QVFACE(&f1)].Add(QVFACE(&f2));
    LumoMap<QVFACE, FaceList> copy(byValue);
    copy.Remove(QVFACE(&f1));
    copy = byValue;
  }
  {
    LumoMap<QVFACE, FaceList*> owned;
    owned[QVFACE(&f1)] = new FaceList;
    owned[QVFACE(&f1)]->Add(QVFACE(&f2));
    owned[QVFACE(&f2)] = new FaceList;
    owned.DeleteValuesAndClear();
    EXPECT_EQ(owned.Count(), 0);
  }
  // Without this check, a Live() of 0 could simply mean that no allocation was counted.
  EXPECT_GT(allocated, 0);
  EXPECT_EQ(Live(), 0);
}

// A copy whose n-th allocation fails throws std::bad_alloc and gives back every block it took,
// the entries already copied and their list values too.
TEST_F(LumoMapAlloc, FailedCopyGivesEveryBlockBack) {
  static int budget = -1;  // -1: unlimited
  TestRec f[3];
  LumoMap<QVFACE, FaceList> original;
  for (TestRec& r : f) original[QVFACE(&r)].Add(QVFACE(&f[0]));
  // Takes one from the budget per allocation and fails at 0. It replaces the allocation hook, so
  // it has to count the block itself to keep Live() right.
  lumoAlloc = [](size_t n) -> void* {
    if (budget == 0) return nullptr;
    if (budget > 0) --budget;
    ++allocated;
    return std::malloc(n);
  };
  bool copied = false;
  // Round 0 fails at the first allocation, round 1 at the second, and so on until a copy succeeds;
  // 100 only bounds the loop.
  for (int allowed = 0; !copied && allowed < 100; ++allowed) {
    const int live = Live();
    budget = allowed;
    try {
      const LumoMap<QVFACE, FaceList> copy(original);
      copied = copy.Count() == original.Count();
    } catch (const std::bad_alloc&) {
    }
    budget = -1;
    // The copy is out of scope by now, so the count must be back at its level before the round,
    // whether the copy failed or succeeded.
    EXPECT_EQ(Live(), live) << "after " << allowed << " allocations";
  }
  EXPECT_TRUE(copied);
}

} // namespace
