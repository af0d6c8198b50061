// The geometric tests that decide whether two faces lie opposite each other across the sheet:
// planar pairs, coaxial cylinders, offset tests for kind-1 and free-form pairs, and the sampled
// overlap confirmation. Strict tests read the base tolerances of the installed offset
// tolerance, their relaxed twins the relaxed ones; otherwise the twins are the same test.
#include <cmath>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "foundation/ZQVHandOver.h"
#include "foundation/ZQVNear.h"
#include "foundation/ZQVStatics.h"
#include "foundation/ZQVUtil.h"
#include "framework/mil/MODCoedge.h"
#include "framework/util/QVCodes.h"

namespace {
using PointList = ZQVTopFaceRecognizer::PointList;

struct Tolerances {
  double distance = 0.0;
  double angle = 0.0;
};

enum class Family { Planar, Conical, Spline };

Tolerances TolerancesFor(Family family, bool relaxed) {
  const ZQVOffsetTolerance& t = ZQVTopFaceOffsetTolerance;
  Tolerances r;
  switch (family) {
    case Family::Planar:
      if (relaxed) {
        t.GetRelaxedDistanceTolForPlanarFaces(r.distance);
        t.GetRelaxedAngleTolForPlanarFaces(r.angle);
      } else {
        t.GetDistanceTolForPlanarFaces(r.distance);
        t.GetAngleTolForPlanarFaces(r.angle);
      }
      break;
    case Family::Conical:
      if (relaxed) {
        t.GetRelaxedDistanceTolForConicalFaces(r.distance);
        t.GetRelaxedAngleTolForConicalFaces(r.angle);
      } else {
        t.GetDistanceTolForConicalFaces(r.distance);
        t.GetAngleTolForConicalFaces(r.angle);
      }
      break;
    case Family::Spline:
      if (relaxed) {
        t.GetRelaxedDistanceTolForSplineFaces(r.distance);
        t.GetRelaxedAngleTolForSplineFaces(r.angle);
      } else {
        t.GetDistanceTolForSplineFaces(r.distance);
        t.GetAngleTolForSplineFaces(r.angle);
      }
      break;
  }
  return r;
}

// Far beyond the on-face tolerance of any face (the margin of the thickness search's box
// test): the point of a face nearest to any point lies within the face's box grown by this.
constexpr double kFaceBoxMargin = 0.1;

// The point lies farther than d from the box along some axis; never for an empty box.
bool IsOutsideGrownBox(const QVBox& box, const QVPosition& point, double d) {
  if (box.is_empty()) return false;
  QVBox grown = box;
  grown.expand(d);
  return !(grown & QVBox(point, point));
}

// Some point of the samples lies off the surface.
bool IsAnySampleOffSurface(ZQVFaceSamples& samples, const MOD_SURFACE& surface) {
  for (int i = 0; i < samples.Count(); ++i) {
    if (!samples.HasPoint(i)) continue;
    const QVPosition& p = samples.Point(i);
    if (p.distance(surface.GetClosestPoint(p)) > QV_KERN_RESABS) return true;
  }
  return false;
}

// Points made here (boundary and landing points), deleted with the object, so that a failure
// part-way through a test leaves none behind.
struct OwnedPoints {
  OwnedPoints() = default;
  ~OwnedPoints() {
    for (int i = 0; i < list.Count(); ++i) delete list[i];
  }
  OwnedPoints(const OwnedPoints&) = delete;
  OwnedPoints& operator=(const OwnedPoints&) = delete;
  PointList list;
};

// Boundary points of a: the coedge start points of its inner loops, else of its outer loop.
void CollectBoundaryPoints(const MOD_FACE& a, PointList& out) {
  MILEntList outer, inner;
  a.all_loops(outer, inner);
  ZQVTopFaceRecognizer::CollectLoopStartPoints(inner, out);
  if (out.Count() == 0) ZQVTopFaceRecognizer::CollectLoopStartPoints(outer, out);
}

// The point of the list farthest from its first point; among nearly equal distances the later
// point wins.
QVPosition* FarthestFromFirst(const PointList& points) {
  QVPosition* p0 = points[0];
  QVPosition* farthest = p0;
  double best = 0.0;
  for (int i = 0; i < points.Count(); ++i) {
    const double d = p0->distance(*points[i]);
    if (d > best + QV_KERN_RESABS || std::fabs(d - best) < QV_KERN_RESABS) {
      best = d;
      farthest = points[i];
    }
  }
  return farthest;
}

} // namespace

