#pragma once
// Equality within a tolerance: a lies strictly between b - tol and b + tol.
#include "framework/util/QVConstants.h"

inline bool ZQVIsNear(double a, double b, double tol = QV_RESABS) {
  return b - tol < a && a < b + tol;
}
