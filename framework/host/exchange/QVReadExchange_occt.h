#pragma once
// The read of an exchange file (STEP, IGES) by its reader, with the checks of what it read.
// Internal to the exchange modules.
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Message_ProgressScope.hxx>
#include <TopoDS_Shape.hxx>
#include <string>

#include "framework/host/exchange/QVExchangeChecks_occt.h"
#include "framework/host/exchange/QVReaderRelease_occt.h"

namespace qv {

// A file whose shapes refer to entities that did not load (cut short, lines lost: references
// to entities that are not there, a garbled entity) or that holds a null direction (the reader
// puts a default one in its place) is refused before its transfer, which follows such
// references and can crash or lose geometry; entities the shapes do not need (presentation,
// styles, units) may fail. A transfer that failed to make an entity lost what it would have
// made. Read in millimetres. The reading of the file reports no progress of its own: it counts
// for 15 percent, the transfer for the rest. The reader is freed aside.
template <class Reader>
bool ReadExchange(const std::string& path, TopoDS_Shape& shape, std::string& error,
                  const char* name, const Message_ProgressRange& range) {
  WaitForReleasedReader();
  const AsideReader<Reader> owned(new Reader);
  Reader& reader = *owned;
  Message_ProgressScope steps(range, "read", 100);
  Interface_Static::SetCVal("xstep.cascade.unit", "MM");
  if (reader.ReadFile(path.c_str()) != IFSelect_RetDone) {
    error = std::string("the ") + name + " reader failed";
    return false;
  }
  steps.Next(15);
  std::string failure = FirstNeededLoadFailure(reader);
  if (failure.empty()) failure = FirstUnsoundDirection(reader);
  if (!failure.empty()) {
    error = std::string("the ") + name + " reader found the file damaged (" + failure + ")";
    return false;
  }
  reader.TransferRoots(steps.Next(85));
  failure = FirstTransferFailure(reader);
  if (!failure.empty()) {
    error = std::string("the ") + name + " transfer lost geometry (" + failure + ")";
    return false;
  }
  shape = reader.OneShape();
  if (!shape.IsNull()) return true;
  error = std::string("the ") + name + " reader found no shape in it";
  return false;
}

}  // namespace qv
