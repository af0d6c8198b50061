// Face propagation from the walls. For each wall a work list starts with the wall's top faces
// and grows while it is walked: every face is offered to the recognisers; a face that yields
// features adds the faces around those features, a face that yields nothing the faces around
// itself and its opposite faces. The support-face map records from which face each face was
// reached. When a wall's work list is exhausted the stamp recogniser runs on the faces the walk
// touched, and the features the new stamps overlap and those on faces to remove are deleted.
#include <algorithm>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVFeatureData.h"
#include "foundation/CZQVLog.h"
#include "foundation/ZQVDump.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVMergedFace.h"
#include "interface/ZQVProgress.h"
#include "interface/ZQVRecogTypes.h"
#include "main/ZQVActiveLists.h"
#include "main/ZQVMainRecognizer.h"
#include "stamps/ZQVStampRecognizer.h"

namespace {

// The first wall of the list that is neither null nor started yet. Walls join the list only at
// its end and leave it without reordering it, so every wall before the one started last is
// started: the search goes on after that wall, found by stepping back from its index at the
// previous call (at) over the walls removed meanwhile, or from the start once it is gone.
ZQVFeatureData* NextWallToStart(const LumoList<ZQVFeatureData*>& walls,
                                const LumoList<ZQVFeatureData*>& started, int& at) {
  ZQVFeatureData* const last = started.Count() > 0 ? started[started.Count() - 1] : nullptr;
  int i = std::min(at, walls.Count() - 1);
  while (i >= 0 && (!last || walls[i] != last)) --i;
  for (++i; i < walls.Count(); ++i)
    if (walls[i] && !started.Find(walls[i])) {
      at = i;
      return walls[i];
    }
  return nullptr;
}

}  // namespace

int ZQVMainRecognizer::RecognizeFeaturesFromWalls() {
  if (walls_.Count() == 0 || !walls_[0]) return 0;
  FeatureList reached;
  FaceList handled;
  // Walls are taken in list order, those appended on the way too. A wall deleted by an
  // earlier wall's propagation leaves both lists, so no wall is skipped or visited twice.
  FeatureList started;
  ActiveLists active(*this, {&reached, &started});
  int at = 0;
  while (ZQVFeatureData* wall = NextWallToStart(walls_, started, at)) {
    started.Add(wall);
    if (!reached.Find(wall)) RecognizeFeaturesFromWall(wall, reached, handled);
  }
  if (GetMode(ZQV_FEATURE_WALL) == 1) result_.AppendList(walls_);

  FeatureList drop;
  ZQVUtil::CollectFeaturesWithFaces(facesToRemove_, walls_, drop);
  FaceList clue, excluded;
  options_.GetClueFaces(ZQV_FEATURE_WALL, clue, excluded);
  ZQVUtil::CollectFeaturesWithFaces(excluded, walls_, drop);

  FeatureList candidates = reached;
  candidates.AppendUnique(stamps_);
  FeatureList conflicting;
  CollectFeaturesOnStampClueFaces(conflicting);
  ResolvePropagatedFlangeStampConflicts(candidates, conflicting);
  drop.AppendUnique(conflicting);
  DeleteEach(drop);

  result_.AppendUnique(reached);
  result_.AppendUnique(stamps_);
  return result_.Count();
}

