// Geometric chamfer test: spring runs of a face, the offset pair that makes it a chamfer, and
// the land rule.
#include <algorithm>
#include <cmath>
#include <gp_Lin.hxx>

#include "framework/lib/CurveOffsetProbe_occt.h"
#include "framework/lib/cfl/CflChamferFit_occt.h"
#include "framework/lib/cfl/CflOffsetCandidates_occt.h"
#include "framework/mil/MILControls.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/geometry/EdgeGeomCache_occt.h"
#include "framework/mil/geometry/FaceGeomCache_occt.h"
#include "framework/util/QVConstants.h"

namespace qv::cfl {
namespace {
constexpr double kCurveTol = 10.0 * QV_RESABS;  // offset and same-curve tolerance

// The normal angle of a spring coedge, or a negative value when the coedge is no spring.
double SpringAngle(CoedgeRec& c) {
  if (!c.partner || c.partner->face() == c.face()) return -1.0;
  double angle = 0.0;
  if (MOD_COEDGE(QVCOEDGE(&c)).edge_mid_convexity(angle) != 0) return -1.0;
  const double smooth = MILControls::GetSmoothAngle();
  return angle > smooth && angle < QV_PI_by_2 - smooth ? angle : -1.0;
}

const CanonicalCurve& CurveOf(const CoedgeRec& c) { return EdgeGeomCache::Of(*c.edge).Canonical(); }

bool OnOneCurve(const CanonicalCurve& a, const CanonicalCurve& b) {
  if (a.kind != b.kind || !a.dir.IsParallel(b.dir, kCurveTol)) return false;
  if (a.kind == CurveKind::Line) return gp_Lin(a.origin, a.dir).Distance(b.origin) < kCurveTol;
  return a.origin.Distance(b.origin) < kCurveTol && std::abs(a.radius - b.radius) < kCurveTol;
}

// A spring coedge on a curve the face kind admits: lines and circles on planes, circles on
// cones.
bool IsSpringCoedge(CoedgeRec& c, bool circlesOnly) {
  if (SpringAngle(c) < 0.0) return false;
  const CurveKind kind = CurveOf(c).kind;
  return kind == CurveKind::Circle || (kind == CurveKind::Line && !circlesOnly);
}

// Appends the spring runs of a loop in loop order; a run across the loop's start is met first.
void CollectRuns(const LoopRec& loop, bool circlesOnly, std::vector<SpringRun>& out) {
  std::vector<SpringRun> runs;
  const CoedgeRec* previous = nullptr;  // spring coedge just before, null after a non-spring
  for (CoedgeRec* c : loop.coedges) {
    if (!IsSpringCoedge(*c, circlesOnly)) {
      previous = nullptr;
      continue;
    }
    if (!previous || !OnOneCurve(CurveOf(*previous), CurveOf(*c))) runs.emplace_back();
    runs.back().coedges.push_back(c);
    runs.back().length += EdgeGeomCache::Of(*c->edge).Length();
    previous = c;
  }
  if (runs.size() > 1 && previous && runs.front().coedges.front() == loop.coedges.front() &&
      OnOneCurve(CurveOf(*previous), CurveOf(*loop.coedges.front()))) {
    SpringRun& first = runs.front();
    first.coedges.insert(first.coedges.begin(), runs.back().coedges.begin(),
                         runs.back().coedges.end());
    first.length += runs.back().length;
    runs.pop_back();
  }
  out.insert(out.end(), runs.begin(), runs.end());
}

bool Holds(const SpringRun& run, const CoedgeRec* c) {
  return std::find(run.coedges.begin(), run.coedges.end(), c) != run.coedges.end();
}

// The coedges after run in its loop, up to the next coedge of either spring run.
std::vector<CoedgeRec*> EndsAfter(const SpringRun& run, const ChamferFit& fit) {
  std::vector<CoedgeRec*> ends;
  for (CoedgeRec* c = run.coedges.back()->next; c && !Holds(fit.r1, c) && !Holds(fit.r2, c);
       c = c->next)
    ends.push_back(c);
  return ends;
}

double MiddleAngle(const SpringRun& run) {
  return SpringAngle(*run.coedges[run.coedges.size() / 2]);
}

// The longest offset pair of spring runs within the widths, without the land rule.
bool BestPair(FaceRec& face, double minWidth, double maxWidth, ChamferFit& fit) {
  const CanonicalSurface& surface = FaceGeomCache::Of(face).Canonical();
  const SurfaceKind kind = surface.kind;
  if (kind != SurfaceKind::Plane && kind != SurfaceKind::Cone) return false;
  std::vector<SpringRun> runs;
  for (const LoopRec* loop : face.loops) CollectRuns(*loop, kind == SurfaceKind::Cone, runs);
  if (runs.size() < 2) return false;
  // Each run's first edge is sampled once for the offset tests against all the others.
  std::vector<CurveOffsetProbe> probes;
  probes.reserve(runs.size());
  for (const SpringRun& run : runs)
    probes.emplace_back(EdgeGeomCache::Of(*run.coedges.front()->edge));
  // Pairs in increasing (i, j), as when every pair is tried: of equally long pairs the first
  // wins.
  const OffsetCandidates candidates(runs, surface, minWidth, kCurveTol);
  std::vector<size_t> after;
  double best = -1.0;
  for (size_t i = 0; i < runs.size(); ++i) {
    candidates.After(i, after);
    for (size_t j : after) {
      double w = 0.0;
      const double length = runs[i].length + runs[j].length;
      if (length <= best + QV_RESABS) continue;
      if (!CurveOffsetProbe::AreOffset(probes[i], probes[j], kCurveTol, w)) continue;
      if (w < minWidth || w > maxWidth) continue;
      best = length;
      fit.r1 = runs[i];
      fit.r2 = runs[j];
      fit.width = w;
    }
  }
  if (best < 0.0) return false;
  fit.angle1 = MiddleAngle(fit.r1);
  fit.angle2 = MiddleAngle(fit.r2);
  fit.ends3 = EndsAfter(fit.r1, fit);
  fit.ends4 = EndsAfter(fit.r2, fit);
  return true;
}

bool IsSupport(const ChamferFit& fit, const FaceRec* face) {
  for (const SpringRun* run : {&fit.r1, &fit.r2})
    for (const FaceRec* s : PartnerFaces(*run))
      if (s == face) return true;
  return false;
}
}  // namespace

std::vector<FaceRec*> PartnerFaces(const SpringRun& run) {
  std::vector<FaceRec*> faces;
  for (const CoedgeRec* c : run.coedges) {
    FaceRec* f = c->partner ? c->partner->face() : nullptr;
    if (f && std::find(faces.begin(), faces.end(), f) == faces.end()) faces.push_back(f);
  }
  return faces;
}

const std::optional<ChamferFit>& ChamferFitter::Best(FaceRec& face) {
  const auto known = best_.find(&face);
  if (known != best_.end()) return known->second;
  ChamferFit fit;
  std::optional<ChamferFit> found;
  if (BestPair(face, minWidth_, maxWidth_, fit)) found = std::move(fit);
  return best_.emplace(&face, std::move(found)).first->second;
}

// A face between narrower chamfers that it supports in turn is their land, not a chamfer.
bool ChamferFitter::IsLand(const FaceRec& face, const ChamferFit& fit) {
  for (const SpringRun* run : {&fit.r1, &fit.r2}) {
    for (FaceRec* support : PartnerFaces(*run)) {
      if (support == &face) continue;
      const std::optional<ChamferFit>& other = Best(*support);
      if (other && other->width < fit.width - QV_RESABS && IsSupport(*other, &face)) return true;
    }
  }
  return false;
}

bool ChamferFitter::Fit(FaceRec& face, ChamferFit& fit) {
  const std::optional<ChamferFit>& best = Best(face);
  if (!best || IsLand(face, *best)) return false;
  fit = *best;
  return true;
}

}  // namespace qv::cfl
