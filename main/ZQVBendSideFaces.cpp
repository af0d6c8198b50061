// The faces on the two sides of a bend: the faces across the external edges of the merged face
// over its top (or bottom) faces, sorted by the sense of the edges, or, without such edges, the
// faces that the fillets among its faces rest on.
#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVFeatureData.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVMergedFace.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/mil/MODEdge.h"
#include "framework/util/QVCodes.h"
#include "main/ZQVMainRecognizer.h"

namespace {

LumoEntList<QVFACE> TopThenBottomFaces(const ZQVFeatureData* feature) {
  LumoEntList<QVFACE> faces = feature->GetTopFaces();
  faces.AppendList(feature->GetBottomFaces());
  return faces;
}

bool IsNull(const QVVector& v) { return v.len_sq() == 0.0; }

}  // namespace

// Tries the external edges on the top side first and takes the result only if both sides got a
// face. Otherwise it repeats the split with the bottom side, whose result stands even if one side
// stays empty. A bend without top edges goes straight to its fillets, without a look at the bottom
// edges.
void ZQVMainRecognizer::GetBendSideFaces(ZQVFeatureData* bend, FaceList& sideA, FaceList& sideB) {
  if (!bend) return;
  EdgeList edges;
  GetMergedFaceExternalEdges(bend, edges, 1);
  if (edges.Count() == 0) {
    GetBendSideFacesFromFillets(bend, sideA, sideB);
    return;
  }
  const FaceList faces = TopThenBottomFaces(bend);
  SplitSideFaces(faces, edges, sideA, sideB);
  if (sideA.Count() > 0 && sideB.Count() > 0) return;
  // SplitSideFaces adds to the side lists, and which side is A depends on the first tangent found.
  // Faces left from the top pass could therefore end up mixed with those of the other side.
  edges.Clear();
  sideA.Clear();
  sideB.Clear();
  GetMergedFaceExternalEdges(bend, edges, 0);
  if (edges.Count() > 0)
    SplitSideFaces(faces, edges, sideA, sideB);
  else
    GetBendSideFacesFromFillets(bend, sideA, sideB);
}

// Only side 1 means the top faces; every other value takes the bottom faces. Only the first merged
// face contributes edges.
void ZQVMainRecognizer::GetMergedFaceExternalEdges(ZQVFeatureData* feature, EdgeList& out,
                                                   int side) {
  const ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!feature || !recognizer) return;
  // A sheet body yields no bottom edges, which sends GetBendSideFaces on to the fillets.
  if (side == 0 && recognizer->IsSheetBody()) return;
  const FaceList faces = side == 1 ? feature->GetTopFaces() : feature->GetBottomFaces();
  LumoList<QVMergedFace*> merged;
  GetMergedFaces(faces, merged);
  if (merged.Count() > 0 && merged[0]) merged[0]->GetExternalEdges(out);
}

void ZQVMainRecognizer::SplitSideFaces(const FaceList& faces, const EdgeList& edges,
                                       FaceList& sideA, FaceList& sideB) {
  EdgeList edgesA, edgesB;
  SplitEdgesBySide(faces, edges, edgesA, edgesB);
  AddFacesAcrossEdges(faces, edgesA, sideA);
  AddFacesAcrossEdges(faces, edgesB, sideB);
  // Filtering waits until all edges are handled, because AddFacesAcrossEdges may also add a face
  // that is itself in faces, when both neighbours of an edge are listed.
  RemoveListedAndFailingFaces(sideA, faces);
  RemoveListedAndFailingFaces(sideB, faces);
}

