#pragma once
// Merged faces: the maximal set of faces connected through shared edges whose members all lie
// on one surface with one sense of the outward normal (MOD_FACE::geometry_is_same) — what a
// unification of same-domain faces would make one face. Every face has one, a face that merges
// with nothing a merged face of that face alone. Merged faces belong to the store of their body:
// DeleteMergedFaces ends them early, the last close of the merged-face session ends all of
// them, and releasing the body ends those of the body.
#include <vector>

#include "foundation/LumoList.h"
#include "framework/mil/QVHandles.h"

namespace qv {
class BodyContext;
class MergedFaceStore;
}  // namespace qv

class QVMergedFace {
 public:
  QVMergedFace(const QVMergedFace&) = delete;
  QVMergedFace& operator=(const QVMergedFace&) = delete;

  // Appends the constituent faces in body order (the same whichever face asked).
  void GetConstituentFaces(LumoEntList<QVFACE>& out) const;
  // The merged face's own face: the constituent itself for one constituent; for several, the
  // single face that unifying copies of the constituents gives, in a private body owned by this
  // merged face (built on first call). Null when the unification does not give one face.
  QVFACE GetMergedFace();
  // Appends the edges that exactly one constituent uses once (shared edges and seams left
  // out), constituent by constituent in loop order.
  void GetExternalEdges(LumoEntList<QVEDGE>& out) const;
  // Appends the faces outside the merged face that share an edge with a constituent, each once.
  void GetAdjacentFaces(LumoEntList<QVFACE>& out) const;
  // Appends the merged faces of the adjacent faces (made when missing), each once.
  void GetAdjacentMergedFaces(LumoList<QVMergedFace*>& out) const;

 private:
  friend class qv::MergedFaceStore;
  explicit QVMergedFace(std::vector<QVFACE> faces) : faces_(std::move(faces)) {}
  ~QVMergedFace();

  std::vector<QVFACE> faces_;           // body order
  qv::BodyContext* unified_ = nullptr;  // owned private body of the unified face
  bool unifiedTried_ = false;
};

// The merged face of the face, made when missing (also for a face that merges with nothing),
// and recorded as made for this face. Null for a null or dead face.
QVMergedFace* CreateMergedFace(const QVFACE& face);
// The merged face that CreateMergedFace made or returned for this face, while it lives; else
// null.
QVMergedFace* GetCreatedMergedFace(const QVFACE& face);
// Appends the merged faces of the faces (made when missing), each once, in order of first
// appearance.
void GetMergedFaces(const LumoEntList<QVFACE>& faces, LumoList<QVMergedFace*>& out);
// Appends the constituents of every listed merged face, each face once.
void GetConstituentFaces(const LumoList<QVMergedFace*>& merged, LumoEntList<QVFACE>& out);
// Appends the first constituent of every listed merged face.
void GetRepresentativeFaces(const LumoList<QVMergedFace*>& merged, LumoEntList<QVFACE>& out);
// Deletes the listed merged faces that still live (each once) and empties the list.
void DeleteMergedFaces(LumoList<QVMergedFace*>& merged);
