#pragma once
// The command line of zqv-recognize: its options and their parsing.
#include <string>

#include "foundation/LumoList.h"
#include "framework/mil/QVHandles.h"

struct Options {
  int manager = 3;
  unsigned referenceTag = 0;  // 0: the planar face of largest area
  bool haveThickness = false;
  double thickness = 0.0;
  bool connectors = false;
  bool thicknessOnly = false;
  bool timing = false;
  double timeLimit = 300.0;          // seconds a run may take
  double memoryLimit = 4096.0;       // megabytes of resident memory a run may hold
  bool chamfers = false;             // the chamfer manager's run instead of the recognition
  double wallThickness = 0.0;        // 0: the thickness, given or computed at the reference face
  const char* suppressTo = nullptr;  // where the body without its chamfers goes
  bool allRegions = false;           // every region with a reference face of its own
  bool progress = false;             // progress on stderr also when it is no terminal
  const char* file = nullptr;
};

// Prints why and the usage on stderr, sets exitCode to 2; answers false.
bool Usage(const std::string& why, int& exitCode);

// Parses the command line; false (after printing the usage) on an error. Every value is read
// as a whole token; an option given twice is an error.
bool ParseArgs(int argc, char** argv, Options& o, int& exitCode);

// False, with exit code 2 and the reason on stderr, when the thickness given is larger than the
// part: than the largest extent of the box of its faces.
bool ThicknessFitsPart(const Options& o, const LumoEntList<QVFACE>& faces, int& exitCode);
