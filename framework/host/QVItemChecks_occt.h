#pragma once
// Checks of the items of a shape (its vertices, edges or faces) made side by side, and the first
// problem among them in item order. Host-internal.
#include <Standard_Failure.hxx>
#include <string>
#include <vector>

#include "framework/mil/ParallelFor_occt.h"
#include "framework/mil/QVGuard_occt.h"

namespace qv {

// What the check of each item found (empty: nothing), and whether it failed in the kernel.
struct ItemChecks {
  std::vector<std::string> problems;
  std::vector<char> failed;
};

// check(i) for every item i in [0, n), side by side in runs of `grain` items.
template <class Check>
ItemChecks CheckItems(int n, int grain, Check check) {
  ItemChecks checks{std::vector<std::string>(n), std::vector<char>(n, 0)};
  ForEachInRuns(n, grain, [&](int i) {
    checks.failed[i] = Guarded(char(1), [&] {
      checks.problems[i] = check(i);
      return char(0);
    });
  });
  return checks;
}

// The first problem in item order, as "kind N: problem" with N = i + 1; empty when there is
// none. A check that failed in the kernel fails the whole check, as it does when the items are
// checked one after the other, unless an item before it has a problem.
inline std::string FirstProblem(const ItemChecks& checks, const char* kind) {
  for (size_t i = 0; i < checks.problems.size(); ++i) {
    if (checks.failed[i]) throw Standard_Failure("a check failed in the kernel");
    if (!checks.problems[i].empty())
      return std::string(kind) + " " + std::to_string(i + 1) + ": " + checks.problems[i];
  }
  return {};
}

}  // namespace qv
