// Collection of a propagated flange's faces: the fillet chain of the bend, the faces on its
// support side and the leg faces beyond it, followed along every edge that continues the bend
// tangentially.
#include "analysis/ZQVTopFaceRecognizer.h"
#include "bendflange/ZQVPropagatedFlangeRecognizer.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVRegion.h"
#include "framework/mil/MODCoedge.h"

namespace {

using FaceList = LumoEntList<QVFACE>;
using EdgeList = LumoEntList<QVEDGE>;

// AppendUnique matters when edges meet at a shared vertex: without it the caller would see the
// same edge twice.
void AppendEdgesAt(const MOD_VERTEX& vertex, EdgeList& out) {
  EdgeList edges;
  vertex.all_edges(edges);
  out.AppendUnique(edges);
}

int IsSheetFace(ZQVTopFaceRecognizer& classification, const MOD_FACE& face) {
  return classification.IsTopFace(face) || classification.IsBottomFace(face) ||
         classification.IsNullRadiusFace(face);
}

}  // namespace

// The member lists are filled while the search runs, so a return of 0 can leave support, flange
// and visited entries behind. Only bendFaces_ and legFaces_ wait for success, because they are
// written just before the final return.
int ZQVPropagatedFlangeRecognizer::CollectFlangeFaces(const MOD_FACE& face,
                                                      const MOD_FACE& support) {
  if (!ZQVUtil::IsCflFace(face)) return 0;
  FaceList bend;
  ZQVUtil::GetConnectedSimilarFaces(face, bend, 1);
  FaceList supportSet;
  ZQVUtil::GetConnectedSimilarFaces(support, supportSet, 1);
  supportFaces_.AppendUnique(supportSet);
  flangeFaces_.AppendUnique(bend);

  FaceList leg;
  for (int i = 0; i < bend.Count(); ++i) {
    FaceList first;
    FaceList second;
    ZQVUtil::GetCflSupportFacesOfFace(MOD_FACE(bend[i]), first, second);
    leg.AppendUnique(first);
    leg.AppendUnique(second);
  }
  // The support must be among the faces that the fillet chain itself rests on; otherwise the two
  // arguments do not belong to one bend.
  if (!leg.Find(support)) return 0;
  // At this point leg holds both sides of the fillets. Taking away the fillets, the support set
  // and then whatever shares an edge with the support set leaves just the far side.
  leg.RemoveAll(flangeFaces_);
  leg.RemoveAll(supportFaces_);
  const FaceList besideSupport = ZQVUtil::GetAdjacentFacesOfList(supportFaces_);
  // The loop runs backwards so that RemoveAt does not shift entries that are still to be tested.
  for (int i = leg.Count() - 1; i >= 0; --i)
    if (besideSupport.Find(leg[i])) leg.RemoveAt(i);
  if (leg.Count() == 0 || HasFaceOfAnalyticType(3, leg) || HasFaceOfAnalyticType(2, leg)) return 0;

  EdgeList common;
  ZQVUtil::GetCommonEdges(bend, supportSet, common);
  if (common.Count() == 0) return 0;
  EdgeList next;
  GetTangentContinuationEdges(common, next);
  // Passing common as the origin keeps the walk from turning back onto the edges it started from.
  // One continuation that reports 0 rejects the whole flange.
  for (int i = 0; i < next.Count(); ++i)
    if (!PropagateAlongEdge(MOD_EDGE(next[i]), common, leg)) return 0;
  // Without a continuation edge PropagateAlongEdge never runs, so its closing region check has to
  // be made here.
  if (next.Count() == 0 && !IsSingleRegionWithTangentSides(leg)) return 0;

  // The order matters: flangeFaces_ still holds fillet faces without the leg here, so the bend is
  // copied before the leg is added. The seam test in AreSideEdgesTangent relies on the same
  // separation.
  bendFaces_.AppendUnique(flangeFaces_);
  legFaces_.AppendUnique(leg);
  flangeFaces_.AppendUnique(leg);
  return 1;
}

// A result of 1 means that nothing speaks against the flange, even if the walk stopped without
// adding a face; 0 makes the caller give up the collection.
int ZQVPropagatedFlangeRecognizer::PropagateAlongEdge(const MOD_EDGE& edge, const EdgeList& from,
                                                      FaceList& leg) {
  if (visitedEdges_.Find(edge)) return 1;
  // Recording the edge before any other work bounds the recursion: on a closed bend the walk ends
  // when it returns to an edge it has seen.
  visitedEdges_.Add(edge);
  MOD_FACE f1;
  MOD_FACE f2;
  edge.adjacent_faces(f1, f2);
  ZQVTopFaceRecognizer* classification = ZQVTopFaceRecognizer::GetInstance();
  if (!classification) return 0;
  if (!IsSheetFace(*classification, f1) || !IsSheetFace(*classification, f2)) return 1;

  MOD_FACE fillet;
  for (const MOD_FACE& f : {f1, f2}) {
    // The next fillet has to adjoin the flange found so far and must not lie on the support side.
    // If both faces qualify, the first one is taken.
    if (ZQVUtil::IsAdjacentToAnyFace(f, flangeFaces_) && ZQVUtil::IsCflFace(f) &&
        !supportFaces_.Find(f)) {
      fillet = f;
      break;
    }
  }
  if (fillet.IsNull()) return 1;
  FaceList chain;
  ZQVUtil::GetConnectedSimilarFaces(fillet, chain, 1);
  FaceList first;
  FaceList second;
  CollectChainSides(chain, first, second);
  if (first.Count() == 0 || second.Count() == 0) SplitOneSidedSupports(first, second);
  if (first.Count() == 0 || second.Count() == 0) return 0;
  for (const FaceList* side : {&first, &second})
    if (HasFaceOfAnalyticType(3, *side) || HasFaceOfAnalyticType(2, *side)) return 1;

  // The two sides of a fillet come without a role, so contact decides: the side meeting the known
  // leg is the new leg, provided the other meets the support. If neither assignment fits, the
  // chain is dropped before any face list has changed.
  const FaceList* newLeg = nullptr;
  if (TouchesOrSharesFace(first, leg) && TouchesOrSharesFace(second, supportFaces_)) {
    supportFaces_.AppendUnique(second);
    newLeg = &first;
  } else if (TouchesOrSharesFace(second, leg) && TouchesOrSharesFace(first, supportFaces_)) {
    supportFaces_.AppendUnique(first);
    newLeg = &second;
  } else {
    return 1;
  }
  leg.AppendUnique(*newLeg);
  flangeFaces_.AppendUnique(chain);

  EdgeList self;
  self.Add(edge);
  EdgeList onward;
  GetTangentContinuationEdges(self, onward);
  onward.RemoveAll(from);
  // A single onward edge continues the walk. Two or more mean a branch, where the walk stops and
  // accepts what it has; none means the end of the bend, where the region check decides.
  if (onward.Count() == 1) return PropagateAlongEdge(MOD_EDGE(onward[0]), self, leg);
  if (onward.Count() >= 2) return 1;
  return IsSingleRegionWithTangentSides(leg);
}

