/*
 * Hands a bridge stamp's side merged faces, side 1 first, to the shared append helpers.
 */
#include "features/ZQVBridgeStampData.h"

void ZQVBridgeStampData::GetSideMergedFaces(LumoList<QVMergedFace*>& out) const {
  AppendMergedFaces({side1_, side2_}, out);
}

void ZQVBridgeStampData::GetSideAndFilletFaces(LumoEntList<QVFACE>& out) const {
  AppendMergedAndFilletFaces({side1_, side2_}, fillets_, out);
}
