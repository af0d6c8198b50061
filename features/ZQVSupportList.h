#pragma once
// The support lists of a feature. A feature that rests on others keeps them here; every support
// it is given gets the feature as a child, and a support it stops resting on loses it again, so
// that no support keeps a stale child link to a feature that may be deleted later.
// ZQVOrientedSupports adds the parallel orientation ints that bends, flanges, stamps and
// connectors keep, one heap int per support; the owner deletes them when it is destroyed.
#include "foundation/LumoList.h"

class ZQVFeatureData;

class ZQVSupportList {
 public:
  // out becomes a copy of the supports.
  void Get(LumoList<ZQVFeatureData*>& out) const { out = features_; }
  const LumoList<ZQVFeatureData*>& Features() const { return features_; }
  // 1 when feature is a support.
  int Holds(ZQVFeatureData* feature) const { return features_.Find(feature); }

  // The list becomes a copy of features (no change for the list itself) and owner becomes a
  // child of each non-null support. Former supports that neither this list nor sibling holds
  // any more lose owner as a child. When an allocation fails nothing has changed.
  void Replace(ZQVFeatureData* owner, const LumoList<ZQVFeatureData*>& features,
               const ZQVSupportList* sibling = nullptr);
  // Appends the features not yet in the list; owner becomes a child of each non-null one.
  void Append(ZQVFeatureData* owner, const LumoList<ZQVFeatureData*>& features);
  // Removes every occurrence of feature.
  void Remove(ZQVFeatureData* feature);
  // Asks each non-null support to forget owner; the destructor of the owner's kind calls it.
  void Unlink(ZQVFeatureData* owner) const;

 protected:
  // Removes the support at index i; nothing when i is outside the list.
  void RemoveAt(int i) { features_.RemoveAt(i); }
  // Replace with a list the caller has copied: the list is swapped in once owner is a child of
  // each of its supports, and features gets the former supports.
  void Adopt(ZQVFeatureData* owner, LumoList<ZQVFeatureData*>& features,
             const ZQVSupportList* sibling);
  // 1 when neither this list nor sibling holds the support.
  int HeldByNeither(ZQVFeatureData* support, const ZQVSupportList* sibling) const {
    return !Holds(support) && !(sibling && sibling->Holds(support));
  }

 private:
  LumoList<ZQVFeatureData*> features_;
};

// Deletes every int the list points to, an int listed twice once; the list keeps the pointers.
void DeleteInts(const LumoList<int*>& ints);

class ZQVOrientedSupports : public ZQVSupportList {
 public:
  ~ZQVOrientedSupports();
  ZQVOrientedSupports() = default;
  ZQVOrientedSupports(const ZQVOrientedSupports&) = delete;
  ZQVOrientedSupports& operator=(const ZQVOrientedSupports&) = delete;

  // Copies of the supports and of their orientations.
  void Get(LumoList<ZQVFeatureData*>& features, LumoList<int*>& orientations) const;
  // Replaces both lists; the new ints belong to this list, the former ones are not deleted.
  // When an allocation fails nothing has changed and the new ints are still the caller's.
  void Replace(ZQVFeatureData* owner, const LumoList<ZQVFeatureData*>& features,
               const LumoList<int*>& orientations, const ZQVSupportList* sibling = nullptr);
  // Removes every occurrence of feature together with the orientation int at the same
  // position, which is deleted unless the list still holds it elsewhere: the two lists stay
  // parallel, and a caller that read the ints before must not delete this one again.
  void Remove(ZQVFeatureData* feature);
  // Appends the features and the ints (by pointer) not yet in their lists.
  void Append(ZQVFeatureData* owner, const LumoList<ZQVFeatureData*>& features,
              const LumoList<int*>& orientations);
  // Writes the supports with their orientations at level under title.
  void Dump(const char* title, int level) const;

 private:
  LumoList<int*> orientations_;
};
