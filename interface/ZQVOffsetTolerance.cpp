/*
 * Gives a new tolerance set its starting values, the same for all three face families.
 */
#include "interface/ZQVOffsetTolerance.h"

namespace {
constexpr double kDistance = 0.001;
constexpr double kAngle = 0.045;
constexpr double kRelaxedDistance = 0.01;
constexpr double kFactor = 10.0;
// The stored relaxed angle is the double product 10 x 0.045 (0.44999999999999996), not 0.45.
const double kRelaxedAngle = kFactor * kAngle;
}  // namespace

// The relaxed getters multiply factor_ by the base value, so a new set answers about 0.01 for
// distances by way of 10 x 0.001, not from the relaxed fields set here.
ZQVOffsetTolerance::ZQVOffsetTolerance()
    : planarDistance_(kDistance),
      planarAngle_(kAngle),
      conicalDistance_(kDistance),
      conicalAngle_(kAngle),
      splineDistance_(kDistance),
      splineAngle_(kAngle),
      relaxedPlanarDistance_(kRelaxedDistance),
      relaxedPlanarAngle_(kRelaxedAngle),
      relaxedConicalDistance_(kRelaxedDistance),
      relaxedConicalAngle_(kRelaxedAngle),
      relaxedSplineDistance_(kRelaxedDistance),
      relaxedSplineAngle_(kRelaxedAngle),
      factor_(kFactor) {}

ZQVOffsetTolerance::~ZQVOffsetTolerance() = default;
