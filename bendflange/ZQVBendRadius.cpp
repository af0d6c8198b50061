// The bend radius of a body: a breadth-first walk from the reference face to the first
// cylinder that meets a reached face along a smooth edge and has a coaxial partner at the sheet
// thickness; the answer is the inner (smaller) radius of the pair.
#include <cmath>

#include "analysis/ZQVThicknessRecognizer.h"
#include "bendflange/ZQVBendRecognizer.h"
#include "foundation/ZQVNear.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVEdgeUtil.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"
#include "framework/util/QVCodes.h"

namespace {

using FaceList = ZQVBendRecognizer::FaceList;

// 1 when some edge shared by g and h is smooth (mid convexity code 2, 3 or 4).
int MeetAlongSmoothEdge(const MOD_FACE& g, const MOD_FACE& h) {
  FaceList a, b;
  a.Add(g);
  b.Add(h);
  LumoEntList<QVCOEDGE> coedges;
  ZQVUtil::GetCommonCoedges(a, b, coedges);
  for (int i = 0; i < coedges.Count(); ++i) {
    double angle = 0.0;
    const int code = QVEdgeUtil::GetMidConvexity(MOD_COEDGE(coedges[i]).edge(), angle);
    if (code >= QV_SMOOTH_CONVEX && code <= QV_SMOOTH_NEUTRAL) return 1;
  }
  return 0;
}

// The cylinders of candidates coaxial with the axis (p, a) whose axis point lies on p or
// along +a from it.
FaceList CoaxialCylinders(const FaceList& candidates, const QVPosition& p, const QVUnitVector& a) {
  FaceList out;
  for (int i = 0; i < candidates.Count(); ++i) {
    QVPosition q;
    QVUnitVector b;
    double r = 0.0, r2 = 0.0;
    MOD_FACE(candidates[i]).get_analytic_cyl_params(q, r, r2, b);
    if (!ZQVIsNear(std::fabs(a % b), 1.0)) continue;
    const QVUnitVector u = (q - p).normalise();
    if (u == QVNullVector || ZQVIsNear(u % a, 1.0)) out.AddUnique(candidates[i]);
  }
  return out;
}

// For the cylinder h reached from g: 1 with radius set when h is a bend face at the sheet
// thickness t.
int MeasureBendPair(const MOD_FACE& g, const MOD_FACE& h, const FaceList& cylinders, double t,
                    double& radius) {
  if (h.analytic_type() != QV_SURFACE_CYLINDER_OR_CONE) return 0;
  QVPosition p1, p2;
  double r1 = 0.0, r2 = 0.0;
  h.getConeParamsAxialExtents(p1, r1, p2, r2);
  if (!ZQVIsNear(r1, r2) || !MeetAlongSmoothEdge(g, h)) return 0;
  QVPosition p;
  QVUnitVector a;
  double r = 0.0, unused = 0.0;
  h.get_analytic_cyl_params(p, r, unused, a);
  FaceList candidates = cylinders;
  FaceList adjacent;
  g.get_adjacent_faces(adjacent);
  candidates.RemoveAll(adjacent);
  FaceList opposite;
  double t2 = 0.0;
  if (!ZQVThicknessRecognizer::ComputeThicknessForNonPlanarFace(CoaxialCylinders(candidates, p, a),
                                                                h, opposite, t2) ||
      !ZQVIsNear(t2, t))
    return 0;
  radius = ZQVIsNear(t2, 0.0) ? r1 : ZQVBendRecognizer::GetSmallestCylinderRadius(h, opposite);
  return 1;
}

}  // namespace

int ZQVBendRecognizer::ComputeBendRadius(const QVFACE& face, double& radius) {
  radius = 0.0;
  const MOD_FACE reference(face);
  FaceList faces;
  MOD_BODY(reference.body()).all_faces(faces);
  double t = 0.0;
  FaceList opposite;
  if (!ZQVThicknessRecognizer::ComputeThickness(faces, face, opposite, t)) return 0;
  FaceList cylinders;
  for (int i = 0; i < faces.Count(); ++i)
    if (MOD_FACE(faces[i]).analytic_type() == QV_SURFACE_CYLINDER_OR_CONE)
      cylinders.AddUnique(faces[i]);
  FaceList work;
  work.Add(face);
  for (int i = 0; i < work.Count(); ++i) {
    const MOD_FACE g(work[i]);
    FaceList adjacent;
    g.get_adjacent_faces(adjacent);
    for (int j = 0; j < adjacent.Count(); ++j) {
      const MOD_FACE h(adjacent[j]);
      if (work.Find(h)) continue;
      work.Add(h);
      if (MeasureBendPair(g, h, cylinders, t, radius)) return 1;
    }
  }
  return 1;
}

double ZQVBendRecognizer::GetSmallestCylinderRadius(const QVFACE& cylinder, FaceList opposite) {
  QVPosition p1, p2;
  double r = 0.0, r2 = 0.0;
  MOD_FACE(cylinder).getConeParamsAxialExtents(p1, r, p2, r2);
  for (int i = 0; i < opposite.Count(); ++i) {
    double ra = 0.0, rb = 0.0;
    MOD_FACE(opposite[i]).getConeParamsAxialExtents(p1, ra, p2, rb);
    if (ra == rb && r > ra + QV_RESABS) r = ra;
  }
  return r;
}
