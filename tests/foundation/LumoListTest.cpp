#include "foundation/LumoList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/mil/MILEntList.h"
#include "tests/foundation/CountingAlloc.h"
#include "tests/foundation/TestEntities.h"

namespace {

using IntList = LumoList<int*>;
using Start = IntList::Start;

int pool[40];

std::vector<int*> Items(const IntList& l) {
  std::vector<int*> out;
  for (int i = 0; i < l.Count(); ++i) out.push_back(l[i]);
  return out;
}

// A list of pool elements named by their pool indexes.
IntList Make(std::initializer_list<int> idx) {
  IntList l;
  for (int i : idx) l.Add(&pool[i]);
  return l;
}

std::vector<int*> Of(std::initializer_list<int> idx) {
  std::vector<int*> out;
  for (int i : idx) out.push_back(&pool[i]);
  return out;
}

// Where a walk to physical index p starts, for a cursor at c in a list of n.
struct WalkCase {
  int n, c, p;
  Start start;
};

TEST(LumoListGoTo, WalkStartsFromTheNearestAllowedNode) {
  const WalkCase cases[] = {
      {10, 0, 9, Start::Tail},    // far cursor: the tail is nearest
      {10, 0, 5, Start::Tail},    // cursor 5, head 5, tail 4
      {9, 0, 4, Start::Tail},     // all three 4 away, nothing sorted: the tail test comes last
      {20, 4, 1, Start::Cursor},  // cursor 3 away is kept although the head is 1 away
      {20, 10, 3, Start::Head},   // cursor 7 away: sorted, the head is nearest
      {20, 10, 12, Start::Cursor},
      {20, 2, 17, Start::Tail},   // cursor 15 away, tail 2
      {20, 4, 0, Start::Cursor},  // a cursor 4 away is walked from, even to the head
  };
  for (const WalkCase& c : cases)
    EXPECT_EQ(IntList::WalkStart(c.p, c.c, c.n), c.start)
        << "count " << c.n << ", cursor " << c.c << ", to " << c.p;
}

// Every operation must leave the cursor on a node with its right index, or later reads go
// wrong: drive a list and a vector through the same pseudo-random operations and compare.
TEST(LumoListGoTo, MatchesAVectorThroughMixedOperations) {
  IntList l;
  std::vector<int*> model;
  unsigned seed = 12345;
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
  };
  for (int step = 0; step < 2000; ++step) {
    const int n = static_cast<int>(model.size());
    int* e = &pool[next(40)];
    switch (next(6)) {
      case 0:
      case 1:
        l.Add(e);
        model.push_back(e);
        break;
      case 2: {
        const int i = next(n + 2);  // count + 1 is refused
        l.InsertAt(e, i);
        if (i <= n) model.insert(model.begin() + i, e);
        break;
      }
      case 3: {
        const int i = next(n + 2) - 1;  // -1 and count are refused
        EXPECT_EQ(l.RemoveAt(i), i >= 0 && i < n ? 1 : 0);
        if (i >= 0 && i < n) model.erase(model.begin() + i);
        break;
      }
      case 4:
        EXPECT_EQ(l.RemoveLast(), n ? model.back() : nullptr);
        if (n) model.pop_back();
        break;
      default:
        if (n) {
          const int i = next(n);  // a random jump
          EXPECT_EQ(l[i], model[i]);
        }
    }
    ASSERT_EQ(Items(l), model) << "step " << step;
    const int copies = static_cast<int>(std::count(model.begin(), model.end(), e));
    EXPECT_EQ(l.Find(e), copies ? 1 : 0) << "step " << step;
    EXPECT_EQ(l.Occurrences(e), copies) << "step " << step;
  }
}

TEST(LumoListGoTo, OutOfRangeReadsGiveNull) {
  IntList l = Make({1, 2});
  EXPECT_EQ(l[2], nullptr);
  EXPECT_EQ(l[-1], nullptr);
  EXPECT_EQ(IntList()[0], nullptr);
}

