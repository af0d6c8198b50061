/*
 * Adds edge records, supports and an edge-to-face map to the base feature. The flange owns its
 * profile and path records, while supports are only linked, in both directions, so the destructor
 * and RemoveFeature each clear the support side before the base part deals with the children.
 */
#include "features/ZQVFlangeData.h"

#include "foundation/ZQVDump.h"
#include "foundation/ZQVUtil.h"

ZQVFlangeData::~ZQVFlangeData() {
  ZQVUtil::DeleteEntities(profile_);
  ZQVUtil::DeleteEntities(path_);
  edgeFaces_.Clear();
  supports_.Unlink(this);
}

void ZQVFlangeData::RemoveFeature(ZQVFeatureData* feature) {
  supports_.Remove(feature);
  ZQVFeatureData::RemoveFeature(feature);
}

void ZQVFlangeData::Dump(int level, int prefix) const {
  ZQVFeatureData::Dump(level, prefix);
  supports_.Dump("Support Features ", level);
  ZQVDump::ShowEdgesLabelled("Profile Edges", GetProfileEdges(), level, prefix);
  ZQVDump::ShowEdgesLabelled("Path Edges", GetPathEdges(), level, prefix);
}

void ZQVFlangeData::GetProfile(LumoList<ZQVEntity*>& profile, LumoList<ZQVEntity*>& path) const {
  profile = profile_;
  path = path_;
}

void ZQVFlangeData::SetProfile(const LumoList<ZQVEntity*>& profile,
                               const LumoList<ZQVEntity*>& path) {
  // Former records are dropped undeleted; a caller that wants them back uses SwapProfile.
  profile_ = profile;
  path_ = path;
}

LumoEntList<QVEDGE> ZQVFlangeData::GetProfileEdges() const {
  LumoEntList<QVEDGE> edges;
  ZQVUtil::EntitiesToEdges(profile_, edges);
  return edges;
}

LumoEntList<QVEDGE> ZQVFlangeData::GetPathEdges() const {
  LumoEntList<QVEDGE> edges;
  ZQVUtil::EntitiesToEdges(path_, edges);
  return edges;
}
