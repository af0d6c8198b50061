// Parsing the command line of zqv-recognize.
#include "tools/RecognizeOptions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "framework/mil/MODFace.h"
#include "framework/util/QVConstants.h"

namespace {

// The literals join into one string, so each but the last ends in the space that parts it from the
// next.
const char* const kUsage =
    "usage: zqv-recognize [--manager 1|2|3] [--reference-face TAG] [--thickness T] "
    "[--connectors] [--thickness-only] [--timing] [--time-limit S] [--memory-limit MB] "
    "[--chamfers [--wall-thickness T] [--suppress-chamfers OUT]] [--all-regions] [--progress] "
    "FILE";

// The options that --all-regions decides itself: its session (lump mode, without connectors),
// the thickness of each region and what it prints.
const char* const kSetByAllRegions[] = {"--manager", "--thickness", "--thickness-only",
                                        "--connectors", "--chamfers"};

// The whole token as a decimal integer within [low, high]: digits only, no sign, base prefix,
// fraction or exponent.
bool ParseInteger(const char* text, unsigned long low, unsigned long high, unsigned long& value) {
  const size_t length = std::strlen(text);
  // With at most ten digits strtoul sees 9999999999 at most. Where unsigned long has 32 bits it
  // saturates at 4294967295, still above the largest high asked for below, 4000000000, so the
  // range check refuses it.
  if (length == 0 || length > 10 || std::strspn(text, "0123456789") != length) return false;
  value = std::strtoul(text, nullptr, 10);
  return value >= low && value <= high;
}

// The whole token as a finite decimal number (no white space, hexadecimal, infinity or nan).
bool ParseNumber(const char* text, double& value) {
  char* end = nullptr;
  // strtod would skip leading white space and read 0x10 as 16, so both are refused before it runs.
  if (std::isspace(static_cast<unsigned char>(*text)) || std::strpbrk(text, "xX")) return false;
  value = std::strtod(text, &end);
  // An empty token leaves end at text, "12mm" leaves it at the m, and "1e400" overflows to
  // infinity; each is refused. By then value has been overwritten, so a caller may use it only
  // after true.
  return end != text && *end == '\0' && std::isfinite(value);
}

// A lone "-" is no option and is taken as the file name.
bool IsOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

// Has to list every option whose branch in ParseArgs reads argv[++i]. One left out would, as the
// last argument, read the null argv[argc].
bool TakesValue(const std::string& arg) {
  return arg == "--manager" || arg == "--reference-face" || arg == "--thickness" ||
         arg == "--time-limit" || arg == "--memory-limit" || arg == "--wall-thickness" ||
         arg == "--suppress-chamfers";
}

// The whole token as a number within (0, high].
bool ParseLimit(const char* text, double high, double& value) {
  return ParseNumber(text, value) && value > 0.0 && value <= high;
}

}  // namespace

bool Usage(const std::string& why, int& exitCode) {
  std::fprintf(stderr, "zqv-recognize: %s\n%s\n", why.c_str(), kUsage);
  exitCode = 2;
  return false;
}

