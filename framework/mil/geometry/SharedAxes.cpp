#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <algorithm>
#include <cmath>
#include <gp_Lin.hxx>
#include <optional>
#include <vector>

#include "framework/mil/geometry/EdgeGeomCache_occt.h"
#include "framework/mil/geometry/FaceGeomCache_occt.h"
#include "framework/mil/QVGuard_occt.h"
#include "framework/mil/geometry/SharedAxesIndex_occt.h"
#include "framework/mil/geometry/SharedAxes_occt.h"
#include "framework/mil/geometry/SideBySide_occt.h"
#include "framework/mil/geometry/SurfaceFit_occt.h"
#include "framework/util/QVConstants.h"

namespace qv {
namespace {

constexpr double kAnalyticTol = 10.0 * QV_RESABS;

// A face of the body while its surface is being shared.
struct Entry {
  FaceRec* rec = nullptr;
  CanonicalSurface c;
  FitChecks checks;     // fitted faces only
  double length = 1.0;  // axial extent, at least 1
  gp_Pnt lo, hi;        // axis points at the lowest and highest axial coordinate
};

// An axis shared by faces: the line of the first face on it, and its faces in joining order.
struct SharedAxis {
  gp_Pnt o;  // origin foot
  gp_Dir a;
  double length;
  gp_Pnt lo, hi;
  bool fitted;
  std::vector<const Entry*> faces;
};

// The two vertex points of a straight edge of the body.
struct StraightEdge {
  EdgeRec* rec;
  gp_Pnt p1, p2;
};

bool IsAxial(const CanonicalSurface& c) { return c.IsConeFamily() || c.kind == SurfaceKind::Torus; }

void Measure(Entry& e) {
  const AxialExtents x = AxialExtentsOf(*e.rec, e.c);
  e.lo = x.p1;
  e.hi = x.p2;
  e.length = std::max(1.0, x.p1.Distance(x.p2));
}

bool Coaxial(const Entry& e, const SharedAxis& s) {
  const double tol = e.c.fitted || s.fitted ? FittedTolerance() : kAnalyticTol;
  const double length = std::max(e.length, s.length);
  if (gp_Vec(e.c.axis).Crossed(gp_Vec(s.a)).Magnitude() > tol / length) return false;
  const gp_Lin mine(e.c.origin, e.c.axis), theirs(s.o, s.a);
  return theirs.Distance(e.lo) <= tol && theirs.Distance(e.hi) <= tol &&
         mine.Distance(s.lo) <= tol && mine.Distance(s.hi) <= tol;
}

// c moved onto the axis line (o origin foot, a): a torus keeps the foot of its centre, a cone
// the foot of its apex and its opening sense.
CanonicalSurface MovedOnto(const CanonicalSurface& c, const gp_Pnt& o, const gp_Dir& a) {
  CanonicalSurface m = c;
  m.axis = a;
  if (c.kind == SurfaceKind::Torus) {
    m.origin = AxisFoot(c.origin, o, a);
    return m;
  }
  m.origin = o;
  if (c.kind == SurfaceKind::Cone) {
    if (c.axis.Dot(a) < 0.0) m.halfAngle = -c.halfAngle;
    m.apex = AxisFoot(c.apex, o, a);
    m.radius = -gp_Vec(o, m.apex).Dot(gp_Vec(a)) * std::tan(m.halfAngle);
  }
  return m;
}

// The radii of the first face of the axis of c's kind within the fitted tolerance.
void SnapRadii(CanonicalSurface& c, const SharedAxis& s) {
  const double tol = FittedTolerance();
  const auto near = [tol](double x, double y) { return std::abs(x - y) <= tol; };
  for (const Entry* f : s.faces) {
    const CanonicalSurface& o = f->c;
    if (o.kind != c.kind) continue;
    if (c.kind == SurfaceKind::Cone) {
      if (!near(c.radius, o.radius) || !near(c.halfAngle, o.halfAngle)) continue;
      c.radius = o.radius;
      c.halfAngle = o.halfAngle;
      c.apex = o.apex;
      return;
    }
    const bool major = near(c.radius, o.radius);
    const bool minor = c.kind == SurfaceKind::Torus && near(c.minor, o.minor);
    if (!major && !minor) continue;
    if (major) c.radius = o.radius;
    if (minor) c.minor = o.minor;
    return;
  }
}

// e on the axis s, or false when a fitted e would leave its fit.
bool Join(Entry& e, SharedAxis& s) {
  CanonicalSurface moved = MovedOnto(e.c, s.o, s.a);
  if (e.c.fitted) {
    CanonicalSurface snapped = moved;
    SnapRadii(snapped, s);
    if (PassesChecks(snapped, e.checks))
      moved = snapped;
    else if (!PassesChecks(moved, e.checks))
      return false;
  }
  e.c = moved;
  s.faces.push_back(&e);
  return true;
}

// The fitted cone-family surface of e on the line of a straight edge along its axis.
bool OntoStraightEdge(Entry& e, const std::vector<StraightEdge>& edges) {
  const double tol = FittedTolerance();
  const gp_Lin axis(e.c.origin, e.c.axis);
  for (const StraightEdge& s : edges) {
    if (axis.Distance(s.p1) > tol || axis.Distance(s.p2) > tol) continue;
    EdgeGeomCache& g = EdgeGeomCache::Of(*s.rec);
    if (!g.hasCurve || g.Canonical().kind != CurveKind::Line) continue;
    const gp_Lin line(g.Canonical().origin, g.Canonical().dir);
    if (line.Distance(e.lo) > tol || line.Distance(e.hi) > tol) continue;
    const gp_Dir a = CanonicalDirection(line.Direction());
    const CanonicalSurface moved = MovedOnto(e.c, OriginFoot(line.Location(), a), a);
    if (!PassesChecks(moved, e.checks)) continue;
    e.c = moved;
    return true;
  }
  return false;
}

std::vector<StraightEdge> EdgesWithTwoVertices(const BodyContext& ctx) {
  std::vector<StraightEdge> out;
  for (EdgeRec* e : ctx.Edges()) {
    if (e->degenerated) continue;
    const TopoDS_Vertex v1 = TopExp::FirstVertex(e->shape), v2 = TopExp::LastVertex(e->shape);
    if (v1.IsNull() || v2.IsNull() || v1.IsSame(v2)) continue;
    out.push_back({e, BRep_Tool::Pnt(v1), BRep_Tool::Pnt(v2)});
  }
  return out;
}

// The largest distance of an axis point of the entries from the origin.
double AxisPointScale(const std::vector<Entry>& entries) {
  double scale = 0.0;
  for (const Entry& e : entries)
    if (IsAxial(e.c)) scale = std::max(scale, e.c.origin.XYZ().Modulus());
  return scale;
}

void ShareAxes(std::vector<Entry>& entries, const BodyContext& ctx) {
  std::vector<SharedAxis> axes;
  SharedAxesIndex index(std::max(FittedTolerance(), kAnalyticTol), AxisPointScale(entries));
  std::vector<StraightEdge> edges;
  bool edgesListed = false;
  for (const bool fitted : {false, true}) {
    for (Entry& e : entries) {
      if (!IsAxial(e.c) || e.c.fitted != fitted) continue;
      Guarded(0, [&] {
        Measure(e);
        for (const int i : index.Candidates(e.c.axis, e.lo))
          if (Coaxial(e, axes[i]) && Join(e, axes[i])) return 0;
        if (fitted && e.c.IsConeFamily()) {
          if (!edgesListed) edges = EdgesWithTwoVertices(ctx), edgesListed = true;
          if (OntoStraightEdge(e, edges)) Measure(e);
        }
        // A cone-family origin is the origin foot already; a torus keeps its centre.
        const gp_Pnt o = e.c.IsConeFamily() ? e.c.origin : OriginFoot(e.c.origin, e.c.axis);
        axes.push_back({o, e.c.axis, e.length, e.lo, e.hi, e.c.fitted, {&e}});
        index.Add(e.c.axis, e.lo);
        return 0;
      });
    }
  }
}

// The fit proposals of the faces that are fitted, made side by side (each from its own face
// alone); a face whose proposals fail has none, and makes them again when it is decided.
std::vector<std::optional<FitProposals>> ProposeFitsOf(const std::vector<FaceRec*>& faces) {
  std::vector<std::optional<FitProposals>> out(faces.size());
  std::vector<int> fitted;
  for (size_t i = 0; i < faces.size(); ++i)
    if (Guarded(false, [&] { return NeedsFit(FaceGeomCache::Of(*faces[i])); }))
      fitted.push_back(static_cast<int>(i));
  ForEachSideBySide(static_cast<int>(fitted.size()), [&](int k) {
    out[fitted[k]] = ProposeFits(FaceGeomCache::Of(*faces[fitted[k]]));
  });
  return out;
}

}  // namespace

void DecideBodySurfaces(BodyContext& ctx) {
  PrepareFaces(ctx);
  std::vector<FaceRec*> undecided;
  for (FaceRec* f : ctx.Faces())
    if (!FaceGeomCache::Of(*f).HasCanonical()) undecided.push_back(f);
  const std::vector<std::optional<FitProposals>> proposals = ProposeFitsOf(undecided);
  std::vector<Entry> entries;
  for (size_t i = 0; i < undecided.size(); ++i) {
    FaceGeomCache& g = FaceGeomCache::Of(*undecided[i]);
    const FitProposals* p = proposals[i] ? &*proposals[i] : nullptr;
    Entry e;
    e.rec = undecided[i];
    e.c = Guarded(CanonicalSurface(), [&] { return DecideCanonicalSurface(g, &e.checks, p); });
    entries.push_back(std::move(e));
  }
  ShareAxes(entries, ctx);
  for (const Entry& e : entries) FaceGeomCache::Of(*e.rec).SetCanonical(e.c);
}

}  // namespace qv
