// Geometric tests on faces: coplanarity, planar faces of a list or region group, right-angle
// edges, line-shaped coedges, sheet-body faces and the axial extent of a set of cone faces.
#include "analysis/ZQVTopFaceRecognizer.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVEdgeUtil.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"
#include "framework/util/QVCodes.h"
#include "interface/ZQVOffsetTolerance.h"
#include "interface/ZQVRegionGroup.h"

namespace {
// Coplanar faces: unit normals whose dot product is 1, and offsets along the normal that are 0,
// both within this tolerance.
constexpr double kCoplanarTol = 10.0 * QV_RESABS;
// Both bounds are inclusive. As the test is a negated comparison, a NaN counts as within the
// tolerance.
bool WithinTol(double value, double target) {
  return !(value > target + kCoplanarTol || value < target - kCoplanarTol);
}

// The plane of a planar face: its root point and unit normal; false for other faces.
bool PlaneOf(const MILFace& face, QVPosition& root, QVUnitVector& normal) {
  return face.is_planar() && face.GetSimplifiedPlaneParams(root, normal);
}
}  // namespace

// Compares each face with the first one only, which is enough because they must share its plane.
// An empty list or one non-planar face gives 0; a single planar face gives 1.
int ZQVUtil::AreFacesCoplanar(const LumoEntList<QVFACE>& faces) {
  if (faces.Count() == 0) return 0;
  const MILFace first = faces[0];
  QVPosition p0;
  QVUnitVector n0;
  if (!PlaneOf(first, p0, n0)) return 0;
  for (int i = 1; i < faces.Count(); ++i) {
    const MILFace face = faces[i];
    QVPosition pi;
    QVUnitVector ni;
    if (!PlaneOf(face, pi, ni)) return 0;
    if (POSEQ(pi, p0)) {  // one root for both: compare points of the faces instead
      // Equal points have no direction between them, so the offset test below could not work. The
      // new points are taken from coedges the two faces do not share, since a shared edge could
      // yield the same point again. p0 stays replaced for the later faces, which is fine as it
      // still lies on the first face.
      GetPointOnFaceAwayFrom(first, face, p0);
      GetPointOnFaceAwayFrom(face, first, pi);
    }
    if (!WithinTol(n0 % ni, 1.0)) return 0;  // opposed normals fail too
    // The vector between the points is scaled to length 1, so this tests the sine of its angle to
    // the plane and not a distance. Points 10 apart along the plane and 1 apart in height give 1 /
    // sqrt(101), about 0.0995, and the same height over a longer span gives less.
    if (!WithinTol(n0 % unit(pi - p0), 0.0)) return 0;
  }
  return 1;
}

int ZQVUtil::AreAdjacentFacesCoplanar(const MOD_FACE& f1, const MOD_FACE& f2) {
  // A face paired with itself is rejected, so callers that loop over one list twice get no match
  // of a face with itself.
  if (f1 == f2 || !f1.IsAdjacent(f2)) return 0;
  LumoEntList<QVFACE> pair;
  pair.Add(f1.entity());
  pair.Add(f2.entity());
  return AreFacesCoplanar(pair);
}

// Gives the midpoint of the first coedge of the face that is not among those common with the other
// face. When every coedge is shared, it falls back to some point on the face, so p is set in
// either case.
void ZQVUtil::GetPointOnFaceAwayFrom(const MOD_FACE& face, const MOD_FACE& other, QVPosition& p) {
  MILEntList coedges, second, shared;
  face.all_coedges(coedges, second);
  coedges.Push(second);
  face.find_common_coedge_list(other, shared);
  for (int i = 0; i < coedges.Count(); ++i) {
    const QVENTITY coedge = coedges.GetAt(i);
    if (shared.Find(coedge) < 0) {
      p = MILCoEdge(QVCOEDGE(coedge)).GetMidPos();
      return;
    }
  }
  p = face.get_point_on_face();
}

void ZQVUtil::CollectPlanarFaces(const LumoEntList<QVFACE>& faces, LumoEntList<QVFACE>& out) {
  for (int i = 0; i < faces.Count(); ++i)
    if (MILFace(faces[i]).is_planar()) out.AddUnique(faces[i]);
}

LumoEntList<QVFACE> ZQVUtil::GetPlanarFacesOfRegionGroup(const ZQVRegionGroup* group) {
  LumoEntList<QVFACE> planar;
  if (!group) return planar;
  const LumoEntList<QVFACE> faces = group->GetFaces();
  // Only the result 1 counts as planar here; another nonzero answer is not accepted.
  for (int i = 0; i < faces.Count(); ++i)
    if (MILFace(faces[i]).IsPlanar() == 1) planar.Add(faces[i]);
  return planar;
}

