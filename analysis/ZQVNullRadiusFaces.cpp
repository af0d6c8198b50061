// Null-radius bend faces. A bend of inner radius zero has a sharp edge on one side of the
// sheet and a fillet face around that edge on the other; the fillet has no opposite face, so
// the pairing leaves it among the fillet candidates. A candidate is a null-radius face when
// the edges where the opposite faces of its paired neighbours meet (its opposite edges) run
// along it: for a cylinder the sharp edge on its axis within its axial extent (bend faces),
// for a torus a coaxial circle of the same radius a thickness away (toroidal faces), for a
// free-form blend any edge a thickness away from one of its curved edges (spline faces).
#include "analysis/ZQVTopFaceRecognizer.h"
#include "foundation/CZQVLog.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVCurveUtil.h"
#include "framework/lib/cfl/CflFeatureFaceAttrib.h"
#include "framework/mil/MODEdge.h"
#include "interface/ZQVProgress.h"

namespace {

constexpr int kTorusSurface = 3;
constexpr int kSplineSurface = 4;
constexpr int kPresetSurface = 5;
constexpr int kCircleCurve = 1;
constexpr int kEllipseCurve = 2;
constexpr int kSplineCurve = 5;
constexpr int kOtherCurve = 8;

// The face carries a fillet or chamfer attribute that names a feature.
bool HasCflFeature(const MOD_FACE& face) {
  const CflFeatureFaceAttrib* attrib = QueryCflFeatureFaceAttrib(face);
  return attrib && attrib->GetFeature();
}

int SurfaceType(const MOD_FACE& face) {
  int type = kPresetSurface;
  face.surf_type(type);
  return type;
}

// The unit vectors from a to p and from b to p point opposite ways: p lies strictly between.
bool LiesBetween(const QVPosition& p, const QVPosition& a, const QVPosition& b) {
  return unit(p - a) == -unit(p - b);
}

bool IsThicknessOffset(double offset, double thickness) {
  return thickness - QV_KERN_RESABS < offset && offset < thickness + QV_KERN_RESABS;
}

}  // namespace

void ZQVTopFaceRecognizer::RecognizeNullRadiusBendFaces(const FaceList& candidates,
                                                        const FaceList& withOpposite) {
  ZQVTraceScope scope("ZQVTopFaceRecognizer::RecognizeNullRadiusBendFaces", 1);
  RunNullRadiusStage(candidates, withOpposite, "NullRadiusBendRecognizer",
                     &ZQVTopFaceRecognizer::IsNullRadiusBendFace, nullRadiusBendFaces_, true);
}

void ZQVTopFaceRecognizer::RecognizeNullRadiusToroidalFaces(const FaceList& candidates,
                                                            const FaceList& withOpposite) {
  RunNullRadiusStage(candidates, withOpposite, "NullRadiusToridalRecognizer",
                     &ZQVTopFaceRecognizer::IsNullRadiusToroidalFace, nullRadiusToroidalFaces_,
                     false);
}

void ZQVTopFaceRecognizer::RecognizeNullRadiusSplineFaces(const FaceList& candidates,
                                                          const FaceList& withOpposite) {
  RunNullRadiusStage(candidates, withOpposite, "NullRadiusSplineRecognizer",
                     &ZQVTopFaceRecognizer::IsNullRadiusSplineFace, nullRadiusSplineFaces_, false);
}

void ZQVTopFaceRecognizer::RunNullRadiusStage(const FaceList& candidates,
                                              const FaceList& withOpposite, const char* stageName,
                                              NullRadiusTest test, FaceList& found,
                                              bool keepEdges) {
  ZQVProgress progress;
  for (int i = 0; i < candidates.Count(); ++i) {
    if (!progress.ShouldContinue()) return;
    progress.Update(candidates.Count(), i, stageName);
    const MOD_FACE face(candidates[i]);
    EdgeList edges;
    if (!(this->*test)(face, withOpposite, edges)) continue;
    found.AddUnique(face);
    if (!keepEdges) continue;
    StoreListCopy(nullRadiusEdges_, face, edges);
  }
}

const ZQVTopFaceRecognizer::EdgeList& ZQVTopFaceRecognizer::GetFaceEdgesCached(
    const MOD_FACE& face) {
  std::unique_ptr<EdgeList>& cached = faceEdges_[face.entity()];
  if (!cached) {
    std::unique_ptr<EdgeList> edges(new EdgeList);
    face.all_edges(*edges);
    cached = std::move(edges);
  }
  return *cached;
}

ZQVTopFaceRecognizer::EdgeLine ZQVTopFaceRecognizer::GetEdgeLineCached(const QVEDGE& edge) {
  if (const EdgeLine* kept = edgeLines_.Lookup(edge)) return *kept;
  QVPosition point;
  QVUnitVector direction;
  MOD_EDGE(edge).getAnalyticLineParams(point, direction);
  EdgeLine line{point, static_cast<const QVVector&>(direction).normalize()};
  line.hasAxis = !unit(line.direction).is_zero();
  edgeLines_[edge] = line;
  return line;
}

