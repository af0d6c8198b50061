// Reports of a load's progress to the caller.
#include <cmath>

#include "framework/host/QVLoadProgress_occt.h"

namespace qv {

void QVLoadProgress::Show(const Message_ProgressScope&, const Standard_Boolean) {
  // Rounded: the steps of a scope add up to its whole only within rounding.
  const int percent = static_cast<int>(std::lround(GetPosition() * 100.0));
  if (percent <= shown_) return;
  shown_ = percent;
  report_(percent);
}

Message_ProgressRange LoadRange(const std::function<void(int)>& report,
                                Handle(Message_ProgressIndicator) & holder) {
  if (!report) return Message_ProgressRange();
  holder = new QVLoadProgress(report);
  return holder->Start();
}

}  // namespace qv
