// The log tests' runner of a child test process (a fresh load of the library with a chosen
// trace level), built into this executable for the feature dump test.
#include "tests/foundation/log/ChildProcess.cpp"
