#pragma once
// Analytic surfaces fitted to free-form faces: exporters write many planes, cylinders, cones,
// spheres and tori as B-spline, Bezier, extrusion, revolution or offset surfaces, and the kind
// and parameter queries must see through them. A fit is proposed from samples of the face
// (principal curvatures, least-squares planes and circles) and accepted only when the face lies
// on it everywhere it is checked. Layer-internal.
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <optional>
#include <vector>

#include "framework/mil/geometry/CanonicalSurface_occt.h"

namespace qv {

struct FaceGeomCache;

// Tolerance of every comparison that involves a fitted surface: the fit tolerance of
// MILControls, never below ten times QV_RESABS, the resolution at which analytic surfaces are
// told apart (max(10 QV_RESABS, fitTol)).
double FittedTolerance();

// Points at which a fitted surface must meet the face, each with the distance allowed there:
// the IN and ON points of a 15x15 grid of the UV box (the fitted tolerance) and the vertices
// and 9 inner samples of every boundary edge (the fitted tolerance plus the vertex or edge
// tolerance, within which the boundary lies on the face's own surface).
struct FitChecks {
  std::vector<gp_Pnt> points;
  std::vector<double> allowed;
};
FitChecks CollectFitChecks(FaceGeomCache& g);

// Distance from p to the unbounded surface c (plane, cylinder, cone nappe on the side of the
// apex given by the sign of its half-angle, sphere, torus); 0 for free-form and swept kinds.
double DistanceToSurface(const CanonicalSurface& c, const gp_Pnt& p);
// Whether every check point lies within its allowed distance of c.
bool PassesChecks(const CanonicalSurface& c, const FitChecks& checks);

// The fitted surface, raw as DecideCanonicalSurface orients it (any axis sign, sense not yet
// decided; a cone opens along its axis), with the UV of a face sample to read the sense at.
struct SurfaceFit {
  CanonicalSurface surface;
  gp_Pnt2d uv;
};
// What a fit finds from samples of the face alone: the proposed surfaces that lie near every
// sample, in the order they are tried, and the UV of the first sample. Making them evaluates
// nothing but the cache of g, so that the proposals of different faces can be made on
// different threads; the checks, which walk the boundary edges, come after.
struct FitProposals {
  std::vector<CanonicalSurface> nearSamples;
  gp_Pnt2d uv;
};
FitProposals ProposeFits(FaceGeomCache& g);
// The plane, cylinder or cone, sphere or torus (tried in that order) that the face of g lies
// on, or nullopt. checks receives the check points of the face once a candidate was checked.
// The proposals of g are made first unless given.
std::optional<SurfaceFit> FitAnalyticSurface(FaceGeomCache& g, FitChecks& checks,
                                             const FitProposals* proposals = nullptr);

}  // namespace qv
