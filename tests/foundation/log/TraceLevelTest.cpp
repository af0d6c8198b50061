// The trace level read at load, the log file and the lines that traced functions write, each
// level in a child process of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/CZQVLog.h"
#include "tests/fixtures/ChildProcess.h"

namespace {

// The trace the child writes: (level of the stream, line as it must appear in the file).
const std::vector<std::pair<int, std::string>> kTrace = {
    {1, "Entered  Outer::Run"},   {1, "\tlevel one 42 2.5"}, {2, "\tlevel two"},
    {3, "\tlevel three"},         {0, "\tlevel zero"},       {1, "\tEntered  Inner::Run"},
    {1, "\t\tinner one"},         {2, "\t\tinner two"},      {1, "\t\t"},
    {1, "\tExited   Inner::Run"}, {3, "\tafter inner"},      {1, "Exited   Outer::Run"},
};

void Write(int level, const char* text) {
  if (ZQVLogStream* s = CZQVLog::GetStream(level)) *s << text << std::endl;
}

// What the file holds after the child ran at trace level `level` (1 to 3).
std::string ExpectedTrace(int level) {
  std::string text;
  for (const auto& [lineLevel, line] : kTrace)
    if (lineLevel <= level) text += line + "\n";
  return text;
}

}  // namespace

// Child: with the log on, the file must exist and be empty right after load; then it writes
// the trace through two nested traced functions.
void RunTraceChild(bool logOn) {
  fx::MarkChildRan();
  if (logOn) {
    EXPECT_EQ(fx::ReadFile("ZQVLog.log"), std::string());
  }
  ZQVTraceScope outer("Outer::Run", 1);
  outer.Enter();
  if (ZQVLogStream* s = CZQVLog::GetStream(1)) *s << "level one " << 42 << " " << 2.5 << std::endl;
  Write(2, "level two");
  Write(3, "level three");
  Write(0, "level zero");
  {
    ZQVTraceScope inner("Inner::Run", 1);
    inner.Enter();
    Write(1, "inner one");
    Write(2, "inner two");
    Write(1, "");
  }
  Write(3, "after inner");
}

TEST(DISABLED_LogChild, TraceOn) { RunTraceChild(true); }
TEST(DISABLED_LogChild, TraceOff) {
  RunTraceChild(false);
  for (int level : {0, 1, 2, 3}) EXPECT_EQ(CZQVLog::GetStream(level), nullptr) << level;
}

TEST(TraceLevel, LevelsOneToThreeWriteTheirStreamsIntoAnEmptiedFile) {
  for (int level : {1, 2, 3}) {
    fx::ScratchDir dir;
    fx::WriteFile(dir.LogPath(), "left by an earlier run\n");
    ASSERT_EQ(fx::RunChildTest("DISABLED_LogChild.TraceOn", dir.path(), std::to_string(level)), 0)
        << "level " << level;
    EXPECT_EQ(fx::ReadFile(dir.LogPath()), ExpectedTrace(level)) << "level " << level;
  }
}

TEST(TraceLevel, AnyOtherValueLeavesTheLogOffAndTheFileAlone) {
  const std::vector<std::optional<std::string>> offValues = {std::nullopt, "0",  "",   "4",  "01",
                                                             "03",         "3 ", " 1", "-1", "two"};
  for (const auto& value : offValues) {
    const std::string name = value ? "\"" + *value + "\"" : "unset";
    fx::ScratchDir fresh;
    ASSERT_EQ(fx::RunChildTest("DISABLED_LogChild.TraceOff", fresh.path(), value), 0) << name;
    EXPECT_FALSE(fx::ReadFile(fresh.LogPath())) << name << ": a log file was created";

    fx::ScratchDir existing;
    fx::WriteFile(existing.LogPath(), "keep\n");
    ASSERT_EQ(fx::RunChildTest("DISABLED_LogChild.TraceOff", existing.path(), value), 0) << name;
    EXPECT_EQ(fx::ReadFile(existing.LogPath()), std::string("keep\n")) << name;
  }
}
