/*
 * Turns stage reports into one percentage that does not fall within a region. Init comes first:
 * until then the weights are all 0 and the continue flag is 0. Update then works out the stage's
 * local share, weights it and sends it through the notifier. Weights, flag and the highest
 * percentage sent are shared by all reporters, while each reporter also keeps its own highest
 * value.
 */
#include "interface/ZQVProgress.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int kStages = 14;
// The order matters: the columns of kWeights follow it, and Overall counts the stages ahead of a
// name as complete.
const char* const kStageNames[kStages] = {"TopFaceRecognizer",
                                          "NullRadiusBendRecognizer",
                                          "NullRadiusToridalRecognizer",
                                          "NullRadiusSplineRecognizer",
                                          "UnRecognizedFacesTopFaceRecognizer",
                                          "WallRecognizer",
                                          "MainRecognizer",
                                          "StampClueBottomFace",
                                          "StampRibClues",
                                          "StampBeadClues",
                                          "StampDegPointClue",
                                          "StampDegCurveClue",
                                          "StampThroughClue",
                                          "StampRecognition"};
const char* const kOverName = "MainRecognizerOver";

// The stage weights, one row per case: volume body with stamps on, volume body with stamps off,
// sheet body with stamps on, sheet body with stamps off. Each row sums to 100.
constexpr int kWeights[4][kStages] = {{27, 2, 2, 4, 5, 2, 30, 3, 2, 2, 2, 2, 2, 15},
                                      {40, 4, 4, 5, 5, 6, 36, 0, 0, 0, 0, 0, 0, 0},
                                      {0, 0, 0, 0, 0, 5, 55, 5, 2, 5, 2, 2, 2, 22},
                                      {0, 0, 0, 0, 0, 15, 85, 0, 0, 0, 0, 0, 0, 0}};
constexpr int kStampsOff = 3;

struct ProgressState {
  int percent = 0;
  int sheetBody = 0;
  int stampMode = 0;
  int proceed = 0;
  int weights[kStages] = {};
};
ProgressState state;

// The overall percentage of a report of local percent in the named stage.
int Overall(const char* stageName, int local) {
  if (std::strcmp(stageName, kOverName) == 0) return 100;
  int before = 0;
  // For WallRecognizer at local 50, on a volume body with stamps on, the stages before it give 27
  // + 2 + 2 + 4 + 5 = 40 and its own share is 2 * 50 / 100 = 1, so the result is 41. Integer
  // division drops fractions.
  for (int k = 0; k < kStages; ++k) {
    if (std::strcmp(stageName, kStageNames[k]) == 0)
      return before + (state.weights[k] * local) / 100;
    before += state.weights[k];
  }
  return local;
}
}  // namespace

void ZQVProgress::Init(int sheetBody, int stampMode) {
  percent_ = 0;
  // Reset must run first, because SetStageWeights reads the body kind and stamp mode that it
  // stores.
  ZQVProgressNotifier::Reset(sheetBody, stampMode);
  SetStageWeights();
}

void ZQVProgress::SetStageWeights() {
  state.proceed = 1;
  // A sheet body adds 2 and stamps off adds 1, so a sheet body in mode 3 uses row 3.
  const int row = (state.sheetBody != 0 ? 2 : 0) + (state.stampMode == kStampsOff ? 1 : 0);
  std::copy(kWeights[row], kWeights[row] + kStages, state.weights);
}

int ZQVProgress::Update(int total, int done, const char* stageName) {
  // Multiplying first keeps the integer division useful: 1 of 3 gives 33, where dividing first
  // would give 0.
  const int local = total != 0 ? (done * 100) / total : 100;
  percent_ = std::max(percent_, Overall(stageName ? stageName : "", local));
  // Only a 0 changes the flag; a later nonzero answer does not set it again.
  if (ZQVProgressNotifier::Notify(percent_) == 0) state.proceed = 0;
  return percent_;
}

int ZQVProgress::ShouldContinue() const { return state.proceed; }

void ZQVProgressNotifier::Reset(int sheetBody, int stampMode) {
  state.percent = 0;
  state.sheetBody = sheetBody;
  state.stampMode = stampMode;
}

int ZQVProgressNotifier::IsSheetBody() { return state.sheetBody; }

int ZQVProgressNotifier::GetStampRecogMode() { return state.stampMode; }

int ZQVProgressNotifier::Notify(int percent) {
  // Another reporter may have gone further already, so the value sent can be higher than the
  // argument.
  state.percent = std::max(state.percent, percent);
  ZQVCallBack message(ZQV_CALLBACK_PROGRESS, nullptr);
  message.SetCallbackPercentStatus(state.percent);
  return zqv_notify_application(message);
}
