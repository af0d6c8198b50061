// Growth of the top and bottom faces from the reference face. A top face hands the walk on to
// its non-side edge neighbours on its own side of the sheet (across smooth edges at once,
// across other edges once the pass's work list is exhausted); its confirmed opposite faces
// become bottom faces, and through each bottom face the walk reaches the other top faces
// opposite it and the opposite faces of its neighbours. Null-radius bend faces are walked as
// top faces that hand the walk on to all their non-side neighbours. When a pass ends while
// faces of the pair list are unreached, the next pass is seeded (deferred faces first, then a
// vertex neighbour of the pair list, then the first face of the pair list). At the end the
// faces between the top and the bottom faces are coded 4.
#include <algorithm>
#include <vector>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "foundation/ZQVUtil.h"
#include "framework/mil/MODCoedge.h"
#include "framework/util/QVCodes.h"
#include "interface/ZQVProgress.h"

struct ZQVTopFaceRecognizer::GrowthLists {
  GrowthLists(FaceList& workList, FaceList& pairList) : work(workList), pairs(pairList) {}
  FaceList& work;   // only appended to, each face once
  FaceList& pairs;  // faces still to be reached
  FaceList reachedNullRadius;
  FaceList vertexNeighbours;  // faces touching a reached face only at a vertex
  FaceList deferred;          // seeds of the next pass
  int walked = 0;             // index of the next face of work to walk
  ZQVProgress progress;
};

namespace {

// Appends the faces not yet in the list; answers how many were appended.
int AppendAbsent(LumoEntList<QVFACE>& list, const LumoEntList<QVFACE>& faces) {
  int appended = 0;
  for (int i = 0; i < faces.Count(); ++i) appended += list.AddUnique(faces[i]);
  return appended;
}

}  // namespace

int ZQVTopFaceRecognizer::GrowTopAndBottomFaces(FaceList& work, FaceList& pairs, FaceList& coded) {
  GrowthLists lists(work, pairs);
  do {
    if (!WalkWorkList(lists)) return 0;
    SeedNextPass(lists);
  } while (pairs.Count() > 0);

  for (int i = 0; i < nullRadiusBendFaces_.Count(); ++i) {
    const MOD_FACE face(nullRadiusBendFaces_[i]);
    if (lists.reachedNullRadius.Find(face)) continue;
    SetFaceCategory(face, ZQV_FACE_BOTTOM);
    bottomFaces_.AddUnique(face);
  }
  FaceList between;
  ZQVUtil::GetFacesBetween(topFaces_, bottomFaces_, between);
  MarkRemainingFaces(between, coded);
  return 1;
}

// Walks the work list to its end, faces appended on the way included; 0 when cancelled.
int ZQVTopFaceRecognizer::WalkWorkList(GrowthLists& lists) {
  for (; lists.walked < lists.work.Count(); ++lists.walked) {
    if (!lists.progress.ShouldContinue()) return 0;
    lists.progress.Update(lists.work.Count(), lists.walked, "UnRecognizedFacesTopFaceRecognizer");
    const MOD_FACE face(lists.work[lists.walked]);
    if (GetFaceCategory(face) == ZQV_FACE_BOTTOM) continue;
    FaceList* const* opposite = confirmedOpposites_.Lookup(face);
    if (opposite)
      WalkTopFace(face, *opposite, lists);
    else if (nullRadiusBendFaces_.Find(face))
      WalkNullRadiusFace(face, lists);
  }
  return 1;
}

void ZQVTopFaceRecognizer::WalkNullRadiusFace(const MOD_FACE& face, GrowthLists& lists) {
  SetFaceCategory(face, ZQV_FACE_TOP);
  topFaces_.AddUnique(face);
  lists.reachedNullRadius.AddUnique(face);
  lists.pairs.Remove(face);
  FaceList edgeNeighbours;
  GetNonSideAdjacentFaces(face, edgeNeighbours, 0);
  FaceList vertexNeighbours;
  GetNonSideAdjacentFaces(face, vertexNeighbours, 1);
  vertexNeighbours.RemoveAll(edgeNeighbours);
  AppendAbsent(lists.work, edgeNeighbours);
  lists.vertexNeighbours.AppendUnique(vertexNeighbours);
}

