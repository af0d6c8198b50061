#pragma once
// Which load failures of an exchange file cost geometry. Host-internal.
#include <XSControl_Reader.hxx>
#include <string>

namespace qv {
// After ReadFile: the first load failure, in file order, of an entity that the transfer of the
// file's shapes follows, as "entity #230 (StepShape_EdgeCurve): <the reader's message>"; empty
// when every such entity loaded. A failure of the file as a whole is answered as it stands.
// Failures of entities no shape refers to (presentation, styles) and of units, which the reader
// resolves through their own rules, do not count.
std::string FirstNeededLoadFailure(XSControl_Reader& reader);
}  // namespace qv
