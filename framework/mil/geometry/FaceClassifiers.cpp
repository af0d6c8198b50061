// The classifiers, inside points and patch projectors of a body's faces, worked out side by
// side. Each face's preparation reads only its own face and fills only its own cache, so what
// it finds is what the face finds alone, whatever the thread or the order; the face's surface
// adaptor is evaluated later, on the caller's thread, when a query asks.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles_occt.h"
#include "framework/mil/QVGuard_occt.h"
#include "framework/mil/geometry/SideBySide_occt.h"
#include "framework/mil/geometry/FaceGeomCache_occt.h"

namespace qv {
namespace {

// What building a classifier costs grows with the coedges of the face.
std::size_t CoedgeCount(const FaceRec& rec) {
  std::size_t n = 0;
  for (const LoopRec* loop : rec.loops) n += loop->coedges.size();
  return n;
}

}  // namespace

// The caches are made here, on the caller's thread; the dearest faces start first, so that the
// last to finish is a cheap one.
void PrepareFaces(BodyContext& ctx) {
  std::vector<std::pair<std::size_t, FaceGeomCache*>> dearFirst;
  Guarded(0, [&] {
    for (FaceRec* rec : ctx.Faces()) {
      FaceGeomCache& g = FaceGeomCache::Of(*rec);
      if (!g.IsPrepared()) dearFirst.emplace_back(CoedgeCount(*rec), &g);
    }
    return 0;
  });
  std::stable_sort(dearFirst.begin(), dearFirst.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  ForEachSideBySide(static_cast<int>(dearFirst.size()),
                    [&](int i) { dearFirst[i].second->Prepare(); });
}

}  // namespace qv

void MILFace::PrepareClassifiers(const QVBODY& body) {
  if (qv::BodyRec* rec = qv::BodyRecOf(body); rec && rec->ctx) qv::PrepareFaces(*rec->ctx);
}
