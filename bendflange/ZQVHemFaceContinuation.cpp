// Whether the faces a growth step reached continue the hem: bend faces next to the hem's bend
// and its flange, flange faces next to its flange and bend but away from the wall side, with
// wall edges that run on tangentially from the hem's.
#include "bendflange/ZQVHemFaceCollector.h"
#include "foundation/ZQVFaceAttrib.h"
#include "foundation/ZQVUtil.h"
#include "framework/mil/MODEdge.h"

namespace {
// 1 when a face of faces carries the mark value and, when within is given, lies in it.
int AnyMarked(const LumoEntList<QVFACE>& faces, int value,
              const LumoEntList<QVFACE>* within = nullptr) {
  for (int i = 0; i < faces.Count(); ++i)
    if ((!within || within->Find(faces[i])) && GetFlangeFaceAttribValue(faces[i]) == value)
      return 1;
  return 0;
}
}  // namespace

// Each face is judged by the test its own mark selects, and the survivors must then meet the
// reference's wall edges tangentially, or the group comes out empty.
void ZQVHemFaceCollector::FilterGroup(const FaceList& reference, FaceList& group) {
  FaceList kept;
  for (int i = 0; i < group.Count(); ++i) {
    const QVFACE g = group[i];
    const int value = GetFlangeFaceAttribValue(g);
    // A face marked 0 or 1 has no test here and is dropped.
    const int continues = value == ZQV_HEM_BEND_FACE     ? IsBendContinuation(g, reference, group)
                          : value == ZQV_HEM_FLANGE_FACE ? IsFlangeContinuation(g, reference, group)
                                                         : 0;
    // Unmarking at once matters to the faces still to come: they no longer count this face as a
    // marked neighbour, although it stays in group until the loop ends.
    if (continues)
      kept.Add(g);
    else
      recognizer_.UnmarkFace(g);
  }
  group.Clear();
  // Runs after the loop because the bend test may have enlarged the wall group, which supplies the
  // edges compared here.
  if (AreWallEdgesTangent(reference, kept)) group = kept;
}

// A bend face needs a bend neighbour in reference, a flange neighbour in its own group and a wall
// neighbour. Neighbours marked 3, 2 and 1 in those places give 1; without the 3 the answer is 0.
int ZQVHemFaceCollector::IsBendContinuation(const MOD_FACE& face, const FaceList& reference,
                                            const FaceList& group) {
  if (recognizer_.IsPlanarFace(face) || !recognizer_.IsHemBendFace(face, options_)) return 0;
  FaceList marked;
  GetMarkedNeighbours(face, marked);
  const int bendSide = AnyMarked(marked, ZQV_HEM_BEND_FACE, &reference);
  int flangeSide = AnyMarked(marked, ZQV_HEM_FLANGE_FACE, &group);
  // The flange may adjoin the bend only on the other side of the sheet.
  if (!flangeSide) flangeSide = HasMarkedNeighbourAcross(face, group, ZQV_HEM_FLANGE_FACE);
  if (AnyMarked(marked, ZQV_HEM_FIRST_GROUP_FACE)) return bendSide && flangeSide;
  // No wall neighbour is marked yet, so the wall is extended beside this face and the marks are
  // read again. The extension stays even when the answer is 0.
  ExtendWallGroup(face);
  GetMarkedNeighbours(face, marked);
  const int wallSide = AnyMarked(marked, ZQV_HEM_FIRST_GROUP_FACE);
  flangeSide = flangeSide || AnyMarked(marked, ZQV_HEM_FLANGE_FACE, &group);
  return bendSide && flangeSide && wallSide;
}

// Mirrors the bend test with the roles of flange and bend exchanged, except that a wall neighbour
// rules the face out.
int ZQVHemFaceCollector::IsFlangeContinuation(const MOD_FACE& face, const FaceList& reference,
                                              const FaceList& group) {
  FaceList marked;
  GetMarkedNeighbours(face, marked);
  const int flangeSide = AnyMarked(marked, ZQV_HEM_FLANGE_FACE, &reference);
  const int wallSide = AnyMarked(marked, ZQV_HEM_FIRST_GROUP_FACE);
  const int bendSide = AnyMarked(marked, ZQV_HEM_BEND_FACE, &group) ||
                       HasMarkedNeighbourAcross(face, group, ZQV_HEM_BEND_FACE);
  return flangeSide && bendSide && !wallSide;
}

