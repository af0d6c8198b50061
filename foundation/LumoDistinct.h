#pragma once
// Visiting each distinct element of a pointer list once without allocating. The deleting helpers
// run inside destructors, which must not throw when memory is exhausted, so they cannot collect
// the elements already visited in a list of their own: an element counts at its first index.
#include "foundation/LumoList.h"

// 1 when i is the first index at which the list holds its element; an element held once needs
// no search.
template <class P>
bool IsFirstOccurrence(const LumoList<P>& list, int i) {
  const P element = list[i];
  if (list.Occurrences(element) == 1) return true;
  int first = 0;
  return list.Find(element, &first) && first == i;
}

// Calls visit for every distinct non-null element of the list, at its first index and in list
// order. visit may delete the element: later elements are compared by pointer value only.
template <class P, class Visit>
void ForEachDistinct(const LumoList<P>& list, Visit visit) {
  for (int i = 0; i < list.Count(); ++i) {
    P element = list[i];
    if (element && IsFirstOccurrence(list, i)) visit(element);
  }
}
