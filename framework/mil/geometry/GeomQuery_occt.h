#pragma once
// Entry frame of the geometric queries: the query runs on the cache of a live record and every
// kernel failure, like a null or dead handle, gives the query's failure answer.
// Layer-internal.
#include "framework/mil/QVHandles_occt.h"
#include "framework/mil/geometry/EdgeGeomCache_occt.h"
#include "framework/mil/geometry/FaceGeomCache_occt.h"
#include "framework/mil/QVGuard_occt.h"

namespace qv {

template <class R, class F>
R WithFace(const QVENTITY& h, const R& failure, F&& query) {
  return Guarded(failure, [&]() -> R {
    FaceRec* rec = FaceRecOf(h);
    return rec ? query(FaceGeomCache::Of(*rec)) : failure;
  });
}

template <class R, class F>
R WithEdge(const QVENTITY& h, const R& failure, F&& query) {
  return Guarded(failure, [&]() -> R {
    EdgeRec* rec = EdgeRecOf(h);
    return rec ? query(EdgeGeomCache::Of(*rec)) : failure;
  });
}

// The coedge record and the cache of its edge.
template <class R, class F>
R WithCoedge(const QVENTITY& h, const R& failure, F&& query) {
  return Guarded(failure, [&]() -> R {
    CoedgeRec* rec = CoedgeRecOf(h);
    return rec && rec->edge ? query(*rec, EdgeGeomCache::Of(*rec->edge)) : failure;
  });
}

}  // namespace qv
