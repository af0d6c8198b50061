// Feature levels around a wall and the pruning of wall supports to the lowest level.
#include "features/ZQVWallData.h"
#include "foundation/ZQVUtil.h"
#include "main/ZQVMainRecognizer.h"

// Builds rings of adjacency outwards from the wall: level 0 holds the wall alone, and each further
// level the features touching the previous one that no earlier level has. If a bend touches the
// wall and a second wall touches only the bend, they land in levels 1 and 2. The new lists belong
// to levels afterwards.
void ZQVMainRecognizer::BuildFeatureLevels(ZQVFeatureData* wall, const FeatureList& features,
                                           FeatureLevels& levels) {
  FeatureList placed;
  placed.Add(wall);
  ZQVHeldFeatureList first(ZQVUtil::NewFeatureList());
  first->Add(wall);
  FeatureList* previous = first.get();
  levels.Add(previous);
  first.release();
  while (placed.Count() != features.Count()) {
    // Held until levels takes it: an empty level or a failure deletes it.
    ZQVHeldFeatureList next(ZQVUtil::NewFeatureList());
    ZQVUtil::GrowAdjacentFeatureSet(*previous, features, *next);
    // Without this, features already placed could return and the empty ring that ends the loop for
    // unreachable features might never come.
    next->RemoveAll(placed);
    if (next->Count() == 0) break;
    placed.AppendUnique(*next);
    levels.AddUnique(next.get());
    previous = next.release();
  }
}

// Level 0 is a valid result, so a miss gives -1 and sets found to 0.
int ZQVMainRecognizer::GetFeatureLevel(ZQVFeatureData* feature, int& found) const {
  for (int i = 0; i < featureLevels_.Count(); ++i) {
    const FeatureList* level = featureLevels_[i];
    if (level && level->Find(feature)) {
      found = 1;
      return i;
    }
  }
  found = 0;
  return -1;
}

namespace {

// The lowest index of a level holding one of the supports, or -1 when none holds any.
int LowestLevelOf(const LumoList<ZQVFeatureData*>& supports,
                  const LumoList<LumoList<ZQVFeatureData*>*>& levels) {
  // Starts at the highest index and only goes down: with three levels and supports in 2 and 1, it
  // moves from 2 to 1.
  int lowest = levels.Count() - 1;
  bool any = false;
  for (int i = 0; i < supports.Count(); ++i) {
    if (!supports[i]) continue;
    for (int m = 0; m < levels.Count(); ++m) {
      if (levels[m] && levels[m]->Find(supports[i])) {
        if (m < lowest) lowest = m;
        any = true;
        break;
      }
    }
  }
  return any ? lowest : -1;
}

}  // namespace

// Walls with fewer than two supports are left alone. With supports in levels 1, 1 and 2, the first
// two stay.
void ZQVMainRecognizer::PruneWallSupports(const FeatureList& features,
                                          const FeatureLevels& levels) {
  for (int i = 0; i < features.Count(); ++i) {
    ZQVFeatureData* feature = features[i];
    if (!feature || !feature->IsAKindOf(ZQV_FEATURE_WALL)) continue;
    auto* wall = static_cast<ZQVWallData*>(feature);
    FeatureList supports;
    wall->GetSupportFeatures(supports);
    if (!wall->HasSupportFeatures() || supports.Count() < 2) continue;
    const int target = LowestLevelOf(supports, levels);
    const FeatureList* level = target < 0 ? nullptr : levels[target];
    if (!level) continue;
    FeatureList kept;
    for (int j = 0; j < supports.Count(); ++j) {
      ZQVFeatureData* support = supports[j];
      if (!support) continue;
      // A dropped support must also lose the wall as its child, or the link would remain in one
      // direction.
      if (level->Find(support))
        kept.AddUnique(support);
      else
        support->RemoveChildFeature(wall);
    }
    if (kept.Count() > 0) wall->SetSupportFeatures(kept);
  }
}
