#pragma once
// The merged faces of one body: one object per set of merging faces, every constituent mapped
// to it, and the faces for which CreateMergedFace answered it. The store lives in a service slot
// of the body context and dies with it. Layer-internal.
#include <list>
#include <unordered_map>
#include <vector>

#include "framework/lib/QVMergedFace.h"
#include "framework/mil/BodyContext_occt.h"

namespace qv {

class MergedFaceStore {
 public:
  MergedFaceStore();
  ~MergedFaceStore();
  MergedFaceStore(const MergedFaceStore&) = delete;
  MergedFaceStore& operator=(const MergedFaceStore&) = delete;

  // The store of the face's body, made on first use.
  static MergedFaceStore& Of(const FaceRec& face);
  // The store holding a merged face, or null when the merged face is not alive.
  static MergedFaceStore* Holding(const QVMergedFace* merged);
  // Deletes the merged faces of every store (the last close of the merged-face session).
  static void DeleteAll();

  // The merged face of a live face of this body, made when missing.
  QVMergedFace* MergedFaceOf(FaceRec& face);
  void MarkCreated(const FaceRec& face, QVMergedFace* merged);
  QVMergedFace* Created(const FaceRec& face) const;
  // Deletes a merged face of this store and forgets its entries.
  void Delete(QVMergedFace* merged);

 private:
  // The faces merging with the face that have no merged face yet, in body order.
  std::vector<QVFACE> MergingFaces(FaceRec& face) const;

  // Where a merged face stands in merged_ and the faces it was ever entered under in byFace_
  // or created_, so that deleting it touches only its own entries.
  struct Entries {
    std::list<QVMergedFace*>::iterator order;
    std::vector<const FaceRec*> keys;
  };

  std::list<QVMergedFace*> merged_;  // creation order
  std::unordered_map<const QVMergedFace*, Entries> entries_;
  std::unordered_map<const FaceRec*, QVMergedFace*> byFace_;
  std::unordered_map<const FaceRec*, QVMergedFace*> created_;
};

// A new private body holding the one face that unifying copies of the faces gives, or null.
BodyContext* UnifiedFaceBody(const std::vector<QVFACE>& faces);

}  // namespace qv
