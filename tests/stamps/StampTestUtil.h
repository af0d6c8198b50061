#pragma once
// Small readers shared by the stamp tests.
#include <vector>

#include "foundation/LumoList.h"
#include "framework/mil/QVHandles.h"

namespace st {

// The values of the ints, 0 for a null one.
inline std::vector<int> Values(const LumoList<int*>& ints) {
  std::vector<int> out;
  for (int i = 0; i < ints.Count(); ++i) out.push_back(ints[i] ? *ints[i] : 0);
  return out;
}

// 1 when both lists hold the same faces, each once.
inline bool SameFaces(const LumoEntList<QVFACE>& a, const LumoEntList<QVFACE>& b) {
  LumoEntList<QVFACE> distinct;
  distinct.AppendUnique(a);
  if (distinct.Count() != a.Count() || a.Count() != b.Count()) return false;
  for (int i = 0; i < b.Count(); ++i)
    if (!distinct.Find(b[i])) return false;
  return true;
}

}  // namespace st