void ZQVTopFaceRecognizer::WalkTopFace(const MOD_FACE& face, const FaceList* opposite,
                                       GrowthLists& lists) {
  SetFaceCategory(face, ZQV_FACE_TOP);
  topFaces_.AddUnique(face);
  lists.pairs.Remove(face);
  if (!opposite) return;
  const FaceList bottoms(*opposite);
  StoreListCopy(topOpposites_, face, bottoms);
  lists.pairs.RemoveAll(bottoms);

  FaceList edgeNeighbours;
  GetNonSideAdjacentFaces(face, edgeNeighbours, 0);
  FaceList vertexNeighbours;
  GetNonSideAdjacentFaces(face, vertexNeighbours, 1);
  vertexNeighbours.RemoveAll(edgeNeighbours);
  lists.vertexNeighbours.AppendUnique(vertexNeighbours);

  FaceList otherSide;
  FaceList sameSide;
  SplitEdgeNeighbours(edgeNeighbours, bottoms, otherSide, sameSide);
  FaceList smooth;
  FaceList sharp;
  SplitByCommonEdgeConvexity(face, sameSide, smooth, sharp);
  AppendAbsent(lists.work, smooth);
  lists.deferred.AppendUnique(sharp);
  lists.pairs.RemoveAll(otherSide);

  for (int i = 0; i < bottoms.Count(); ++i) WalkBottomFace(face, bottoms[i], lists);
  SetFaceCategoryOfList(bottoms, ZQV_FACE_BOTTOM);
  bottomFaces_.AppendUnique(bottoms);
}

// Through a bottom face of top: the other top faces opposite it join the work list, and the
// opposite faces of its own neighbours join the work list (smooth edges) or the deferred faces.
void ZQVTopFaceRecognizer::WalkBottomFace(const MOD_FACE& top, const MOD_FACE& bottom,
                                          GrowthLists& lists) {
  if (GetFaceCategory(bottom) == ZQV_FACE_BOTTOM) return;
  FaceList* const* entry = confirmedOpposites_.Lookup(bottom);
  if (!entry || !*entry) return;
  StoreListCopy(bottomOpposites_, bottom, **entry);
  AppendAbsent(lists.work, **entry);

  FaceList edgeNeighbours;
  GetNonSideAdjacentFaces(bottom, edgeNeighbours, 0);
  FaceList vertexNeighbours;
  GetNonSideAdjacentFaces(bottom, vertexNeighbours, 1);
  vertexNeighbours.RemoveAll(edgeNeighbours);

  FaceList otherSide;
  FaceList sameSide;
  SplitEdgeNeighbours(edgeNeighbours, GetOppositeFacesByValue(bottom), otherSide, sameSide);
  RemoveFacesAdjacentTo(top, sameSide);
  FaceList smooth;
  FaceList sharp;
  SplitByCommonEdgeConvexity(bottom, sameSide, smooth, sharp);
  FaceList acrossSmooth;
  GetOppositeFacesOfList(smooth, acrossSmooth);
  AppendAbsent(lists.work, acrossSmooth);
  FaceList acrossSharp;
  GetOppositeFacesOfList(sharp, acrossSharp);
  lists.deferred.AppendUnique(acrossSharp);
  lists.pairs.RemoveAll(otherSide);
  FaceList acrossVertex;
  GetOppositeFacesOfList(vertexNeighbours, acrossVertex);
  lists.vertexNeighbours.AppendUnique(acrossVertex);
}

