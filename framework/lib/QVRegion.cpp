// Regions and their boundaries: connected components of a face list and the chains of the
// coedges where a region ends.
#include "framework/lib/QVRegion.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/lib/FaceGroups_occt.h"
#include "framework/lib/RegionBoundaries_occt.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles_occt.h"
#include "framework/mil/topology/FaceWalk_occt.h"

namespace {
using qv::CoedgeRec;
using qv::FaceRec;
using qv::FaceRecs;
using qv::FaceRecSet;

// The other listed face of an edge that exactly two listed faces use.
qv::Linker RegionLinker(const FaceRecSet& set) {
  return [&set](const FaceRec* f, FaceRecs& linked) {
    qv::ForEachUsableCoedge(f, [&](const CoedgeRec* c) {
      if (qv::FacesIn(c->edge, set) != 2) return;
      for (FaceRec* g : c->edge->faces)
        if (g != f && qv::Holds(set, g)) linked.push_back(g);
    });
  };
}
// Sets of the numbers 0 to n - 1, joined one pair at a time, and how many there are.
struct Partition {
  explicit Partition(std::size_t n) : root(n), count(static_cast<int>(n)) {
    for (std::size_t i = 0; i < n; ++i) root[i] = i;
  }
  std::size_t Find(std::size_t i) {
    while (root[i] != i) i = root[i] = root[root[i]];
    return i;
  }
  void Join(std::size_t a, std::size_t b) {
    a = Find(a), b = Find(b);
    if (a != b) root[a] = b, --count;
  }
  std::vector<std::size_t> root;
  int count;
};
}  // namespace

LumoEntList<QVEDGE> QVBoundary::GetBoundaryEdges() const {
  LumoEntList<QVEDGE> out;
  for (int i = 0; i < coedges_.Count(); ++i)
    if (const CoedgeRec* c = qv::CoedgeRecOf(coedges_[i])) out.AddUnique(QVEDGE(c->edge));
  return out;
}

// No destructor runs for a region whose construction throws: the boundaries it took so far
// are deleted there, and each new one is held until the list has taken it.
QVRegion::QVRegion(const LumoEntList<QVFACE>& faces) {
  try {
    const FaceRecs recs = qv::DistinctLiveFaces(faces);
    for (FaceRec* f : recs) faces_.Add(QVFACE(f));
    for (const std::vector<CoedgeRec*>& chain : qv::BoundaryChains(recs)) {
      LumoEntList<QVCOEDGE> coedges;
      for (CoedgeRec* c : chain) coedges.Add(QVCOEDGE(c));
      std::unique_ptr<QVBoundary> boundary(new QVBoundary(coedges));
      boundaries.Add(boundary.get());
      boundary.release();
    }
  } catch (...) {
    DeleteBoundaries();
    throw;
  }
}

QVRegion::~QVRegion() { DeleteBoundaries(); }

void QVRegion::DeleteBoundaries() {
  for (int i = 0; i < boundaries.Count(); ++i) delete boundaries[i];
}

LumoEntList<QVEDGE> QVRegion::GetEdges() const {
  LumoEntList<QVEDGE> out;
  for (const FaceRec* f : qv::DistinctLiveFaces(faces_))
    qv::ForEachUsableCoedge(f, [&](const CoedgeRec* c) { out.AddUnique(QVEDGE(c->edge)); });
  return out;
}

void QVRegion::GetAdjacentFacesAndCoedges(LumoEntList<QVFACE>& faces,
                                          LumoEntList<QVCOEDGE>* coedges) const {
  const FaceRecs recs = qv::DistinctLiveFaces(faces_);
  const FaceRecSet set = qv::SetOf(recs);
  for (FaceRec* g : qv::FacesAround(recs, set)) faces.Add(QVFACE(g));
  if (!coedges) return;
  for (int b = 0; b < boundaries.Count(); ++b) {
    const LumoEntList<QVCOEDGE>& chain = boundaries[b]->GetBoundaryCoedges();
    for (int i = 0; i < chain.Count(); ++i) {
      const MOD_COEDGE c(chain[i]);
      if (c.IsNull()) continue;
      const FaceRec* across = qv::FaceRecOf(c.owner_face_partner().entity());
      if (!across || !qv::Holds(set, across)) coedges->Add(chain[i]);
    }
  }
}

void QVRegion::GetNeighbourFaces(LumoEntList<QVFACE>& out) const {
  const FaceRecs recs = qv::DistinctLiveFaces(faces_);
  FaceRecSet seen = qv::SetOf(recs);
  for (FaceRec* g : qv::FacesAround(recs, seen)) {
    seen.insert(g);
    out.Add(QVFACE(g));
  }
  for (const FaceRec* f : recs)
    for (const qv::VertexRec* v : qv::FaceVertices(f))
      for (FaceRec* g : v->faces)
        if (seen.insert(g).second) out.Add(QVFACE(g));
}

int CreateRegions(const LumoEntList<QVFACE>& faces, LumoList<QVRegion*>& out) {
  const FaceRecs recs = qv::DistinctLiveFaces(faces);
  const FaceRecSet set = qv::SetOf(recs);
  const std::vector<int> component = qv::Components(recs, RegionLinker(set));
  int count = 0;
  for (int c : component) count = std::max(count, c + 1);
  std::vector<LumoEntList<QVFACE>> members(count);
  for (size_t i = 0; i < recs.size(); ++i) members[component[i]].Add(QVFACE(recs[i]));
  // Each region is held until the list takes it: a failed node allocation must not lose it.
  for (const LumoEntList<QVFACE>& m : members) {
    std::unique_ptr<QVRegion> region(new QVRegion(m));
    out.Add(region.get());
    region.release();
  }
  return count;
}

// A link joins two faces and is seen from both, so the face with the most loops (a sheet face
// with all its openings) is left unwalked and its links are found from the other faces.
int CountRegions(const LumoEntList<QVFACE>& faces) {
  const FaceRecs recs = qv::DistinctLiveFaces(faces);
  const FaceRecSet set = qv::SetOf(recs);
  std::unordered_map<const FaceRec*, std::size_t> index;
  std::size_t largest = 0;
  for (std::size_t i = 0; i < recs.size(); ++i) {
    index.emplace(recs[i], i);
    if (recs[i]->loops.size() > recs[largest]->loops.size()) largest = i;
  }
  Partition regions(recs.size());
  const qv::Linker linker = RegionLinker(set);
  FaceRecs linked;
  for (std::size_t i = 0; i < recs.size(); ++i) {
    if (i == largest) continue;
    linked.clear();
    linker(recs[i], linked);
    for (const FaceRec* g : linked) regions.Join(i, index.at(g));
  }
  return regions.count;
}

void DeleteRegions(LumoList<QVRegion*>& regions) {
  for (int i = 0; i < regions.Count(); ++i) delete regions[i];
  regions.Clear();
}
