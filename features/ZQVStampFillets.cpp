/*
 * Releases the fillet features held in the numbered lists and gathers faces into one list, first
 * those of the merged faces, then those of the fillets. Only the first count_ lists are visited.
 */
#include "features/ZQVStampFillets.h"

#include "framework/lib/QVMergedFace.h"
#include "framework/lib/cfl/CflFeature.h"

ZQVStampFillets::~ZQVStampFillets() {
  for (int i = 0; i < count_; ++i) {
    CflDeleteFeatures(lists_[i]);
    lists_[i].Clear();
  }
}

void ZQVStampFillets::AppendFaces(LumoEntList<QVFACE>& out) const {
  for (int i = 0; i < count_; ++i)
    for (int j = 0; j < lists_[i].Count(); ++j) {
      const CflFeature* fillet = lists_[i][j];
      // A null fillet or one without data adds no face, so out can gain fewer faces than there are
      // fillets.
      if (const CflFeatureData* data = fillet ? fillet->GetData() : nullptr)
        out.Add(data->GetFace());
    }
}

void AppendMergedFaces(std::initializer_list<QVMergedFace*> faces, LumoList<QVMergedFace*>& out) {
  for (QVMergedFace* face : faces)
    if (face) out.Add(face);
}

void AppendMergedAndFilletFaces(std::initializer_list<QVMergedFace*> faces,
                                const ZQVStampFillets& fillets, LumoEntList<QVFACE>& out) {
  LumoList<QVMergedFace*> merged;
  AppendMergedFaces(faces, merged);
  GetConstituentFaces(merged, out);
  fillets.AppendFaces(out);
}
