#pragma once
// Offset tests of edge curves asked many times over one set of edges, as in one walk over the
// faces of a region.
#include <memory>

#include "framework/mil/QVHandles.h"

class QVCurveOffsetCache {
 public:
  QVCurveOffsetCache();
  ~QVCurveOffsetCache();
  QVCurveOffsetCache(const QVCurveOffsetCache&) = delete;
  QVCurveOffsetCache& operator=(const QVCurveOffsetCache&) = delete;

  // The answer of QVCurveUtil::AreCurvesOffset(e1, e2, offset, tol). Each edge is sampled once
  // and the distances between two edges are measured once, whichever of them is asked first and
  // whatever the tolerance. An edge whose body was modified since it was last asked is measured
  // again, with everything measured against it.
  int AreCurvesOffset(const QVEDGE& e1, const QVEDGE& e2, double& offset, double tol);

 private:
  struct Store;
  std::unique_ptr<Store> store_;
};
