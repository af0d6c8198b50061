#include "framework/util/hash_table.h"

#include <gtest/gtest.h>

namespace {

int a, b, va, vb;

TEST(HashTable, KeysAreCountedAndKeepTheirFirstValue) {
  hash_table t;
  EXPECT_EQ(t.get(&a), nullptr);
  EXPECT_EQ(t.count(&a), 0);
  t.add(&va, &a);
  t.add(&vb, &a);  // a second add counts the key once more
  EXPECT_EQ(t.get(&a), &va);
  EXPECT_EQ(t.count(&a), 2);
  t.remove(&a);
  EXPECT_EQ(t.get(&a), &va);
  EXPECT_EQ(t.count(&a), 1);
  t.remove(&a);
  EXPECT_EQ(t.get(&a), nullptr);
  t.remove(&a);  // absent: nothing
  EXPECT_EQ(t.count(&a), 0);
  t.add(&vb, &a);
  EXPECT_EQ(t.get(&a), &vb);
}

TEST(HashTable, NullKeyAndClear) {
  hash_table t;
  t.add(&va, nullptr);
  t.add(&vb, &b);
  EXPECT_EQ(t.get(nullptr), &va);
  t.clear();
  EXPECT_EQ(t.get(nullptr), nullptr);
  EXPECT_EQ(t.get(&b), nullptr);
  EXPECT_EQ(t.size(), 0);
}

} // namespace
