#pragma once
// The progress of a load, from Open CASCADE's progress scopes to the caller's function.
// Host-internal.
#include <Message_ProgressIndicator.hxx>
#include <Message_ProgressRange.hxx>
#include <functional>

namespace qv {

// Hands the caller's function the whole percentage reached (0 to 100) each time it grows.
class QVLoadProgress : public Message_ProgressIndicator {
 public:
  explicit QVLoadProgress(const std::function<void(int)>& report) : report_(report) {}
  void Show(const Message_ProgressScope& scope, const Standard_Boolean force) override;

 private:
  std::function<void(int)> report_;
  int shown_ = -1;
};

// The root range of a load: the indicator's when there is a function to report to, else a
// range that reports nowhere. The indicator is kept in holder for as long as the range is used.
Message_ProgressRange LoadRange(const std::function<void(int)>& report,
                                Handle(Message_ProgressIndicator) & holder);

}  // namespace qv
