#pragma once
// The chamfer run of zqv-recognize (--chamfers): the chamfer manager in place of the feature
// recognition.
#include "framework/mil/QVHandles.h"
#include "tools/RecognizeOptions.h"

// Recognises the chamfers of body at the wall thickness (--wall-thickness, else --thickness,
// else the thickness computed at the reference face) and prints them:
//   chamfer ID faces=TAGS support1=TAGS support2=TAGS length1=L1 length2=L2
//   summary chamfers=N chamfer-faces=M
// With o.suppressTo it then suppresses them and writes the body without them to that file
// (STEP or BREP by its extension). Answers the exit code: 0, or 1 with a message on stderr when
// no thickness is found, the suppression fails (nothing is written) or the file cannot be
// written.
int RunChamferCommand(const Options& o, const QVBODY& body, const QVFACE& reference);
