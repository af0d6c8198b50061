// Merged faces: queries of one merged face and the calls over face and merged-face lists.
#include "framework/lib/QVMergedFace.h"

#include "framework/lib/FaceGroups_occt.h"
#include "framework/lib/MergedFaceStore_occt.h"
#include "framework/mil/QVHandles_occt.h"

namespace {
using qv::FaceRec;
using qv::MergedFaceStore;

// Resolves the stored handles on each query, so constituents that have died drop out and the rest
// keep their order.
qv::FaceRecs LiveConstituents(const std::vector<QVFACE>& faces) {
  qv::FaceRecs out;
  for (const QVFACE& f : faces)
    if (FaceRec* rec = qv::FaceRecOf(f)) out.push_back(rec);
  return out;
}

QVMergedFace* MergedFaceOf(const QVFACE& face) {
  FaceRec* rec = qv::FaceRecOf(face);
  return rec ? MergedFaceStore::Of(*rec).MergedFaceOf(*rec) : nullptr;
}

// The listed merged faces that still live, in list order.
template <class F>
void ForEachLive(const LumoList<QVMergedFace*>& merged, F&& fn) {
  // The pointer is looked up in the stores before fn may dereference it, so a list can still name
  // merged faces already deleted.
  for (int i = 0; i < merged.Count(); ++i)
    if (MergedFaceStore::Holding(merged[i])) fn(merged[i]);
}
}  // namespace

QVMergedFace::~QVMergedFace() { delete unified_; }

void QVMergedFace::GetConstituentFaces(LumoEntList<QVFACE>& out) const {
  for (FaceRec* f : LiveConstituents(faces_)) out.Add(QVFACE(f));
}

QVFACE QVMergedFace::GetMergedFace() {
  const qv::FaceRecs faces = LiveConstituents(faces_);
  // Counts live constituents: when only one is left, the answer is that face itself, even if a
  // unified body was built earlier.
  if (faces.size() <= 1) return faces.empty() ? QVFACE() : QVFACE(faces.front());
  if (!unifiedTried_) {
    // Set before the build, so an attempt that gives no body or throws isn't repeated; later calls
    // then answer null.
    unifiedTried_ = true;
    unified_ = qv::UnifiedFaceBody(faces_);
  }
  return unified_ && !unified_->Faces().empty() ? QVFACE(unified_->Faces().front()) : QVFACE();
}

void QVMergedFace::GetExternalEdges(LumoEntList<QVEDGE>& out) const {
  const qv::FaceRecs faces = LiveConstituents(faces_);
  const qv::FaceRecSet set = qv::SetOf(faces);
  for (const FaceRec* f : faces)
    qv::ForEachUsableCoedge(f, [&](const qv::CoedgeRec* c) {
      // A shared edge or a seam has two uses in the set and is dropped. An edge with one use is
      // met once in this walk, so Add needs no duplicate check.
      if (qv::UsesIn(c->edge, set) == 1) out.Add(QVEDGE(c->edge));
    });
}

void QVMergedFace::GetAdjacentFaces(LumoEntList<QVFACE>& out) const {
  const qv::FaceRecs faces = LiveConstituents(faces_);
  for (FaceRec* g : qv::FacesAround(faces, qv::SetOf(faces))) out.Add(QVFACE(g));
}

// Though const, this can fill the store, as MergedFaceOf makes missing merged faces.
void QVMergedFace::GetAdjacentMergedFaces(LumoList<QVMergedFace*>& out) const {
  LumoEntList<QVFACE> around;
  GetAdjacentFaces(around);
  for (int i = 0; i < around.Count(); ++i) {
    QVMergedFace* m = MergedFaceOf(around[i]);
    if (m && m != this) out.AddUnique(m);
  }
}

QVMergedFace* CreateMergedFace(const QVFACE& face) {
  FaceRec* rec = qv::FaceRecOf(face);
  if (!rec) return nullptr;
  MergedFaceStore& store = MergedFaceStore::Of(*rec);
  QVMergedFace* merged = store.MergedFaceOf(*rec);
  // The record is per face: if A and B share a merged face and only A was asked here,
  // GetCreatedMergedFace(B) gives null.
  store.MarkCreated(*rec, merged);
  return merged;
}

QVMergedFace* GetCreatedMergedFace(const QVFACE& face) {
  const FaceRec* rec = qv::FaceRecOf(face);
  return rec ? MergedFaceStore::Of(*rec).Created(*rec) : nullptr;
}

void GetMergedFaces(const LumoEntList<QVFACE>& faces, LumoList<QVMergedFace*>& out) {
  for (int i = 0; i < faces.Count(); ++i)
    if (QVMergedFace* m = MergedFaceOf(faces[i])) out.AddUnique(m);
}

void GetConstituentFaces(const LumoList<QVMergedFace*>& merged, LumoEntList<QVFACE>& out) {
  ForEachLive(merged, [&](const QVMergedFace* m) {
    LumoEntList<QVFACE> faces;
    m->GetConstituentFaces(faces);
    out.AppendUnique(faces);
  });
}

void GetRepresentativeFaces(const LumoList<QVMergedFace*>& merged, LumoEntList<QVFACE>& out) {
  ForEachLive(merged, [&](const QVMergedFace* m) {
    LumoEntList<QVFACE> faces;
    m->GetConstituentFaces(faces);
    // A merged face whose constituents have all died has no representative and adds nothing.
    if (faces.Count() > 0) out.Add(faces[0]);
  });
}

void DeleteMergedFaces(LumoList<QVMergedFace*>& merged) {
  // Holding is asked afresh for each entry, so a merged face listed twice is deleted at its first
  // entry and found in no store at the second.
  for (int i = 0; i < merged.Count(); ++i)
    if (MergedFaceStore* store = MergedFaceStore::Holding(merged[i])) store->Delete(merged[i]);
  merged.Clear();
}
