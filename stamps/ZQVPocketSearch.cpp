/*
 * Builds the option sets for the blind and through pocket searches and releases the lists those
 * searches fill. Each set starts from the same common options, to which the through flag and the
 * pocket side are added as needed. Both release calls share one helper and differ only in how a
 * single element is destroyed.
 */
#include "stamps/ZQVPocketSearch.h"

#include "features/ZQVStampOptions.h"
#include "framework/util/QVAlloc.h"

namespace {

// The options every stamp search sets.
QVMcPocketRecognitionOptions CommonOptions() {
  QVMcPocketRecognitionOptions options;
  options.useFillets = 1;
  options.sheetMode = 1;
  options.collectEndSets = 1;
  options.copyFillets = 1;
  return options;
}

// Any direction other than kProtrusion, not just depression, maps to side 1.
int SideOf(int direction) { return direction == ZQVStampDirection::kProtrusion ? 0 : 1; }

// Empties the list and releases each of its distinct non-null elements once.
template <class T, class Release>
void ReleaseEach(LumoList<T*>& list, Release release) {
  // Duplicates are dropped before anything is released: a list holding p, null, p releases p once.
  LumoList<T*> distinct;
  distinct.AppendUnique(list);
  list.Clear();
  for (int i = 0; i < distinct.Count(); ++i)
    if (distinct[i]) release(distinct[i]);
}

}  // namespace

QVMcPocketRecognitionOptions ZQVPocketSearch::BlindOptions(int direction) {
  QVMcPocketRecognitionOptions options = CommonOptions();
  options.side = SideOf(direction);
  return options;
}

QVMcPocketRecognitionOptions ZQVPocketSearch::TopCoedgeOptions() {
  QVMcPocketRecognitionOptions options = CommonOptions();
  options.through = 1;
  return options;
}

QVMcPocketRecognitionOptions ZQVPocketSearch::ThroughOptions(int direction) {
  QVMcPocketRecognitionOptions options = TopCoedgeOptions();
  options.side = SideOf(direction);
  return options;
}

void ZQVPocketSearch::DeletePockets(LumoList<QVMcPocketFeature*>& pockets) {
  ReleaseEach(pockets, [](QVMcPocketFeature* pocket) { QVMcPocketDeleteFeature(pocket); });
}

void ZQVPocketSearch::DeleteThroughPocketClues(LumoList<McThroughPocketClue*>& clues) {
  ReleaseEach(clues, [](McThroughPocketClue* clue) {
    // The destructor must run before lumoFree gives the memory back.
    clue->~McThroughPocketClue();
    lumoFree(clue);
  });
}
