#pragma once
// What the host does to an imported shape before it becomes a body. Host-internal.
#include <TopoDS_Shape.hxx>
#include <string>

namespace qv {
// The shape with every closed shell that belongs to no solid turned into a solid (oriented
// outwards); open shells, solids and loose faces stay as they are. Answers the shape itself
// when it holds no such shell.
TopoDS_Shape CloseFreeShells(const TopoDS_Shape& shape);
// The shape after shape healing (ShapeFix_Shape), or the shape itself when healing fails.
TopoDS_Shape HealShape(const TopoDS_Shape& shape);
// Number of faces of the shape.
int CountFaces(const TopoDS_Shape& shape);
// What the shape holds, as "2 solids, 14 faces" (kinds with a count of zero left out), or
// "nothing".
std::string DescribeContents(const TopoDS_Shape& shape);
}  // namespace qv
