#pragma once
// The journal of the last successful chamfer suppression: the kernel history of the
// modification and the entity pairs it gives. Layer-internal (Open CASCADE types); callers of
// the library see the record as opaque.
#include <BRepTools_History.hxx>
#include <utility>
#include <vector>

#include "framework/mil/QVHandles.h"

struct KalVrmJournalList {
  Handle(BRepTools_History) history;
  // (old entity, new entity) for every face and edge of the body before the suppression, in
  // map order, faces first: one pair per image (a kept entity pairs with itself, since its
  // handle survives), one pair with a null new entity for an entity removed without image.
  std::vector<std::pair<QVENTITY, QVENTITY>> pairs;
};
