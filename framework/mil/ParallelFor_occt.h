#pragma once
// A loop over independent items spread over the threads of Open CASCADE's pool in runs of
// consecutive items: the pool hands out one task per run, so that small items do not cost a task
// each. Every item is worked on once, by one thread; a failure leaves the loop as
// OSD_Parallel::For does. Layer-internal.
#include <OSD_Parallel.hxx>
#include <algorithm>

namespace qv {

// Calls f(i) for every i in [0, n), in runs of `grain` items side by side.
template <class F>
void ForEachInRuns(int n, int grain, F&& f) {
  if (n <= 0) return;
  const int runs = (n + grain - 1) / grain;
  OSD_Parallel::For(0, runs, [&](int r) {
    const int end = std::min(n, (r + 1) * grain);
    for (int i = r * grain; i < end; ++i) f(i);
  });
}

}  // namespace qv
