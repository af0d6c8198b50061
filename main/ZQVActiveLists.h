#pragma once
// Feature lists of a walk in progress (the features a wall's propagation reached, the features
// of the face being recognised, ...) that live on the stack of the recogniser's own functions.
// While such a list is registered, a feature the main recogniser deletes leaves it too, so that
// no list keeps a deleted feature. Registration lasts for the scope of one object.
#include <initializer_list>

#include "main/ZQVMainRecognizer.h"

class ZQVMainRecognizer::ActiveLists {
 public:
  ActiveLists(ZQVMainRecognizer& owner, std::initializer_list<FeatureList*> lists)
      : owner_(owner), count_(static_cast<int>(lists.size())) {
    for (FeatureList* list : lists) owner_.activeLists_.Add(list);
  }
  ~ActiveLists() {
    for (int i = 0; i < count_; ++i) owner_.activeLists_.RemoveLast();
  }
  ActiveLists(const ActiveLists&) = delete;
  // Calls visit(feature) once for each distinct non-null feature of list, in list order, that is
  // still in list when its turn comes. visit may delete features, the one it was given too
  // (which it must then leave alone); list and others are registered meanwhile.
  template <class Visit>
  static void ForEach(ZQVMainRecognizer& owner, FeatureList& list,
                      std::initializer_list<FeatureList*> others, Visit visit) {
    FeatureList pending;
    pending.AppendUnique(list);
    ActiveLists walked(owner, {&list, &pending});
    ActiveLists registered(owner, others);
    while (pending.Count() > 0) {
      ZQVFeatureData* feature = pending[0];
      pending.RemoveAt(0);
      if (feature && list.Find(feature)) visit(feature);
    }
  }
  ActiveLists& operator=(const ActiveLists&) = delete;

 private:
  ZQVMainRecognizer& owner_;
  int count_;
};
