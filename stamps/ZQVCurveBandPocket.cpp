// The band shape of a curve stamp's pocket: shell cylinders of one radius and angle, and a
// bottom that is a ring (ZQVCurveRingPocket.cpp) or an open band whose two boundary chains
// toward the walls keep one distance from each other.
#include <cmath>

#include "foundation/ZQVUtil.h"
#include "framework/lib/pocket/QVMcPocket.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"
#include "framework/util/QVCodes.h"
#include "stamps/ZQVCurveStampRecognizer.h"
#include "stamps/ZQVStampUtil.h"

namespace {

bool Within(double a, double b, double tol) { return std::abs(a - b) < tol; }

// The simplified cone radius and angle of a cylinder face.
struct ConeParams {
  double radius = 0.0;
  double angle = 0.0;
};

ConeParams ConeOf(const MILFace& face) {
  ConeParams params;
  QVPosition root;
  QVUnitVector axis;
  face.GetSimplifiedConeParams(root, params.radius, params.angle, axis);
  return params;
}

// The point p of edge e stays when it lies on the edge and the edge runs perpendicular to the
// line from its foot on the other edge; otherwise it moves to the coedge's point at the
// parameter t (a quarter of the way in from that end), with its foot.
void CheckEndSample(const MOD_EDGE& e, const MOD_EDGE& other, double t, QVPosition& p,
                    QVPosition& foot) {
  const MILCoEdge coedge(e.coedge());
  QVPosition at;
  QVUnitVector tangent;
  coedge.GetParamInfo(0.0, at, tangent);
  if (e.is_on_edge(p) && std::abs(tangent % unit(p - foot)) < QV_KERN_RESABS) return;
  p = coedge.param_pos(t);
  foot = MILEdge(other.entity()).GetClosestPointOn(p);
}

// Edge a keeps one distance from edge b at its start, middle and end.
bool IsEquidistantPartner(const MOD_EDGE& a, const MOD_EDGE& b) {
  QVPosition s = a.start_pos(), e = a.end_pos();
  const QVPosition m = a.mid_pos();
  QVPosition ps = b.getClosestPointOn(s), pe = b.getClosestPointOn(e);
  const QVPosition pm = b.getClosestPointOn(m);
  const double mid = MILCoEdge(a.coedge()).GetMidParam();
  CheckEndSample(a, b, 0.5 * (a.start_param() + mid), s, ps);
  CheckEndSample(a, b, 0.5 * (mid + a.end_param()), e, pe);
  const double d1 = s.distance(ps), d2 = m.distance(pm), d3 = e.distance(pe);
  return Within(d1, d2, QV_KERN_RESABS) && Within(d2, d3, QV_KERN_RESABS) &&
         Within(d3, d1, QV_KERN_RESABS);
}

// One walk from c0 around its loop (next or previous) while the edges are in W.
void WalkChain(MOD_COEDGE c0, bool forward, const LumoEntList<QVEDGE>& w,
               LumoEntList<QVEDGE>& chain) {
  MOD_COEDGE c = c0;
  while (!c.IsNull() && w.Find(c.edge().entity())) {
    chain.AddUnique(c.edge().entity());
    c = forward ? c.next() : c.previous();
    if (c.edge() == c0.edge()) break;
  }
}

}  // namespace

int ZQVCurveStampRecognizer::IsCurveBandPocket(const FaceList& topFaces,
                                               QVMcPocketFeature** pocket) {
  if (!pocket || !*pocket) return 0;
  const FaceList ends = (*pocket)->GetCreatedEndFaces();
  const FaceList shell = (*pocket)->GetCreatedShellFaces();
  const FilletList fillets = (*pocket)->fillets;
  if (!HaveSameCylinderParams(shell) || ends.Count() == 0) return 0;
  if (IsRingBottom(ends[0], pocket)) return 1;
  FaceList filletFaces;
  ZQVStampUtil::GetCflFeatureFaces(fillets, filletFaces);
  const EdgeList boundary = GetBottomBoundaryEdges(ends, shell, topFaces, filletFaces);
  EdgeList chain, rest;
  SplitBoundaryChains(ends, boundary, chain, rest);
  return AreEdgesEquidistant(chain, rest) && AreEdgesEquidistant(rest, chain) ? 1 : 0;
}

