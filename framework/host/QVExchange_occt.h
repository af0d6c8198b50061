#pragma once
// The STEP reader and writer and the IGES reader live in modules of their own,
// libzqv_step.so and libzqv_iges.so, which hold the exchange toolkits of Open CASCADE and
// which the host loads on the first file of their format: a process that reads and writes
// neither format (a BREP part, a usage error) does not load those toolkits, whose symbols the
// dynamic loader would otherwise resolve at every start, and a STEP run does not load the IGES
// ones. Host-internal.
#include <Message_ProgressRange.hxx>
#include <TopoDS_Shape.hxx>
#include <string>

namespace qv {

enum class ExchangeFormat { Step, Iges };

// What a module offers.
struct ExchangeModule {
  // Reads the file into shape (see ReadShapeFile); on failure answers false with why in
  // error. Kernel failures leave it as Standard_Failure, a lack of memory as std::bad_alloc.
  bool (*read)(const std::string& path, TopoDS_Shape& shape, std::string& error,
               const Message_ProgressRange& range);
  // Writes the shape to a file of the format in millimetres; false when the writer fails.
  // Null where the module writes nothing (IGES).
  bool (*write)(const TopoDS_Shape& shape, const std::string& path);
  // Waits until the reader of the module's last read is freed: that runs beside the caller,
  // who has the shape by then.
  void (*settle)();
};

// The module of the format, loaded once, on the first call: from beside the object that holds
// the host (the shared library), else from where the build put it. Null, with why in `why`,
// when it cannot be loaded.
const ExchangeModule* Exchange(ExchangeFormat format, std::string& why);

}  // namespace qv

// The modules' entry points.
extern "C" const qv::ExchangeModule* zqv_step_module();
extern "C" const qv::ExchangeModule* zqv_iges_module();
