// The classifiers, inside points and patch projectors of a body's faces, and the convexity of
// the manifold edges between analytic faces, worked out side by side. Each face's preparation
// reads only its own face and fills only its own cache, so what it finds is what the face finds
// alone, whatever the thread or the order; the face's surface adaptor is evaluated later, on the
// caller's thread, when a query asks, unless it is analytic (no evaluation state) and an edge's
// convexity evaluates it. Each edge's work writes only its own edge's cache.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles_occt.h"
#include "framework/mil/QVGuard_occt.h"
#include "framework/mil/geometry/EdgeConvexity_occt.h"
#include "framework/mil/geometry/FaceGeomCache_occt.h"
#include "framework/mil/geometry/SideBySide_occt.h"

namespace qv {
namespace {

// What building a classifier costs grows with the coedges of the face.
std::size_t CoedgeCount(const FaceRec& rec) {
  std::size_t n = 0;
  for (const LoopRec* loop : rec.loops) n += loop->coedges.size();
  return n;
}

// The edges whose convexity is worked out ahead; their caches and those of their faces made.
std::vector<EdgeRec*> EdgesAhead(BodyContext& ctx) {
  std::vector<EdgeRec*> out;
  for (EdgeRec* e : ctx.Edges())
    if (Guarded(false, [&] { return CanWorkOutConvexityAhead(*e); })) out.push_back(e);
  return out;
}

}  // namespace

// The caches are made here, on the caller's thread; the dearest faces start first, so that the
// last to finish is a cheap one, and the edges, cheap and many, come after them.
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
  const std::vector<EdgeRec*> edges = EdgesAhead(ctx);
  const int faces = static_cast<int>(dearFirst.size());
  ForEachSideBySide(faces + static_cast<int>(edges.size()), [&](int i) {
    if (i < faces)
      dearFirst[i].second->Prepare();
    else
      WorkOutConvexityAhead(*edges[i - faces]);
  });
}

}  // namespace qv

void MILFace::PrepareClassifiers(const QVBODY& body) {
  if (qv::BodyRec* rec = qv::BodyRecOf(body); rec && rec->ctx) qv::PrepareFaces(*rec->ctx);
}
