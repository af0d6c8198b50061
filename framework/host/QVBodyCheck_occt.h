#pragma once
// The checks a loaded shape passes before it becomes a body: sound values first (what the
// kernel's own algorithms, and the validity check among them, cannot be trusted with), then
// the kernel's validity check. Host-internal.
#include <TopoDS_Shape.hxx>
#include <string>

namespace qv {
// The first unsound value of the shape, as "edge 12: parameter range not finite or beyond
// 1e+08": coordinates, parameters and ranges finite and within the model space, directions
// non-null, radii positive, every edge with a 3D curve (but degenerated ones) and a curve on
// each of its faces. Empty when every value is sound.
std::string FirstUnsoundValue(const TopoDS_Shape& shape);
// What the kernel's validity check finds wrong first, as "face 3: Not Closed"; empty when the
// shape is valid. By default the checks of vertices, edges in their faces, wires, faces and
// shells but the wire-against-wire ones of a face; `full`: all of BRepCheck_Analyzer.
std::string FirstInvalidity(const TopoDS_Shape& shape, bool full);
}  // namespace qv
