#pragma once
// Helpers of the loader tests: counts of what a body holds, and BRep files.
#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Shape.hxx>
#include <string>

#include "framework/mil/QVHandles.h"

namespace hosttest {

// Number of sub-shapes of that kind in the body's shape.
int CountIn(const QVBODY& body, TopAbs_ShapeEnum kind);
int CountIn(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind);
void WriteBrep(const TopoDS_Shape& shape, const std::string& path);

}  // namespace hosttest
