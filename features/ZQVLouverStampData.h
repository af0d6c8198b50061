#pragma once
// A louver stamp: besides the stamp data, the merged faces the louver recogniser found (the
// pocket end, three sides, the clue) and six lists of fillet features: the main shared-end and
// created-end fillets, then the shared-end and created-end fillets along side wall 1 and along
// side wall 2.
#include "features/ZQVStampData.h"
#include "features/ZQVStampFillets.h"

class ZQVLouverStampData : public ZQVStampKind<ZQV_FEATURE_LOUVER_STAMP> {
 public:
  ZQVLouverStampData() = default;

  void SetEndMergedFace(QVMergedFace* face) { end_ = face; }
  void SetSideMergedFace1(QVMergedFace* face) { side1_ = face; }
  void SetSideMergedFace2(QVMergedFace* face) { side2_ = face; }
  void SetSideMergedFace3(QVMergedFace* face) { side3_ = face; }
  void SetClueMergedFace(QVMergedFace* face) { clue_ = face; }
  QVMergedFace* GetSideMergedFace1() const { return side1_; }
  QVMergedFace* GetSideMergedFace2() const { return side2_; }
  QVMergedFace* GetSideMergedFace3() const { return side3_; }
  QVMergedFace* GetClueMergedFace() const { return clue_; }
  // Append side merged faces 1 and 2 (GetAllSideMergedFaces: 1, 2 and 3), each only when set.
  void GetSideMergedFaces(LumoList<QVMergedFace*>& out) const;
  void GetAllSideMergedFaces(LumoList<QVMergedFace*>& out) const;
  // Appends the constituent faces of the three side merged faces and of the end merged face
  // (not of the clue merged face), then the faces of the fillets of lists 1 to 6.
  void GetMergedAndFilletFaces(LumoEntList<QVFACE>& out) const;

  // The getters append a fillet list to out; the setters replace it (the louver owns the new
  // features; the former ones are not deleted).
  void GetFilletFeatures1(LumoList<CflFeature*>& out) const { fillets_.Get(1, out); }
  void GetFilletFeatures2(LumoList<CflFeature*>& out) const { fillets_.Get(2, out); }
  void GetFilletFeatures3(LumoList<CflFeature*>& out) const { fillets_.Get(3, out); }
  void GetFilletFeatures4(LumoList<CflFeature*>& out) const { fillets_.Get(4, out); }
  void GetFilletFeatures5(LumoList<CflFeature*>& out) const { fillets_.Get(5, out); }
  void GetFilletFeatures6(LumoList<CflFeature*>& out) const { fillets_.Get(6, out); }
  void SetFilletFeatures1(const LumoList<CflFeature*>& fillets) { fillets_.Set(1, fillets); }
  void SetFilletFeatures2(const LumoList<CflFeature*>& fillets) { fillets_.Set(2, fillets); }
  void SetFilletFeatures3(const LumoList<CflFeature*>& fillets) { fillets_.Set(3, fillets); }
  void SetFilletFeatures4(const LumoList<CflFeature*>& fillets) { fillets_.Set(4, fillets); }
  void SetFilletFeatures5(const LumoList<CflFeature*>& fillets) { fillets_.Set(5, fillets); }
  void SetFilletFeatures6(const LumoList<CflFeature*>& fillets) { fillets_.Set(6, fillets); }

 private:
  QVMergedFace* end_ = nullptr;
  QVMergedFace* side1_ = nullptr;
  QVMergedFace* side2_ = nullptr;
  QVMergedFace* side3_ = nullptr;
  QVMergedFace* clue_ = nullptr;
  ZQVStampFillets fillets_{6};
};
