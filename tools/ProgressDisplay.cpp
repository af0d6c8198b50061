/*
 * Shows a stage's percentage on stderr. Start resets the state, Show decides which reports are
 * worth writing, and recognition reports reach it through the file-wide followed pointer until End
 * unregisters the callback.
 */
#include "tools/ProgressDisplay.h"

#include <unistd.h>

#include <cstdio>

#include "interface/ZQVCallBack.h"

namespace {

// The display the library's reports go to; the library takes a plain function.
ProgressDisplay* followed = nullptr;

int ShowReport(const ZQVCallBack& message) {
  if (followed) followed->Show(message.GetCallbackPercentStatus());
  return 1;
}

}  // namespace

ProgressDisplay::ProgressDisplay(bool forced)
    : shown_(forced || isatty(STDERR_FILENO)), terminal_(isatty(STDERR_FILENO)) {}

ProgressDisplay::~ProgressDisplay() { End(); }

void ProgressDisplay::Start(const char* stage) {
  End();
  stage_ = stage;
  percent_ = -1;
  Show(0);
}

void ProgressDisplay::Show(int percent) {
  if (!shown_ || !stage_) return;
  const bool newPass = percent < percent_;
  const bool due = terminal_ ? percent != percent_ : percent / 10 != percent_ / 10;
  // Off a terminal -1 / 10 equals 0 / 10, so only the percent_ < 0 test lets a stage's first 0%
  // out; later, 19 after 12 stays silent and 20 is written.
  if (newPass || due || percent_ < 0) Write(percent);
  percent_ = percent;
}

void ProgressDisplay::End() {
  if (followed == this) {
    zqv_register_notifications(nullptr);
    followed = nullptr;
  }
  if (shown_ && terminal_ && stage_) std::fprintf(stderr, "\r%40s\r", "");
  stage_ = nullptr;
}

void ProgressDisplay::FollowRecognition() {
  Start("recognise");
  // Set after Start, whose End would clear it again if this display were already followed.
  followed = this;
  zqv_register_notifications(&ShowReport);
}

void ProgressDisplay::Write(int percent) {
  std::fprintf(stderr, terminal_ ? "\rprogress %s %3d%%" : "progress %s %d%%\n", stage_, percent);
  std::fflush(stderr);
}
