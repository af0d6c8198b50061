/*
 * Gives callers access to a connector without exposing its data object. Supports and constituents
 * are held as data objects and reach the caller as handles, while face lists pass through
 * unchanged. With no connector behind the handle, the face methods and GetConstituentFeature
 * return without touching their arguments.
 */
#include "features/ZQVConnector.h"

#include "features/ZQVConnectorData.h"
#include "features/ZQVHandleLinks.h"

ZQVConnector::ZQVConnector(ZQVConnectorData* data) : ZQVFeature(data) {}

void ZQVConnector::GetSupportFeatures(LumoList<ZQVFeature*>& features,
                                      LumoList<int*>& orientations) const {
  GetSupportHandles(Data<ZQVConnectorData>(), &ZQVConnectorData::GetSupportFeatures, features,
                    orientations);
}

void ZQVConnector::SetSupportFeatures(const LumoList<ZQVFeature*>& features,
                                      const LumoList<int*>& orientations) {
  SetSupportHandles(Data<ZQVConnectorData>(), &ZQVConnectorData::SetSupportFeatures, features,
                    orientations);
}

void ZQVConnector::GetConstituentFeature(LumoList<ZQVFeature*>& out) const {
  const ZQVConnectorData* data = Data<ZQVConnectorData>();
  if (!data) return;
  // The data call appends, so it gets a fresh list. The assignment to out then replaces what the
  // caller had in it: two old entries and three members that all have handles leave three.
  LumoList<ZQVFeatureData*> members;
  data->GetConstituentFeatures(members);
  out = ZQVFeatureRegistry::DataToWrappers(members);
}

void ZQVConnector::GetBendFaces(LumoEntList<QVFACE>& faces1, LumoEntList<QVFACE>& faces2) const {
  if (const ZQVConnectorData* data = Data<ZQVConnectorData>()) data->GetBendFaces(faces1, faces2);
}

void ZQVConnector::GetStampFaces(LumoEntList<QVFACE>& faces1, LumoEntList<QVFACE>& faces2) const {
  if (const ZQVConnectorData* data = Data<ZQVConnectorData>()) data->GetStampFaces(faces1, faces2);
}

void ZQVConnector::SetBendFaces(const LumoEntList<QVFACE>& faces1,
                                const LumoEntList<QVFACE>& faces2) {
  if (ZQVConnectorData* data = Data<ZQVConnectorData>()) data->SetBendFaces(faces1, faces2);
}

void ZQVConnector::SetStampFaces(const LumoEntList<QVFACE>& faces1,
                                 const LumoEntList<QVFACE>& faces2) {
  if (ZQVConnectorData* data = Data<ZQVConnectorData>()) data->SetStampFaces(faces1, faces2);
}
