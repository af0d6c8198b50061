#pragma once
// Entity records being made for a feature, in N lists. Until the feature takes them over they
// are nobody's: the records the lists still hold are deleted with this object, so that a failed
// allocation on the way leaves none behind. A feature takes the lists over by swapping them with
// its own (which allocates nothing); the lists then hold the feature's former records, which go
// with this object too unless Release() forgets them first.
#include "features/ZQVEntity.h"
#include "foundation/LumoList.h"
#include "foundation/ZQVUtil.h"

template <int N>
class ZQVNewRecords {
 public:
  ZQVNewRecords() = default;
  ZQVNewRecords(const ZQVNewRecords&) = delete;
  ZQVNewRecords& operator=(const ZQVNewRecords&) = delete;
  ~ZQVNewRecords() {
    for (LumoList<ZQVEntity*>& list : lists_) ZQVUtil::DeleteEntities(list);
  }

  LumoList<ZQVEntity*>& operator[](int k) { return lists_[k]; }
  // Empties the lists without deleting their records, which belong to someone else now.
  void Release() {
    for (LumoList<ZQVEntity*>& list : lists_) list.Clear();
  }

 private:
  LumoList<ZQVEntity*> lists_[N];
};
