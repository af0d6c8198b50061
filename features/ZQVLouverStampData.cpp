/*
 * Gathers growing selections of the louver's merged faces, the last one broken into plain faces
 * and joined by the fillets, through shared append helpers.
 */
#include "features/ZQVLouverStampData.h"

void ZQVLouverStampData::GetSideMergedFaces(LumoList<QVMergedFace*>& out) const {
  AppendMergedFaces({side1_, side2_}, out);
}

void ZQVLouverStampData::GetAllSideMergedFaces(LumoList<QVMergedFace*>& out) const {
  AppendMergedFaces({side1_, side2_, side3_}, out);
}

void ZQVLouverStampData::GetMergedAndFilletFaces(LumoEntList<QVFACE>& out) const {
  AppendMergedAndFilletFaces({side1_, side2_, side3_, end_}, fillets_, out);
}
