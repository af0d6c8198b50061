// The stamp clue faces of a region and the wall check that follows each wall's stamp pass.
//
// The user's stamp clue faces are widened to the faces that belong with them, and every clue
// face of walls, bends and flanges becomes a face that stamps must not take. The wall check
// marks, for the split at the end of the region, the multi-face walls that rest on two or more
// bends lying on different surfaces, unless a single piece of the wall touches two of them.
#include "features/ZQVFeatureData.h"
#include "features/ZQVWallData.h"
#include "foundation/ZQVUtil.h"
#include "main/ZQVMainRecognizer.h"
#include "main/ZQVWallSplitter.h"

namespace {

// 1 when two or more non-null features of the list are bends.
int HoldsTwoBends(const LumoList<ZQVFeatureData*>& features) {
  int bends = 0;
  for (int i = 0; i < features.Count() && bends < 2; ++i)
    if (features[i] && features[i]->IsAKindOf(ZQV_FEATURE_BEND)) ++bends;
  return bends >= 2;
}

}  // namespace

void ZQVMainRecognizer::PrepareStampClueFaces() {
  FaceList clue, excluded;
  options_.GetClueFaces(ZQV_FEATURE_STAMP, clue, excluded);
  ExtendFaceRegion(clue);
  FaceList newExcluded;
  for (const int kind : {ZQV_FEATURE_WALL, ZQV_FEATURE_BEND, ZQV_FEATURE_FLANGE}) {
    FaceList kindClue, kindExcluded;
    options_.GetClueFaces(kind, kindClue, kindExcluded);
    newExcluded.AppendUnique(kindClue);
  }
  newExcluded.AppendUnique(excluded);
  options_.SetClueFaces(ZQV_FEATURE_STAMP, clue, newExcluded);
}

void ZQVMainRecognizer::MarkWallsToSplit(FeatureList& features) {
  const int count = features.Count();
  for (int i = 0; i < count; ++i) {
    ZQVFeatureData* wall = features[i];
    if (!wall || !wall->IsAKindOf(ZQV_FEATURE_WALL)) continue;
    const ZQVWallData* data = static_cast<const ZQVWallData*>(wall);
    if (data->GetSplitFlag() == 0) continue;
    FeatureList supports;
    data->GetSupportFeatures(supports);
    if (supports.Count() == 0 || ZQVUtil::HaveSameTopFaceGeometry(supports)) continue;
    if (HoldsTwoBends(supports)) discarded_.AddUnique(wall);
    if (!discarded_.Find(wall)) continue;
    ZQVWallSplitter splitter;
    FeatureList pieces;
    splitter.SplitWall(wall, pieces);
    for (int p = 0; p < pieces.Count(); ++p) {
      if (!pieces[p] || !pieces[p]->IsAKindOf(ZQV_FEATURE_WALL)) continue;
      FeatureList touching;
      splitter.CollectAdjacentFeatures(pieces[p], supports, touching);
      if (!HoldsTwoBends(touching)) continue;
      discarded_.Remove(wall);
      break;
    }
    ZQVUtil::DeleteFeatureList(pieces);
  }
}
