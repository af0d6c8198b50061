// The classifiers and inside points of a body's faces, worked out side by side. Each face's
// search reads only its own face and fills only its own cache, so what it finds is what the
// face finds alone, whatever the thread or the order; the surface is evaluated at the point later,
// on the caller's thread, when the point is asked.
#include <OSD_Parallel.hxx>
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles_occt.h"
#include "framework/mil/QVGuard_occt.h"
#include "framework/mil/geometry/FaceGeomCache_occt.h"

namespace qv {
namespace {

// What building a classifier costs grows with the coedges of the face.
std::size_t CoedgeCount(const FaceRec& rec) {
  std::size_t n = 0;
  for (const LoopRec* loop : rec.loops) n += loop->coedges.size();
  return n;
}

// The caches are made here, on the caller's thread; the dearest faces start first, so that the
// last to finish is a cheap one. A search that fails leaves its cache as it was, and fails again
// on the caller's thread when the face is asked.
void PrepareInsidePoints(BodyContext& ctx) {
  std::vector<std::pair<std::size_t, FaceGeomCache*>> dearFirst;
  for (FaceRec* rec : ctx.Faces()) {
    FaceGeomCache& g = FaceGeomCache::Of(*rec);
    if (!g.HasInsideUV()) dearFirst.emplace_back(CoedgeCount(*rec), &g);
  }
  std::stable_sort(dearFirst.begin(), dearFirst.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  OSD_Parallel::For(0, static_cast<int>(dearFirst.size()), [&](int i) {
    try {
      dearFirst[i].second->InsideUV();
    } catch (...) {
    }
  });
}

}  // namespace
}  // namespace qv

void MILFace::PrepareClassifiers(const QVBODY& body) {
  qv::Guarded(0, [&] {
    if (qv::BodyRec* rec = qv::BodyRecOf(body); rec && rec->ctx) qv::PrepareInsidePoints(*rec->ctx);
    return 0;
  });
}
