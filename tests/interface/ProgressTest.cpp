// Progress reporting: stage weights, the percentages sent, cancellation by answering 0.
#include <gtest/gtest.h>

#include <vector>

#include "interface/ZQVProgress.h"

namespace {

// Record is a free function without access to the fixture, so what it receives is kept in globals.
std::vector<int> sent;
int answer = 1;

// Keeps each percentage in the order of arrival and returns the answer the test has chosen; 0 asks
// for cancellation.
int Record(const ZQVCallBack& message) {
  EXPECT_EQ(message.GetCallbackCode(), ZQV_CALLBACK_PROGRESS);
  EXPECT_EQ(message.GetCallbackInfo(), nullptr);
  sent.push_back(message.GetCallbackPercentStatus());
  return answer;
}

class ProgressTest : public ::testing::Test {
 protected:
  // The globals outlive a test, so they are reset before Record can be called again.
  void SetUp() override {
    sent.clear();
    answer = 1;
    zqv_register_notifications(&Record);
  }
  // The registration is also global: without this, later tests would still report to Record.
  void TearDown() override { zqv_register_notifications(nullptr); }
};

constexpr int kVolume = 0, kSheet = 1, kStampsOn = 1, kStampsOff = 3;

TEST_F(ProgressTest, StagesAreWeightedByBodyKindAndStampMode) {
  struct Report {
    int sheet, stampMode, total, done;
    const char* stage;
    int expected;
  };
  const Report reports[] = {
      {kVolume, kStampsOn, 3, 1, "TopFaceRecognizer", 8},  // 27 * 33 / 100
      {kVolume, kStampsOn, 4, 3, "WallRecognizer", 41},    // 40 + 2 * 75 / 100
      {kVolume, kStampsOff, 2, 1, "WallRecognizer", 61},   // 58 + 6 * 50 / 100
      {kSheet, kStampsOff, 2, 1, "WallRecognizer", 7},     // 15 * 50 / 100
      {kSheet, kStampsOn, 1, 1, "MainRecognizer", 60},     // 5 + 55
      {kSheet, kStampsOn, 9, 1, "MainRecognizerOver", 100},
      {kVolume, kStampsOn, 4, 1, "SomethingElse", 25},  // the local percentage
  };
  for (const Report& r : reports) {
    ZQVProgress progress;
    // Init starts a new region. Without it the lower percentages in the table, such as 7 after 61,
    // would be sent as the highest value so far.
    progress.Init(r.sheet, r.stampMode);
    EXPECT_EQ(progress.Update(r.total, r.done, r.stage), r.expected) << r.stage;
    EXPECT_EQ(sent.back(), r.expected) << r.stage;
  }
}

// Completing the last stage gives its start plus its full weight, which is 100 only if the weights
// of the column add up. Which stage is last depends on the stamp mode.
TEST_F(ProgressTest, EveryColumnSumsToOneHundred) {
  const struct {
    int sheet, stampMode;
    const char* lastStage;
  } columns[] = {{kVolume, kStampsOn, "StampRecognition"},
                 {kVolume, kStampsOff, "MainRecognizer"},
                 {kSheet, kStampsOn, "StampRecognition"},
                 {kSheet, kStampsOff, "MainRecognizer"}};
  for (const auto& c : columns) {
    ZQVProgress progress;
    progress.Init(c.sheet, c.stampMode);
    EXPECT_EQ(progress.Update(5, 5, c.lastStage), 100) << c.lastStage;
  }
}

TEST_F(ProgressTest, PercentagesSentNeverDecreaseWithinARegion) {
  ZQVProgress first;
  first.Init(kVolume, kStampsOn);
  first.Update(3, 1, "TopFaceRecognizer");
  // The wall stage starts at 40 and weighs 2, so 1 of 10 adds 2 * 10 / 100 = 0 in whole numbers.
  EXPECT_EQ(first.Update(10, 1, "WallRecognizer"), 40);
  ZQVProgress second;  // a second reporter of the same region
  // Update returns its own result, 8, but 40 is sent: the highest percentage is shared between
  // reporters. Calling Init on this one would start a new region and lose that.
  EXPECT_EQ(second.Update(3, 1, "TopFaceRecognizer"), 8);
  EXPECT_EQ(sent, (std::vector<int>{8, 40, 40}));
  ZQVProgress nextRegion;
  nextRegion.Init(kVolume, kStampsOn);
  nextRegion.Update(3, 1, "TopFaceRecognizer");
  EXPECT_EQ(sent.back(), 8);
}

TEST_F(ProgressTest, AnsweringZeroCancelsUntilTheNextRegion) {
  ZQVProgress progress;
  progress.Init(kVolume, kStampsOn);
  EXPECT_EQ(progress.ShouldContinue(), 1);
  answer = 0;
  progress.Update(4, 1, "WallRecognizer");
  EXPECT_EQ(progress.ShouldContinue(), 0);
  answer = 1;
  progress.Update(4, 2, "WallRecognizer");
  // A reporter made after the cancellation sees it too, so the flag belongs to the region and not
  // to one object.
  EXPECT_EQ(ZQVProgress().ShouldContinue(), 0) << "only a new region sets the flag again";
  progress.Init(kVolume, kStampsOn);
  EXPECT_EQ(progress.ShouldContinue(), 1);
}

TEST_F(ProgressTest, WithoutAFunctionEveryReportIsAnsweredOne) {
  zqv_register_notifications(nullptr);
  EXPECT_EQ(zqv_notify_application(ZQVCallBack()), 1);
  ZQVProgress progress;
  progress.Init(kSheet, kStampsOn);
  progress.Update(2, 1, "MainRecognizer");
  EXPECT_EQ(progress.ShouldContinue(), 1);
  // Shows that Record, registered by SetUp, was really replaced by null.
  EXPECT_TRUE(sent.empty());
}

TEST_F(ProgressTest, ACompleteReportOfAnEmptyStageDoesNotDivideByZero) {
  ZQVProgress progress;
  progress.Init(kVolume, kStampsOn);
  // 0 of 0 counts as complete. The stage name has no weight, so the local percentage of 100 is
  // returned as it is.
  EXPECT_EQ(progress.Update(0, 0, "SomethingElse"), 100);
}

// Counts its deletions in the caller's variable, which must outlive the object because only a
// reference is held.
struct CountedInfo : ZQVCallBackInfo {
  explicit CountedInfo(int& deletions) : deletions_(deletions) {}
  ~CountedInfo() override { ++deletions_; }
  int& deletions_;
};

TEST(CallBack, EachInfoIsDeletedOnceByTheMessageOwningIt) {
  int deletions = 0;
  {
    ZQVCallBack message(ZQV_CALLBACK_PROGRESS, new CountedInfo(deletions));
    message.SetCallbackPercentStatus(30);
    // Copying and assigning take the percentage but leave the info null, so the first message
    // stays the sole owner.
    ZQVCallBack copy(message);
    ZQVCallBack assigned;
    assigned = message;
    EXPECT_EQ(copy.GetCallbackPercentStatus(), 30);
    EXPECT_EQ(assigned.GetCallbackPercentStatus(), 30);
    EXPECT_EQ(copy.GetCallbackInfo(), nullptr);
    EXPECT_EQ(assigned.GetCallbackInfo(), nullptr);
  }
  // Read after the block, when all three messages are gone; a shared pointer would have been
  // deleted more than once.
  EXPECT_EQ(deletions, 1);
}

}  // namespace
