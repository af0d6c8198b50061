#pragma once
// Process-wide controls of the modeler interface.
class MILControls {
public:
  // Whether owner_face_partner crosses a non-manifold edge through the air (1, the default) or
  // takes the face of the partner coedge (0). Returns the previous value.
  static int setPartnerAcrossAirFlag(int flag);
  static int getPartnerAcrossAirFlag();
  // Tunables of the geometry answers (tests may change them): the angle below which an edge is
  // smooth, the distance within which a free-form surface fits a canonical one, and the
  // curvature (per unit length) below which a surface counts as flat.
  static void SetSmoothAngle(double radians);
  static double GetSmoothAngle();
  static void SetFitTolerance(double d);
  static double GetFitTolerance();
  static void SetZeroCurvature(double k);
  static double GetZeroCurvature();
};

// Restores the partner-across-air switch when it leaves scope.
class MILPartnerAcrossAirGuard {
public:
  explicit MILPartnerAcrossAirGuard(int flag) : previous_(MILControls::setPartnerAcrossAirFlag(flag)) {}
  ~MILPartnerAcrossAirGuard() { MILControls::setPartnerAcrossAirFlag(previous_); }
  MILPartnerAcrossAirGuard(const MILPartnerAcrossAirGuard&) = delete;
  MILPartnerAcrossAirGuard& operator=(const MILPartnerAcrossAirGuard&) = delete;

private:
  int previous_;
};
