#pragma once
// What the robustness tests share: a run of zqv-recognize as a child process under a time limit,
// the check that it ended by itself with an answer or a message, shapes written to BREP files,
// and one in-process recognition of a body from its largest planar face.
#include <TopoDS_Shape.hxx>
#include <string>

#include "tests/main/recognizer/RecognitionRun.h"

namespace rb {

struct ToolRun {
  int status = -1;  // the exit code; 124 when stopped at the time limit, 128 + n on signal n
  std::string out, err;
};

// Runs the tool with the arguments (quoted by the caller) and the file. A sanitizer report in
// the child ends it with status 99.
ToolRun RunTool(const std::string& arguments, const std::string& file, int seconds = 120);

// Expects the run to have ended by itself: 0 with a summary (or the thickness), 1 or 2 with the
// tool's message on stderr.
void ExpectCleanEnd(const ToolRun& run, const std::string& what);

// The run in one line: its summary line, or its status and message.
std::string Outcome(const ToolRun& run);

// Writes the shape to a BREP file at the path.
void WriteBrep(const TopoDS_Shape& shape, const std::string& path);

// Recognises the body from its largest planar face at the thickness measured there (1 when
// none is found); when it succeeds, expects every face in exactly one output. Answers the
// outcome code of the recognition, or -1 when the body has no planar face.
int RecognizeAndCheck(const QVBODY& body, const std::string& what);

}  // namespace rb
