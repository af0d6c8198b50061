/*
 * Searches the ordered list linearly, so the earliest of several duplicates wins.
 */
#include "framework/mil/MILEntList.h"

#include <algorithm>

int MILEntList::Find(const QVENTITY& e) const {
  const auto it = std::find(items_.begin(), items_.end(), e);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}