// --- the per-face samples

ZQVFaceSamples& ZQVTopFaceRecognizer::GetGridSamplesCached(const MOD_FACE& face) {
  std::unique_ptr<ZQVFaceSamples>& cached = gridSamples_[face.entity()];
  if (!cached) cached = std::make_unique<ZQVFaceSamples>(ZQVFaceSamples::OfGrid(face, 4));
  return *cached;
}

ZQVFaceSamples& ZQVTopFaceRecognizer::GetBoundarySamplesCached(const MOD_FACE& face) {
  std::unique_ptr<ZQVFaceSamples>& cached = boundarySamples_[face.entity()];
  if (!cached) {
    OwnedPoints boundary;
    CollectBoundaryPoints(face, boundary.list);
    PointList pair;
    if (boundary.list.Count() > 0)
      pair.Add(boundary.list[0]).Add(FarthestFromFirst(boundary.list));
    cached.reset(new ZQVFaceSamples(face, pair));
  }
  return *cached;
}

// --- the offset test

int ZQVTopFaceRecognizer::ArePointsOffsetOnFace(const PointList& points, const MOD_FACE& a,
                                                const MOD_FACE& b, double thickness,
                                                double distanceTol, double angleTol,
                                                PointList& landing) {
  ZQVFaceSamples samples(a, points);
  return AreSamplesOffsetOnFace(samples, b, thickness, distanceTol, angleTol, landing);
}

int ZQVTopFaceRecognizer::AreSamplesOffsetOnFace(ZQVFaceSamples& samples, const MOD_FACE& b,
                                                 double thickness, double distanceTol,
                                                 double angleTol, PointList& landing) {
  const MOD_SURFACE surfaceB = b.geometry();
  const MILFace faceB(b.entity());
  bool haveBoxB = false;
  QVBox boxB;
  for (int i = 0; i < samples.Count(); ++i) {
    if (!samples.HasPoint(i)) continue;
    const QVPosition& p = samples.Point(i);
    const QVPosition q = p - thickness * samples.Normal(i);
    QVPosition c = surfaceB.GetClosestPoint(q);
    HandOver(new QVPosition(c), landing);
    if ((q - c).len() > distanceTol) {
      // Off b's surface: the nearest point of the face, a costly search, is sought only when
      // the face's box does not already put it beyond the tolerance.
      if (!haveBoxB) {
        boxB = faceB.GetBox();
        haveBoxB = true;
      }
      if (IsOutsideGrownBox(boxB, q, distanceTol + kFaceBoxMargin)) return 0;
      c = faceB.GetClosestPointOn(q);
      if ((q - c).len() > distanceTol) return 0;
    }
    if ((q - p).angle(c - p) > angleTol) return 0;
  }
  // Some point lies off b's surface (a and b are not one surface) and some point lies on a:
  // asked only once every point has landed, the dearer question last.
  return IsAnySampleOffSurface(samples, surfaceB) && !samples.AllOffFace() ? 1 : 0;
}

// --- planar pairs

int ZQVTopFaceRecognizer::IsPlanarFaceOffsetTo(const MOD_FACE& a, const MOD_FACE& b,
                                               double thickness, double distanceTol,
                                               double angleTol) {
  ZQVFaceSamples& boundary = GetBoundarySamplesCached(a);
  if (boundary.Count() == 0) return 0;
  OwnedPoints landing;
  return AreSamplesOffsetOnFace(boundary, b, thickness, distanceTol, angleTol, landing.list);
}

