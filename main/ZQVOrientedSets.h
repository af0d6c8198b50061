#pragma once
// The oriented support sets of a feature: the two sets of a bend and the one set of a flange or
// a stamp, each a support list with its parallel list of orientation ints. The passes that
// rewrite supports of several kinds go through these so that both lists change together.
#include "foundation/LumoList.h"

class ZQVFeatureData;

struct ZQVOrientedSet {
  LumoList<ZQVFeatureData*> features;
  LumoList<int*> orientations;
};

// Copies of the feature's sets into sets[0] (and sets[1] for a bend); answers their number: 2
// for a bend, 1 for a flange or a stamp, 0 for any other kind and for a null feature.
int GetOrientedSets(const ZQVFeatureData* feature, ZQVOrientedSet (&sets)[2]);
// Writes set index of the feature back (the feature becomes a child of each support).
void SetOrientedSet(ZQVFeatureData* feature, int index, const ZQVOrientedSet& set);
// Replaces the first occurrence of old in the supports by those replacements that are not yet
// there, each with a new int holding old's orientation value, and deletes old's int. The two
// lists stay parallel: a replacement already present gets no second int. 0, lists unchanged,
// when old is not in the supports or has no orientation int.
int ReplaceOrientedSupport(LumoList<ZQVFeatureData*>& supports, LumoList<int*>& orientations,
                           ZQVFeatureData* old, const LumoList<ZQVFeatureData*>& replacements);