void ZQVUtil::SelectCoplanarGroupRepresentatives(const LumoEntList<QVFACE>& faces,
                                                 LumoEntList<QVFACE>& out) {
  LumoEntList<QVFACE> planar, clustered;
  CollectPlanarFaces(faces, planar);
  // Splits the planar faces in two: those without an adjacent coplanar partner go straight to out,
  // the others are gathered in clustered. Each pair is met twice, as (i, j) and (j, i), and
  // AddUnique keeps the second meeting from adding anything.
  for (int i = 0; i < planar.Count(); ++i) {
    bool partnered = false;
    for (int j = 0; j < planar.Count(); ++j) {
      if (j == i || !AreAdjacentFacesCoplanar(planar[i], planar[j])) continue;
      clustered.AddUnique(planar[i]);
      clustered.AddUnique(planar[j]);
      partnered = true;
    }
    if (!partnered) out.AddUnique(planar[i]);
  }
  // The representatives start from clustered[0], so an empty list has to leave here.
  if (clustered.Count() == 0) return;
  LumoEntList<QVFACE> representatives;
  representatives.Add(clustered[0]);
  for (int k = 1; k < clustered.Count(); ++k) {
    const QVFACE candidate = clustered[k];
    for (int r = 0; r < representatives.Count(); ++r) {
      const QVFACE chosen = representatives[r];
      if (chosen != candidate && !AreAdjacentFacesCoplanar(candidate, chosen))
        representatives.AddUnique(candidate);
    }
  }
  out.AppendUnique(representatives);
}

// Answers 1 for a convex edge, sharp or smooth, whose angle at its middle is within the tolerance
// of 90 degrees. A concave edge of the same angle gives 0. The tolerance comes from the current
// top-face recogniser, so without one the answer is 0 whatever the angle.
int ZQVUtil::IsRightAngleEdge(const MOD_COEDGE& coedge) {
  if (coedge.IsNull()) return 0;
  double angle = 0.0;
  const int code = QVEdgeUtil::GetMidConvexity(coedge.edge(), angle);
  const ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!recognizer) return 0;
  ZQVOffsetTolerance tolerance;
  recognizer->GetOffsetTolerance(tolerance);
  double tol = 0.0;
  tolerance.GetAngleTolForPlanarFaces(tol);
  const bool rightAngle = QV_PI_by_2 - tol <= angle && angle <= QV_PI_by_2 + tol;
  return rightAngle && (code == QV_SHARP_CONVEX || code == QV_SMOOTH_CONVEX) ? 1 : 0;
}

int ZQVUtil::IsFaceNotOwnedByVolume(const MOD_FACE& face) {
  return face.IsOwnedByVolume() == 0 ? 1 : 0;
}

int ZQVUtil::AreAllCoedgeCurvesOfTypeZero(const LumoEntList<QVCOEDGE>& coedges) {
  // Tests for straight lines. An empty list passes, so callers that need at least one coedge must
  // check the count themselves.
  for (int i = 0; i < coedges.Count(); ++i)
    if (MOD_COEDGE(coedges[i]).analytic_curve_type() != QV_CURVE_LINE) return 0;
  return 1;
}

// Merges the axial intervals of the cone faces into one. With faces spanning 0 to 5 and then 3 to
// 8, the first sets the range to 0 and 5, the second leaves the minimum and raises the maximum to
// 8. The direction then runs from the point at 8 towards the point at 0, while firstFarPoint stays
// the point at 5.
void ZQVUtil::GetConeFacesAxialExtent(const LumoEntList<QVFACE>& coneFaces, double& maxParam,
                                      double& minParam, QVUnitVector& direction,
                                      QVPosition& firstFarPoint) {
  QVPosition minPoint, maxPoint;
  for (int i = 0; i < coneFaces.Count(); ++i) {
    QVPosition p1, p2;
    double t1 = 0.0, t2 = 0.0;
    if (!MILFace(coneFaces[i]).GetConeParamsAxialExtents(p1, t1, p2, t2)) continue;
    // A face may report its two ends in either order, so they are sorted here and each point stays
    // with its parameter. Ends equal within QV_RESABS count the second as the high one.
    const bool secondIsHigh = t2 + QV_RESABS > t1;
    const double lo = secondIsHigh ? t1 : t2, hi = secondIsHigh ? t2 : t1;
    const QVPosition& loPoint = secondIsHigh ? p1 : p2;
    const QVPosition& hiPoint = secondIsHigh ? p2 : p1;
    const bool first = i == 0;
    // The tolerance lets a later face with a practically equal end take over both the value and
    // its point; the maximum below is treated the same way.
    if (first || minParam + QV_RESABS > lo) {
      minParam = lo;
      minPoint = loPoint;
    }
    if (first || hi > maxParam - QV_RESABS) {
      maxParam = hi;
      maxPoint = hiPoint;
    }
    if (first) firstFarPoint = maxPoint;
  }
  direction = unit(minPoint - maxPoint);
}
