// The IGES module: the IGES reader.
#include <IGESControl_Reader.hxx>

#include "framework/host/QVExchange_occt.h"
#include "framework/host/exchange/QVReadExchange_occt.h"

namespace qv {
namespace {

// Supplies just the IGES reader class and label to the shared template, and is reached through the
// table below.
bool ReadIges(const std::string& path, TopoDS_Shape& shape, std::string& error,
              const Message_ProgressRange& range) {
  return ReadExchange<IGESControl_Reader>(path, shape, error, "IGES", range);
}

}  // namespace
}  // namespace qv

// C linkage keeps the exported name unmangled, so it can be looked up as spelled.
extern "C" __attribute__((visibility("default"))) const qv::ExchangeModule* zqv_iges_module() {
  // Static, so the returned pointer outlives the call; callers must not free it.
  static const qv::ExchangeModule module{qv::ReadIges, nullptr, qv::WaitForReleasedReader};
  return &module;
}
