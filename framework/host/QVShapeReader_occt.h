#pragma once
// Reading a shape from a STEP, IGES or BREP file, quietly. Host-internal.
#include <Message_ProgressRange.hxx>
#include <TopoDS_Shape.hxx>
#include <string>

namespace qv {
// Reads the file into shape, reporting its progress in range. On failure answers false and
// writes into error why the file could not be read (without the file name). Never throws but
// std::bad_alloc.
bool ReadShapeFile(const std::string& path, TopoDS_Shape& shape, std::string& error,
                   const Message_ProgressRange& range);
// Waits until what the last read left to run beside its caller is done: the freeing of the
// STEP or IGES reader, which the caller need not wait for before it goes on with the shape.
void SettleRead();
}  // namespace qv
