/*
 * Builds walls from a planar seed face. The seed grows into a group of connected similar faces,
 * and the faces opposite to it are split into groups of their own, each paired with the first to
 * make a wall. A sheet body has no second side and gives one wall from the group alone. The
 * classification of top and bottom faces, shared through a single instance, must exist beforehand,
 * as without it no wall is recognised. Each wall is completed with its side faces and direction
 * before it enters the output list.
 */
#include "main/ZQVWallRecognizer.h"

#include <memory>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVWallData.h"
#include "foundation/ZQVHandOver.h"
#include "foundation/ZQVSideFaceSearch.h"
#include "foundation/ZQVUtil.h"

namespace {
ZQVTopFaceRecognizer* Classification() { return ZQVTopFaceRecognizer::GetInstance(); }
}  // namespace

int ZQVWallRecognizer::RecognizeWalls(const MOD_FACE& face, FeatureList& out) {
  if (!IsPlanarFace(face)) return 0;
  const int before = out.Count();
  RecognizeWallsFromFace(face, out);
  // The list may already hold walls from earlier calls, so success is judged by its growth.
  return out.Count() > before ? 1 : 0;
}

int ZQVWallRecognizer::IsPlanarFace(const MOD_FACE& face) {
  return ZQVTopFaceRecognizer::IsPlanarInRegion(face);
}

// The opposite faces are included so that a removed piece of sheet is left out on both of its
// sides.
ZQVWallRecognizer::FaceList ZQVWallRecognizer::FacesToRemoveAndOpposites() {
  FaceList removed;
  ZQVTopFaceRecognizer::GetFacesToRemoveDefinitely(removed);
  FaceList opposite;
  ZQVUtil::GetOppositeFacesOfList(removed, opposite);
  removed.AppendList(opposite);
  return removed;
}

ZQVWallRecognizer::FaceList ZQVWallRecognizer::ConnectedSimilarFaces(
    const MOD_FACE& seed, int sheetSidesOnly, const FaceList& removed) const {
  FaceList similar;
  ZQVUtil::GetConnectedSimilarFaces(seed, similar, sheetSidesOnly);
  similar.RemoveAll(removed);
  return similar;
}

// Chooses between three ways: a sheet body, a seed that is neither a top nor a bottom face, and
// the usual seed on a sheet side. The sheet body is tested first because it needs no opposite
// faces.
void ZQVWallRecognizer::RecognizeWallsFromFace(const MOD_FACE& face, FeatureList& out) {
  ZQVTopFaceRecognizer* classification = Classification();
  if (!classification) return;
  const FaceList removed = FacesToRemoveAndOpposites();
  FaceList group;
  ZQVUtil::GroupFacesFromSeed(face, ConnectedSimilarFaces(face, 1, removed), group);
  if (classification->IsSheetBody()) {
    CreateSheetWall(group, out);
    return;
  }
  FaceList opposite;
  ZQVUtil::GetOppositeFacesOfList(group, opposite);
  if (!ZQVUtil::IsTopOrBottomFace(face)) {
    CreateWallsFromSideFace(group, opposite, out);
    return;
  }
  // Only this last way drops the removed faces from the opposite side; the side-face way gets them
  // in full.
  opposite.RemoveAll(removed);
  CreateWallsFromOppositeGroups(group, opposite, out);
}

// Makes one wall per connected patch on the opposite side, each with the same group. If p and q
// are connected and r lies apart, the result is two walls, with {p, q} and with {r}.
void ZQVWallRecognizer::CreateWallsFromOppositeGroups(const FaceList& group,
                                                      const FaceList& opposite, FeatureList& out) {
  if (group.Count() == 0 || opposite.Count() == 0 || !Classification()) return;
  const FaceList removed = FacesToRemoveAndOpposites();
  FaceList used;
  for (int i = 0; i < opposite.Count(); ++i) {
    const MOD_FACE o = opposite[i];
    if (used.Find(o)) continue;
    FaceList side;
    ZQVUtil::GroupFacesFromSeed(o, ConnectedSimilarFaces(o, 1, removed), side);
    ZQVFeatureData* wall = nullptr;
    CreateWall(group, side, &wall);
    if (!wall) continue;
    HandOver(wall, out);
    // Marked as used only after a wall was made, so when creation fails another face of the patch
    // may try again.
    used.AppendList(side);
  }
}

