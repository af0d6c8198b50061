// The faces between two face sets a and b: the side-face search, which gathers the neighbours
// and edges of both once for its tests, and the utilities that each run a search of their own.
#include "foundation/ZQVSideFaceSearch.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVCurveOffsetCache.h"
#include "framework/lib/QVEdgeUtil.h"
#include "framework/mil/MILControls.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"
#include "framework/util/QVCodes.h"

namespace {
using FaceList = ZQVSideFaceSearch::FaceList;

// Convexity codes that count for a right-angle side: sharp convex and smooth convex.
bool IsConvexCode(int code) { return code == QV_SHARP_CONVEX || code == QV_SMOOTH_CONVEX; }

// The planar angle tolerance installed for the region.
double PlanarAngleTolerance() {
  ZQVOffsetTolerance tolerance;
  ZQVTopFaceRecognizer::GetOffsetTolerance(tolerance);
  double tol = 0.0;
  tolerance.GetAngleTolForPlanarFaces(tol);
  return tol;
}

// The first face on e other than c that lies in a or in b; null when there is none.
QVFACE FaceOfSetsOnEdge(const MOD_EDGE& e, const QVFACE& c, const FaceList& a,
                        const FaceList& b) {
  FaceList onEdge;
  if (!e.GetAdjacentFaces(onEdge)) return QVFACE();
  for (int i = 0; i < onEdge.Count(); ++i)
    if (onEdge[i] != c && (a.Find(onEdge[i]) || b.Find(onEdge[i]))) return onEdge[i];
  return QVFACE();
}

// Whether the coedge k of c meets g at a right angle (ends of the window included). On a
// non-manifold edge the convexity is asked between g and c.
bool MeetsAtRightAngle(const MOD_COEDGE& k, const MOD_EDGE& e, const MOD_FACE& g,
                       const MOD_FACE& c, double tol) {
  if (!MILEdge(e.entity()).IsNonManifold()) return ZQVUtil::IsRightAngleEdge(k) == 1;
  if (k.IsNull()) return false;
  double angle = 0.0;
  const int code = k.edge_mid_convexity(angle, g, c);
  return QV_PI_by_2 - tol <= angle && angle <= QV_PI_by_2 + tol && IsConvexCode(code);
}

// Whether an offset lies within QV_KERN_RESABS of the thickness.
bool AtThickness(double offset, double thickness) {
  return thickness - QV_KERN_RESABS < offset && offset < thickness + QV_KERN_RESABS;
}

// The coedge of the list whose edge is the farthest offset of e, the scan ending at the first
// offset at the thickness; best gets its offset.
MOD_COEDGE FarOffsetCoedge(const MILEntList& coedges, const MOD_EDGE& e, double thickness,
                           QVCurveOffsetCache& offsets, double& best) {
  best = 0.0;
  MOD_COEDGE far;
  for (int i = 0; i < coedges.Count(); ++i) {
    const MOD_COEDGE k2(QVCOEDGE(coedges.GetAt(i)));
    const MOD_EDGE e2 = k2.edge();
    if (e2 == e) continue;
    double d = 0.0;
    if (!offsets.AreCurvesOffset(e, e2, d, QV_RESABS)) continue;
    if (d >= best) {
      best = d;
      far = k2;
    }
    if (AtThickness(best, thickness)) break;
  }
  return far;
}

// Whether the face across the far coedge continues its owner: coplanar for two planes, the
// same surface (in either sense) otherwise.
bool ContinuesIntoLikeFace(const MOD_COEDGE& far) {
  const MILFace o(far.owner_face().entity());
  const MILFace q(far.owner_face_partner().entity());
  if (o.is_planar() && q.is_planar()) return ZQVUtil::AreAdjacentFacesCoplanar(o, q) != 0;
  return o.geometry_is_same2(q) != 0;
}

// Whether a walk can end at the coedge: its edge is manifold and the face across it continues
// the coedge's face.
bool CanEndWalk(const MOD_COEDGE& k) {
  return !MILEdge(k.edge().entity()).IsNonManifold() && ContinuesIntoLikeFace(k);
}

// The coedges of a face at which a walk can end, found at first use. The far coedge of a side
// edge puts the face in only when it is one of them and lies at the thickness from that edge,
// so a side edge without such a coedge needs no scan.
class WalkEnds {
 public:
  explicit WalkEnds(const MILEntList& coedges) : coedges_(coedges) {}

