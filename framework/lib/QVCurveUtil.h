#pragma once
// Curve questions of the framework's main library.
#include "framework/mil/QVHandles.h"

class QVCurveUtil {
 public:
  // 1 when the curves of the two edges are offsets of each other: nine evenly spaced points of
  // each bounded edge (ends included) are measured against the other edge's unbounded curve
  // (the infinite line, the full circle, or the edge's own free-form curve), and the largest
  // and smallest of these distances differ by less than tol. offset then gets their mean and
  // is otherwise left untouched. Coaxial circles are offset by sqrt(dr^2 + dh^2), parallel
  // lines of any lengths by their distance, an edge from itself by 0. Null, dead and
  // degenerated edges give 0.
  static int AreCurvesOffset(const QVEDGE& e1, const QVEDGE& e2, double& offset, double tol);
};
