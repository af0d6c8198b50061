/*
 * Installs a provider, reads levels through it, then removes it, because the provider is global
 * state that would outlast the test.
 */
#include <gtest/gtest.h>

#include "framework/host/QVHost.h"

namespace {

const char* Level(int which) { return which == 0 ? "GA-7" : nullptr; }

TEST(ReleaseLevel, IsUnknownUntilAProviderAnswers) {
  EXPECT_EQ(KalGetGALevel(0), nullptr);
  QVHostSetReleaseLevelProvider(&Level);
  EXPECT_STREQ(KalGetGALevel(0), "GA-7");
  EXPECT_EQ(KalGetGALevel(1), nullptr);
  QVHostSetReleaseLevelProvider(nullptr);
  EXPECT_EQ(KalGetGALevel(0), nullptr);
}

}  // namespace
