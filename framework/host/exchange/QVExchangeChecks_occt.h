#pragma once
// What an exchange file (STEP, IGES) must pass on its way to a shape: its entities loaded, with
// sound directions, and transferred. Host-internal.
#include <XSControl_Reader.hxx>
#include <string>

namespace qv {
// After ReadFile: the first load failure, in file order, of an entity that the transfer of the
// file's shapes follows, as "entity #230 (StepShape_EdgeCurve): <the reader's message>"; empty
// when every such entity loaded. A failure of the file as a whole is answered as it stands.
// Failures of entities no shape refers to (presentation, styles) and of units, which the reader
// resolves through their own rules, do not count.
std::string FirstNeededLoadFailure(XSControl_Reader& reader);
// After ReadFile: the first STEP direction that is null or not finite, as "entity #509
// (StepGeom_Direction): ..."; the reader takes such a direction for a default one.
std::string FirstUnsoundDirection(XSControl_Reader& reader);
// After the transfer: the first entity the transfer failed to make, as "entity #85
// (StepGeom_Line): <the transfer's message>"; the shapes then lack what it would have made.
std::string FirstTransferFailure(XSControl_Reader& reader);
// "entity #N (Type): said", naming an entity of the reader's model.
std::string EntityMessage(XSControl_Reader& reader, const Handle(Standard_Transient) & entity,
                          const std::string& said);
}  // namespace qv
