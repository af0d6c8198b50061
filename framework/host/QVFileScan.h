#pragma once
// What the STEP and IGES readers cannot survive, found in the text before they see it: the STEP
// parser recurses without end on references that lead back to their entity and overflows its
// stack on deep nesting, and is quadratic in the references of one record; the IGES reader
// allocates whatever a count asks for. Host-internal.
#include <string>

namespace qv {
// Why the STEP text cannot be given to the reader, as "entity #1 refers to itself"; empty when
// nothing is found.
std::string StepHazard(const std::string& text);
// Why the IGES text cannot be given to the reader, as "a count of 2147483647 on parameter line
// 12, more than the file holds"; empty when nothing is found.
std::string IgesHazard(const std::string& text);
}  // namespace qv
