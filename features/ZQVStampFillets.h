#pragma once
// What the bridge and the louver stamps share: numbered lists of fillet features, which the
// stamp owns and releases through the framework when it is destroyed, and the gathering of the
// faces of their merged faces and fillets. The merged faces themselves belong to the framework's
// merged-face session.
#include <initializer_list>

#include "foundation/LumoList.h"
#include "framework/mil/QVHandles.h"

class CflFeature;
class QVMergedFace;

class ZQVStampFillets {
 public:
  static constexpr int kMaxLists = 6;
  explicit ZQVStampFillets(int lists) : count_(lists) {}
  // Releases the features of every list (CflDeleteFeatures) and empties the lists.
  ~ZQVStampFillets();
  ZQVStampFillets(const ZQVStampFillets&) = delete;
  ZQVStampFillets& operator=(const ZQVStampFillets&) = delete;

  // Appends fillet list n (1-based) to out.
  void Get(int n, LumoList<CflFeature*>& out) const { out.AppendList(lists_[n - 1]); }
  // Replaces fillet list n; the stamp owns the new features, the former ones are not deleted.
  void Set(int n, const LumoList<CflFeature*>& fillets) { lists_[n - 1] = fillets; }
  // Appends the face of every fillet feature that has data, list by list, in list order.
  void AppendFaces(LumoEntList<QVFACE>& out) const;

 private:
  LumoList<CflFeature*> lists_[kMaxLists];
  int count_;
};

// Appends the non-null merged faces to out, in order.
void AppendMergedFaces(std::initializer_list<QVMergedFace*> faces, LumoList<QVMergedFace*>& out);
// Appends the constituent faces of the non-null merged faces (each face once), then the faces of
// the fillets.
void AppendMergedAndFilletFaces(std::initializer_list<QVMergedFace*> faces,
                                const ZQVStampFillets& fillets, LumoEntList<QVFACE>& out);
