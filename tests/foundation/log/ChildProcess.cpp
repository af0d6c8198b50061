/*
 * Runs one test of this executable in a forked child and turns its exit status into the caller's
 * result. The child writes a marker file through MarkChildRan and the parent looks for it after
 * waiting, because a filter that matches no test can also exit with 0. The marker's name is
 * relative, so it lands in dir only because the child changes directory before the exec.
 */
#include "tests/foundation/log/ChildProcess.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace logtest {
namespace {
constexpr const char* kRanMarker = "child-ran";
}  // namespace

ScratchDir::ScratchDir() {
  std::string pattern = testing::TempDir() + "zqvlog-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch directory");
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

int RunChildTest(const std::string& test, const std::string& dir,
                 const std::optional<std::string>& traceLevel) {
  const std::string filter = "--gtest_filter=" + test;
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    if (traceLevel)
      setenv("NUVQV_ZQV_TRACE_LEVEL", traceLevel->c_str(), 1);
    else
      unsetenv("NUVQV_ZQV_TRACE_LEVEL");
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDOUT_FILENO);
    // The link names the running executable itself, so the change of directory above does not
    // matter here.
    execl("/proc/self/exe", "/proc/self/exe", filter.c_str(), "--gtest_also_run_disabled_tests",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  const std::string marker = dir + "/" + kRanMarker;
  if (!std::filesystem::exists(marker)) return -1;
  // Removed so that a later run in the same directory cannot take this marker for its own.
  std::filesystem::remove(marker);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void MarkChildRan() { WriteFile(kRanMarker, "ran"); }

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace logtest
