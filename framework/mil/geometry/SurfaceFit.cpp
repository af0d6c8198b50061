// Proposes analytic surfaces for a free-form face from samples of it (3.6 step 2) and keeps the
// first one that the face passes the checks of: a plane through the samples; a cylinder or cone
// through the zero-curvature directions (rulings) of a developable face; a sphere through the
// centres of curvature of an umbilic face; a torus through the tube centres of a face with one
// constant principal curvature.
#include <algorithm>
#include <cmath>

#include "framework/mil/MILControls.h"
#include "framework/mil/geometry/FaceGeomCache_occt.h"
#include "framework/mil/geometry/FitMath_occt.h"
#include "framework/mil/geometry/SurfaceEval_occt.h"
#include "framework/mil/geometry/SurfaceFit_occt.h"

namespace qv {
namespace {

// Samples come from a 7x7 grid of the UV box, or the 15x15 one when fewer than 12 of them lie
// on the face.
constexpr int kSampleGrids[] = {7, 15};
constexpr size_t kMinSamples = 12;
// Rulings of a cylinder are parallel within this angle (rad); a narrower cone is a cylinder.
constexpr double kParallelRulings = 1e-3;
constexpr double kMinHalfAngle = 1e-6;
// Principal curvatures agree (sphere) or repeat (torus tube) within this fraction of their size.
constexpr double kSameCurvature = 1e-3;

struct Sample {
  gp_Pnt2d uv;
  CurvatureSample k;
};
using Samples = std::vector<Sample>;
using Candidate = std::optional<CanonicalSurface>;

Samples SampleFace(FaceGeomCache& g) {
  for (int n : kSampleGrids) {
    Samples out;
    for (const gp_Pnt2d& uv : g.GridOnFace(n)) {
      Sample s{uv, {}};
      if (PrincipalCurvaturesAt(g.surface, uv.X(), uv.Y(), s.k)) out.push_back(s);
    }
    if (out.size() >= kMinSamples) return out;
  }
  return {};
}

std::vector<gp_Pnt> PointsOf(const Samples& s) {
  std::vector<gp_Pnt> out;
  for (const Sample& x : s) out.push_back(x.k.p);
  return out;
}

double ZeroCurvature() { return MILControls::GetZeroCurvature(); }

// Centre of curvature of a sample for one of its principal curvatures.
gp_Pnt CentreOfCurvature(const CurvatureSample& k, double curvature) {
  return k.p.Translated(gp_Vec(k.n) / curvature);
}

bool NearSamples(const CanonicalSurface& c, const Samples& s) {
  for (const Sample& x : s)
    if (DistanceToSurface(c, x.k.p) > FittedTolerance()) return false;
  return true;
}

Candidate PlaneThrough(const Samples& s) {
  gp_Pnt c;
  gp_Dir n;
  if (!FitPlane(PointsOf(s), c, n)) return std::nullopt;
  return RawCanonical(SurfaceKind::Plane, c, n);
}

// Axis point from the centres of curvature (mean, in the plane of the first sample
// perpendicular to a), refined with the radius by the best circle of the samples.
Candidate CylinderAlong(const Samples& s, const gp_Dir& a) {
  gp_XYZ sum(0, 0, 0);
  for (const Sample& x : s) {
    const gp_Pnt c = CentreOfCurvature(x.k, x.k.kMax);
    sum += c.Translated(gp_Vec(a) * -gp_Vec(s[0].k.p, c).Dot(gp_Vec(a))).XYZ();
  }
  gp_Pnt centre(sum / static_cast<double>(s.size()));
  double radius = 0.0;
  if (!FitCircle(PointsOf(s), a, centre, radius)) return std::nullopt;
  return RawCanonical(SurfaceKind::Cylinder, centre, a, radius);
}

// Apex nearest to the rulings, which are turned away from it; axis normal to the best plane
// through the ruling tips, opening along the rulings; half-angle the mean angle to the axis.
Candidate ConeThrough(const Samples& s, std::vector<gp_Dir> rulings) {
  const std::vector<gp_Pnt> points = PointsOf(s);
  gp_Pnt apex;
  if (!NearestPointToLines(points, rulings, apex)) return std::nullopt;
  std::vector<gp_Pnt> tips;
  for (size_t i = 0; i < rulings.size(); ++i) {
    if (gp_Vec(apex, points[i]).Dot(gp_Vec(rulings[i])) < 0.0) rulings[i].Reverse();
    tips.push_back(apex.Translated(gp_Vec(rulings[i])));
  }
  gp_Pnt c;
  gp_Dir a;
  if (!FitPlane(tips, c, a)) return std::nullopt;
  if (a.Dot(rulings[0]) < 0.0) a.Reverse();
  double alpha = 0.0;
  for (const gp_Dir& r : rulings) alpha += r.Angle(a);
  alpha /= static_cast<double>(rulings.size());
  if (alpha < kMinHalfAngle) return CylinderAlong(s, a);
  CanonicalSurface cone = RawCanonical(SurfaceKind::Cone, apex, a);
  cone.halfAngle = alpha;
  return cone;
}

// Every sample flat along one principal direction and curved along the other.
Candidate DevelopableThrough(const Samples& s) {
  std::vector<gp_Dir> rulings;
  gp_XYZ sum(0, 0, 0);
  for (const Sample& x : s) {
    if (std::abs(x.k.kMin) > ZeroCurvature() || std::abs(x.k.kMax) <= ZeroCurvature())
      return std::nullopt;
    gp_Dir r = x.k.dMin;
    if (!rulings.empty() && r.Dot(rulings[0]) < 0.0) r.Reverse();
    rulings.push_back(r);
    sum += r.XYZ();
  }
  const gp_Dir mean(sum);
  double spread = 0.0;
  for (const gp_Dir& r : rulings) spread = std::max(spread, r.Angle(mean));
  return spread <= kParallelRulings ? CylinderAlong(s, mean) : ConeThrough(s, rulings);
}

// Every sample umbilic and curved: centre the mean centre of curvature.
Candidate SphereThrough(const Samples& s) {
  gp_XYZ sum(0, 0, 0);
  for (const Sample& x : s) {
    const double size = std::max(std::abs(x.k.kMin), std::abs(x.k.kMax));
    if (std::abs(x.k.kMin) <= ZeroCurvature() || x.k.kMax - x.k.kMin > kSameCurvature * size ||
        x.k.kMin - x.k.kMax > kSameCurvature * size)
      return std::nullopt;
    sum += CentreOfCurvature(x.k, 0.5 * (x.k.kMin + x.k.kMax)).XYZ();
  }
  const gp_Pnt centre(sum / static_cast<double>(s.size()));
  double radius = 0.0;
  for (const Sample& x : s) radius += centre.Distance(x.k.p);
  return RawCanonical(SurfaceKind::Sphere, centre, gp::DZ(), radius / s.size());
}

// Every sample has a principal curvature within kSameCurvature of tube; the tube centres lie
// on the major circle.
Candidate TorusWithTube(const Samples& s, double tube) {
  if (std::abs(tube) <= ZeroCurvature()) return std::nullopt;
  std::vector<gp_Pnt> centres;
  double sum = 0.0;
  for (const Sample& x : s) {
    const double k = std::abs(x.k.kMin - tube) <= std::abs(x.k.kMax - tube) ? x.k.kMin : x.k.kMax;
    if (std::abs(k - tube) > kSameCurvature * std::abs(tube)) return std::nullopt;
    centres.push_back(CentreOfCurvature(x.k, k));
    sum += k;
  }
  gp_Pnt centre;
  gp_Dir a;
  double major = 0.0;
  if (!FitPlane(centres, centre, a) || !FitCircle(centres, a, centre, major)) return std::nullopt;
  CanonicalSurface torus = RawCanonical(SurfaceKind::Torus, centre, a, major);
  torus.minor = std::abs(s.size() / sum);
  return torus;
}

Candidate TorusThrough(const Samples& s) {
  if (Candidate t = TorusWithTube(s, s[0].k.kMin)) return t;
  return TorusWithTube(s, s[0].k.kMax);
}

}  // namespace

FitProposals ProposeFits(FaceGeomCache& g) {
  FitProposals out;
  const Samples s = SampleFace(g);
  if (s.empty()) return out;
  out.uv = s[0].uv;
  for (const auto& propose : {PlaneThrough, DevelopableThrough, SphereThrough, TorusThrough})
    if (const Candidate c = propose(s); c && NearSamples(*c, s)) out.nearSamples.push_back(*c);
  return out;
}

// Most faces that fit nothing fail near their samples, before the checks are collected.
std::optional<SurfaceFit> FitAnalyticSurface(FaceGeomCache& g, FitChecks& checks,
                                             const FitProposals* proposals) {
  const FitProposals own = proposals ? FitProposals() : ProposeFits(g);
  const FitProposals& p = proposals ? *proposals : own;
  bool checksCollected = false;
  for (CanonicalSurface c : p.nearSamples) {
    if (!checksCollected) {
      checks = CollectFitChecks(g);
      checksCollected = true;
    }
    if (!PassesChecks(c, checks)) continue;
    c.fitted = true;
    return SurfaceFit{c, p.uv};
  }
  return std::nullopt;
}

}  // namespace qv
