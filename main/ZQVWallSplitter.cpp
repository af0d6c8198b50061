/*
 * Replaces each marked wall that spans several top or bottom faces by one wall per face, and moves
 * the links between features over to the new walls. The pieces of all marked walls are built first
 * and kept in a map from split wall to pieces. Relinking reads that map in both directions,
 * towards the features resting on a wall and towards the wall's own supports, so it has to run
 * after the building. Only then are the marked walls taken off their faces and the pieces recorded
 * there. The lists and the map are members that no step clears, so one object serves one split.
 */
#include "main/ZQVWallSplitter.h"

#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVWallData.h"
#include "foundation/ZQVFeatureAttrib.h"
#include "foundation/ZQVHandOver.h"
#include "foundation/ZQVUtil.h"
#include "main/ZQVOrientedSets.h"
#include "main/ZQVWallRecognizer.h"

namespace {

// The kind test comes before the cast, and a null or non-wall feature gives null, so callers need
// only one test.
ZQVWallData* AsWall(ZQVFeatureData* feature) {
  return feature && feature->IsAKindOf(ZQV_FEATURE_WALL) ? static_cast<ZQVWallData*>(feature)
                                                         : nullptr;
}

LumoEntList<QVFACE> OneFace(const QVFACE& face) {
  LumoEntList<QVFACE> list;
  list.Add(face);
  return list;
}

// One solid wall per face of the list: the face and its opposite faces.
void AppendSolidPieces(const LumoEntList<QVFACE>& faces, LumoList<ZQVFeatureData*>& out) {
  for (int i = 0; i < faces.Count(); ++i) {
    const LumoEntList<QVFACE> face = OneFace(faces[i]);
    LumoEntList<QVFACE> opposite;
    // Opposites are looked up for this one face, not for the whole wall, so a piece gets only what
    // lies across from its own face.
    ZQVUtil::GetOppositeFacesOfList(face, opposite);
    ZQVFeatureData* piece = nullptr;
    // The list may hold bottom faces just as well: CreateWall itself sorts out which of the two
    // lists is on the top side.
    ZQVWallRecognizer().CreateWall(face, opposite, &piece);
    if (piece) HandOver(piece, out);
  }
}

}  // namespace

int ZQVWallSplitter::AreAdjacent(const ZQVFeatureData* a, const ZQVFeatureData* b) {
  const ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!recognizer) return 0;
  return recognizer->IsSheetBody() ? ZQVUtil::AreFeaturesAdjacent(a, b)
                                   : ZQVUtil::AreFeaturesAdjacentSameSide(a, b);
}

void ZQVWallSplitter::SplitMarkedWalls(const FeatureList& walls, const FeatureList&,
                                       const FeatureList& wallsToSplit, FeatureList& newWalls) {
  walls_ = walls;
  wallsToSplit_ = wallsToSplit;
  // With no walls, or a null first entry, nothing is split or detached and newWalls receives the
  // still empty member list.
  if (walls_.Count() > 0 && walls_[0]) {
    SplitWalls();
    RelinkDependants();
    const FeatureList marked = wallsToSplit_;
    ZQVFeatureAttrib::DetachFeatures(marked);
    ZQVPrePropagAttrib::DetachFeatures(marked);
  }
  newWalls = newWalls_;
  ZQVFeatureAttrib::AttachFeatures(newWalls);
}

void ZQVWallSplitter::SplitWalls() {
  for (int i = 0; i < wallsToSplit_.Count(); ++i) {
    ZQVWallData* wall = AsWall(wallsToSplit_[i]);
    // A wall listed twice is split once: a second split would leave pieces in no list.
    if (!wall || !wall->GetSplitFlag() || pieces_.Lookup(wall)) continue;
    FeatureList pieces;
    SplitWall(wall, pieces);
    // This entry is also what the Lookup above finds when the same wall comes up again.
    pieces_[wall] = pieces;
    newWalls_.AppendUnique(pieces);
  }
}

void ZQVWallSplitter::SplitWall(ZQVFeatureData* wall, FeatureList& out) {
  const ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!wall || !recognizer) return;
  const LumoEntList<QVFACE> top = wall->GetTopFaces();
  if (recognizer->IsSheetBody()) {
    // A sheet wall with a single top face is already one wall per face and gets no pieces.
    if (top.Count() < 2) return;
    for (int i = 0; i < top.Count(); ++i) ZQVWallRecognizer().CreateSheetWall(OneFace(top[i]), out);
    return;
  }
  const LumoEntList<QVFACE> bottom = wall->GetBottomFaces();
  // Top faces take precedence: two top and three bottom faces give two pieces, while one top and
  // three bottom faces give three, one per bottom face.
  if (top.Count() >= 2)
    AppendSolidPieces(top, out);
  else if (bottom.Count() >= 2)
    AppendSolidPieces(bottom, out);
}

