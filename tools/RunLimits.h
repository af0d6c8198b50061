#pragma once
// The limits of one run of zqv-recognize: what no file may make it exceed.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// Watches the run from a thread of its own while the object lives: once the run has taken more
// than `seconds`, or its resident memory exceeds `megabytes`, prints why (naming the file) on
// stderr and ends the process with exit status 2. A watch of the resident size, rather than a
// cap on allocations, never makes an allocation fail inside a library that cannot survive it.
class RunLimits {
 public:
  RunLimits(const std::string& file, double seconds, double megabytes);
  ~RunLimits();
  RunLimits(const RunLimits&) = delete;
  RunLimits& operator=(const RunLimits&) = delete;

 private:
  void Watch(double seconds, double megabytes);

  std::string file_;
  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;
  std::thread watcher_;
};