// Completes a lone bend or flange face with adjoining reference faces of the other kind; a group
// of any other size is left alone.
void ZQVHemFaceCollector::ExtendSingleFaceGroup(const FaceList& reference, FaceList& group) {
  if (group.Count() != 1) return;
  const MOD_FACE g = group[0];
  // The kind of a face: ZQV_HEM_FIRST_GROUP_FACE planar, ZQV_HEM_BEND_FACE anything else.
  const auto kindOf = [this](const MOD_FACE& face) {
    int kind = 0;
    recognizer_.GetFaceKind(face, kind, options_);
    // Folding 0 into 3 leaves just two kinds, so a curved face that is no hem bend still counts as
    // the counterpart of a planar one.
    return kind == ZQV_HEM_UNMARKED ? ZQV_HEM_BEND_FACE : kind;
  };
  const int kind = kindOf(g);
  for (int i = 0; i < reference.Count(); ++i) {
    const MOD_FACE f = reference[i];
    if (f.find_common_coedge(g).IsNull() || kindOf(f) == kind) continue;
    // A planar face has kind 1, but flange faces carry mark 2, so the kind cannot serve as the
    // mark to look for.
    if (HasMarkedNeighbourIn(g, kind == ZQV_HEM_BEND_FACE ? ZQV_HEM_BEND_FACE : ZQV_HEM_FLANGE_FACE,
                             reference))
      group.AddUnique(f);
  }
}

// One tangent pair is enough; a list without wall edges gives 0.
int ZQVHemFaceCollector::AreWallEdgesTangent(const FaceList& p, const FaceList& q) {
  EdgeList edgesP;
  EdgeList edgesQ;
  ZQVUtil::GetCommonEdges(p, wallGroup_, edgesP);
  ZQVUtil::GetCommonEdges(q, wallGroup_, edgesQ);
  for (int i = 0; i < edgesP.Count(); ++i) {
    const MOD_COEDGE a = MOD_EDGE(edgesP[i]).coedge();
    for (int j = 0; j < edgesQ.Count(); ++j)
      if (a.is_coedge_tangential(MOD_EDGE(edgesQ[j]).coedge())) return 1;
  }
  return 0;
}

int ZQVHemFaceCollector::HasMarkedNeighbourIn(const MOD_FACE& face, int value, FaceList faces) {
  FaceList adjacent;
  ZQVUtil::GetAdjacentFaces(face, adjacent);
  for (int i = 0; i < adjacent.Count(); ++i) {
    if (!faces.Find(adjacent[i])) continue;
    const ZQVFaceAttrib* mark = FindFlangeFaceAttrib(adjacent[i]);
    if (mark && mark->GetValue() == value) return 1;
  }
  return 0;
}

// Works on the other side of the sheet: marks can be compared there because MarkFace gives
// opposite faces the same value.
int ZQVHemFaceCollector::HasMarkedNeighbourAcross(const MOD_FACE& face, const FaceList& faces,
                                                  int value) {
  FaceList across;
  ZQVUtil::GetAdjacentFacesOfOppositeFaces(face, across);
  FaceList opposite;
  ZQVUtil::GetOppositeFacesOfList(faces, opposite);
  return AnyMarked(across, value, &opposite);
}

// Adds to out without clearing it, so a second call keeps the earlier finds.
void ZQVHemFaceCollector::GetMarkedNeighbours(const MOD_FACE& face, FaceList& out) {
  FaceList adjacent;
  ZQVUtil::GetAdjacentFaces(face, adjacent);
  for (int i = 0; i < adjacent.Count(); ++i)
    if (IsSheetFace(adjacent[i]) && GetFlangeFaceAttribValue(adjacent[i]) != 0)
      out.AddUnique(adjacent[i]);
}

void ZQVHemFaceCollector::ExtendWallGroup(const MOD_FACE& face) {
  FaceList adjacent;
  ZQVUtil::GetAdjacentFaces(face, adjacent);
  for (int i = 0; i < adjacent.Count(); ++i) {
    const QVFACE a = adjacent[i];
    // Only unmarked faces are taken, so a bend or flange mark is never overwritten by a wall mark.
    if (!IsSheetFace(a) || GetFlangeFaceAttribValue(a) != ZQV_HEM_UNMARKED) continue;
    FaceList around;
    ZQVUtil::GetAdjacentFaces(a, around);
    // The wall group grows during the loop, so a later neighbour may qualify by touching a face
    // added just before.
    if (ZQVUtil::IntersectFaceLists(around, wallGroup_).Count() == 0) continue;
    recognizer_.MarkFace(a, ZQV_HEM_FIRST_GROUP_FACE);
    wallGroup_.AddUnique(a);
  }
}
