#pragma once
// Controls of the fillet and chamfer recogniser. Field offsets are fixed: callers write some
// fields by byte offset.
#include <cstddef>

#include "framework/util/QVConstants.h"

struct CflFilletControls {
  double maxAngleConst = QV_PI_2;  // largest sweep angle of a constant-radius fillet
  double maxAngleVar = QV_PI_2;    // largest sweep angle of a variable-radius fillet
  double radiusTol = 0.005;        // constant-radius tolerance of kind-1 fillets
  double minRadius = 0.0001;       // smallest fillet radius
  char reserved[20] = {};
  int includeChamfers = 0;  // non-zero: chamfers are recognised after the fillets
  int skipMarkedFaces = 0;  // non-zero: faces already carrying a fillet attribute are skipped
};
static_assert(offsetof(CflFilletControls, maxAngleConst) == 0, "fillet controls layout");
static_assert(offsetof(CflFilletControls, maxAngleVar) == 8, "fillet controls layout");
static_assert(offsetof(CflFilletControls, radiusTol) == 16, "fillet controls layout");
static_assert(offsetof(CflFilletControls, minRadius) == 24, "fillet controls layout");
static_assert(offsetof(CflFilletControls, includeChamfers) == 52, "fillet controls layout");
static_assert(offsetof(CflFilletControls, skipMarkedFaces) == 56, "fillet controls layout");

struct CflChamferControls {
  double maxWidth = 1000.0;  // widest chamfer
  double minWidth = 0.01;    // narrowest chamfer
};
static_assert(offsetof(CflChamferControls, maxWidth) == 0, "chamfer controls layout");
static_assert(offsetof(CflChamferControls, minWidth) == 8, "chamfer controls layout");

struct CflChainControls {
  int linkSharedEnds = 1;   // features sharing an end edge are linked
  int requireTangency = 0;  // links only across smooth end edges
  int allowBranches = 0;    // a feature end may touch several others within one chain
};
static_assert(offsetof(CflChainControls, linkSharedEnds) == 0, "chain controls layout");
static_assert(offsetof(CflChainControls, requireTangency) == 4, "chain controls layout");
static_assert(offsetof(CflChainControls, allowBranches) == 8, "chain controls layout");

struct CflSuppressionControls {};
