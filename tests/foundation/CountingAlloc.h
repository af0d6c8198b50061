#pragma once
// Test fixture that routes lumoAlloc/lumoFree through counters for the duration of a test, so
// a test can assert that every node a container allocated went back.
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/util/QVAlloc.h"

class CountingAllocTest : public ::testing::Test {
protected:
  void SetUp() override {
    savedAlloc_ = lumoAlloc;
    savedFree_ = lumoFree;
    allocated = freed = 0;
    lumoAlloc = [](size_t n) -> void* {
      ++allocated;
      return std::malloc(n);
    };
    lumoFree = [](void* p) {
      ++freed;
      std::free(p);
    };
  }
  void TearDown() override {
    lumoAlloc = savedAlloc_;
    lumoFree = savedFree_;
  }
  static int Live() { return allocated - freed; }

  static inline int allocated = 0;
  static inline int freed = 0;

private:
  void* (*savedAlloc_)(size_t) = nullptr;
  void (*savedFree_)(void*) = nullptr;
};
