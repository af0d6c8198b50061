// The collector pass: the sheet faces of the region, the side groups next to the hem, the walks
// away from it on both sides, and the grouping of newly reached marked faces.
#include "bendflange/ZQVHemFaceCollector.h"

#include "analysis/ZQVTopFaceRecognizer.h"
#include "foundation/ZQVFaceAttrib.h"
#include "foundation/ZQVUtil.h"

// An empty list gives 1. AssignGroupToSide relies on this to let an empty side take any group.
int ZQVHemFaceCollector::AllIn(const FaceList& faces, const FaceList& container) {
  for (int i = 0; i < faces.Count(); ++i)
    if (!container.Find(faces[i])) return 0;
  return 1;
}

void ZQVHemFaceCollector::CollectHemFaces(ZQVFeatureData** out) {
  ZQVFeatureData* hem = out ? *out : nullptr;
  if (!dynamic_cast<ZQVFlangeData*>(hem)) return;
  CollectSheetFaces();
  // The recogniser needs the wall group before FillHemEntities, whose closed hem search works from
  // the first face group.
  recognizer_.SetFirstFaceGroup(wallGroup_);
  FaceList sideA;
  FaceList sideB;
  CollectAlongHem(hem, sideA, sideB);
  // Without side groups the entity lists stay as they are, although CollectAlongHem has already
  // given the flange its new map.
  if (sideA.Count() == 0 && sideB.Count() == 0) return;
  FaceList top = hem->GetTopFaces();
  top.AppendUnique(sideA);
  top.AppendUnique(sideB);
  FaceList bottom;
  ZQVUtil::GetOppositeFacesOfList(top, bottom);
  recognizer_.FillHemEntities(top, bottom, out);
}

void ZQVHemFaceCollector::CollectSheetFaces() {
  const ZQVTopFaceRecognizer* region = ZQVTopFaceRecognizer::GetInstance();
  if (!region) return;
  FaceList faces;
  region->GetBottomFaces(faces);
  sheetFaces_.AppendUnique(faces);
  region->GetTopFaces(faces);
  sheetFaces_.AppendUnique(faces);
  FaceList multiple;
  region->GetMultipleThicknessFaces(multiple);
  sheetFaces_.AppendUnique(multiple);
}

// Maps the hem's own faces first, then the groups on both sides, then each step of the two walks.
// OrderEdgeFaceMap takes the first entry with faces as its start, so this order matters.
void ZQVHemFaceCollector::CollectAlongHem(ZQVFeatureData* hem, FaceList& sideA, FaceList& sideB) {
  auto* flange = dynamic_cast<ZQVFlangeData*>(hem);
  if (!flange) return;
  const FaceList top = hem->GetTopFaces();
  ZQVEdgeFaceMap map;
  MapWallEdges(top, map);
  FindSideGroups(top, sideA, sideB);
  MapWallEdges(sideA, map);
  MapWallEdges(sideB, map);
  sideA.AppendUnique(WalkSide(FaceList(sideA), top, sideB, map));
  // sideA already includes its own walk here, so on a hem that runs round, this walk stops when it
  // reaches only faces the first one covered.
  sideB.AppendUnique(WalkSide(FaceList(sideB), top, sideA, map));
  ZQVEdgeFaceMap ordered;
  OrderEdgeFaceMap(map, ordered);
  flange->SetEdgeFaceMap(ordered);
}

// Returns only the faces beyond start. The caller adds them to the side.
ZQVHemFaceCollector::FaceList ZQVHemFaceCollector::WalkSide(const FaceList& start,
                                                            const FaceList& previous,
                                                            const FaceList& otherSide,
                                                            ZQVEdgeFaceMap& map) {
  FaceList current = start;
  FaceList behind = previous;
  const FaceList other = otherSide;
  FaceList found;
  for (;;) {
    FaceList next;
    // The faces behind go in as the second side, which keeps the walk from turning back. next is
    // empty, so the first group of several faces lands in it. A group added to behind is dropped,
    // since behind is replaced by current below.
    const int continues = FindSideGroups(current, next, behind);
    // A step that reaches only the other side, or only faces already walked (a hem running
    // round a closed wall edge), ends the walk: going on would never stop.
    if (next.Count() == 0 || AllIn(next, other) || AllIn(next, found)) return found;
    MapWallEdges(next, map);
    behind = current;
    current = next;
    found.AppendUnique(next);
    if (!continues) return found;
  }
}