int ZQVTopFaceRecognizer::ArePlanarFacesOffsetWith(const MOD_FACE& a, const MOD_FACE& b,
                                                   double thickness, bool relaxed) {
  const Tolerances tol = TolerancesFor(Family::Planar, relaxed);
  return IsPlanarFaceOffsetTo(a, b, thickness, tol.distance, tol.angle) &&
                 IsPlanarFaceOffsetTo(b, a, thickness, tol.distance, tol.angle)
             ? 1
             : 0;
}

int ZQVTopFaceRecognizer::ArePlanarFacesOffset(const MOD_FACE& a, const MOD_FACE& b,
                                               double thickness) {
  return ArePlanarFacesOffsetWith(a, b, thickness, false);
}

int ZQVTopFaceRecognizer::ArePlanarFacesOffsetRelaxed(const MOD_FACE& a, const MOD_FACE& b,
                                                      double thickness) {
  return ArePlanarFacesOffsetWith(a, b, thickness, true);
}

int ZQVTopFaceRecognizer::IsPlanarOppositePairWith(const MOD_FACE& a, const MOD_FACE& b,
                                                   bool relaxed) {
  const ZQVFaceProperty pa = GetFaceProperty(a);
  const ZQVFaceProperty pb = GetFaceProperty(b);
  if (pa.surfaceType != QV_KIND_PLANE || pb.surfaceType != QV_KIND_PLANE) return 0;
  if (!ZQVIsNear(pa.normal % pb.normal, -1.0, QV_RESABS)) return 0;
  if (!ArePlanarFacesOffsetWith(a, b, GetThickness(), relaxed)) return 0;
  return ConfirmPlanarOverlap(a, b);
}

int ZQVTopFaceRecognizer::IsPlanarOppositePair(const MOD_FACE& a, const MOD_FACE& b) {
  return IsPlanarOppositePairWith(a, b, false);
}

int ZQVTopFaceRecognizer::IsPlanarOppositePairRelaxed(const MOD_FACE& a, const MOD_FACE& b) {
  return IsPlanarOppositePairWith(a, b, true);
}

// --- kind-1 pairs

int ZQVTopFaceRecognizer::IsConicalOffsetPairWith(const MOD_FACE& a, const MOD_FACE& b,
                                                  double thickness, bool relaxed) {
  const Tolerances tol = TolerancesFor(Family::Conical, relaxed);
  {
    OwnedPoints landing;
    if (!AreSamplesOffsetOnFace(GetGridSamplesCached(a), b, thickness, tol.distance, tol.angle,
                                landing.list))
      return 0;
  }
  OwnedPoints landing;
  return AreSamplesOffsetOnFace(GetGridSamplesCached(b), a, thickness, tol.distance, tol.angle,
                                landing.list);
}

int ZQVTopFaceRecognizer::IsConicalOffsetPair(const MOD_FACE& a, const MOD_FACE& b,
                                              double thickness) {
  return IsConicalOffsetPairWith(a, b, thickness, false);
}

int ZQVTopFaceRecognizer::IsConicalOffsetPairRelaxed(const MOD_FACE& a, const MOD_FACE& b,
                                                     double thickness) {
  return IsConicalOffsetPairWith(a, b, thickness, true);
}

// --- free-form pairs

int ZQVTopFaceRecognizer::IsFreeFormOffsetPairWith(const MOD_FACE& a, const MOD_FACE& b,
                                                   double thickness, bool relaxed) {
  const Tolerances tol = TolerancesFor(Family::Spline, relaxed);
  ZQVFaceSamples& pa = GetGridSamplesCached(a);
  ZQVFaceSamples& pb = GetGridSamplesCached(b);
  OwnedPoints la, lb, lc;
  const bool failA = !pa.IsEmpty() &&
                     !AreSamplesOffsetOnFace(pa, b, thickness, tol.distance, tol.angle, la.list);
  const bool failB = !AreSamplesOffsetOnFace(pb, a, thickness, tol.distance, tol.angle, lb.list);
  if (failA == failB) return failA ? 0 : 1;
  // a passed onto b, b failed onto a: test a's landing points on b back onto a (a face without
  // grid points is accepted as it stands).
  if (failB)
    return pa.IsEmpty()
               ? 1
               : ArePointsOffsetOnFace(la.list, b, a, thickness, tol.distance, tol.angle, lc.list);
  return ArePointsOffsetOnFace(lb.list, a, b, thickness, tol.distance, tol.angle, lc.list);
}