// Seeds the next pass: the deferred faces, else the first vertex neighbour still in the pair
// list, else the first face of the pair list.
void ZQVTopFaceRecognizer::SeedNextPass(GrowthLists& lists) {
  if (lists.deferred.Count() > 0) {
    const int appended = AppendAbsent(lists.work, lists.deferred);
    lists.deferred.Clear();
    if (appended > 0) return;
  }
  while (lists.pairs.Count() > 0) {
    const FaceList common = GetCommonFaces(lists.vertexNeighbours, lists.pairs);
    const QVFACE seed = common.Count() > 0 ? common[0] : lists.pairs[0];
    if (lists.work.AddUnique(seed)) return;
    // The seed was walked already and is still unreached: a face of the pair list without
    // confirmed opposite faces that is no null-radius face (its group's last acceptance was a
    // free-form pair). Nothing would ever take it out of the pair list, and seeding it again
    // would repeat the pass forever; it leaves the pair list instead, so every pass either
    // grows the work list or shrinks the pair list.
    lists.pairs.Remove(seed);
  }
}

void ZQVTopFaceRecognizer::GetNonSideAdjacentFaces(const MOD_FACE& face, FaceList& out,
                                                   int withVertices) {
  FaceList adjacent;
  if (withVertices)
    ZQVUtil::GetEdgeAndVertexAdjacentFaces(face, adjacent);
  else
    ZQVUtil::GetNonmanifoldAdjacentFaces2(face, adjacent);
  for (int i = 0; i < adjacent.Count(); ++i)
    if (GetFaceCategory(adjacent[i]) != ZQV_FACE_SIDE) out.AddUnique(adjacent[i]);
}

void ZQVTopFaceRecognizer::SplitEdgeNeighbours(const FaceList& neighbours, const FaceList& opposite,
                                               FaceList& otherSide, FaceList& sameSide) {
  FaceList across;
  GetOppositeFacesOfList(neighbours, across);
  for (int i = 0; i < neighbours.Count(); ++i) {
    const MOD_FACE neighbour(neighbours[i]);
    if (across.Find(neighbour) && ZQVUtil::IsAdjacentToAnyFace(neighbour, opposite))
      otherSide.AddUnique(neighbour);
    else
      sameSide.AddUnique(neighbour);
  }
}

void ZQVTopFaceRecognizer::SplitByCommonEdgeConvexity(const MOD_FACE& face, const FaceList& faces,
                                                      FaceList& smooth, FaceList& others) {
  for (int i = 0; i < faces.Count(); ++i) {
    const MOD_COEDGE common = MOD_FACE(faces[i]).find_common_coedge(face);
    const int code = common.IsNull() ? -1 : common.edge_mid_convexity();
    if (code == QV_SMOOTH_CONVEX || code == QV_SMOOTH_CONCAVE || code == QV_SMOOTH_NEUTRAL)
      smooth.Add(faces[i]);
    else
      others.Add(faces[i]);
  }
}

// Asks each face of the list rather than listing the neighbours of face, which may be a top
// face with thousands of them; a face the list holds twice loses its first copy only.
void ZQVTopFaceRecognizer::RemoveFacesAdjacentTo(const MOD_FACE& face, FaceList& faces) {
  std::vector<QVFACE> removed;
  for (int i = 0; i < faces.Count();) {
    const QVFACE f = faces[i];
    if (std::find(removed.begin(), removed.end(), f) == removed.end() &&
        MOD_FACE(f).IsAdjacent(face)) {
      removed.push_back(f);
      faces.RemoveAt(i);
    } else {
      ++i;
    }
  }
}

ZQVTopFaceRecognizer::FaceList ZQVTopFaceRecognizer::GetCommonFaces(const FaceList& a,
                                                                    const FaceList& b) {
  FaceList common;
  for (int i = 0; i < b.Count(); ++i)
    if (a.Find(b[i])) common.Add(b[i]);
  return common;
}

void ZQVTopFaceRecognizer::MarkRemainingFaces(const FaceList& faces, FaceList& coded) {
  for (int i = 0; i < faces.Count(); ++i) {
    const int code = GetFaceCategory(faces[i]);
    if (code == ZQV_FACE_TOP || code == ZQV_FACE_BOTTOM) continue;
    SetFaceCategory(faces[i], ZQV_FACE_BETWEEN);
    coded.AddUnique(faces[i]);
  }
}
