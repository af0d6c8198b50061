// The watch of a run's time and resident memory.
#include "tools/RunLimits.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>

namespace {

// The pause between two checks, and so roughly how far a run can pass a limit before it is
// noticed.
constexpr std::chrono::milliseconds kPeriod(10);

// The resident size of the process in megabytes (0 when it cannot be read).
double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  // The second field counts resident pages: 25600 pages of 4096 bytes make 100 MB. The 0 returned
  // on failure exceeds no limit, so only the time limit then acts.
  if (!(statm >> pages >> resident)) return 0.0;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

[[noreturn]] void Stop(const std::string& file, const char* limit, double value, const char* unit,
                       const char* option) {
  std::fprintf(stderr, "zqv-recognize: '%s': stopped at the %s limit of %g %s (%s)\n", file.c_str(),
               limit, value, unit, option);
  std::fflush(stderr);
  // Ends the process from the watcher thread while the main thread may still be working, without
  // running destructors or exit handlers.
  _exit(2);
}

}  // namespace

// watcher_ is declared last, so the mutex, condition and flag exist before its thread uses them.
RunLimits::RunLimits(const std::string& file, double seconds, double megabytes)
    : file_(file), watcher_([this, seconds, megabytes] { Watch(seconds, megabytes); }) {}

RunLimits::~RunLimits() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Set under the mutex so that the change cannot fall between the watcher's test of the flag
    // and its wait.
    stopping_ = true;
  }
  stop_.notify_one();
  watcher_.join();
}

void RunLimits::Watch(double seconds, double megabytes) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  std::unique_lock<std::mutex> lock(mutex_);
  // wait_for gives false when the period passes, which leads to a check, and true once stopping_
  // is set, which ends the thread.
  while (!stop_.wait_for(lock, kPeriod, [this] { return stopping_; })) {
    if (std::chrono::steady_clock::now() >= end) Stop(file_, "time", seconds, "s", "--time-limit");
    if (ResidentMegabytes() > megabytes) Stop(file_, "memory", megabytes, "MB", "--memory-limit");
  }
}