TEST(LumoListAdd, UniqueAddsRefuseElementsAlreadyPresent) {
  IntList l = Make({1, 2});
  EXPECT_EQ(l.AddUnique(&pool[1]), 0);
  EXPECT_EQ(l.AddUnique(&pool[3]), 1);
  l.AppendUnique(Make({2, 4, 4, 5}));
  EXPECT_EQ(Items(l), Of({1, 2, 3, 4, 5}));
}

TEST(LumoListAdd, AppendingAListToItselfAppendsItOnce) {
  IntList l = Make({1, 2, 3});
  l.AppendList(l);
  EXPECT_EQ(Items(l), Of({1, 2, 3, 1, 2, 3}));
  l.AppendUnique(l);
  EXPECT_EQ(l.Count(), 6);
}

TEST(LumoListAdd, InsertAtEndsAndBeyond) {
  IntList l = Make({1, 2, 3});
  l.InsertAt(&pool[0], 0);
  l.InsertAt(&pool[4], 4);
  l.InsertAt(&pool[9], 6);  // beyond count: nothing
  l.InsertAt(&pool[9], -1);
  l.InsertAt(&pool[7], 2);
  l.Add(&pool[5]);  // the prepend flag is back to 0: Add appends
  EXPECT_EQ(Items(l), Of({0, 1, 7, 2, 3, 4, 5}));
  IntList empty;
  empty.InsertAt(&pool[1], 0);
  EXPECT_EQ(Items(empty), Of({1}));
}

TEST(LumoListCopy, CopyKeepsOrderAndAssignmentReplaces) {
  IntList a = Make({1, 2, 3});
  IntList b(a);
  EXPECT_EQ(Items(b), Of({1, 2, 3}));
  IntList c = Make({7});
  c = a;
  EXPECT_EQ(Items(c), Of({1, 2, 3}));
  EXPECT_EQ(c.Find(&pool[7]), 0);
  IntList& self = c;
  c = self;
  EXPECT_EQ(Items(c), Of({1, 2, 3}));
}

TEST(LumoListFind, PositionSearchesFromTheStart) {
  IntList l = Make({1, 2, 1, 3});
  int pos = 1;
  EXPECT_EQ(l.Find(&pool[1], &pos), 1);
  EXPECT_EQ(pos, 2);
  pos = 4;
  EXPECT_EQ(l.Find(&pool[1], &pos), 0);
  EXPECT_EQ(pos, 4);
  pos = -3;  // read as 0
  EXPECT_EQ(l.Find(&pool[1], &pos), 1);
  EXPECT_EQ(pos, 0);
  EXPECT_EQ(l.Find(&pool[9]), 0);
}

TEST(LumoListRemove, RemoveFromAStartRemovesTheNextMatch) {
  IntList l = Make({1, 2, 1, 3});
  int start = 1;
  EXPECT_EQ(l.Remove(&pool[1], &start), 1);
  EXPECT_EQ(start, 1);
  EXPECT_EQ(Items(l), Of({1, 2, 3}));
  start = 3;
  EXPECT_EQ(l.Remove(&pool[3], &start), 0);
  EXPECT_EQ(l.Remove(&pool[9]), 0);
  EXPECT_EQ(IntList().Remove(&pool[1]), 0);
}

TEST(LumoListRemove, RemoveAtBoundsAndCursor) {
  IntList l = Make({1});
  EXPECT_EQ(l.RemoveAt(1), 0);
  EXPECT_EQ(l.RemoveAt(-1), 0);
  EXPECT_EQ(l.RemoveAt(0), 1);
  EXPECT_EQ(l.Count(), 0);
  EXPECT_EQ(l.CursorIndex(), 0);
  EXPECT_EQ(l.RemoveAt(0), 0);

  IntList m = Make({0, 1, 2, 3, 4, 5});
  EXPECT_EQ(m.RemoveAt(3), 1);
  EXPECT_EQ(m.CursorIndex(), 3);  // the follower took the removed place
  EXPECT_EQ(m[3], &pool[4]);
}