void ZQVMainRecognizer::AddFacesAcrossEdges(const FaceList& faces, const EdgeList& edges,
                                            FaceList& side) {
  for (int i = 0; i < edges.Count(); ++i) {
    MOD_FACE first, second;
    MOD_EDGE(edges[i]).adjacent_faces(first, second);
    if (faces.Find(first) && !second.IsNull()) {
      side.Add(second);
      // This goes over the whole side collected so far, not just the face added above, so a fillet
      // face from an earlier edge can be dropped here as well.
      RemoveUnrelatedFilletFaces(first, side);
    } else if (faces.Find(second) && !first.IsNull()) {
      side.Add(first);
      RemoveUnrelatedFilletFaces(second, side);
    }
  }
}

// An edge goes to the side whose tangent it matches in direction; an edge matching neither tangent
// is left out of both lists.
void ZQVMainRecognizer::SplitEdgesBySide(const FaceList& faces, const EdgeList& edges,
                                         EdgeList& edgesA, EdgeList& edgesB) {
  QVVector tangentA, tangentB;
  GetSideTangents(faces, edges, tangentA, tangentB);
  for (int i = 0; i < edges.Count(); ++i) {
    MOD_COEDGE coedge = MOD_EDGE(edges[i]).coedge();
    // The direction must be read along the bend's own face. Partner coedges run against each
    // other, so reading some edges from the neighbouring face would put them on the wrong side.
    if (!faces.Find(coedge.owner_face())) coedge = coedge.partner();
    const QVVector tangent = coedge.mid_tangent();
    if (parallel(tangent, tangentA) == 1)
      edgesA.Add(edges[i]);
    else if (parallel(tangent, tangentB) == 1)
      edgesB.Add(edges[i]);
  }
}

// Takes tangentA from the first fillet boundary that lies on the given edges and tangentB from the
// next such boundary with another direction. The search stops as soon as both are set.
void ZQVMainRecognizer::GetSideTangents(const FaceList& faces, const EdgeList& edges,
                                        QVVector& tangentA, QVVector& tangentB) {
  LumoList<CflFeature*> fillets;
  ZQVUtil::GetCflFeaturesOfFaces(faces, fillets);
  for (int i = 0; i < fillets.Count(); ++i) {
    if (!fillets[i]) continue;
    const CflChain* chain = fillets[i]->GetChain();
    if (!chain) return;
    for (const CoedgeList* boundary : {&chain->boundary1, &chain->boundary2}) {
      // Boundaries without a coedge on the external edges, such as those between two fillets of
      // the same bend, say nothing about the sides.
      if (IsCoedgeOnEdges(*boundary, edges)) CollectCoedgeTangents(*boundary, tangentA, tangentB);
      if (!IsNull(tangentA) && !IsNull(tangentB)) return;
    }
  }
}

void ZQVMainRecognizer::CollectCoedgeTangents(const CoedgeList& coedges, QVVector& tangentA,
                                              QVVector& tangentB) {
  if (coedges.Count() == 0) return;
  // The first coedge speaks for the whole boundary.
  const QVVector tangent = MOD_COEDGE(coedges[0]).mid_tangent();
  if (IsNull(tangentA)) {
    tangentA = tangent;
    return;
  }
  const double dot = tangent % tangentA;
  // For unit tangents a dot product of 1 means the same direction as tangentA, so the boundary is
  // ignored; -1, the opposite edge of a straight bend, sets tangentB.
  if (IsNull(tangentB) && !(1.0 - QV_RESABS < dot && dot < 1.0 + QV_RESABS)) tangentB = tangent;
}

int ZQVMainRecognizer::IsCoedgeOnEdges(const CoedgeList& coedges, const EdgeList& edges) {
  for (int i = 0; i < coedges.Count(); ++i)
    if (edges.Find(MOD_COEDGE(coedges[i]).edge())) return 1;
  return 0;
}

int ZQVMainRecognizer::HasCommonEdgeConvexity2To4(const MOD_FACE& face, const FaceList& faces) {
  for (int i = 0; i < faces.Count(); ++i) {
    const MOD_COEDGE coedge = MOD_FACE(faces[i]).find_common_coedge(face);
    if (coedge.IsNull()) continue;
    const int code = coedge.edge_mid_convexity();
    // One shared edge with a code in this closed range is enough; listed faces that share no edge
    // are skipped.
    if (code >= QV_SMOOTH_CONVEX && code <= QV_SMOOTH_NEUTRAL) return 1;
  }
  return 0;
}

