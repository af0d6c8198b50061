#include "framework/util/hash_table.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_map>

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

// Adds and removes of keys whose slots collide and wrap around, against a plain map: every key
// stays found with its count and first value after the keys before it in its run are removed.
TEST(HashTable, AnswersAsAMapThroughAddsAndRemoves) {
  static int keys[600];
  std::unordered_map<const void*, std::pair<void*, int>> expected;
  hash_table t;
  std::mt19937 random(7);
  for (int step = 0; step < 20000; ++step) {
    int* key = &keys[random() % 600];
    if (random() % 3 != 0) {
      t.add(key + 1, key);
      auto& e = expected.emplace(key, std::make_pair<void*, int>(key + 1, 0)).first->second;
      ++e.second;
    } else {
      t.remove(key);
      auto found = expected.find(key);
      if (found != expected.end() && --found->second.second == 0) expected.erase(found);
    }
    if (step % 97 != 0) continue;
    ASSERT_EQ(t.size(), static_cast<int>(expected.size()));
    for (int& k : keys) {
      const auto found = expected.find(&k);
      ASSERT_EQ(t.count(&k), found == expected.end() ? 0 : found->second.second);
      ASSERT_EQ(t.get(&k), found == expected.end() ? nullptr : found->second.first);
    }
  }
}

TEST(HashTable, SwapExchangesTheKeys) {
  hash_table t, u;
  t.add(&va, &a);
  u.add(&vb, &b);
  u.add(&vb, &a);
  t.swap(u);
  EXPECT_EQ(t.size(), 2);
  EXPECT_EQ(t.get(&a), &vb);
  EXPECT_EQ(u.size(), 1);
  EXPECT_EQ(u.get(&a), &va);
  EXPECT_EQ(u.get(&b), nullptr);
}

} // namespace
