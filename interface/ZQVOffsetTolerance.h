#pragma once
// How strictly two faces must be parallel and at the sheet thickness from each other to count as
// the two sides of the sheet: a distance and an angle tolerance (radians) for each of three face
// families (planar, conical, spline), a relaxed variant of each and the factor relating them.
#include "foundation/ZQVExport.h"

class ZQV_API ZQVOffsetTolerance {
 public:
  // Distances 0.001, angles 0.045, stored relaxed distances 0.01, stored relaxed angles
  // 10 x 0.045, factor 10.
  ZQVOffsetTolerance();
  ZQVOffsetTolerance(const ZQVOffsetTolerance& other) = default;
  ZQVOffsetTolerance& operator=(const ZQVOffsetTolerance& other) = default;
  virtual ~ZQVOffsetTolerance();

  // Base tolerances.
  void GetDistanceTolForPlanarFaces(double& out) const { out = planarDistance_; }
  void GetAngleTolForPlanarFaces(double& out) const { out = planarAngle_; }
  void GetDistanceTolForConicalFaces(double& out) const { out = conicalDistance_; }
  void GetAngleTolForConicalFaces(double& out) const { out = conicalAngle_; }
  void GetDistanceTolForSplineFaces(double& out) const { out = splineDistance_; }
  void GetAngleTolForSplineFaces(double& out) const { out = splineAngle_; }

  // Relaxed tolerances: the factor times the matching base tolerance at the time of the call.
  // The relaxed values stored by the relaxed setters are kept and copied, never answered.
  void GetRelaxedDistanceTolForPlanarFaces(double& out) const { out = factor_ * planarDistance_; }
  void GetRelaxedAngleTolForPlanarFaces(double& out) const { out = factor_ * planarAngle_; }
  void GetRelaxedDistanceTolForConicalFaces(double& out) const { out = factor_ * conicalDistance_; }
  void GetRelaxedAngleTolForConicalFaces(double& out) const { out = factor_ * conicalAngle_; }
  void GetRelaxedDistanceTolForSplineFaces(double& out) const { out = factor_ * splineDistance_; }
  void GetRelaxedAngleTolForSplineFaces(double& out) const { out = factor_ * splineAngle_; }
  void GetRelaxedToleranceFactor(double& out) const { out = factor_; }

  // Every setter ignores a negative value (0, -0.0 and NaN are stored).
  void SetDistanceTolForPlanarFaces(double v) { Store(planarDistance_, v); }
  void SetAngleTolForPlanarFaces(double v) { Store(planarAngle_, v); }
  void SetDistanceTolForConicalFaces(double v) { Store(conicalDistance_, v); }
  void SetAngleTolForConicalFaces(double v) { Store(conicalAngle_, v); }
  void SetDistanceTolForSplineFaces(double v) { Store(splineDistance_, v); }
  void SetAngleTolForSplineFaces(double v) { Store(splineAngle_, v); }
  void SetRelaxedDistanceTolForPlanarFaces(double v) { Store(relaxedPlanarDistance_, v); }
  void SetRelaxedAngleTolForPlanarFaces(double v) { Store(relaxedPlanarAngle_, v); }
  void SetRelaxedDistanceTolForConicalFaces(double v) { Store(relaxedConicalDistance_, v); }
  void SetRelaxedAngleTolForConicalFaces(double v) { Store(relaxedConicalAngle_, v); }
  void SetRelaxedDistanceTolForSplineFaces(double v) { Store(relaxedSplineDistance_, v); }
  void SetRelaxedAngleTolForSplineFaces(double v) { Store(relaxedSplineAngle_, v); }
  void SetRelaxedToleranceFactor(double v) { Store(factor_, v); }

 private:
  static void Store(double& field, double v) {
    if (!(v < 0.0)) field = v;
  }

  double planarDistance_;
  double planarAngle_;
  double conicalDistance_;
  double conicalAngle_;
  double splineDistance_;
  double splineAngle_;
  double relaxedPlanarDistance_;
  double relaxedPlanarAngle_;
  double relaxedConicalDistance_;
  double relaxedConicalAngle_;
  double relaxedSplineDistance_;
  double relaxedSplineAngle_;
  double factor_;
};