void ZQVMainRecognizer::RecognizeFeaturesFromWall(ZQVFeatureData* wall, FeatureList& reached,
                                                  FaceList& handled) {
  if (!wall) return;
  InitSupportFaceMap(wall);
  FaceList work;
  work.AppendUnique(wall->GetTopFaces());
  const FaceList bottomFaces = wall->GetBottomFaces();
  FeatureList newFeatures;
  // self loses the wall when the propagation deletes it (a flange found over its top face).
  FeatureList self;
  self.Add(wall);
  ActiveLists active(*this, {&newFeatures, &self});
  ZQVProgress progress;
  for (int i = 0; i < work.Count(); ++i) {
    if (!progress.ShouldContinue()) continue;
    progress.Update(work.Count(), i, "MainRecognizer");
    const MOD_FACE face = work[i];
    if (bottomFaces.Find(face) || handled.Find(face)) continue;
    ZQVLogLine(3, "Face been recognized : ", face.GetPersistentTag());
    CZQVLog::IndentStreams(1);
    FeatureList features;
    try {
      RecognizeFeaturesFromFace(face, newFeatures, features);
    } catch (...) {
      // Features just made from this face are held by no list of the recogniser yet and would
      // be lost with the local list: hold them, so that the region's discard deletes them.
      lowerPriorityFeatures_.AppendUnique(features);
      throw;
    }
    newFeatures.AppendUnique(features);
    if (features.Count() == 0)
      AddFacesAdjToFaceAndOppFacesInMapAndFeatList(face, work);
    else
      AddFacesAdjacentToFeatsInMapAndFeatList(features, work);
    CZQVLog::UnindentStreams(1);
  }

  FeatureList stampsFound, overlapping;
  int stampCount = 0;
  if (options_.GetRecogFlag(ZQV_FEATURE_STAMP) == 1) {
    FaceList candidates = work;
    candidates.RemoveAll(handled);
    FaceList supportFaces;
    GetStampCandidateFaces(candidates, supportFaces);
    stampCount = RecognizeStamps(supportFaces, stampsFound, overlapping);
  }
  newFeatures.AppendUnique(stampsFound);
  ZQVLogLine(3, "No of stamps recognized : ", stampCount);
  ZQVLogLine(3, "Delete overlapping features");
  DeleteEach(overlapping);

  supportFaces_.DeleteValuesAndClear();
  DeleteFeaturesOwningFaces(facesToRemove_, newFeatures);
  reached.AppendUnique(newFeatures);

  if (self.Count() == 0 || !newFeatures.Find(wall)) {
    SetSupportOfLeftOverFeatures(newFeatures);
    return;
  }
  // The levels of the first wall are built straight into the recogniser's, which owns them;
  // those of another wall are deleted here, also when a step fails.
  const bool firstWall = walls_.Count() > 0 && walls_[0] == wall;
  if (firstWall) ZQVUtil::DeleteListOfFeatureLists(featureLevels_);
  FeatureLevels ownLevels;
  FeatureLevels& levels = firstWall ? featureLevels_ : ownLevels;
  try {
    BuildFeatureLevels(wall, newFeatures, levels);
    PruneWallSupports(newFeatures, levels);
    MarkWallsToSplit(newFeatures);
    SetSupportOfLeftOverFeatures(newFeatures);
  } catch (...) {
    ZQVUtil::DeleteListOfFeatureLists(ownLevels);
    throw;
  }
  ZQVUtil::DeleteListOfFeatureLists(ownLevels);
  handled.AppendUnique(work);
}

void ZQVMainRecognizer::AddFacesAdjToFaceAndOppFacesInMapAndFeatList(const MOD_FACE& face,
                                                                     FaceList& work) {
  ZQVTraceScope scope("ZQVMainRecognizer::AddFacesAdjToFaceAndOppFacesInMapAndFeatList", 1);
  scope.Enter();
  const ZQVTopFaceRecognizer* top = ZQVTopFaceRecognizer::GetInstance();
  if (!group_ || !top) return;
  FaceList opposite;
  top->GetOppositeFaces(face, opposite);
  FaceList group;
  group.Add(face);
  group.AppendUnique(opposite);
  AddFacesBetweenThicknessPartners(group, work);
  FaceList constituents;
  if (const QVMergedFace* merged = CreateMergedFace(face))
    merged->GetConstituentFaces(constituents);
  else
    constituents.Add(face);
  AddAdjacentSheetFacesToWorkList(constituents, work);
  AddAdjacentSheetFacesToWorkList(opposite, work);
}

