#pragma once
// Handle on a connector: the features it joins, its supports, and the bend and stamp faces of
// its members.
#include "features/ZQVFeature.h"

class ZQVConnectorData;

class ZQV_API ZQVConnector : public ZQVFeature {
 public:
  explicit ZQVConnector(ZQVConnectorData* data = nullptr);

  // The handles of the supports and the orientation kept with each (the ints stay the
  // connector's).
  void GetSupportFeatures(LumoList<ZQVFeature*>& features, LumoList<int*>& orientations) const;
  // Handles the library did not hand out are dropped; the ints become the connector's.
  void SetSupportFeatures(const LumoList<ZQVFeature*>& features,
                          const LumoList<int*>& orientations);
  // out becomes the handles of the features the connector joins.
  void GetConstituentFeature(LumoList<ZQVFeature*>& out) const;
  // Append the top faces (faces1) and bottom faces (faces2) of the member bends (stamps), each
  // face once.
  void GetBendFaces(LumoEntList<QVFACE>& faces1, LumoEntList<QVFACE>& faces2) const;
  void GetStampFaces(LumoEntList<QVFACE>& faces1, LumoEntList<QVFACE>& faces2) const;
  // Stored with the connector; the getters above keep deriving the faces from the members.
  void SetBendFaces(const LumoEntList<QVFACE>& faces1, const LumoEntList<QVFACE>& faces2);
  void SetStampFaces(const LumoEntList<QVFACE>& faces1, const LumoEntList<QVFACE>& faces2);
};
