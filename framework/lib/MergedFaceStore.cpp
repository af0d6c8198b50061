// The merged-face stores of the bodies and the process-wide record of live merged faces.
#include <algorithm>
#include <iterator>
#include <memory>

#include "framework/lib/FaceGroups_occt.h"
#include "framework/lib/MergedFaceStore_occt.h"
#include "framework/lib/QVSession.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles_occt.h"

namespace qv {
namespace {
// Both tables outlive every static object, so bodies released at exit still find them.
std::vector<MergedFaceStore*>& Stores() {
  static auto* stores = new std::vector<MergedFaceStore*>();
  return *stores;
}

std::unordered_map<const QVMergedFace*, MergedFaceStore*>& Live() {
  static auto* live = new std::unordered_map<const QVMergedFace*, MergedFaceStore*>();
  return *live;
}

// The candidate is compared with every member, not just the neighbour it was reached from, so
// small differences cannot add up along a chain. With a tolerance t, planes at heights 0, 0.6t and
// 1.2t match pair by pair, but the third is refused against the first.
bool SameSurfaceAsAll(FaceRec* g, const FaceRecs& members) {
  const MOD_FACE candidate{QVFACE(g)};
  return std::all_of(members.begin(), members.end(), [&](FaceRec* m) {
    return candidate.geometry_is_same(MOD_FACE(QVFACE(m))) != 0;
  });
}
}  // namespace

MergedFaceStore::MergedFaceStore() {
  Stores().push_back(this);
  OnLastClose(SessionKind::MergedFace, &MergedFaceStore::DeleteAll);
}

MergedFaceStore::~MergedFaceStore() {
  for (QVMergedFace* m : merged_) {
    Live().erase(m);
    delete m;
  }
  // Its own place is looked up after the loop, because deleting a merged face can end the store of
  // a private body and so shift the places in this list.
  std::vector<MergedFaceStore*>& stores = Stores();
  stores.erase(std::find(stores.begin(), stores.end(), this));
}

MergedFaceStore& MergedFaceStore::Of(const FaceRec& face) {
  std::shared_ptr<void>& slot = face.ctx->ServiceSlot(kMergedFaceSlot);
  // The slot is a shared_ptr to void, but make_shared records the real type, so releasing the slot
  // runs the store's destructor.
  if (!slot) slot = std::make_shared<MergedFaceStore>();
  return *static_cast<MergedFaceStore*>(slot.get());
}

MergedFaceStore* MergedFaceStore::Holding(const QVMergedFace* merged) {
  // The pointer is looked up by address and not dereferenced, so a merged face already deleted can
  // be asked about.
  const auto it = Live().find(merged);
  return it == Live().end() ? nullptr : it->second;
}

void MergedFaceStore::DeleteAll() {
  // Deleting a merged face can end the store of its private body: look again after each one.
  for (;;) {
    const std::vector<MergedFaceStore*>& stores = Stores();
    const auto it = std::find_if(stores.begin(), stores.end(),
                                 [](const MergedFaceStore* s) { return !s->merged_.empty(); });
    if (it == stores.end()) return;
    (*it)->Delete((*it)->merged_.back());
  }
}

QVMergedFace* MergedFaceStore::MergedFaceOf(FaceRec& face) {
  const auto it = byFace_.find(&face);
  if (it != byFace_.end()) return it->second;
  auto* merged = new QVMergedFace(MergingFaces(face));
  merged_.push_back(merged);
  Entries& entries = entries_[merged];
  // A list iterator stays valid while other elements come and go, so Delete can unlink this one
  // without a search.
  entries.order = std::prev(merged_.end());
  Live().emplace(merged, this);
  // Each constituent is entered, so asking later with another face of the same set finds this
  // object instead of making a second.
  for (const QVFACE& f : merged->faces_) {
    byFace_[FaceRecOf(f)] = merged;
    entries.keys.push_back(FaceRecOf(f));
  }
  return merged;
}

void MergedFaceStore::MarkCreated(const FaceRec& face, QVMergedFace* merged) {
  created_[&face] = merged;
  const auto it = entries_.find(merged);
  if (it != entries_.end()) it->second.keys.push_back(&face);
}

QVMergedFace* MergedFaceStore::Created(const FaceRec& face) const {
  const auto it = created_.find(&face);
  return it == created_.end() ? nullptr : it->second;
}

void MergedFaceStore::Delete(QVMergedFace* merged) {
  const auto it = entries_.find(merged);
  if (it == entries_.end()) return;
  merged_.erase(it->second.order);
  Live().erase(merged);
  for (const FaceRec* key : it->second.keys)
    for (auto* table : {&byFace_, &created_}) {
      const auto e = table->find(key);
      // A later MarkCreated may have given the face to another merged face while the key stayed
      // listed here, so an entry is erased only if it still points to this one. A key listed twice
      // is simply not found the second time.
      if (e != table->end() && e->second == merged) table->erase(e);
    }
  entries_.erase(it);
  // Freed last, when no table of this store refers to it any more.
  delete merged;
}

// Breadth-first over shared edges, taking each neighbour that lies on the surface of every
// member found so far and belongs to no merged face yet.
std::vector<QVFACE> MergedFaceStore::MergingFaces(FaceRec& face) const {
  FaceRecs members{&face};
  FaceRecSet seen{&face};
  // The list grows during the walk and serves as the queue, hence the index: push_back may
  // invalidate iterators.
  for (size_t i = 0; i < members.size(); ++i)
    ForEachUsableCoedge(members[i], [&](const CoedgeRec* c) {
      for (FaceRec* g : c->edge->faces) {
        // A face is marked seen before it is compared, so a refused one is not tried again. That
        // loses nothing, since members are only added and the one that refused it stays.
        if (!seen.insert(g).second || byFace_.count(g)) continue;
        if (SameSurfaceAsAll(g, members)) members.push_back(g);
      }
    });
  // The order of discovery depends on the face asked for; sorting by tag removes that dependence.
  std::sort(members.begin(), members.end(),
            [](const FaceRec* a, const FaceRec* b) { return a->tag < b->tag; });
  std::vector<QVFACE> faces;
  for (FaceRec* m : members) faces.push_back(QVFACE(m));
  return faces;
}

}  // namespace qv
