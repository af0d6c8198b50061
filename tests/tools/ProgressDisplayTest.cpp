// zqv-recognize's progress: with --progress the stages of the read and of the recognition go to
// stderr and stdout stays what it is without; without a terminal and without the option
// nothing is shown; on a terminal the line is rewritten in place and wiped at the end.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <BRepTools.hxx>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fixtures/Fixtures.h"
#include "tests/fixtures/ScratchFiles.h"
#include "tests/fixtures/SeparateSheets.h"
#include "tests/tools/ToolRun.h"

namespace {
using tool::Result;
using tool::RunTool;

class Progress : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(BRepTools::Write(fx::LProfile(), part.c_str())); }
  fx::ScratchDir dir;
  const std::string part = dir.File("l.brep");
};

// The positions of the lines in text, in this order; npos for the first one missing.
size_t InOrder(const std::string& text, const std::vector<std::string>& lines) {
  size_t at = 0;
  for (const std::string& line : lines) {
    at = text.find(line, at);
    if (at == std::string::npos) return at;
  }
  return at;
}

TEST_F(Progress, WithTheOptionTheStagesGoToStderrOnly) {
  const Result plain = RunTool(part);
  ASSERT_EQ(plain.exitCode, 0) << plain.err;
  EXPECT_TRUE(plain.err.empty()) << plain.err;
  for (const char* options : {"--progress ", "--progress --all-regions "}) {
    SCOPED_TRACE(options);
    const Result shown = RunTool(options + part);
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_EQ(shown.out.find("progress"), std::string::npos) << shown.out;
    EXPECT_NE(InOrder(shown.err, {"progress read 0%\n", "progress read 100%\n",
                                  "progress recognise 0%\n", "progress recognise 100%\n"}),
              std::string::npos)
        << shown.err;
    // Nothing but progress lines, whole percentages that grow within the stage.
    std::stringstream lines(shown.err);
    int last = -1;
    std::string stage;
    for (std::string line; std::getline(lines, line);) {
      char name[16] = "";
      int percent = -1;
      ASSERT_EQ(std::sscanf(line.c_str(), "progress %15s %d%%", name, &percent), 2) << line;
      if (stage != name) last = -1;
      EXPECT_GT(percent, last) << line;
      EXPECT_LE(percent, 100) << line;
      stage = name;
      last = percent;
    }
  }
  EXPECT_EQ(RunTool("--progress " + part).out, plain.out);
}

// Two sheets are two passes of the recognition, each from 0 to 100.
TEST_F(Progress, EachRegionIsAPassOfTheRecognition) {
  const std::string two = dir.File("two.brep");
  ASSERT_TRUE(BRepTools::Write(fx::LAndThickPlateApart(), two.c_str()));
  const Result r = RunTool("--progress --all-regions " + two);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(InOrder(r.err, {"progress recognise 0%\n", "progress recognise 100%\n",
                            "progress recognise ", "progress recognise 100%\n"}),
            std::string::npos)
      << r.err;
}

// Under a terminal (script gives the run one) the stage line is rewritten with a carriage
// return and wiped when the stage ends; the body and the result still come out whole.
TEST_F(Progress, OnATerminalTheLineIsRewrittenAndWiped) {
  if (access("/usr/bin/script", X_OK) != 0) GTEST_SKIP() << "no script command";
  const std::string out = dir.File("terminal.out");
  const std::string command = "/usr/bin/script -qec '" + std::string(ZQV_RECOGNIZE) + " " + part +
                              "' /dev/null >" + out + " 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const std::string text = fx::ReadFile(out).value_or("");
  EXPECT_NE(text.find("\rprogress read 100%"), std::string::npos) << text;
  EXPECT_NE(text.find("\rprogress recognise 100%"), std::string::npos) << text;
  EXPECT_NE(text.find("\r" + std::string(40, ' ') + "\r"), std::string::npos) << text;
  EXPECT_EQ(text.find("%\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("%\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("body " + part + " faces=10"), std::string::npos) << text;
  EXPECT_NE(text.find("summary features=3 "), std::string::npos) << text;
}

}  // namespace
