#pragma once
// Runs the zqv-recognize command built beside the tests and collects what it gave.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace tool {

struct Result {
  int exitCode = -1;
  std::string out, err;
};

inline std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the tool with the arguments (already quoted where needed), after the shell commands of
// the prefix (which end with a blank).
inline Result RunTool(const std::string& arguments, const std::string& prefix = "") {
  const std::string base = ::testing::TempDir() + "zqv-recognize-" + std::to_string(getpid());
  const std::string command =
      prefix + ZQV_RECOGNIZE + " " + arguments + " >" + base + ".out 2>" + base + ".err";
  const int status = std::system(command.c_str());
  Result r;
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = Slurp(base + ".out");
  r.err = Slurp(base + ".err");
  std::remove((base + ".out").c_str());
  std::remove((base + ".err").c_str());
  return r;
}

}  // namespace tool
