#pragma once
// A cheap upper bound of the area of a face, for callers that look for the largest faces
// without integrating the area of every one.
#include "framework/mil/QVHandles.h"

// A value no smaller than MOD_FACE::area() of the face: on a plane, the sum of the areas its
// loops' parameter boxes span on the plane, enlarged by an allowance for the error of the area
// integration; +infinity for a face on another surface, without loops, or failing the query.
double AreaUpperBound(const QVFACE& face);
