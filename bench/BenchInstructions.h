#pragma once
// User-space instructions retired by this thread, read from the kernel's hardware counter
// (perf_event_open), for benchmarks whose target is a count of instructions rather than a time,
// which the other developers' builds sharing the machine do not disturb.
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace bench {

class InstructionCounter {
 public:
  InstructionCounter() {
    perf_event_attr attr;
    std::memset(&attr, 0, sizeof attr);
    attr.size = sizeof attr;
    attr.type = PERF_TYPE_HARDWARE;
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    attr.disabled = 1;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    fd_ = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
  }
  ~InstructionCounter() {
    if (fd_ >= 0) close(fd_);
  }
  InstructionCounter(const InstructionCounter&) = delete;
  InstructionCounter& operator=(const InstructionCounter&) = delete;

  // False when the machine gives no counter (no hardware counter, or not permitted).
  bool Available() const { return fd_ >= 0; }
  void Start() {
    if (fd_ >= 0) ioctl(fd_, PERF_EVENT_IOC_ENABLE, 0);
  }
  void Stop() {
    if (fd_ >= 0) ioctl(fd_, PERF_EVENT_IOC_DISABLE, 0);
  }
  // The instructions counted while started since construction.
  double Count() const {
    uint64_t value = 0;
    if (fd_ < 0 || read(fd_, &value, sizeof value) != sizeof value) return 0.0;
    return static_cast<double>(value);
  }

 private:
  int fd_ = -1;
};

}  // namespace bench
