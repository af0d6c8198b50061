#pragma once
// Result of a framework or interface call: code 0 is success, any other code a failure that
// names a message of a message module.
class QVErrorInfo;  // opaque; always null in this layer

class QVOutcome {
public:
  QVOutcome() = default;
  QVOutcome(int code, QVErrorInfo* info) : code_(code), info_(info) {}
  int code() const { return code_; }
  bool IsSuccess() const { return code_ == 0; }
  QVErrorInfo* info() const { return info_; }

private:
  int code_ = 0;
  QVErrorInfo* info_ = nullptr;
};
