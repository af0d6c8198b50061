/*
 * Keeps a stamp's supports, faces, edges and tag ints, and cuts the links to its supports when the
 * stamp is destroyed or a support is removed.
 */
#include "features/ZQVStampData.h"

ZQVStampData::~ZQVStampData() {
  // The destructor of supports_ deletes the orientation ints afterwards, so no int may be in both
  // lists.
  DeleteInts(topSupportTags_);
  supports_.Unlink(this);
}

void ZQVStampData::RemoveFeature(ZQVFeatureData* feature) {
  supports_.Remove(feature);
  ZQVFeatureData::RemoveFeature(feature);
}

void ZQVStampData::GetTopSupportFaces(LumoEntList<QVFACE>& faces, LumoList<int*>& tags) const {
  faces = topSupportFaces_;
  tags = topSupportTags_;
}

void ZQVStampData::SetTopSupportFaces(const LumoEntList<QVFACE>& faces,
                                      const LumoList<int*>& tags) {
  topSupportFaces_ = faces;
  topSupportTags_ = tags;
}

void ZQVStampData::GetSharpEdges(LumoEntList<QVEDGE>& edges1, LumoEntList<QVEDGE>& edges2) const {
  edges1 = sharpEdges1_;
  edges2 = sharpEdges2_;
}

void ZQVStampData::SetSharpEdges(const LumoEntList<QVEDGE>& edges1,
                                 const LumoEntList<QVEDGE>& edges2) {
  sharpEdges1_ = edges1;
  sharpEdges2_ = edges2;
}