  // Whether a coedge of the face whose edge is not e can end a walk and is offset from e by
  // the thickness.
  bool AnyAtThickness(const MOD_EDGE& e, double thickness, QVCurveOffsetCache& offsets) {
    if (!known_) Find();
    for (const MOD_COEDGE& k : ends_) {
      const MOD_EDGE e2 = k.edge();
      double d = 0.0;
      if (e2 == e || !offsets.AreCurvesOffset(e, e2, d, QV_RESABS)) continue;
      if (AtThickness(d, thickness)) return true;
    }
    return false;
  }

  // Whether the coedge is one of the ends (known once AnyAtThickness has run).
  bool IsEnd(const MOD_COEDGE& k) const {
    for (const MOD_COEDGE& end : ends_)
      if (end == k) return true;
    return false;
  }

 private:
  void Find() {
    for (int i = 0; i < coedges_.Count(); ++i) {
      const MOD_COEDGE k(QVCOEDGE(coedges_.GetAt(i)));
      if (CanEndWalk(k)) ends_.push_back(k);
    }
    known_ = true;
  }

  const MILEntList& coedges_;
  std::vector<MOD_COEDGE> ends_;
  bool known_ = false;
};
}  // namespace

ZQVSideFaceSearch::ZQVSideFaceSearch(const FaceList& a, const FaceList& b) : a_(a), b_(b) {
  ZQVUtil::GetNonmanifoldAdjacentFacesOfList(a, na_);
  ZQVUtil::GetNonmanifoldAdjacentFacesOfList(b, nb_);
}

