#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <ElSLib.hxx>
#include <GProp_GProps.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>

#include "framework/lib/pocket/FaceSampleStore_occt.h"
#include "framework/lib/pocket/PocketGeometry_occt.h"
#include "framework/mil/geometry/EdgeGeomCache_occt.h"
#include "framework/mil/geometry/FaceGeomCache_occt.h"

namespace qv {
namespace {

constexpr int kGrid = 5;             // grid inside a curved face
constexpr int kCurveSamples = 32;    // segments of a curved coedge in the vector area
constexpr int kNearestSamples = 64;  // samples of an edge before refining the nearest point

bool IsPlane(FaceGeomCache& g) { return g.Canonical().kind == SurfaceKind::Plane; }

double LineDistance(const gp_Pnt& p, const gp_Pnt& origin, const gp_Dir& d) {
  return gp_Lin(origin, d).Distance(p);
}

// The loop as a closed polygon: each coedge in its sense, from its start, lines as one segment
// and curves as kCurveSamples segments; degenerated edges give no point.
std::vector<gp_Pnt> LoopPolygon(const LoopRec& loop) {
  std::vector<gp_Pnt> points;
  for (const CoedgeRec* c : loop.coedges) {
    EdgeGeomCache& e = EdgeGeomCache::Of(*c->edge);
    if (!e.hasCurve) continue;
    const int n = e.Canonical().kind == CurveKind::Line ? 1 : kCurveSamples;
    double t0 = e.first, t1 = e.last;
    if (c->reversed()) std::swap(t0, t1);
    for (int i = 0; i < n; ++i) points.push_back(e.curve.Value(t0 + (t1 - t0) * i / n));
  }
  return points;
}

// Half the sum of p x dp around the loop's polygon.
gp_Vec LoopArea(const LoopRec& loop) {
  const std::vector<gp_Pnt> polygon = LoopPolygon(loop);
  gp_XYZ sum(0, 0, 0);
  for (size_t i = 0; i < polygon.size(); ++i)
    sum += polygon[i].XYZ().Crossed(polygon[(i + 1) % polygon.size()].XYZ());
  return gp_Vec(0.5 * sum);
}

std::vector<gp_Pnt> BoundaryPoints(const FaceRec& f) {
  std::vector<gp_Pnt> points;
  ForEachBoundaryPoint(f, false, [&](const gp_Pnt& p, double) { points.push_back(p); });
  return points;
}

}  // namespace

double FaceTol(const FaceRec& f) { return TolPt(f.shape); }

std::vector<gp_Pnt2d> InnerGrid(FaceRec& f) {
  const auto make = [&f] {
    FaceGeomCache& g = FaceGeomCache::Of(f);
    return IsPlane(g) ? std::vector<gp_Pnt2d>() : g.GridOnFace(kGrid);
  };
  FaceSamples* kept = KeptSamples(f);
  if (!kept) return make();
  if (!kept->grid) kept->grid = make();
  return *kept->grid;
}

HeightRange HeightsAlong(FaceRec& f, const gp_Pnt& origin, const gp_Dir& u,
                         const std::vector<gp_Pnt2d>& grid) {
  HeightRange r;
  const gp_Vec a(u);
  const auto add = [&](const gp_Pnt& p) { r.Add(gp_Vec(origin, p).Dot(a)); };
  if (FaceSamples* kept = KeptSamples(f)) {
    if (!kept->boundary) kept->boundary = BoundaryPoints(f);
    for (const gp_Pnt& p : *kept->boundary) add(p);
  } else {
    ForEachBoundaryPoint(f, false, [&](const gp_Pnt& p, double) { add(p); });
  }
  FaceGeomCache& g = FaceGeomCache::Of(f);
  for (const gp_Pnt2d& uv : grid) r.Add(gp_Vec(origin, g.surface.Value(uv.X(), uv.Y())).Dot(a));
  return r;
}

double LeastNormalDot(FaceRec& f, const gp_Dir& u, double sense,
                      const std::vector<gp_Pnt2d>& grid) {
  FaceGeomCache& g = FaceGeomCache::Of(f);
  if (IsPlane(g)) return sense * g.Canonical().axis.Dot(u);
  std::vector<gp_Pnt2d> uvs = grid;
  double distance = 0.0;
  if (uvs.empty()) uvs.push_back(g.Project(g.PointOnFace(), distance));
  double least = std::numeric_limits<double>::max();
  for (const gp_Pnt2d& uv : uvs) {
    gp_Dir n;
    if (g.OutwardNormal(uv.X(), uv.Y(), n)) least = std::min(least, sense * n.Dot(u));
  }
  return least;
}

gp_Vec VectorArea(const FaceRec& f) {
  gp_Vec sum(0, 0, 0);
  for (const LoopRec* loop : f.loops) sum += LoopArea(*loop);
  return sum;
}

bool Centroid(const std::vector<FaceRec*>& faces, gp_Pnt& centroid) {
  double mass = 0.0;
  gp_XYZ moment(0, 0, 0);
  for (const FaceRec* f : faces) {
    GProp_GProps props;
    BRepGProp::SurfaceProperties(f->shape, props);
    mass += props.Mass();
    moment += props.Mass() * props.CentreOfMass().XYZ();
  }
  if (mass <= 0.0) return false;
  centroid = gp_Pnt(moment / mass);
  return true;
}

// The outer loop is sampled into a polygon in the plane's parameters (as the vector area
// samples it) and p is tested by the crossing count of a ray along +u.
bool OuterLoopHolds(FaceRec& f, const gp_Pnt& p) {
  FaceGeomCache& g = FaceGeomCache::Of(f);
  if (!IsPlane(g) || f.loops.empty()) return false;
  const gp_Pln plane = g.surface.Plane();
  std::vector<gp_Pnt2d> polygon;
  for (const gp_Pnt& q : LoopPolygon(*f.loops.front())) {
    double u = 0.0, v = 0.0;
    ElSLib::Parameters(plane, q, u, v);
    polygon.emplace_back(u, v);
  }
  double u = 0.0, v = 0.0;
  ElSLib::Parameters(plane, p, u, v);
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const gp_Pnt2d &a = polygon[i], &b = polygon[j];
    if ((a.Y() > v) != (b.Y() > v) && u < a.X() + (v - a.Y()) * (b.X() - a.X()) / (b.Y() - a.Y()))
      inside = !inside;
  }
  return inside;
}

