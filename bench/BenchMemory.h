#pragma once
// Resident memory of the benchmark process, read from /proc/self/status, and the reset of its
// high-water mark, for benchmarks that compare the peak of a computation with the memory of its
// input.
#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace bench {

// The value of a "Name:   N kB" line of /proc/self/status in bytes; -1 when it cannot be read.
inline double StatusBytes(const char* name) {
  std::ifstream status("/proc/self/status");
  const size_t length = std::strlen(name);
  for (std::string line; std::getline(status, line);)
    if (line.compare(0, length, name) == 0 && line.size() > length && line[length] == ':')
      return 1024.0 * std::stod(line.substr(length + 1));
  return -1.0;
}

// Resident memory now, after the heap has handed its free pages back, so that memory freed
// earlier does not hide what comes next.
inline double ResidentBytes() {
  malloc_trim(0);
  return StatusBytes("VmRSS");
}

// Restarts the high-water mark of resident memory from the present; false when the kernel
// refuses.
inline bool ResetPeak() {
  std::FILE* f = std::fopen("/proc/self/clear_refs", "w");
  if (!f) return false;
  const bool written = std::fputs("5", f) >= 0;
  return std::fclose(f) == 0 && written;
}

// The high-water mark of resident memory since the last ResetPeak.
inline double PeakBytes() { return StatusBytes("VmHWM"); }

}  // namespace bench
