#pragma once
// A connector: the features it joins (its constituents, which it owns) and its supports, whose
// orientations are copied from its members.
#include "features/ZQVFeatureData.h"
#include "features/ZQVSupportList.h"

class ZQVConnectorData : public ZQVKindOf<ZQVFeatureData, ZQV_FEATURE_CONNECTOR> {
 public:
  ZQVConnectorData() = default;
  // Unlinks the connector from its supports, then deletes its constituents the way a recogniser
  // drops a feature list (their face attributes are detached first).
  ~ZQVConnectorData() override;

  void RemoveFeature(ZQVFeatureData* feature) override;

  void GetSupportFeatures(LumoList<ZQVFeatureData*>& features, LumoList<int*>& orientations) const {
    supports_.Get(features, orientations);
  }
  // Replaces the supports and their orientations; the connector becomes a child of each.
  void SetSupportFeatures(const LumoList<ZQVFeatureData*>& features,
                          const LumoList<int*>& orientations) {
    supports_.Replace(this, features, orientations);
  }

  // Appends the features not yet among the constituents; the connector owns them from then on.
  void AddConstituentFeatures(LumoList<ZQVFeatureData*> features);
  // Appends to out the constituents it does not hold yet; out is not emptied first.
  void GetConstituentFeatures(LumoList<ZQVFeatureData*>& out) const;
  // Appends (each face once) the top faces to out1 and the bottom faces to out2 of every
  // constituent bend; GetStampFaces does the same for the constituent stamps.
  void GetBendFaces(LumoEntList<QVFACE>& out1, LumoEntList<QVFACE>& out2) const;
  void GetStampFaces(LumoEntList<QVFACE>& out1, LumoEntList<QVFACE>& out2) const;
  // Store face lists that nothing reads: the getters above derive the faces from the
  // constituents.
  void SetBendFaces(const LumoEntList<QVFACE>& faces1, const LumoEntList<QVFACE>& faces2);
  void SetStampFaces(const LumoEntList<QVFACE>& faces1, const LumoEntList<QVFACE>& faces2);

 private:
  void GetFacesOfKind(ZQVFeatureType kind, LumoEntList<QVFACE>& out1,
                      LumoEntList<QVFACE>& out2) const;

  ZQVOrientedSupports supports_;
  LumoList<ZQVFeatureData*> constituents_;
  LumoEntList<QVFACE> bendFaces1_, bendFaces2_;
  LumoEntList<QVFACE> stampFaces1_, stampFaces2_;
};
