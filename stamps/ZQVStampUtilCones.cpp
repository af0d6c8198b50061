// Shape values of constant and variable fillets read from their conical or cylindrical faces.
#include "foundation/ZQVUtil.h"
#include "framework/lib/cfl/CflFeature.h"
#include "stamps/ZQVStampUtil.h"

namespace {

// The fillet angle of the face's fillet into *angle, which keeps its value when there is none.
void FilletAngleInto(const MOD_FACE& face, double* angle) {
  double value = 0.0;
  if (angle && ZQVUtil::GetCflFilletAngle(face, value)) *angle = value;
}

}  // namespace

void ZQVStampUtil::GetCflConeParams(const MOD_FACE& face, double& value, QVUnitVector& axis,
                                    double* angle) {
  QVPosition root(0, 0, 0);
  double halfAngle = 0.0;
  MILFace(face.entity()).GetSimplifiedConeParams(root, value, halfAngle, axis);
  FilletAngleInto(face, angle);
}

void ZQVStampUtil::GetCflConeExtents(const MOD_FACE& face, double& smaller, double& larger,
                                     double* angle, QVUnitVector& direction) {
  QVPosition pA(0, 0, 0), pB(0, 0, 0);
  double vA = -1.0, vB = -1.0;
  MILFace(face.entity()).GetConeParamsAxialExtents(pA, vA, pB, vB);
  // The direction runs from the end of the larger value to the end of the smaller one.
  if (vB + QV_RESABS > vA) {
    smaller = vA;
    larger = vB;
    direction = (pA - pB).normalise();
  } else {
    smaller = vB;
    larger = vA;
    direction = (pB - pA).normalise();
  }
  FilletAngleInto(face, angle);
}

void ZQVStampUtil::GetCflFeatureParams(CflFeature* fillet, QVUnitVector& direction, double& angle,
                                       double& value1, double& value2) {
  if (!fillet || !fillet->GetData() || !fillet->GetShape()) return;
  const MOD_FACE face(fillet->GetData()->GetFace());
  switch (fillet->GetShape()->kind()) {
    case 1:
      GetCflConeParams(face, value1, direction, &angle);
      break;
    case 2:
      GetCflConeExtents(face, value1, value2, &angle, direction);
      break;
    default:
      break;
  }
}