// The opposite faces of the face's paired neighbours, and the edges where they meet: all edges
// of a single opposite face, else the edges each opposite face shares with the ones after it.
void ZQVTopFaceRecognizer::CollectOppositeEdges(const MOD_FACE& face, const FaceList& withOpposite,
                                                EdgeList& out, FaceList& opposite) {
  FaceList adjacent;
  ZQVUtil::GetAdjacentFaces(face, adjacent);
  FaceList paired;
  for (int i = 0; i < adjacent.Count(); ++i)
    if (withOpposite.Find(adjacent[i])) paired.Add(adjacent[i]);
  GetOppositeFacesOfList(paired, opposite);
  if (opposite.Count() == 1) {
    out.AppendUnique(GetFaceEdgesCached(opposite[0]));
    return;
  }
  FaceList rest(opposite);
  while (rest.Count() >= 2) {
    FaceList first;
    first.Add(rest[0]);
    rest.RemoveAt(0);
    ZQVUtil::GetCommonEdges(first, rest, out);
  }
}

// The opposite edges, else every edge of the opposite faces, that run on the face's axis
// within its axial extent.
int ZQVTopFaceRecognizer::IsNullRadiusBendFace(const MOD_FACE& face, const FaceList& withOpposite,
                                               EdgeList& out) {
  if (face.IsNull() || !HasCflFeature(face)) return 0;
  EdgeList edges;
  FaceList opposite;
  CollectOppositeEdges(face, withOpposite, edges, opposite);
  AxisSpan span;
  double radius = 0.0;
  double unused = 0.0;
  face.get_analytic_cyl_params(span.axisPoint, radius, unused, span.axis);
  face.getConeParamsAxialExtents(span.low, radius, span.high, unused);
  if (edges.Count() > 0) return MatchEdgesAlongAxis(edges, span, out);
  // An edge two opposite faces share is met twice; out takes it once, in the same place.
  int matched = 0;
  for (int i = 0; i < opposite.Count(); ++i)
    if (MatchEdgesAlongAxis(GetFaceEdgesCached(opposite[i]), span, out)) matched = 1;
  return matched;
}

int ZQVTopFaceRecognizer::MatchEdgesAlongAxis(const EdgeList& edges, const AxisSpan& span,
                                              EdgeList& out) {
  const QVPosition& a = span.low;
  const QVPosition& b = span.high;
  int matched = 0;
  for (int i = 0; i < edges.Count(); ++i) {
    const MOD_EDGE edge(edges[i]);
    const EdgeLine line = GetEdgeLineCached(edges[i]);
    if (!line.hasAxis ||
        !IdenticalAxis(line.point, line.direction, span.axisPoint, span.axis, QV_RESABS))
      continue;
    const QVPosition s = edge.start_pos();
    const QVPosition t = edge.end_pos();
    const bool sameEnds = (s == a && t == b) || (s == b && t == a);
    if (sameEnds || LiesBetween(s, a, b) || LiesBetween(t, a, b) || LiesBetween(a, s, t)) {
      out.AddUnique(edge);
      matched = 1;
    }
  }
  return matched;
}

int ZQVTopFaceRecognizer::IsNullRadiusToroidalFace(const MOD_FACE& face,
                                                   const FaceList& withOpposite, EdgeList& out) {
  if (SurfaceType(face) != kTorusSurface || !HasCflFeature(face)) return 0;
  return MatchOffsetEdges(face, withOpposite, true, out);
}

int ZQVTopFaceRecognizer::IsNullRadiusSplineFace(const MOD_FACE& face, const FaceList& withOpposite,
                                                 EdgeList& out) {
  if (SurfaceType(face) != kSplineSurface || !HasCflFeature(face)) return 0;
  return MatchOffsetEdges(face, withOpposite, false, out);
}

// Pairs every curved edge of the face (circles when circles is set, else ellipses, splines
// and other curves) with the opposite edges a thickness away; circles must also be coaxial and
// of the same radius.
int ZQVTopFaceRecognizer::MatchOffsetEdges(const MOD_FACE& face, const FaceList& withOpposite,
                                           bool circles, EdgeList& out) {
  EdgeList faceEdges;
  MILFace(face.entity()).GetAllEdges(faceEdges);
  EdgeList opposite;
  FaceList oppositeFaces;
  CollectOppositeEdges(face, withOpposite, opposite, oppositeFaces);
  int matched = 0;
  for (int i = 0; i < faceEdges.Count(); ++i) {
    const MOD_EDGE f(faceEdges[i]);
    const int type = f.analytic_type();
    const bool curved = type == kEllipseCurve || type == kSplineCurve || type == kOtherCurve;
    if (circles ? type != kCircleCurve : !curved) continue;
    QVPosition centreF;
    QVUnitVector axisF;
    double radiusF = 0.0;
    if (circles) f.getAnalyticCircleParams(centreF, axisF, radiusF);
    for (int j = 0; j < opposite.Count(); ++j) {
      const MOD_EDGE e(opposite[j]);
      if (e == f) continue;
      if (circles) {
        QVPosition centreE;
        QVUnitVector axisE;
        double radiusE = 0.0;
        if (e.analytic_type() != kCircleCurve) continue;
        e.getAnalyticCircleParams(centreE, axisE, radiusE);
        if (!IdenticalAxis(centreF, axisF, centreE, axisE, QV_RESABS) ||
            !(radiusF - QV_KERN_RESABS < radiusE && radiusE < radiusF + QV_KERN_RESABS))
          continue;
      }
      double offset = 0.0;
      if (QVCurveUtil::AreCurvesOffset(f, e, offset, QV_RESABS) &&
          IsThicknessOffset(offset, thickness_)) {
        out.AddUnique(e);
        matched = 1;
      }
    }
  }
  return matched;
}
