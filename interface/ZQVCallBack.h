#pragma once
// The progress message handed to the application, and the registration of the one function
// that receives it. Answering 0 from that function cancels the recognition in progress: the
// running region stops early and the features found so far are returned.
#include "foundation/ZQVExport.h"

enum ZQVCallBackCode : int {
  ZQV_CALLBACK_PROGRESS = 0  // the only code the library sends
};

// Optional payload of a message; the library never sends one.
class ZQV_API ZQVCallBackInfo {
 public:
  virtual ~ZQVCallBackInfo();
};

class ZQV_API ZQVCallBack {
 public:
  ZQVCallBack() = default;
  // The message owns info and deletes it.
  ZQVCallBack(ZQVCallBackCode code, ZQVCallBackInfo* info);
  // Copies take the code and the percentage only: each info object belongs to one message.
  ZQVCallBack(const ZQVCallBack& other);
  ZQVCallBack& operator=(const ZQVCallBack& other);
  ~ZQVCallBack();

  ZQVCallBackCode GetCallbackCode() const { return code_; }
  void SetCallbackCode(ZQVCallBackCode code) { code_ = code; }
  int GetCallbackPercentStatus() const { return percent_; }
  void SetCallbackPercentStatus(int percent) { percent_ = percent; }
  ZQVCallBackInfo* GetCallbackInfo() const { return info_; }
  // Takes ownership of info; the info replaced is not deleted.
  void SetCallbackInfo(ZQVCallBackInfo* info) { info_ = info; }

 private:
  ZQVCallBackCode code_ = ZQV_CALLBACK_PROGRESS;
  int percent_ = 0;
  ZQVCallBackInfo* info_ = nullptr;
};

// Installs the application's function; a later call replaces it, null removes it.
ZQV_API void zqv_register_notifications(int (*function)(const ZQVCallBack&));
// The registered function's answer to the message; 1 when none is registered.
ZQV_API int zqv_notify_application(const ZQVCallBack& message);
