// The directions a STEP transfer would replace and the entities a transfer failed to make.
#include <Interface_Check.hxx>
#include <Interface_CheckIterator.hxx>
#include <Interface_InterfaceModel.hxx>
#include <StepGeom_Direction.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XSControl_TransferReader.hxx>
#include <XSControl_WorkSession.hxx>
#include <cmath>

#include "framework/host/exchange/QVExchangeChecks_occt.h"

namespace qv {
namespace {

// Absent ratios, a ratio that is NaN or infinite, and a length of nearly zero each make a
// direction unsound.
bool SoundDirection(const StepGeom_Direction& direction) {
  const Handle(TColStd_HArray1OfReal)& ratios = direction.DirectionRatios();
  if (ratios.IsNull()) return false;
  double square = 0.0;
  for (int i = ratios->Lower(); i <= ratios->Upper(); ++i) {
    if (!std::isfinite(ratios->Value(i))) return false;
    square += ratios->Value(i) * ratios->Value(i);
  }
  // The limit is on the squared length, so the length must exceed 1e-12: ratios (0, 0, 1e-13) give
  // 1e-26 and fail. Finite ratios can still overflow when squared, as 1e200 does, hence the second
  // test for finiteness.
  return std::isfinite(square) && square > 1e-24;
}

}  // namespace

std::string EntityMessage(XSControl_Reader& reader, const Handle(Standard_Transient) & entity,
                          const std::string& said) {
  const Handle(Interface_InterfaceModel) model = reader.WS()->Model();
  std::string text = said;
  // A text of spaces alone gives npos here, and erasing that many characters empties it.
  text.erase(0, text.find_first_not_of(' '));
  return "entity " + std::string(model->StringLabel(entity)->ToCString()) + " (" +
         entity->DynamicType()->Name() + "): " + text;
}

std::string FirstUnsoundDirection(XSControl_Reader& reader) {
  const Handle(Interface_InterfaceModel) model = reader.WS()->Model();
  for (int n = 1; n <= model->NbEntities(); ++n) {
    // The downcast gives null for an entity of another type, so a model without STEP directions
    // passes.
    const Handle(StepGeom_Direction) direction =
        Handle(StepGeom_Direction)::DownCast(model->Value(n));
    if (!direction.IsNull() && !SoundDirection(*direction))
      return EntityMessage(reader, direction, "a null or not finite direction");
  }
  return {};
}

std::string FirstTransferFailure(XSControl_Reader& reader) {
  const Handle(Transfer_TransientProcess) process =
      reader.WS()->TransferReader()->TransientProcess();
  if (process.IsNull()) return {};
  const Interface_CheckIterator checks = process->CheckList(false);
  for (checks.Start(); checks.More(); checks.Next()) {
    const Handle(Interface_Check)& check = checks.Value();
    // CheckList(false) also returns checks that hold warnings alone, and these do not count as
    // lost geometry.
    if (!check->HasFailed()) continue;
    // EntityMessage reads the entity's label and type, so a failure tied to no entity is returned
    // as its bare text.
    if (check->Entity().IsNull()) return check->CFail(1);
    return EntityMessage(reader, check->Entity(), check->CFail(1));
  }
  return {};
}

}  // namespace qv