// Works even when one of the two lists is empty, making a single wall from the other. The walls
// made here carry the clue check flag, which those from a sheet side do not get in this class.
void ZQVWallRecognizer::CreateWallsFromSideFace(const FaceList& group, const FaceList& opposite,
                                                FeatureList& out) {
  const bool haveGroup = group.Count() > 0;
  const bool haveOpposite = opposite.Count() > 0;
  if (!haveGroup && !haveOpposite) return;
  if (haveGroup != haveOpposite) {
    ZQVFeatureData* wall = nullptr;
    CreateWall(group, opposite, &wall);
    if (!wall) return;
    wall->SetClueCheckFlag(1);
    HandOver(wall, out);
    return;
  }
  FaceList used;
  for (int i = 0; i < opposite.Count(); ++i) {
    const MOD_FACE o = opposite[i];
    if (used.Find(o)) continue;
    // The seed is no sheet side, so the search is not limited to such faces, and no faces are
    // taken out.
    const FaceList similar = ConnectedSimilarFaces(o, 0, FaceList());
    ZQVFeatureData* wall = nullptr;
    CreateWall(group, similar, &wall);
    if (!wall) continue;
    wall->SetClueCheckFlag(1);
    HandOver(wall, out);
    used.AppendList(similar);
  }
}

// All faces go in as top faces and the other three lists stay empty; the direction can still be
// computed, since it depends on the top alone.
void ZQVWallRecognizer::CreateSheetWall(const FaceList& faces, FeatureList& out) {
  std::unique_ptr<ZQVFeatureData> held(new ZQVWallData());
  ZQVFeatureData* wall = held.get();
  wall->SetFaceEntities(faces, FaceList(), FaceList(), FaceList());
  ComputeWallDirection(wall);
  HandOver(held.release(), out);
}

// The two face lists may come in either order, because they are sorted into top and bottom here.
// The caller's pointer is written only at the end and keeps its value if something throws.
void ZQVWallRecognizer::CreateWall(const FaceList& a, const FaceList& b, ZQVFeatureData** wall) {
  FaceList top;
  FaceList bottom;
  ZQVUtil::OrderFaceListsBySide(a, b, top, bottom);
  // The caller gets the wall only once it is complete: a failure on the way deletes it.
  std::unique_ptr<ZQVFeatureData> held(new ZQVWallData());
  ZQVFeatureData* made = held.get();
  SetWallEntities(top, bottom, made);
  ComputeWallDirection(made);
  *wall = held.release();
}

void ZQVWallRecognizer::SetWallEntities(const FaceList& top, const FaceList& bottom,
                                        ZQVFeatureData*& wall) {
  if (!Classification()) return;
  // One search serves the three side-face tests: they share the neighbours of top and bottom.
  ZQVSideFaceSearch search(top, bottom);
  FaceList lateral;
  // Both searches add to the same lateral list, while the faces at right angles are kept in a
  // separate one.
  search.AcrossAir(lateral);
  search.CoedgeWalk(lateral);
  FaceList other;
  search.RightAngleSides(other);
  if (wall) wall->SetFaceEntities(top, bottom, lateral, other);
}

// Must run after the faces are set, since it reads the first top face. Without top faces it leaves
// the wall unchanged.
void ZQVWallRecognizer::ComputeWallDirection(ZQVFeatureData*& wall) {
  if (!wall || !wall->IsAKindOf(ZQV_FEATURE_WALL)) return;
  ZQVTopFaceRecognizer* classification = Classification();
  const FaceList top = wall->GetTopFaces();
  if (top.Count() == 0 || !classification) return;
  auto* data = static_cast<ZQVWallData*>(wall);
  const ZQVFaceProperty* property = classification->GetFacePropertyMap().Lookup(top[0]);
  // A face without a recorded property gives a default unit vector instead of a normal.
  data->SetWallDirection(property ? property->normal : QVUnitVector());
  // Two or more faces on either side are enough: top {a} with bottom {b, c} sets the flag, one
  // face on each side does not. MarkWallsToSplit passes over walls whose flag is 0.
  if (top.Count() >= 2 || wall->GetBottomFaces().Count() >= 2) data->SetSplitFlag(1);
}