// Reads the tokens in one pass and checks the combinations afterwards, so the order of the options
// does not matter. On false, o keeps whatever was stored before the error.
bool ParseArgs(int argc, char** argv, Options& o, int& exitCode) {
  std::set<std::string> given;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Only options enter the set. A value is consumed by its option's branch and does not pass
    // here, so "--thickness -1" gets the message about the thickness, not one about an unknown
    // option.
    if (IsOption(arg) && !given.insert(arg).second)
      return Usage("'" + arg + "' is given twice", exitCode);
    if (TakesValue(arg) && i + 1 == argc) return Usage("'" + arg + "' needs a value", exitCode);
    unsigned long integer = 0;
    if (arg == "--manager") {
      if (!ParseInteger(argv[++i], 1, 3, integer))
        return Usage("the manager is 1, 2 or 3", exitCode);
      o.manager = static_cast<int>(integer);
    } else if (arg == "--reference-face") {
      // 0 is refused because referenceTag 0 stands for the largest planar face; the upper bound
      // still fits a 32-bit unsigned.
      if (!ParseInteger(argv[++i], 1, 4000000000ul, integer))
        return Usage("the reference face is a face tag from 1", exitCode);
      o.referenceTag = static_cast<unsigned>(integer);
    } else if (arg == "--thickness") {
      if (!ParseNumber(argv[++i], o.thickness) || o.thickness <= 0.0)
        return Usage("the thickness is a positive number", exitCode);
      if (o.thickness < QV_RESABS)
        return Usage(
            "the thickness is below the model resolution (" + std::to_string(QV_RESABS) + ")",
            exitCode);
      // Tells Run to use this value instead of computing one, and ThicknessFitsPart to check it.
      o.haveThickness = true;
    } else if (arg == "--time-limit") {
      if (!ParseLimit(argv[++i], 1e6, o.timeLimit))
        return Usage("the time limit is a positive number of seconds", exitCode);
    } else if (arg == "--memory-limit") {
      if (!ParseLimit(argv[++i], 1e7, o.memoryLimit))
        return Usage("the memory limit is a positive number of megabytes", exitCode);
    } else if (arg == "--connectors") {
      o.connectors = true;
    } else if (arg == "--thickness-only") {
      o.thicknessOnly = true;
    } else if (arg == "--timing") {
      o.timing = true;
    } else if (arg == "--chamfers") {
      o.chamfers = true;
    } else if (arg == "--wall-thickness") {
      if (!ParseNumber(argv[++i], o.wallThickness) || o.wallThickness < QV_RESABS)
        return Usage("the wall thickness is a positive number", exitCode);
    } else if (arg == "--suppress-chamfers") {
      // Keeps the pointer into argv, as o.file does, so Options must not outlive argv. The next
      // token is taken whatever it looks like, even "--timing".
      o.suppressTo = argv[++i];
    } else if (arg == "--all-regions") {
      o.allRegions = true;
    } else if (arg == "--progress") {
      o.progress = true;
    } else if (IsOption(arg)) {
      // Has to follow the branches of the known options, since IsOption holds for those too.
      return Usage("unknown option '" + arg + "'", exitCode);
    } else if (o.file) {
      return Usage("more than one file given", exitCode);
    } else {
      o.file = argv[i];
    }
  }
  if (o.connectors && o.manager == 2) return Usage("manager 2 builds no connectors", exitCode);
  // The defaults 0 and null mean that the option was not given, so no separate flags are needed.
  if (!o.chamfers && (o.wallThickness > 0.0 || o.suppressTo))
    return Usage("--wall-thickness and --suppress-chamfers go with --chamfers", exitCode);
  // Looks at the options given rather than at the values in o: "--manager 3" equals the default
  // and could not be told from its absence. The two options that depend on --chamfers need no
  // entry, as the check above already ties them to it.
  for (const char* other : kSetByAllRegions)
    if (o.allRegions && given.count(other))
      return Usage(std::string("--all-regions takes no ") + other, exitCode);
  if (!o.file) return Usage("no file given", exitCode);
  return true;
}

// Checks only a thickness from the command line; one computed from the part passes unexamined.
bool ThicknessFitsPart(const Options& o, const LumoEntList<QVFACE>& faces, int& exitCode) {
  if (!o.haveThickness) return true;
  QVBox box;
  // Joins the boxes of the faces into one, whose longest side along x, y or z, not its diagonal,
  // is the limit. For a plate of 100 x 50 x 2 a thickness of 100 passes and 101 is refused.
  for (int i = 0; i < faces.Count(); ++i) box = box | MILFace(faces[i]).GetBox();
  double extent = 0.0;
  for (int c = 0; c < 3; ++c)
    extent = std::max(extent, box.high().coordinate(c) - box.low().coordinate(c));
  if (o.thickness <= extent) return true;
  std::fprintf(stderr,
               "zqv-recognize: '%s': the thickness %g is larger than the part (%g across)\n",
               o.file, o.thickness, extent);
  exitCode = 2;
  return false;
}
