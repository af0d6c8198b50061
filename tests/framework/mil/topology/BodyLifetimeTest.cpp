// Lifetime of body contexts: the last host release deletes the body unless a framework
// session is open, in which case the deletion waits for the close of the last session.
#include <gtest/gtest.h>

#include "framework/mil/QVHandles_occt.h"
#include "framework/mil/QVSessionGate.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/framework/mil/topology/TopologyTestUtil.h"

namespace {
using tt::CountedAttrib;

// A body whose deletion shows in the live count of its attribute.
class BodyLifetime : public ::testing::Test {
 protected:
  void SetUp() override {
    body = fx::Body(fx::Plate());
    live0 = CountedAttrib::Live();
    new CountedAttrib(tt::Faces(body.get()).front(), def);
  }
  void TearDown() override {
    while (qv::AnySessionOpen()) qv::SessionClosed();
    body.reset();
    delete def;
    EXPECT_EQ(CountedAttrib::Live(), live0);
  }
  bool Alive() const { return CountedAttrib::Live() == live0 + 1; }
  QVHostBody body;
  MOD_ATTRIB_DEF* def = MOD_ATTRIB_DEF::define_attrib_type("tt-lifetime", QVENTITY());
  int live0 = 0;
};

TEST_F(BodyLifetime, ReleaseWithoutSessionDeletesAtOnce) {
  body.reset();
  EXPECT_FALSE(Alive());
}

TEST_F(BodyLifetime, ReleaseInsideNestedSessionsWaitsForTheLastClose) {
  qv::SessionOpened();
  qv::SessionOpened();
  const QVBODY handle = body.get();
  body.reset();
  EXPECT_TRUE(Alive());
  EXPECT_EQ(tt::Faces(handle).size(), 6u);  // still answers while deferred
  qv::SessionClosed();
  EXPECT_TRUE(Alive());
  qv::SessionClosed();
  EXPECT_FALSE(Alive());
  qv::SessionClosed();  // unbalanced close is harmless
  EXPECT_FALSE(qv::AnySessionOpen());
}

TEST_F(BodyLifetime, NewHostReferenceCancelsADeferredRelease) {
  qv::SessionOpened();
  const QVBODY handle = body.get();
  body.reset();
  qv::BodyContext* ctx = qv::BodyRecOf(handle)->ctx;
  ctx->AddHostReference();
  qv::SessionClosed();
  EXPECT_TRUE(Alive());
  body = QVHostBody(handle);
}
}  // namespace
