#pragma once
// Sweep direction of swept faces (faces whose isolines of one direction are straight and
// parallel and that no plane, cylinder or cone describes).
#include "framework/mil/QVHandles.h"

class QVSweepParameterizer {
 public:
  // 1 for a swept face (MOD_FACE::analytic_type 6), dir = 0 when its u-isolines (constant u,
  // along v) are the straight lines, 1 when its v-isolines are; 0 for every other face (planes,
  // cylinders, cones and tori included), dir untouched.
  int FindSweepDirection(const QVFACE& face, int& dir) const;
};