int ZQVTopFaceRecognizer::IsFreeFormOffsetPair(const MOD_FACE& a, const MOD_FACE& b,
                                               double thickness) {
  return IsFreeFormOffsetPairWith(a, b, thickness, false);
}

int ZQVTopFaceRecognizer::IsFreeFormOffsetPairRelaxed(const MOD_FACE& a, const MOD_FACE& b,
                                                      double thickness) {
  return IsFreeFormOffsetPairWith(a, b, thickness, true);
}

// --- axis check

int ZQVTopFaceRecognizer::AreCoaxialFaces(const MOD_FACE& a, const MOD_FACE& b,
                                          double thickness) {
  if (GetFaceProperty(a).surfaceType != QV_KIND_CYLINDER_OR_CONE ||
      GetFaceProperty(b).surfaceType != QV_KIND_CYLINDER_OR_CONE)
    return 1;
  // Only pairs of cylinders (equal radii at both axial extents) are checked.
  QVPosition e1, e2;
  double ra1 = 0.0, ra2 = 0.0, rb1 = 0.0, rb2 = 0.0;
  if (!a.getConeParamsAxialExtents(e1, ra1, e2, ra2) ||
      !b.getConeParamsAxialExtents(e1, rb1, e2, rb2))
    return 1;
  if (!ZQVIsNear(ra1, ra2, QV_RESABS) || !ZQVIsNear(rb1, rb2, QV_RESABS)) return 1;
  QVPosition oa, ob;
  double ra = 0.0, rb = 0.0, unused = 0.0;
  QVUnitVector ua, ub;
  if (!a.get_analytic_cyl_params(oa, ra, unused, ua) ||
      !b.get_analytic_cyl_params(ob, rb, unused, ub))
    return 1;
  if (!ZQVIsNear(std::fabs(ua % ub), 1.0, QV_RESABS)) return 0;
  const QVVector v = ob - oa;
  if (!ZQVIsNear(std::fabs(unit(v) % ua), 1.0, QV_RESABS) && !(v == QVNullVector)) return 0;
  return ZQVIsNear(std::fabs(rb - ra) - thickness, 0.0, 0.001) ? 1 : 0;
}

// --- sampled overlap

int ZQVTopFaceRecognizer::TestOffsetPointOverlap(const MOD_FACE& a, const MOD_FACE& b,
                                                 const QVPosition& point,
                                                 const double& thickness) {
  const QVPosition q = point - thickness * a.normal(point);
  MILEntList edges;
  b.all_edges(edges);
  if (IsPointOnAnyEdge(q, edges)) return 2;
  if (MILFace(b.entity()).IsOnFace(q, 0)) return 1;
  const QVPosition c = b.get_closest_point(q);
  if (ZQVFaceSamples::IsOnBoundary(b, c)) return 0;
  const double s = unit(c - point) % unit(q - point);
  if (!ZQVIsNear(std::fabs(s), 1.0, QV_KERN_RESABS)) return 2;
  FaceList clues;
  GetAllClueFaces(clues);
  const bool onClue = clues.Find(a.entity()) || clues.Find(b.entity());
  const double tol = TolerancesFor(Family::Conical, onClue).distance;
  return (c - q).len() >= tol + QV_KERN_RESABS ? 2 : 1;
}

int ZQVTopFaceRecognizer::ConfirmOverlapBySampling(const MOD_FACE& a, const MOD_FACE& b,
                                                   double thickness) {
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      QVPosition p;
      if (!ZQVUtil::GetGridPointOnFace(a, 4, i, j, p)) continue;
      const int r = TestOffsetPointOverlap(a, b, p, thickness);
      if (r != 0) return r == 1 ? 1 : 0;
    }
  }
  return 0;
}
