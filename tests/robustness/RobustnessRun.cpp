/*
 * Runs the recogniser as a child process through the shell and judges it by exit status and
 * captured text, so a crash or hang there cannot take the test process down. RunTool fills a
 * ToolRun, which ExpectCleanEnd checks and Outcome condenses. RecognizeAndCheck instead works
 * inside the test process, where a crash would end the tests.
 */
#include "tests/robustness/RobustnessRun.h"

#include <BRepTools.hxx>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/fixtures/Corpus.h"
#include "tests/fixtures/ScratchFiles.h"
#include "tests/fixtures/FaceLists.h"
#include "tests/main/recognizer/InvariantCheck.h"

namespace rb {

ToolRun RunTool(const std::string& arguments, const std::string& file, int seconds) {
  // The process id keeps parallel test processes apart; calls within one process share these
  // names, so they must not overlap.
  const std::string base = ::testing::TempDir() + "zqv-robust-" + std::to_string(getpid());
  // The sanitizers report with an exit code of their own, apart from the tool's 0, 1 and 2.
  const std::string command =
      "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}exitcode=99 "
      "UBSAN_OPTIONS=${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}exitcode=99 timeout -k 5 " +
      std::to_string(seconds) + " " + ZQV_RECOGNIZE + " " + arguments + " '" + file + "' >" +
      base + ".out 2>" + base + ".err";
  const int status = std::system(command.c_str());
  ToolRun run;
  // A tool that ignores the limit's first signal is killed 5 s later, giving 137 (128 + 9) instead
  // of 124.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = fx::ReadFile(base + ".out").value_or("");
  run.err = fx::ReadFile(base + ".err").value_or("");
  std::remove((base + ".out").c_str());
  std::remove((base + ".err").c_str());
  return run;
}

void ExpectCleanEnd(const ToolRun& run, const std::string& what) {
  const std::string said = "\n" + what + "\nstdout:\n" + run.out + "\nstderr:\n" + run.err;
  // A fatal failure leaves only this function; the caller's test carries on.
  ASSERT_TRUE(run.status == 0 || run.status == 1 || run.status == 2)
      << "status " << run.status << said;
  if (run.status == 0) {
    EXPECT_TRUE(run.out.find("\nsummary ") != std::string::npos ||
                run.out.find("\nthickness ") != std::string::npos)
        << said;
  } else {
    const std::string prefix = "zqv-recognize: ";
    EXPECT_EQ(run.err.compare(0, prefix.size(), prefix), 0) << said;
    // The prefix followed by a lone newline does not count as a message.
    EXPECT_GT(run.err.size(), prefix.size() + 1) << said;
  }
}

std::string Outcome(const ToolRun& run) {
  const size_t summary = run.out.find("\nsummary ");
  if (run.status == 0 && summary != std::string::npos) return run.out.substr(summary + 1);
  return "status " + std::to_string(run.status) + ": " + run.err.substr(0, run.err.find('\n') + 1);
}

void WriteBrep(const TopoDS_Shape& shape, const std::string& path) {
  ASSERT_TRUE(BRepTools::Write(shape, path.c_str())) << path;
}

int RecognizeAndCheck(const QVBODY& body, const std::string& what) {
  const QVFACE reference = fx::LargestPlanarFace(body);
  if (reference.IsNull()) return -1;
  const mt::RunResult r = mt::Recognize(body, reference, fx::ThicknessAt(body, reference));
  // A nonzero code is no test failure here; it is left to the caller.
  if (r.code == 0) {
    SCOPED_TRACE(what);
    mt::ExpectEachFaceInOneOutput(body, r);
  }
  return r.code;
}

}  // namespace rb