int ZQVCurveStampRecognizer::HaveSameCylinderParams(const FaceList& shellFaces) {
  if (shellFaces.Count() == 0) return 0;
  FaceList cylinders;
  for (int i = 0; i < shellFaces.Count(); ++i)
    if (MOD_FACE(shellFaces[i]).analytic_type() == QV_SURFACE_CYLINDER_OR_CONE)
      cylinders.Add(shellFaces[i]);
  for (int i = 0; i < cylinders.Count(); ++i)
    for (int k = i + 1; k < cylinders.Count(); ++k) {
      const ConeParams a = ConeOf(cylinders[i]), b = ConeOf(cylinders[k]);
      if (!Within(a.radius, b.radius, QV_KERN_RESABS) || !Within(a.angle, b.angle, QV_RESABS))
        return 0;
    }
  return 1;
}

ZQVCurveStampRecognizer::EdgeList ZQVCurveStampRecognizer::GetBottomBoundaryEdges(
    const FaceList& endFaces, const FaceList& shellFaces, const FaceList& topFaces,
    const FaceList& filletFaces) {
  FaceList flat;
  for (int i = 0; i < shellFaces.Count(); ++i)
    if (MOD_FACE(shellFaces[i]).analytic_type() != QV_SURFACE_CYLINDER_OR_CONE)
      flat.Add(shellFaces[i]);
  EdgeList edges;
  if (endFaces.Count() == 0 || topFaces.Count() == 0) return edges;
  const MOD_FACE e0(endFaces[0]), t0(topFaces[0]);
  FaceList alongFlat;
  for (int i = 0; i < filletFaces.Count(); ++i) {
    const MOD_FACE f(filletFaces[i]);
    if (ZQVUtil::IsAdjacentToAnyFace(f, flat) && !(f.IsAdjacent(e0) && f.IsAdjacent(t0)))
      alongFlat.AddUnique(f.entity());
  }
  if (filletFaces.Count() > 0 && alongFlat.Count() > 0) {
    ZQVUtil::GetCommonEdges(endFaces, alongFlat, edges);
    return edges;
  }
  EdgeList common;
  ZQVUtil::GetCommonEdges(endFaces, shellFaces, common);
  for (int i = 0; i < common.Count(); ++i)
    if (MOD_EDGE(common[i]).analytic_type() != QV_CURVE_CIRCLE) edges.Add(common[i]);
  return edges;
}

void ZQVCurveStampRecognizer::SplitBoundaryChains(const FaceList& endFaces, const EdgeList& edges,
                                                  EdgeList& chain, EdgeList& rest) {
  if (edges.Count() == 0 || endFaces.Count() != 1) return;
  MOD_COEDGE c0 = MOD_EDGE(edges[0]).coedge();
  if (c0.owner_face() != MOD_FACE(endFaces[0])) c0 = MILCoEdge(c0.entity()).GetPartner();
  EdgeList found;
  WalkChain(c0, true, edges, found);
  WalkChain(c0, false, edges, found);
  EdgeList others = edges;
  others.RemoveAll(found);
  chain = found;
  rest = others;
}

int ZQVCurveStampRecognizer::AreEdgesEquidistant(const EdgeList& a, const EdgeList& b) {
  if (a.Count() == 0) return b.Count() > 0 ? 1 : 0;
  if (b.Count() == 0) return 0;
  for (int i = 0; i < a.Count(); ++i) {
    bool partnered = false;
    for (int k = 0; !partnered && k < b.Count(); ++k) partnered = IsEquidistantPartner(a[i], b[k]);
    if (!partnered) return 0;
  }
  return 1;
}