void ZQVMainRecognizer::AddFacesAdjacentToFeatsInMapAndFeatList(const FeatureList& features,
                                                                FaceList& work) {
  ZQVTraceScope scope("ZQVMainRecognizer::AddFacesAdjacentToFeatsInMapAndFeatList", 1);
  scope.Enter();
  if (!group_ || !ZQVTopFaceRecognizer::GetInstance()) return;
  for (int i = 0; i < features.Count(); ++i) {
    const ZQVFeatureData* feature = features[i];
    if (!feature) continue;
    FaceList sides = feature->GetTopFaces();
    sides.AppendUnique(feature->GetBottomFaces());
    AddFacesBetweenThicknessPartners(sides, work);
    FaceList neighbours;
    ZQVUtil::GetFeatureNeighbourFaces(feature, neighbours);
    for (int s = 0; s < sides.Count(); ++s) {
      const MOD_FACE side = sides[s];
      for (int n = 0; n < neighbours.Count(); ++n) {
        const MOD_FACE neighbour = neighbours[n];
        if (!neighbour.IsAdjacent(side)) continue;
        const bool sheetFace = IsSheetFace(neighbour);
        // A fillet or chamfer face qualifies too, but is no support face of anything.
        if (!sheetFace && !ZQVUtil::IsCflFace(neighbour)) continue;
        if (IsNonWallFeatureRecognized(neighbour)) continue;
        if (sheetFace) AddFeatFaceToSupportFaceMap(neighbour, side);
        work.AddUnique(neighbour);
      }
    }
  }
}

int ZQVMainRecognizer::IsSheetFace(const MOD_FACE& face) const {
  return topFaces_.Find(face) || nullBendRadiusFaces_.Find(face) || bottomFaces_.Find(face);
}

void ZQVMainRecognizer::AddAdjacentSheetFacesToWorkList(const FaceList& faces, FaceList& work) {
  for (int i = 0; i < faces.Count(); ++i) {
    const MOD_FACE face = faces[i];
    FaceList neighbours;
    face.get_nonmanifold_adjacent_faces(neighbours);
    const bool sheetSide = ZQVUtil::IsTopOrBottomFace(face) == 1;
    for (int n = 0; n < neighbours.Count(); ++n) {
      const MOD_FACE neighbour = neighbours[n];
      if (!IsSheetFace(neighbour) || faces.Find(neighbour)) continue;
      work.AddUnique(neighbour);
      if (sheetSide) AddFeatFaceToSupportFaceMap(neighbour, face);
    }
  }
}

void ZQVMainRecognizer::AddFacesBetweenThicknessPartners(const FaceList& faces, FaceList& work) {
  const ZQVTopFaceRecognizer* top = ZQVTopFaceRecognizer::GetInstance();
  if (!group_ || !top) return;
  for (int i = 0; i < faces.Count(); ++i) {
    const MOD_FACE face = faces[i];
    if (!doubleThicknessFaces_.Find(face)) continue;
    FaceList partners;
    top->GetMultipleThicknessPartners(face, partners, 2);
    FaceList single;
    single.Add(face);
    FaceList between;
    ZQVUtil::GetFacesBetween(single, partners, between);
    for (int b = 0; b < between.Count(); ++b) {
      work.AddUnique(between[b]);
      AddFeatFaceToSupportFaceMap(between[b], face);
    }
  }
}

void ZQVMainRecognizer::AddFeatFaceToSupportFaceMap(const MOD_FACE& face,
                                                    const MOD_FACE& support) {
  if (support.IsNull() || face.IsNull()) return;
  ZQVLogLine(3, "Adding the featFace : SupportFace = ", face.GetPersistentTag(), " : ",
             support.GetPersistentTag());
  FaceList*& supports = supportFaces_[face];
  if (!supports) supports = new FaceList;
  supports->AddUnique(support);
}

void ZQVMainRecognizer::AddSupportFacesToMap(const MOD_FACE& face, const FaceList& supports) {
  for (int i = 0; i < supports.Count(); ++i) AddFeatFaceToSupportFaceMap(face, supports[i]);
}

void ZQVMainRecognizer::InitSupportFaceMap(ZQVFeatureData* wall) {
  if (!wall) return;
  const FaceList topFaces = wall->GetTopFaces();
  for (int i = 0; i < topFaces.Count(); ++i) {
    FaceList*& supports = supportFaces_[topFaces[i]];
    delete supports;
    supports = new FaceList;
  }
}

