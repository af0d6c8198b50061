#pragma once
// The log reads its trace level once, when the library is loaded, so every level is tested in a
// fresh process: the test executable runs one of its own disabled tests again in a directory
// and an environment of the caller's choosing, and the caller reads the log file it leaves.
#include <optional>
#include <string>

namespace logtest {

// A new empty directory under the test temp dir; removed with everything in it when the object
// goes.
class ScratchDir {
public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::string& path() const { return path_; }
  std::string LogPath() const { return path_ + "/ZQVLog.log"; }

private:
  std::string path_;
};

// Runs the test `test` (a full name such as "DISABLED_LogChild.WriteTrace") of this executable
// in dir, with NUVQV_ZQV_TRACE_LEVEL set to traceLevel or unset when there is none. Answers
// the child's exit status (0 when its test passed), or -1 when the child could not be run or
// its test did not run at all.
int RunChildTest(const std::string& test, const std::string& dir,
                 const std::optional<std::string>& traceLevel);

// Called by a child test: records in the current directory that the test ran.
void MarkChildRan();

// The whole file, or nothing when it does not exist.
std::optional<std::string> ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);

}  // namespace logtest
