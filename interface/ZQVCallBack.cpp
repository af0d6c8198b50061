/*
 * Holds the application's one function for the whole process and hands messages to it.
 */
#include "interface/ZQVCallBack.h"

namespace {
int (*notificationFunction)(const ZQVCallBack&) = nullptr;
}  // namespace

ZQVCallBackInfo::~ZQVCallBackInfo() = default;

ZQVCallBack::ZQVCallBack(ZQVCallBackCode code, ZQVCallBackInfo* info) : code_(code), info_(info) {}

// info_ stays null in the copy, so two destructors never delete the same object.
ZQVCallBack::ZQVCallBack(const ZQVCallBack& other) : code_(other.code_), percent_(other.percent_) {}

ZQVCallBack& ZQVCallBack::operator=(const ZQVCallBack& other) {
  code_ = other.code_;
  percent_ = other.percent_;
  return *this;
}

ZQVCallBack::~ZQVCallBack() {
  delete info_;
  info_ = nullptr;
}

void zqv_register_notifications(int (*function)(const ZQVCallBack&)) {
  notificationFunction = function;
}

int zqv_notify_application(const ZQVCallBack& message) {
  // Answering 1 lets recognition run on when nobody listens.
  return notificationFunction ? notificationFunction(message) : 1;
}