int ZQVMainRecognizer::RecognizeStamps(const FaceList& supportFaces, FeatureList& stamps,
                                       FeatureList& overlapping) {
  ZQVTraceScope scope("ZQVMainRecognizer::RecognizeStamps", 1);
  scope.Enter();
  const int mode = GetMode(ZQV_FEATURE_STAMP);
  if (!group_ || mode == ZQV_FEAT_RECOG_OFF) return 0;
  FaceList clue, excluded;
  options_.GetClueFaces(ZQV_FEATURE_STAMP, clue, excluded);
  if (mode == ZQV_FEAT_RECOG_CLUE_FACES_ONLY && clue.Count() == 0) return 0;
  ZQVStampRecognizer recognizer(options_);
  recognizer.SetRegionFaces(GetRegionFaces());
  ZQVDump::ShowFacesLabelled("SupportFaceList: ", supportFaces, 3, 1);
  recognizer.SetReferenceFace(referenceFace_);
  recognizer.SetInputs(mode, clue, excluded, facesToRemove_);
  recognizer.RecognizeStampFeatures(supportFaces, stamps, overlapping);
  stamps_.AppendUnique(stamps);
  return stamps_.Count();
}

void ZQVMainRecognizer::CollectFeaturesOnStampClueFaces(FeatureList& out) {
  FaceList clue, excluded;
  options_.GetClueFaces(ZQV_FEATURE_STAMP, clue, excluded);
  FeatureList recorded;
  ZQVUtil::GetFeaturesOfFaces(clue, recorded);
  for (int i = 0; i < recorded.Count(); ++i)
    if (recorded[i] && !recorded[i]->IsAKindOf(ZQV_FEATURE_STAMP)) out.AddUnique(recorded[i]);
}

void ZQVMainRecognizer::ResolvePropagatedFlangeStampConflicts(const FeatureList& features,
                                                              FeatureList& out) {
  if (features.Count() == 0) return;
  FeatureList flanges;
  ZQVUtil::CollectFeaturesOfKind(ZQV_FEATURE_PROPAGATED_FLANGE, features, flanges);
  FeatureList drop, keep;
  for (int i = 0; i < flanges.Count(); ++i) {
    ZQVFeatureData* flange = flanges[i];
    if (!flange) continue;
    FaceList topFaces;
    topFaces.AppendUnique(flange->GetTopFaces());
    FeatureList recorded;
    ZQVUtil::GetFeaturesOfFaces(topFaces, recorded);
    FeatureList stamps;
    for (int j = 0; j < recorded.Count(); ++j)
      if (recorded[j] && recorded[j] != flange && recorded[j]->IsAKindOf(ZQV_FEATURE_STAMP))
        stamps.AddUnique(recorded[j]);
    FaceList stampTopFaces;
    for (int j = 0; j < stamps.Count(); ++j) stampTopFaces.AppendUnique(stamps[j]->GetTopFaces());
    int covered = 0;
    for (int t = 0; t < topFaces.Count(); ++t) covered += stampTopFaces.Find(topFaces[t]) ? 1 : 0;
    if (covered < topFaces.Count()) {
      if (stamps.Count() == 0) continue;
      drop.AppendList(stamps);
      keep.Add(flange);
    } else {
      drop.Add(flange);
      keep.AppendList(stamps);
    }
  }
  for (int i = 0; i < keep.Count(); ++i) {
    ZQVFeatureData* stamp = keep[i];
    if (!stamp || !stamp->IsAKindOf(ZQV_FEATURE_STAMP)) continue;
    drop.Remove(stamp);
    FeatureList onStamp;
    ZQVUtil::GetFeaturesOfFaces(stamp->GetTopFaces(), onStamp);
    for (int j = 0; j < onStamp.Count(); ++j)
      if (onStamp[j] && onStamp[j]->IsATypeOf(ZQV_FEATURE_PROPAGATED_FLANGE)) drop.Add(onStamp[j]);
  }
  out.AppendUnique(drop);
}
