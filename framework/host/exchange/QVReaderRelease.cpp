// The thread that frees the exchange readers, one after the other.
#include <mutex>
#include <system_error>
#include <thread>

#include "framework/host/exchange/QVReaderRelease_occt.h"

namespace qv {
namespace {

class Releaser {
 public:
  ~Releaser() { Wait(); }

  void Release(XSControl_Reader* reader) {
    const std::lock_guard<std::mutex> lock(mutex_);
    Join();
    try {
      worker_ = std::thread([reader] { delete reader; });
    } catch (const std::system_error&) {
      delete reader;  // no thread to be had: freed here
    }
  }

  void Wait() {
    const std::lock_guard<std::mutex> lock(mutex_);
    Join();
  }

 private:
  void Join() {
    if (worker_.joinable()) worker_.join();
  }

  std::mutex mutex_;
  std::thread worker_;
};

Releaser& TheReleaser() {
  static Releaser releaser;
  return releaser;
}

}  // namespace

void ReleaseReaderAside::operator()(XSControl_Reader* reader) const {
  TheReleaser().Release(reader);
}

void WaitForReleasedReader() { TheReleaser().Wait(); }

}  // namespace qv