TEST(LumoListRemove, MembershipSurvivesRemovingOneOfTwoCopies) {
  IntList l = Make({1, 2, 1});
  EXPECT_EQ(l.Occurrences(&pool[1]), 2);
  l.RemoveAt(0);
  EXPECT_EQ(l.Find(&pool[1]), 1);
  EXPECT_EQ(l.Occurrences(&pool[1]), 1);
  EXPECT_EQ(l.AddUnique(&pool[1]), 0);
  l.RemoveLast();
  EXPECT_EQ(l.Find(&pool[1]), 0);
  EXPECT_EQ(l.Occurrences(&pool[1]), 0);
}

// Short lists find keys by walking their nodes, longer ones through an index built when they
// grow: membership must read the same on both sides of that change, after a swap and a clear.
TEST(LumoListFind, MembershipReadsAlikeInShortAndLongLists) {
  IntList longList = Make({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 10});
  IntList shortList = Make({20, 21, 20});
  EXPECT_EQ(longList.Occurrences(&pool[1]), 2);
  EXPECT_EQ(longList.AddUnique(&pool[10]), 0);
  longList.Swap(shortList);
  EXPECT_EQ(shortList.Occurrences(&pool[1]), 2);
  EXPECT_EQ(shortList.Find(&pool[20]), 0);
  EXPECT_EQ(longList.Occurrences(&pool[20]), 2);
  EXPECT_EQ(longList.Find(&pool[1]), 0);
  while (shortList.Count() > 2) shortList.RemoveLast();  // back below the walked size
  EXPECT_EQ(Items(shortList), Of({0, 1}));
  EXPECT_EQ(shortList.Occurrences(&pool[1]), 1);
  EXPECT_EQ(shortList.Find(&pool[9]), 0);
  shortList.Clear();
  EXPECT_EQ(shortList.Find(&pool[0]), 0);
  EXPECT_EQ(shortList.AddUnique(&pool[0]), 1);
  EXPECT_EQ(shortList.Occurrences(&pool[0]), 1);
}

TEST(LumoListRemove, RemoveAllRemovesOneMatchPerMention) {
  IntList l = Make({1, 2, 1, 3, 1});
  l.RemoveAll(Make({1, 1, 9}));
  EXPECT_EQ(Items(l), Of({2, 3, 1}));
  EXPECT_EQ(l.Find(&pool[1]), 1);
  l.RemoveAll(l);
  EXPECT_EQ(l.Count(), 0);
}

// RemoveAll as it reads: for each mention in order, erase the first equal element.
std::vector<int*> RemovedOneByOne(std::vector<int*> items, const std::vector<int*>& gone) {
  for (int* e : gone) {
    auto found = std::find(items.begin(), items.end(), e);
    if (found != items.end()) items.erase(found);
  }
  return items;
}

// Lists on both sides of the indexed size, with copies of one element, lose lists with absent
// elements, more mentions than copies, and all of their elements: what remains, its order and
// the membership of every element must be those of removing the mentions one by one.
TEST(LumoListRemove, RemoveAllMatchesRemovingOneByOne) {
  unsigned seed = 777;
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
  };
  for (int n : {0, 3, 8, 9, 12, 30}) {
    for (int m : {0, 1, 4, 9, 40}) {
      IntList l, gone;
      std::vector<int*> model, mentions;
      for (int i = 0; i < n; ++i) model.push_back(&pool[next(12)]);
      for (int i = 0; i < m; ++i) mentions.push_back(&pool[next(16)]);  // 12 .. 15 are absent
      for (int* e : model) l.Add(e);
      for (int* e : mentions) gone.Add(e);
      l.RemoveAll(gone);
      const std::vector<int*> expected = RemovedOneByOne(model, mentions);
      ASSERT_EQ(Items(l), expected) << n << " elements, " << m << " mentions";
      for (int* e = pool; e < pool + 16; ++e) {
        const int copies = static_cast<int>(std::count(expected.begin(), expected.end(), e));
        EXPECT_EQ(l.Occurrences(e), copies) << n << " elements, " << m << " mentions";
      }
      IntList all(l);
      all.Add(all[0]);  // one mention more than copies
      l.RemoveAll(all);
      EXPECT_EQ(l.Count(), 0) << n << " elements, " << m << " mentions";
    }
  }
}