void ZQVMainRecognizer::RemoveListedAndFailingFaces(FaceList& list, const FaceList& faces) {
  FaceList kept;
  for (int i = 0; i < list.Count(); ++i)
    if (!faces.Find(list[i]) && HasCommonEdgeConvexity2To4(list[i], faces)) kept.Add(list[i]);
  list = kept;
}

// Drops the fillet faces that have the same shape flag as face but do not rest on it. Faces that
// are no fillets, and fillets with the other flag, stay in the list.
void ZQVMainRecognizer::RemoveUnrelatedFilletFaces(const MOD_FACE& face, FaceList& list) {
  const bool valueOne = ZQVUtil::IsCflShapeValueOne(face) != 0;
  FaceList unrelated;
  for (int i = 0; i < list.Count(); ++i) {
    const MOD_FACE candidate(list[i]);
    if (ZQVUtil::IsCflFace(candidate) && (ZQVUtil::IsCflShapeValueOne(candidate) != 0) == valueOne &&
        !IsCflSupportFace(face, candidate))
      unrelated.Add(list[i]);
  }
  list.RemoveAll(unrelated);
}

int ZQVMainRecognizer::IsCflSupportFace(const MOD_FACE& face, const MOD_FACE& filletFace) {
  FaceList support1, support2;
  ZQVUtil::GetCflSupportFacesOfFace(filletFace, support1, support2);
  return support1.Find(face) || support2.Find(face);
}

// Places each filtered support list as a whole. With both sides empty, the first list goes to A;
// the second then goes to B unless it lies near A.
void ZQVMainRecognizer::GetBendSideFacesFromFillets(ZQVFeatureData* bend, FaceList& sideA,
                                                    FaceList& sideB) {
  if (!bend) return;
  const FaceList faces = TopThenBottomFaces(bend);
  for (int i = 0; i < faces.Count(); ++i) {
    FaceList supports[2];
    ZQVUtil::GetCflSupportFacesOfFace(faces[i], supports[0], supports[1]);
    for (FaceList& support : supports) {
      RemoveListedAndFailingFaces(support, faces);
      RemoveUnrelatedFilletFaces(faces[i], support);
    }
    // Each list is placed before the next is judged, since GetSideOfFaces compares against what
    // the sides hold by then. A result of 0 leaves the list out of both.
    for (const FaceList& support : supports) {
      if (support.Count() == 0) continue;
      const int side = GetSideOfFaces(support, sideA, sideB);
      if (side == 1) sideA.AppendUnique(support);
      if (side == 2) sideB.AppendUnique(support);
    }
  }
}

int ZQVMainRecognizer::GetSideOfFaces(const FaceList& faces, const FaceList& sideA,
                                      const FaceList& sideB) {
  const ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!recognizer) return 0;
  for (int i = 0; i < faces.Count(); ++i) {
    FaceList around;
    ZQVUtil::GetAdjacentFaces(faces[i], around);
    FaceList opposite;
    recognizer->GetOppositeFaces(faces[i], opposite);
    // Looking through the sheet thickness as well lets a face match a side that holds only faces
    // from the other skin.
    around.AppendList(opposite);
    around.AppendList(ZQVUtil::GetAdjacentFacesOfList(opposite));
    for (int j = 0; j < around.Count(); ++j)
      if (sideA.Find(around[j])) return 1;
    for (int j = 0; j < around.Count(); ++j)
      if (sideB.Find(around[j])) return 2;
    // Empty sides are filled only after both neighbour tests, so a face near B goes to B even
    // while A is empty.
    if (sideA.Count() == 0) return 1;
    if (sideB.Count() == 0) return 2;
  }
  return 0;
}