void ZQVWallSplitter::RelinkDependants() {
  if (!ZQVTopFaceRecognizer::GetInstance()) return;
  // Dependants come before the pieces' own supports. If marked wall B rests on marked wall A, this
  // pass adds A's adjacent pieces to B's supports, and the second pass can then offer them to B's
  // pieces.
  for (int i = 0; i < wallsToSplit_.Count(); ++i) {
    ZQVFeatureData* splitWall = wallsToSplit_[i];
    if (!splitWall) continue;
    FeatureList children;
    splitWall->GetChildFeatures(children);
    for (int j = 0; j < children.Count(); ++j)
      if (children[j]) RelinkDependant(splitWall, children[j]);
  }
  for (int i = 0; i < wallsToSplit_.Count(); ++i) {
    ZQVWallData* splitWall = AsWall(wallsToSplit_[i]);
    const FeatureList* pieces = splitWall ? pieces_.Lookup(splitWall) : nullptr;
    if (!pieces) continue;
    FeatureList supports;
    splitWall->GetSupportFeatures(supports);
    for (int j = 0; j < pieces->Count(); ++j) {
      FeatureList touching;
      // Supports of the split wall that this piece does not touch are left out of its list.
      CollectAdjacentFeatures((*pieces)[j], supports, touching);
      if (ZQVWallData* piece = AsWall((*pieces)[j])) piece->SetSupportFeatures(touching);
    }
  }
}

void ZQVWallSplitter::RelinkDependant(ZQVFeatureData* splitWall, ZQVFeatureData* dependant) {
  if (ZQVWallData* wall = AsWall(dependant)) {
    FeatureList supports;
    wall->GetSupportFeatures(supports);
    if (!supports.Find(splitWall) || !pieces_.Lookup(splitWall)) return;
    // A dependent wall keeps the split wall in its list and gains the adjacent pieces beside it;
    // for other dependants the split wall is replaced.
    supports.AppendUnique(AdjacentPieces(splitWall, wall));
    wall->SetSupportFeatures(supports);
    return;
  }
  ZQVOrientedSet sets[2];
  const int count = GetOrientedSets(dependant, sets);
  for (int k = 0; k < count; ++k) {
    ReplaceSplitSupport(dependant, splitWall, sets[k].features, sets[k].orientations);
    // The sets are local, so each changed one has to be written back under its own index.
    SetOrientedSet(dependant, k, sets[k]);
  }
}

void ZQVWallSplitter::ReplaceSplitSupport(ZQVFeatureData* dependant, ZQVFeatureData* splitWall,
                                          FeatureList& supports, LumoList<int*>& orientations) {
  const ZQVWallData* wall = AsWall(splitWall);
  if (!ZQVTopFaceRecognizer::GetInstance() || !wall || !supports.Find(splitWall) ||
      !wall->GetSplitFlag())
    return;
  ReplaceOrientedSupport(supports, orientations, splitWall, AdjacentPieces(splitWall, dependant));
}

ZQVWallSplitter::FeatureList ZQVWallSplitter::AdjacentPieces(ZQVFeatureData* splitWall,
                                                             const ZQVFeatureData* feature) {
  FeatureList adjacent;
  // A wall without a map entry was not split and yields an empty list.
  if (const FeatureList* pieces = pieces_.Lookup(splitWall))
    for (int i = 0; i < pieces->Count(); ++i)
      if (AreAdjacent(feature, (*pieces)[i])) adjacent.Add((*pieces)[i]);
  return adjacent;
}

void ZQVWallSplitter::GetSplitWalls(FeatureList& out) const {
  // The walls are map keys, so one that was marked twice is named once.
  for (const auto* entry = pieces_.First(); entry; entry = entry->next()) out.Add(entry->key());
}

void ZQVWallSplitter::CollectAdjacentFeatures(ZQVFeatureData* wall, FeatureList candidates,
                                              FeatureList& out) {
  const ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!wall || !wall->IsAKindOf(ZQV_FEATURE_WALL) || !recognizer) return;
  if (recognizer->IsSheetBody())
    ZQVUtil::CollectAdjacentFeatures(wall, candidates, out);
  else
    ZQVUtil::CollectAdjacentFeaturesSameSide(wall, candidates, out);
}