void ZQVPropagatedFlangeRecognizer::CollectChainSides(const FaceList& chain, FaceList& first,
                                                      FaceList& second) {
  for (int i = 0; i < chain.Count(); ++i) {
    FaceList s1;
    FaceList s2;
    ZQVUtil::GetCflSupportFacesOfFace(MOD_FACE(chain[i]), s1, s2);
    first.AppendUnique(s1);
    second.AppendUnique(s2);
  }
  // Neighbouring fillets can name each other as supports, so chain faces are taken out of both
  // sides.
  first.RemoveAll(chain);
  second.RemoveAll(chain);
}

int ZQVPropagatedFlangeRecognizer::IsSingleRegionWithTangentSides(const FaceList& leg) {
  LumoList<QVRegion*> regions;
  CreateRegions(flangeFaces_, regions);
  // The answer is worked out in full before DeleteRegions, since it reads regions[0]. A region
  // with several boundaries, such as a closed band, skips the tangency test.
  int answer = regions.Count() == 1 && regions[0] != nullptr;
  if (answer && regions[0]->boundaries.Count() == 1) answer = AreSideEdgesTangent(leg);
  DeleteRegions(regions);
  return answer;
}

void ZQVPropagatedFlangeRecognizer::GetTangentContinuationEdges(const EdgeList& edges,
                                                                EdgeList& out) {
  for (int i = 0; i < edges.Count(); ++i) {
    const MOD_EDGE edge(edges[i]);
    EdgeList around;
    AppendEdgesAt(edge.start_vertex(), around);
    AppendEdgesAt(edge.end_vertex(), around);
    const MOD_COEDGE coedge = edge.coedge();
    for (int j = 0; j < around.Count(); ++j) {
      const MOD_EDGE other(around[j]);
      if (other == edge || edges.Find(around[j])) continue;
      if (coedge.is_coedge_tangential(other.coedge()) == 1) out.AddUnique(around[j]);
    }
  }
}

void ZQVPropagatedFlangeRecognizer::SplitOneSidedSupports(FaceList& first, FaceList& second) {
  // Nothing is done when both lists are empty or both are filled, so full[0] exists below. If the
  // moved group covers all of full, that list ends up empty and the caller rejects the chain.
  if ((first.Count() == 0) == (second.Count() == 0)) return;
  FaceList& empty = first.Count() == 0 ? first : second;
  FaceList& full = first.Count() == 0 ? second : first;
  FaceList moved;
  ZQVUtil::GetConnectedSimilarFaces(MOD_FACE(full[0]), moved, 1);
  empty.AppendUnique(moved);
  full.RemoveAll(moved);
}

int ZQVPropagatedFlangeRecognizer::AreSideEdgesTangent(const FaceList& leg) {
  EdgeList seams;
  ZQVUtil::GetCommonEdges(leg, flangeFaces_, seams);
  for (int i = 0; i < seams.Count(); ++i) {
    const MOD_EDGE seam(seams[i]);
    MOD_COEDGE legSlot;
    MOD_COEDGE bendSlot;
    for (const MOD_VERTEX& vertex : {seam.start_vertex(), seam.end_vertex()}) {
      EdgeList around;
      vertex.all_edges(around);
      for (int j = 0; j < around.Count(); ++j) {
        // Seam edges are skipped so that only edges running away from the seam are compared. Until
        // both an edge at the leg and one at the bend have been found, no tangency is tested.
        if (seams.Find(around[j])) continue;
        const MOD_COEDGE coedge = MOD_EDGE(around[j]).coedge();
        const QVFACE owner = coedge.owner_face();
        const QVFACE partner = coedge.owner_face_partner();
        if (leg.Find(owner) || leg.Find(partner))
          legSlot = coedge;
        else if (flangeFaces_.Find(owner) || flangeFaces_.Find(partner))
          bendSlot = coedge;
      }
      if (!legSlot.IsNull() && !bendSlot.IsNull() && !legSlot.is_coedge_tangential(bendSlot))
        return 0;
    }
  }
  return 1;
}
