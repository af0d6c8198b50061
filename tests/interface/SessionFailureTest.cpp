// A recognition interrupted by an exception: every allocation that fails during the run ends
// it with "ZQV_ERROR_exception", frees what the run had made and leaves the session usable:
// a second run recognises the plate as if the first had not been.
#include <gtest/gtest.h>

#include <cstdlib>

#include "features/ZQVFeatureData.h"
#include "foundation/ZQVError.h"
#include "framework/util/QVAlloc.h"
#include "interface/ZQVRecogManagerData.h"
#include "tests/interface/SessionFixture.h"

namespace {

// Node allocations left before one allocation fails (the hook answers null and the lists throw
// std::bad_alloc); the allocations after it succeed again, so the unwinding can clean up.
int budget = -1;  // -1: unlimited

void* BudgetedAlloc(size_t size) {
  if (budget == 0) {
    budget = -1;
    return nullptr;
  }
  if (budget > 0) --budget;
  return std::malloc(size);
}

class SessionFailureTest : public PlateTest {
 protected:
  void SetUp() override {
    saved_ = lumoAlloc;
    lumoAlloc = &BudgetedAlloc;
  }
  void TearDown() override {
    budget = -1;
    lumoAlloc = saved_;
  }
  void* (*saved_)(size_t) = nullptr;
};

TEST_F(SessionFailureTest, EveryFailingAllocationEndsTheRunWithTheExceptionOutcome) {
  const int exception = ZQVError.MessageCode(ZQV_ERROR_exception);
  bool succeeded = false;
  for (int allowed = 0; !succeeded && allowed < 1000; ++allowed) {
    ZQVRecogManagerData session(body.get());
    session.SetReferenceFace(faces[4]);
    session.SetThickness(1.0);
    budget = allowed;
    const QVOutcome outcome = session.RecognizeFeatures();
    budget = -1;
    succeeded = outcome.IsSuccess();
    if (!succeeded) {
      ASSERT_EQ(outcome.code(), exception) << "after " << allowed << " allocations";
      ASSERT_TRUE(session.RecognizeFeatures().IsSuccess()) << "after " << allowed;
    }
    // The plate is one wall over all its faces, whether or not a run was interrupted first.
    LumoList<ZQVFeatureData*> features;
    session.GetFeatureDataList(features, 0);
    ASSERT_EQ(features.Count(), 1) << "after " << allowed;
    EXPECT_TRUE(features[0]->IsAKindOf(ZQV_FEATURE_WALL));
    EXPECT_EQ(features[0]->GetAllFaces().Count(), faces.Count()) << "after " << allowed;
    LumoEntList<QVFACE> nonRecognised;
    session.GetNonRecognizedFaces(nonRecognised);
    EXPECT_EQ(nonRecognised.Count(), 0) << "after " << allowed;
  }
  EXPECT_TRUE(succeeded);
}

}  // namespace
