// The STEP module: the STEP reader and writer.
#include <STEPControl_Reader.hxx>
#include <STEPControl_Writer.hxx>

#include "framework/host/QVExchange_occt.h"
#include "framework/host/exchange/QVReadExchange_occt.h"

namespace qv {
namespace {

bool ReadStep(const std::string& path, TopoDS_Shape& shape, std::string& error,
              const Message_ProgressRange& range) {
  return ReadExchange<STEPControl_Reader>(path, shape, error, "STEP", range);
}

bool WriteStep(const TopoDS_Shape& shape, const std::string& path) {
  STEPControl_Writer writer;
  // Interface_Static holds its values for the whole process, so the unit is set at each write,
  // before the transfer that depends on it.
  Interface_Static::SetCVal("write.step.unit", "MM");
  // A failed transfer stops here, before anything is written to the path.
  return writer.Transfer(shape, STEPControl_AsIs) == IFSelect_RetDone &&
         writer.Write(path.c_str()) == IFSelect_RetDone;
}

}  // namespace
}  // namespace qv

extern "C" __attribute__((visibility("default"))) const qv::ExchangeModule* zqv_step_module() {
  // Built at the first call and kept until exit, so the pointer handed out stays valid.
  static const qv::ExchangeModule module{qv::ReadStep, qv::WriteStep, qv::WaitForReleasedReader};
  return &module;
}