ZQVSideFaceSearch::EdgeSet ZQVSideFaceSearch::EdgesOf(const FaceList& faces) {
  EdgeSet out;
  MILEntList edges;
  for (int i = 0; i < faces.Count(); ++i) {
    edges.Clear();
    MOD_FACE(faces[i]).all_edges(edges);
    for (int k = 0; k < edges.Count(); ++k) out.push_back(QVEDGE(edges.GetAt(k)).entity());
  }
  std::sort(out.begin(), out.end(), std::less<>());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

bool ZQVSideFaceSearch::Holds(const EdgeSet& edges, const QVEDGE& e) {
  return !e.IsNull() && std::binary_search(edges.begin(), edges.end(), e.entity(), std::less<>());
}

void ZQVSideFaceSearch::GatherEdges() {
  if (haveEdges_) return;
  edgesA_ = EdgesOf(a_);
  edgesB_ = EdgesOf(b_);
  haveEdges_ = true;
}

const FaceList& ZQVSideFaceSearch::Between() {
  if (haveBetween_) return between_;
  for (int i = 0; i < na_.Count(); ++i) {
    const QVFACE f = na_[i];
    if (!a_.Find(f) && !b_.Find(f) && nb_.Find(f)) between_.AddUnique(f);
  }
  haveBetween_ = true;
  return between_;
}

const FaceList& ZQVSideFaceSearch::NonmanifoldBetween() {
  if (haveNonmanifoldBetween_) return nonmanifoldBetween_;
  nonmanifoldBetween_.AppendUnique(na_);
  nonmanifoldBetween_.RemoveAll(a_);
  nonmanifoldBetween_.AppendUnique(nb_);
  nonmanifoldBetween_.RemoveAll(b_);
  haveNonmanifoldBetween_ = true;
  return nonmanifoldBetween_;
}

void ZQVSideFaceSearch::RightAngleSides(FaceList& out) {
  if (!ZQVTopFaceRecognizer::GetInstance()) return;
  const double tol = PlanarAngleTolerance();
  const FaceList& candidates = Between();
  GatherEdges();
  MILEntList edges;
  for (int i = 0; i < candidates.Count(); ++i) {
    edges.Clear();
    MOD_FACE(candidates[i]).all_edges(edges);
    for (int j = 0; j < edges.Count(); ++j) {
      const QVEDGE e(edges.GetAt(j));
      if (!OnEither(e)) continue;
      double angle = 0.0;
      const int code = QVEdgeUtil::GetMidConvexity(e, angle);
      if (QV_PI_by_2 - tol < angle && angle < QV_PI_by_2 + tol) continue;
      if (!IsConvexCode(code)) continue;
      out.AddUnique(candidates[i]);
      break;
    }
  }
}

void ZQVSideFaceSearch::AcrossAir(FaceList& out) {
  const FaceList& candidates = Between();
  GatherEdges();
  const MILPartnerAcrossAirGuard acrossAirOff(0);
  FaceList nullRadiusSide;
  ZQVUtil::SelectFaceListWithNullRadiusFace(a_, b_, nullRadiusSide);
  MILEntList coedges;
  for (int i = 0; i < candidates.Count(); ++i) {
    coedges.Clear();
    MOD_FACE(candidates[i]).GetAllCoedges(coedges);
    int rightA = 0, rightB = 0;
    for (int j = 0; j < coedges.Count(); ++j) {
      const MOD_COEDGE k(QVCOEDGE(coedges.GetAt(j)));
      const QVEDGE e = k.edge().entity();
      const bool inA = Holds(edgesA_, e), inB = Holds(edgesB_, e);
      if (!inA && !inB) continue;
      if (inA && !rightA)
        rightA = ZQVUtil::IsRightAngleEdge(k);
      else if (inB && !rightB)
        rightB = ZQVUtil::IsRightAngleEdge(k);
      if (!rightA && !rightB) continue;
      if ((rightA && rightB) || nullRadiusSide.Find(k.owner_face_partner().entity())) {
        out.AddUnique(candidates[i]);
        break;
      }
    }
  }
}

void ZQVSideFaceSearch::CoedgeWalk(FaceList& out) {
  const ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!recognizer) return;
  const double thickness = recognizer->GetThickness();
  const double tol = PlanarAngleTolerance();
  const FaceList& candidates = NonmanifoldBetween();
  GatherEdges();
  // A face's side edges are tested against its other edges, each pair from both ends.
  QVCurveOffsetCache offsets;
  MILEntList coedges;
  for (int i = 0; i < candidates.Count(); ++i) {
    const MOD_FACE c(candidates[i]);
    coedges.Clear();
    c.GetAllCoedges(coedges);
    WalkEnds ends(coedges);
    for (int j = 0; j < coedges.Count(); ++j) {
      const MOD_COEDGE k(QVCOEDGE(coedges.GetAt(j)));
      const MOD_EDGE e = k.edge();
      if (!OnEither(e.entity())) continue;
      const QVFACE g = FaceOfSetsOnEdge(e, c, a_, b_);
      if (g.IsNull() || !MeetsAtRightAngle(k, e, g, c, tol)) continue;
      if (!ends.AnyAtThickness(e, thickness, offsets)) continue;
      double best = 0.0;
      const MOD_COEDGE far = FarOffsetCoedge(coedges, e, thickness, offsets, best);
      if (far.IsNull() || !AtThickness(best, thickness) || !ends.IsEnd(far)) continue;
      out.AddUnique(c);
      break;  // c is in: its other coedges have nothing to add
    }
  }
}

void ZQVUtil::GetFacesBetween(const FaceList& a, const FaceList& b, FaceList& out) {
  ZQVSideFaceSearch search(a, b);
  out.AppendUnique(search.Between());
}

void ZQVUtil::GetNonmanifoldFacesBetween(const FaceList& a, const FaceList& b, FaceList& out) {
  GetNonmanifoldAdjacentFacesOfList(a, out);
  out.RemoveAll(a);
  GetNonmanifoldAdjacentFacesOfList(b, out);
  out.RemoveAll(b);
}

void ZQVUtil::GetRightAngleSideFaces(const FaceList& a, const FaceList& b, FaceList& out) {
  ZQVSideFaceSearch(a, b).RightAngleSides(out);
}

void ZQVUtil::GetSideFacesAcrossAir(const FaceList& a, const FaceList& b, FaceList& out) {
  ZQVSideFaceSearch(a, b).AcrossAir(out);
}

void ZQVUtil::GetSideFacesByCoedgeWalk(const FaceList& a, const FaceList& b, FaceList& out) {
  ZQVSideFaceSearch(a, b).CoedgeWalk(out);
}
