#pragma once
// Independent pieces of work spread over the threads of Open CASCADE's pool. Layer-internal.
#include <OSD_Parallel.hxx>

#include "framework/mil/QVGuard_occt.h"

namespace qv {

// Calls f(i) for every i in [0, n) side by side. A call that fails leaves its piece undone, and
// a failed start of the threads leaves every piece undone: what is left is done, or fails
// again, on the caller's thread when it is asked for.
template <class F>
void ForEachSideBySide(int n, F&& f) {
  Guarded(0, [&] {
    OSD_Parallel::For(0, n, [&](int i) {
      try {
        f(i);
      } catch (...) {
      }
    });
    return 0;
  });
}

}  // namespace qv
