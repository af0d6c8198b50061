// Process-wide controls of the modeler interface and their defaults.
#include "framework/mil/MILControls.h"

namespace {
int partnerAcrossAir = 1;
double smoothAngle = 8.727e-3;  // half a degree
double fitTolerance = 1e-4;
double zeroCurvature = 1e-6;  // per unit length
}  // namespace

int MILControls::setPartnerAcrossAirFlag(int flag) {
  const int previous = partnerAcrossAir;
  partnerAcrossAir = flag;
  return previous;
}
int MILControls::getPartnerAcrossAirFlag() { return partnerAcrossAir; }

void MILControls::SetSmoothAngle(double radians) { smoothAngle = radians; }
double MILControls::GetSmoothAngle() { return smoothAngle; }
void MILControls::SetFitTolerance(double d) { fitTolerance = d; }
double MILControls::GetFitTolerance() { return fitTolerance; }
void MILControls::SetZeroCurvature(double k) { zeroCurvature = k; }
double MILControls::GetZeroCurvature() { return zeroCurvature; }