double NearestToLine(EdgeRec& e, const gp_Pnt& origin, const gp_Dir& d, double& distance) {
  EdgeGeomCache& g = EdgeGeomCache::Of(e);
  distance = std::numeric_limits<double>::max();
  if (!g.hasCurve) return g.first;
  // Of samples at one distance (a circle about the line) the one nearest the middle of the edge
  // wins: away from the edge's ends.
  const double step = (g.last - g.first) / kNearestSamples, mid = 0.5 * (g.first + g.last);
  double best = g.first;
  for (int i = 0; i <= kNearestSamples; ++i) {
    const double t = g.first + i * step;
    const double dist = LineDistance(g.curve.Value(t), origin, d);
    const bool tie = std::abs(dist - distance) <= QV_RESABS;
    if ((!tie && dist < distance) || (tie && std::abs(t - mid) < std::abs(best - mid)))
      distance = std::min(dist, distance), best = t;
  }
  // Golden-section refinement over the two sample intervals around the best sample.
  double lo = std::max(g.first, best - step), hi = std::min(g.last, best + step);
  const double ratio = 0.5 * (std::sqrt(5.0) - 1.0);
  for (int i = 0; i < 40; ++i) {
    const double a = hi - ratio * (hi - lo), b = lo + ratio * (hi - lo);
    if (LineDistance(g.curve.Value(a), origin, d) < LineDistance(g.curve.Value(b), origin, d))
      hi = b;
    else
      lo = a;
  }
  const double refined = 0.5 * (lo + hi);
  const double dist = LineDistance(g.curve.Value(refined), origin, d);
  if (dist >= distance) return best;
  distance = dist;
  return refined;
}

// The move runs across the edge within the face along n x tangent: the face lies to the left
// of its coedges seen from outside. Imported edges may lie off their face by their tolerance,
// hence the larger move. On a canonical plane the normal is the plane's and the moved point
// stays in it.
bool MovedIntoFace(CoedgeRec& c, double t, double by, gp_Pnt& out) {
  EdgeGeomCache& e = EdgeGeomCache::Of(*c.edge);
  FaceRec* f = c.face();
  if (!e.hasCurve || !f) return false;
  gp_Pnt p;
  gp_Vec tangent;
  e.curve.D1(t, p, tangent);
  if (tangent.Magnitude() < QV_KERN_RESNOR) return false;
  FaceGeomCache& g = FaceGeomCache::Of(*f);
  by = std::max(by, 2.0 * std::max(e.tol, g.tol));  // beyond the edge's tolerance band
  const double mid = 0.5 * (e.first + e.last), slide = 4.0 * by / tangent.Magnitude();
  if (p.Distance(e.curve.Value(e.first)) < 4.0 * by ||
      p.Distance(e.curve.Value(e.last)) < 4.0 * by) {
    t = t < mid ? std::min(mid, t + slide) : std::max(mid, t - slide);
    e.curve.D1(t, p, tangent);
  }
  if (c.reversed()) tangent.Reverse();
  const bool plane = IsPlane(g);
  double distance = 0.0;
  gp_Dir n = g.Canonical().axis;
  if (!plane) {
    const gp_Pnt2d uv = g.Project(p, distance);
    if (!g.OutwardNormal(uv.X(), uv.Y(), n)) return false;
  }
  gp_Vec inward = gp_Vec(n).Crossed(tangent);
  if (inward.Magnitude() < QV_KERN_RESNOR) return false;
  out = p.Translated(by / inward.Magnitude() * inward);
  if (!plane) {
    const gp_Pnt2d uv = g.Project(out, distance);
    out = g.surface.Value(uv.X(), uv.Y());
  }
  return true;
}

}  // namespace qv
