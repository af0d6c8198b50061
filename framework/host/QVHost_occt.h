#pragma once
// Open CASCADE side of the host: bodies from shapes (tests and fixtures).
#include <TopoDS_Shape.hxx>

#include "framework/mil/QVHandles.h"

namespace qv {
// A new body context holding the shape, with one host reference; release it with
// QVHostReleaseBody.
QVBODY MakeBody(const TopoDS_Shape& shape);
} // namespace qv
