/*
 * Keeps a feature's list of supports in step with the child links those supports hold back to it.
 * Replace copies its input and hands it to Adopt, which links the new supports, swaps the lists
 * and then unlinks the dropped ones. Remove only edits the list, while Unlink tells the supports
 * to forget the owner.
 */
#include "features/ZQVSupportList.h"

#include "features/ZQVFeatureData.h"
#include "foundation/LumoDistinct.h"
#include "foundation/ZQVDump.h"

void ZQVSupportList::Replace(ZQVFeatureData* owner, const LumoList<ZQVFeatureData*>& features,
                             const ZQVSupportList* sibling) {
  // Copying first means a failed allocation here changes no link, and features may be this very
  // list.
  LumoList<ZQVFeatureData*> copy = features;
  Adopt(owner, copy, sibling);
}

// A failed child link takes back the links made so far (removals allocate nothing), so that no
// support keeps a child that does not rest on it.
void ZQVSupportList::Adopt(ZQVFeatureData* owner, LumoList<ZQVFeatureData*>& features,
                           const ZQVSupportList* sibling) {
  try {
    for (int i = 0; i < features.Count(); ++i)
      if (ZQVFeatureData* support = features[i]) support->AddChildFeature(owner);
  } catch (...) {
    for (int i = 0; i < features.Count(); ++i) {
      ZQVFeatureData* support = features[i];
      // features_ still holds the former supports here, so a support that was already linked keeps
      // its child.
      if (support && HeldByNeither(support, sibling)) support->RemoveChildFeature(owner);
    }
    throw;
  }
  features_.Swap(features);
  // After the swap features holds the former supports: going from {A, B} to {B, C}, B is still
  // held and A loses owner unless sibling holds it.
  for (int i = 0; i < features.Count(); ++i) {
    ZQVFeatureData* support = features[i];
    if (support && HeldByNeither(support, sibling)) support->RemoveChildFeature(owner);
  }
}

void ZQVSupportList::Append(ZQVFeatureData* owner, const LumoList<ZQVFeatureData*>& features) {
  features_.AppendUnique(features);
  for (int i = 0; i < features.Count(); ++i)
    if (ZQVFeatureData* support = features[i]) support->AddChildFeature(owner);
}

void ZQVSupportList::Remove(ZQVFeatureData* feature) {
  while (features_.Remove(feature)) {
  }
}

void ZQVSupportList::Unlink(ZQVFeatureData* owner) const {
  // In a stamp or wall RemoveFeature also takes owner out of that support's own support list, not
  // just its children.
  for (int i = 0; i < features_.Count(); ++i)
    if (ZQVFeatureData* support = features_[i]) support->RemoveFeature(owner);
}

void DeleteInts(const LumoList<int*>& ints) {
  ForEachDistinct(ints, [](int* value) { delete value; });
}

ZQVOrientedSupports::~ZQVOrientedSupports() { DeleteInts(orientations_); }

void ZQVOrientedSupports::Get(LumoList<ZQVFeatureData*>& features,
                              LumoList<int*>& orientations) const {
  ZQVSupportList::Get(features);
  orientations = orientations_;
}

void ZQVOrientedSupports::Replace(ZQVFeatureData* owner, const LumoList<ZQVFeatureData*>& features,
                                  const LumoList<int*>& orientations,
                                  const ZQVSupportList* sibling) {
  LumoList<ZQVFeatureData*> copy = features;
  LumoList<int*> ints = orientations;
  Adopt(owner, copy, sibling);
  // Nothing is taken over until Adopt has succeeded; the former pointers end up in the local list,
  // which does not delete them.
  orientations_.Swap(ints);
}

void ZQVOrientedSupports::Remove(ZQVFeatureData* feature) {
  // The search restarts after each removal because later entries move down. With supports {A, B,
  // A} and ints {p, q, p}, removing A first leaves {B, A} and {q, p}, so p survives; the second
  // pass removes the last p and deletes it.
  for (int i = 0; Features().Find(feature, &i);) {
    RemoveAt(i);
    int* orientation = orientations_[i];
    orientations_.RemoveAt(i);
    if (orientation && !orientations_.Find(orientation)) delete orientation;
  }
}

void ZQVOrientedSupports::Append(ZQVFeatureData* owner, const LumoList<ZQVFeatureData*>& features,
                                 const LumoList<int*>& orientations) {
  ZQVSupportList::Append(owner, features);
  orientations_.AppendUnique(orientations);
}

void ZQVOrientedSupports::Dump(const char* title, int level) const {
  ZQVDump::ShowSupportFeatures(title, Features(), orientations_, level);
}