// Both sides are input and output: faces already in them are excluded from the growth, and new
// groups are appended. The result is 1 when a group ends with several faces, even if neither side
// took it.
int ZQVHemFaceCollector::FindSideGroups(const FaceList& faces, FaceList& sideA, FaceList& sideB) {
  FaceList excluded = sideA;
  excluded.AppendList(sideB);
  FaceList grown;
  GrowMarkedFaces(faces, excluded, grown);
  FaceList group1;
  FaceList group2;
  SplitIntoGroups(grown, group1, group2);
  for (FaceList* group : {&group1, &group2})
    if (group->Count() > 1) FilterGroup(faces, *group);
  // This runs after the filter, so a group cut from three faces to one can still be extended. One
  // that stays at a single face joins no side.
  for (FaceList* group : {&group1, &group2})
    if (group->Count() == 1) ExtendSingleFaceGroup(faces, *group);
  for (FaceList* group : {&group1, &group2})
    if (group->Count() > 1) AssignGroupToSide(*group, sideA, sideB);
  return group1.Count() > 1 || group2.Count() > 1 ? 1 : 0;
}

void ZQVHemFaceCollector::GrowMarkedFaces(const FaceList& faces, const FaceList& excluded,
                                          FaceList& out) {
  for (int i = 0; i < faces.Count(); ++i) {
    const int value = GetFlangeFaceAttribValue(faces[i]);
    if (value == ZQV_HEM_UNMARKED) continue;
    FaceList adjacent;
    ZQVUtil::GetAdjacentFaces(faces[i], adjacent);
    for (int j = 0; j < adjacent.Count(); ++j) {
      const QVFACE a = adjacent[j];
      const int bend = recognizer_.IsHemBendFace(a, options_);
      // A flange face continues into flange faces, a bend face into bend faces.
      if ((value == ZQV_HEM_FLANGE_FACE && bend) || (value == ZQV_HEM_BEND_FACE && !bend)) continue;
      if (!IsSheetFace(a) || wallGroup_.Find(a) || excluded.Find(a) || faces.Find(a)) continue;
      // The new face inherits the mark of the face it was reached from, so the next step of a walk
      // can grow from it in turn.
      recognizer_.MarkFace(a, value);
      out.AddUnique(a);
    }
  }
}

// Assignment is greedy and follows the order of found. Of three faces that do not touch, the first
// opens group1, the second opens group2 and the third loses its mark. A face touching both groups
// goes to group1, and the groups are not merged.
void ZQVHemFaceCollector::SplitIntoGroups(const FaceList& found, FaceList& group1,
                                          FaceList& group2) {
  for (int i = 0; i < found.Count(); ++i) {
    const QVFACE w = found[i];
    if (TouchesGroup(w, group1))
      group1.Add(w);
    else if (TouchesGroup(w, group2))
      group2.Add(w);
    else if (group1.Count() == 0)
      group1.Add(w);
    else if (group2.Count() == 0)
      group2.Add(w);
    else
      recognizer_.UnmarkFace(w);
  }
}

// Faces also count as touching when only their opposite faces are adjacent, so a gap on one side
// of the sheet does not split a group.
int ZQVHemFaceCollector::TouchesGroup(const MOD_FACE& face, const FaceList& group) {
  if (ZQVUtil::IsAdjacentToAnyFace(face, group)) return 1;
  for (int i = 0; i < group.Count(); ++i)
    if (ZQVUtil::AreOppositeFacesAdjacent(face, group[i])) return 1;
  return 0;
}

// A side takes the group only if all its present faces are neighbours of the group. sideA is tried
// first, and a group that fits neither side is dropped.
void ZQVHemFaceCollector::AssignGroupToSide(const FaceList& group, FaceList& sideA,
                                            FaceList& sideB) {
  FaceList around;
  ZQVUtil::GetNonmanifoldAdjacentFacesOfList(group, around);
  if (AllIn(sideA, around))
    sideA.AppendUnique(group);
  else if (AllIn(sideB, around))
    sideB.AppendUnique(group);
}
