/*
 * Reads, stores and edits support lists paired with orientation ints, choosing the bend, flange or
 * stamp accessors by dynamic_cast, so a null feature matches no branch. The index that
 * GetOrientedSets filled is the one to hand back to SetOrientedSet; it tells a bend's two sets
 * apart and is ignored for a flange or a stamp.
 */
#include "main/ZQVOrientedSets.h"

#include "features/ZQVBendData.h"
#include "features/ZQVFlangeData.h"
#include "features/ZQVStampData.h"
#include "foundation/ZQVHandOver.h"

int GetOrientedSets(const ZQVFeatureData* feature, ZQVOrientedSet (&sets)[2]) {
  if (auto* bend = dynamic_cast<const ZQVBendData*>(feature)) {
    bend->GetSupportFeatures1(sets[0].features, sets[0].orientations);
    bend->GetSupportFeatures2(sets[1].features, sets[1].orientations);
    return 2;
  }
  if (auto* flange = dynamic_cast<const ZQVFlangeData*>(feature)) {
    flange->GetSupportFeatures(sets[0].features, sets[0].orientations);
    return 1;
  }
  if (auto* stamp = dynamic_cast<const ZQVStampData*>(feature)) {
    stamp->GetSupportFeatures(sets[0].features, sets[0].orientations);
    return 1;
  }
  return 0;
}

void SetOrientedSet(ZQVFeatureData* feature, int index, const ZQVOrientedSet& set) {
  if (auto* bend = dynamic_cast<ZQVBendData*>(feature)) {
    if (index == 0) bend->SetSupportFeatures1(set.features, set.orientations);
    if (index == 1) bend->SetSupportFeatures2(set.features, set.orientations);
  } else if (auto* flange = dynamic_cast<ZQVFlangeData*>(feature)) {
    flange->SetSupportFeatures(set.features, set.orientations);
  } else if (auto* stamp = dynamic_cast<ZQVStampData*>(feature)) {
    stamp->SetSupportFeatures(set.features, set.orientations);
  }
}

int ReplaceOrientedSupport(LumoList<ZQVFeatureData*>& supports, LumoList<int*>& orientations,
                           ZQVFeatureData* old, const LumoList<ZQVFeatureData*>& replacements) {
  int index = 0;
  if (!supports.Find(old, &index)) return 0;
  int* removed = orientations[index];
  if (!removed) return 0;
  supports.RemoveAt(index);
  orientations.RemoveAt(index);
  // With supports {A, old} and replacements {A, B}, A is already there and gets no int, B gets a
  // copy, and both lists end with two entries.
  for (int i = 0; i < replacements.Count(); ++i)
    if (supports.AddUnique(replacements[i])) HandOver(new int(*removed), orientations);
  // Freed only after the loop, since each added replacement reads its value.
  delete removed;
  return 1;
}