TEST(LumoListRemove, AbsentElementsOfIndexedListsAreNotRemoved) {
  IntList l = Make({0, 1, 2, 3, 4, 5, 6, 7, 8, 1});
  EXPECT_EQ(l.Remove(&pool[9]), 0);
  int pos = 0;
  EXPECT_EQ(l.Find(&pool[9], &pos), 0);
  EXPECT_EQ(pos, 0);
  int start = 2;
  EXPECT_EQ(l.Remove(&pool[1], &start), 1);
  EXPECT_EQ(Items(l), Of({0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(l.Remove(&pool[1], &start), 0);
  EXPECT_EQ(l[8], &pool[8]);
}

TEST(LumoListRemove, RemoveLastOfEmptyListsIsNull) {
  EXPECT_EQ(IntList().RemoveLast(), nullptr);
  EXPECT_TRUE(LumoEntList<QVFACE>().RemoveLast().IsNull());
}

TEST(LumoEntListKeys, HandlesAreKeyedByTheirEntity) {
  TestRec f1, f2, e1(qv::EntityKind::Edge);
  LumoEntList<QVFACE> l;
  l.AddItem(QVENTITY(&f1));
  EXPECT_EQ(l.Find(QVFACE(&f1)), 1);
  EXPECT_EQ(l.AddUnique(QVFACE(QVENTITY(&f1))), 0);  // another handle on the same face
  EXPECT_EQ(l.AddUnique(QVFACE(&f2)), 1);
  l.AddItem(QVENTITY(&e1));  // an edge in a face list becomes a null face
  EXPECT_TRUE(l[2].IsNull());
  EXPECT_EQ(l.Remove(QVFACE(&f1)), 1);
  EXPECT_EQ(l[0], QVFACE(&f2));
}

TEST(LumoEntListKeys, FillsThroughAnEntitySink) {
  TestRec f1, f2;
  LumoEntList<QVFACE> l;
  QVEntSink sink(l);
  sink.Add(QVENTITY(&f1));
  sink.Add(QVENTITY(&f2));
  ASSERT_EQ(l.Count(), 2);
  EXPECT_EQ(l[1], QVFACE(&f2));
}

TEST(LumoEntListKeys, RemoveAllAndInsertAtCompareHandles) {
  TestRec e[4] = {TestRec(qv::EntityKind::Edge), TestRec(qv::EntityKind::Edge),
                  TestRec(qv::EntityKind::Edge), TestRec(qv::EntityKind::Edge)};
  LumoEntList<QVEDGE> l;
  for (TestRec& r : e) l.Add(QVEDGE(&r));
  l.InsertAt(QVEDGE(&e[3]), 0);
  LumoEntList<QVEDGE> gone;
  gone.Add(QVEDGE(&e[3]));
  gone.Add(QVEDGE(&e[1]));
  l.RemoveAll(gone);
  ASSERT_EQ(l.Count(), 3);
  EXPECT_EQ(l[0], QVEDGE(&e[0]));
  EXPECT_EQ(l[2], QVEDGE(&e[3]));
}

using LumoListAlloc = CountingAllocTest;

TEST_F(LumoListAlloc, EveryNodeGoesBack) {
  {
    IntList l;
    for (int i = 1; i <= 6; ++i) l.Add(&pool[i]);
    EXPECT_EQ(allocated, 6);
    l.InsertAt(&pool[7], 3);
    l.RemoveAt(2);
    l.RemoveLast();
    l.AppendList(l);
    IntList copy(l);
    copy = Make({1});
    l.Clear();
    l.Add(&pool[1]);
    LumoEntList<QVFACE> faces;
    faces.Add(QVFACE());
    faces.RemoveLast();
    faces.Add(QVFACE());
  }
  EXPECT_GT(allocated, 6);
  EXPECT_EQ(Live(), 0);
}

} // namespace
