// Line prefixes and indentation of a log stream, written into a string instead of the file.
#include <gtest/gtest.h>

#include <sstream>

#include "foundation/CZQVLog.h"

TEST(LogStream, EveryLineStartsWithOneTabPerIndentStep) {
  std::stringbuf sink;
  ZQVLogStream stream(&sink);
  stream << "top" << std::endl;
  EXPECT_EQ(stream.IncreaseIndent(2), 2);
  stream << "two " << 7 << std::endl << std::endl;
  stream << "split ";
  EXPECT_EQ(stream.DecreaseIndent(1), 1);  // a line already begun keeps its prefix
  stream << "line" << std::endl << "one" << std::endl;
  EXPECT_EQ(sink.str(), "top\n\t\ttwo 7\n\t\t\n\t\tsplit line\n\tone\n");
}

TEST(LogStream, IndentNeverDropsBelowZero) {
  std::stringbuf sink;
  ZQVLogStream stream(&sink);
  stream.IncreaseIndent(1);
  EXPECT_EQ(stream.DecreaseIndent(3), 0);
  EXPECT_EQ(stream.IncreaseIndent(1), 1);
  stream << "x" << std::endl;
  EXPECT_EQ(sink.str(), "\tx\n");
}

TEST(LogStream, LevelsOutsideZeroToThreeHaveNoStream) {
  for (int level : {-1, 4, 100}) EXPECT_EQ(CZQVLog::GetStream(level), nullptr) << level;
}
