#pragma once
// A bridge stamp: besides the stamp data, the merged faces the bridge recogniser found (clue,
// pocket end, the two sides) and four lists of fillet features: along the first side toward the
// pocket's shared end and toward its created end, then the same along the second side.
#include "features/ZQVStampData.h"
#include "features/ZQVStampFillets.h"

class ZQVBridgeStampData : public ZQVStampKind<ZQV_FEATURE_BRIDGE_STAMP> {
 public:
  ZQVBridgeStampData() = default;

  void SetBridgeFlag(int flag) { bridgeFlag_ = flag; }
  void SetClueMergedFace(QVMergedFace* face) { clue_ = face; }
  void SetEndMergedFace(QVMergedFace* face) { end_ = face; }
  void SetSideMergedFace1(QVMergedFace* face) { side1_ = face; }
  void SetSideMergedFace2(QVMergedFace* face) { side2_ = face; }
  // Appends side merged faces 1 and 2, each only when set.
  void GetSideMergedFaces(LumoList<QVMergedFace*>& out) const;
  // Appends the constituent faces of the side merged faces, then the faces of the fillets of
  // lists 1 to 4.
  void GetSideAndFilletFaces(LumoEntList<QVFACE>& out) const;

  // The getters append a fillet list to out; the setters replace it (the bridge owns the new
  // features; the former ones are not deleted).
  void GetFilletFeatures1(LumoList<CflFeature*>& out) const { fillets_.Get(1, out); }
  void GetFilletFeatures2(LumoList<CflFeature*>& out) const { fillets_.Get(2, out); }
  void GetFilletFeatures3(LumoList<CflFeature*>& out) const { fillets_.Get(3, out); }
  void GetFilletFeatures4(LumoList<CflFeature*>& out) const { fillets_.Get(4, out); }
  void SetFilletFeatures1(const LumoList<CflFeature*>& fillets) { fillets_.Set(1, fillets); }
  void SetFilletFeatures2(const LumoList<CflFeature*>& fillets) { fillets_.Set(2, fillets); }
  void SetFilletFeatures3(const LumoList<CflFeature*>& fillets) { fillets_.Set(3, fillets); }
  void SetFilletFeatures4(const LumoList<CflFeature*>& fillets) { fillets_.Set(4, fillets); }

 private:
  int bridgeFlag_ = 0;
  QVMergedFace* clue_ = nullptr;
  QVMergedFace* end_ = nullptr;
  QVMergedFace* side1_ = nullptr;
  QVMergedFace* side2_ = nullptr;
  ZQVStampFillets fillets_{4};
};
