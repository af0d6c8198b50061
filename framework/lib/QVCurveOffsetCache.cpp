// The probes and pair distances of the offset tests, kept per edge record. An entry holds the
// geometric cache of its edge it was made from: the body context drops that cache whenever it
// rebuilds its records, so an entry whose edge now has another one is stale, and the store is
// emptied (a held cache cannot be freed, so a new one never takes its address).
#include "framework/lib/QVCurveOffsetCache.h"

#include <unordered_map>
#include <utility>

#include "framework/lib/CurveOffsetProbe_occt.h"
#include "framework/mil/QVGuard_occt.h"
#include "framework/mil/QVHandles_occt.h"

namespace {
using qv::CurveOffsetProbe;
using qv::EdgeGeomCache;
using qv::EdgeRec;
using EdgePair = std::pair<const EdgeRec*, const EdgeRec*>;

struct EdgePairHash {
  size_t operator()(const EdgePair& p) const {
    const std::hash<const void*> h;
    return h(p.first) * 31 + h(p.second);
  }
};

struct ProbeEntry {
  std::shared_ptr<EdgeGeomCache> geom;  // the cache the probe was made from
  CurveOffsetProbe probe;
};
}  // namespace

struct QVCurveOffsetCache::Store {
  // Node containers: probes never move, so the distances may point at them.
  std::unordered_map<const EdgeRec*, ProbeEntry> probes;
  std::unordered_map<EdgePair, CurveOffsetProbe::Distances, EdgePairHash> distances;

  // Empties the store when the edge's entry was made from another geometric cache than its
  // current one.
  void DropIfStale(EdgeRec& rec) {
    const auto it = probes.find(&rec);
    if (it != probes.end() && it->second.geom.get() != &EdgeGeomCache::Of(rec)) Clear();
  }

  // The probe of a current edge, made on first use.
  const CurveOffsetProbe& ProbeOf(EdgeRec& rec) {
    auto it = probes.find(&rec);
    if (it == probes.end()) {
      EdgeGeomCache& geom = EdgeGeomCache::Of(rec);
      it = probes.emplace(&rec, ProbeEntry{rec.geom, CurveOffsetProbe(geom)}).first;
    }
    return it->second.probe;
  }

  // The distances of the samples of `from` to the curve of `onto`; both edges must be current.
  CurveOffsetProbe::Distances& DistancesOf(EdgeRec& from, EdgeRec& onto) {
    const auto it = distances.find({&from, &onto});
    if (it != distances.end()) return it->second;
    return distances.try_emplace(EdgePair(&from, &onto), ProbeOf(from), ProbeOf(onto))
        .first->second;
  }

  void Clear() {
    distances.clear();
    probes.clear();
  }
};

QVCurveOffsetCache::QVCurveOffsetCache() : store_(new Store) {}
QVCurveOffsetCache::~QVCurveOffsetCache() = default;

int QVCurveOffsetCache::AreCurvesOffset(const QVEDGE& e1, const QVEDGE& e2, double& offset,
                                        double tol) {
  return qv::Guarded(0, [&]() {
    EdgeRec* r1 = qv::EdgeRecOf(e1);
    EdgeRec* r2 = qv::EdgeRecOf(e2);
    if (!r1 || !r2) return 0;
    store_->DropIfStale(*r1);
    store_->DropIfStale(*r2);
    CurveOffsetProbe::Distances& ab = store_->DistancesOf(*r1, *r2);
    CurveOffsetProbe::Distances& ba = store_->DistancesOf(*r2, *r1);
    return CurveOffsetProbe::AreOffset(ab, ba, tol, offset) ? 1 : 0;
  });
}
