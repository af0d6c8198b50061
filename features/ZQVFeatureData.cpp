/*
 * Keeps the state that feature kinds share: four lists of entity records that the feature owns,
 * and child features that it only links to. The list setters and SetFaceEntities bring records in,
 * and the destructor deletes those still listed. The face getters store nothing and build their
 * result from the records at each call.
 */
#include "features/ZQVFeatureData.h"

#include <initializer_list>

#include "foundation/CZQVLog.h"
#include "foundation/LumoDistinct.h"
#include "foundation/ZQVDump.h"
#include "foundation/ZQVNewRecords.h"
#include "foundation/ZQVUtil.h"

// Nothing here allocates (a destructor that throws ends the process): the four lists are walked
// in place, and a record that an earlier list already held is left to that list.
ZQVFeatureData::~ZQVFeatureData() {
  const LumoList<ZQVEntity*>* lists[] = {&top_, &bottom_, &lateral_, &other_};
  for (int k = 0; k < 4; ++k)
    ForEachDistinct(*lists[k], [&lists, k](ZQVEntity* record) {
      // A record in both top_ and lateral_ is deleted at k = 0; at k = 2 the search finds it at j
      // = 0, and the return leaves only the lambda, not the walk.
      for (int j = 0; j < k; ++j)
        if (lists[j]->Find(record)) return;
      delete record;
    });
  // By now the derived destructors have run, so RemoveFeature in a child must use the pointer only
  // for comparing.
  for (int i = 0; i < children_.Count(); ++i)
    if (ZQVFeatureData* child = children_[i]) child->RemoveFeature(this);
}

// Ends the chain of IsAKindOf calls: an open hem asked for 6 fails on 12 and matches in the flange
// class; asked for 0 it fails both and matches here.
int ZQVFeatureData::IsAKindOf(const ZQVFeatureType& type) const { return type == ZQV_FEATURE_ANY; }

void ZQVFeatureData::SetChildFeatures(const LumoList<ZQVFeatureData*>& children) {
  children_ = children;
}

void ZQVFeatureData::GetChildFeatures(LumoList<ZQVFeatureData*>& out) const { out = children_; }

void ZQVFeatureData::AddChildFeature(ZQVFeatureData* child) { children_.AddUnique(child); }

void ZQVFeatureData::RemoveChildFeature(ZQVFeatureData* child) { children_.Remove(child); }

void ZQVFeatureData::RemoveFeature(ZQVFeatureData* feature) {
  // SetChildFeatures copies its list unchecked, so a child can be listed twice; for A, B, A a
  // single Remove would leave the last A.
  while (children_.Remove(feature)) {
  }
}

void ZQVFeatureData::Dump(int level, int prefix) const {
  if (ZQVLogStream* stream = CZQVLog::GetStream(level))
    *stream << "Feature id : " << id_ << std::endl;
  ZQVDump::ShowFacesLabelled("Top faces ", GetTopFaces(), level, prefix);
  ZQVDump::ShowFacesLabelled("Bottom faces ", GetBottomFaces(), level, prefix);
  ZQVDump::ShowFacesLabelled("Lateral faces ", GetLateralFaces(), level, prefix);
  ZQVDump::ShowFacesLabelled("Other faces ", GetOtherFaces(), level, prefix);
}

QVTransf ZQVFeatureData::GetTransf() const { return QVTransf(); }

void ZQVFeatureData::GetAllEntities(LumoList<ZQVEntity*>& out) const {
  out = top_;
  out.AppendList(bottom_).AppendList(lateral_).AppendList(other_);
}

void ZQVFeatureData::SetFaceEntities(const LumoEntList<QVFACE>& top,
                                     const LumoEntList<QVFACE>& bottom,
                                     const LumoEntList<QVFACE>& lateral,
                                     const LumoEntList<QVFACE>& other) {
  const LumoEntList<QVFACE>* faces[] = {&top, &bottom, &lateral, &other};
  ZQVNewRecords<4> made;
  for (int k = 0; k < 4; ++k) ZQVUtil::FacesToEntities(*faces[k], made[k]);
  // Up to here the members are untouched and made owns the new records. After the swap made holds
  // the former ones, and Release keeps its destructor from deleting them.
  SwapEntities(made[0], made[1], made[2], made[3]);
  made.Release();
}

void ZQVFeatureData::SwapEntities(LumoList<ZQVEntity*>& top, LumoList<ZQVEntity*>& bottom,
                                  LumoList<ZQVEntity*>& lateral,
                                  LumoList<ZQVEntity*>& other) noexcept {
  top_.Swap(top);
  bottom_.Swap(bottom);
  lateral_.Swap(lateral);
  other_.Swap(other);
}

namespace {
LumoEntList<QVFACE> FacesOf(std::initializer_list<const LumoList<ZQVEntity*>*> lists) {
  LumoEntList<QVFACE> faces;
  for (const LumoList<ZQVEntity*>* list : lists) ZQVUtil::EntitiesToFaces(*list, faces);
  return faces;
}
}  // namespace

LumoEntList<QVFACE> ZQVFeatureData::GetTopFaces() const { return FacesOf({&top_}); }
LumoEntList<QVFACE> ZQVFeatureData::GetBottomFaces() const { return FacesOf({&bottom_}); }
LumoEntList<QVFACE> ZQVFeatureData::GetLateralFaces() const { return FacesOf({&lateral_}); }
LumoEntList<QVFACE> ZQVFeatureData::GetOtherFaces() const { return FacesOf({&other_}); }
LumoEntList<QVFACE> ZQVFeatureData::GetAllFaces() const {
  return FacesOf({&top_, &bottom_, &lateral_, &other_});
}
