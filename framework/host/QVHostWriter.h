#pragma once
// The host side of the framework: bodies written to files.
#include <string>

#include "framework/mil/QVHandles.h"

// Writes the body's shape to a STEP (.step, .stp) or BREP (.brep, text) file, by the path's
// extension (in any case), in millimetres. The file appears only complete: it is written beside
// the path first and moved there once written. Answers false, with the reason in error (when
// given) and no file written or changed, for a null body, another extension or a failed write.
bool QVHostWriteBody(const QVBODY& body, const char* path, std::string* error = nullptr);
