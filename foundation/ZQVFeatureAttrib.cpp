#include "foundation/ZQVFeatureAttrib.h"

#include "features/ZQVFeatureData.h"
#include "foundation/ZQVUtil.h"

namespace {
// The feature's top and bottom records, followed by its lateral and other ones when `all`.
LumoList<ZQVEntity*> FeatureEntities(const ZQVFeatureData& feature, bool all) {
  LumoList<ZQVEntity*> entities;
  LumoList<ZQVEntity*> part;
  feature.GetTopEntities(entities);
  feature.GetBottomEntities(part);
  entities.AppendList(part);
  if (all) {
    feature.GetLateralEntities(part);
    entities.AppendList(part);
    feature.GetOtherEntities(part);
    entities.AppendList(part);
  }
  return entities;
}
}  // namespace

template <class Self>
ZQVAttribType ZQVFeatureOwnerAttrib<Self>::type_(Self::kTypeName);

template <class Self>
void ZQVFeatureOwnerAttrib<Self>::DefineType(const QVENTITY& entity) {
  type_.Define(entity);
}

template <class Self>
void ZQVFeatureOwnerAttrib<Self>::DeleteType() {
  type_.Release();
}

template <class Self>
Self* ZQVFeatureOwnerAttrib<Self>::Find(const MOD_FACE& face) {
  return type_.template Find<Self>(face.entity());
}

template <class Self>
Self* ZQVFeatureOwnerAttrib<Self>::AddFeatureToFace(const MOD_FACE& face, ZQVFeatureData* feature) {
  Self* attrib = Find(face);
  if (!attrib) attrib = type_.template Attach<Self>(face.entity());
  if (attrib && feature) attrib->features_.AddUnique(feature);
  return attrib;
}

template <class Self>
void ZQVFeatureOwnerAttrib<Self>::AddFeatureToFaces(const LumoList<ZQVEntity*>& entities,
                                                    ZQVFeatureData* feature) {
  LumoEntList<QVFACE> faces;
  ZQVUtil::EntitiesToFaces(entities, faces);
  for (int i = 0; i < faces.Count(); ++i) AddFeatureToFace(faces[i], feature);
}

template <class Self>
void ZQVFeatureOwnerAttrib<Self>::AttachFeatures(const LumoList<ZQVFeatureData*>& features) {
  for (int i = 0; i < features.Count(); ++i)
    if (ZQVFeatureData* feature = features[i])
      AddFeatureToFaces(FeatureEntities(*feature, false), feature);
}

template <class Self>
void ZQVFeatureOwnerAttrib<Self>::RemoveFeatureFromFace(const MOD_FACE& face,
                                                        ZQVFeatureData* feature) {
  Self* attrib = Find(face);
  if (!attrib || !feature || !attrib->features_.Find(feature)) return;
  attrib->RemoveFeature(feature);
  if (attrib->features_.Count() == 0) type_.Remove(face.entity());
}

template <class Self>
void ZQVFeatureOwnerAttrib<Self>::RemoveFeatureFromFaces(const LumoList<ZQVEntity*>& entities,
                                                         ZQVFeatureData* feature) {
  LumoEntList<QVFACE> faces;
  ZQVUtil::EntitiesToFaces(entities, faces);
  for (int i = 0; i < faces.Count(); ++i) RemoveFeatureFromFace(faces[i], feature);
}

template <class Self>
void ZQVFeatureOwnerAttrib<Self>::DetachFeature(ZQVFeatureData* feature) {
  if (feature)
    RemoveFeatureFromFaces(FeatureEntities(*feature, Self::kDetachesAllEntities), feature);
}

template <class Self>
void ZQVFeatureOwnerAttrib<Self>::DetachFeatures(const LumoList<ZQVFeatureData*>& features) {
  for (int i = 0; i < features.Count(); ++i) DetachFeature(features[i]);
}

template <class Self>
void ZQVFeatureOwnerAttrib<Self>::GetFeatures(LumoList<ZQVFeatureData*>& out) const {
  out = features_;
}

template <class Self>
void ZQVFeatureOwnerAttrib<Self>::RemoveFeature(ZQVFeatureData* feature) {
  if (feature && features_.Find(feature)) features_.Remove(feature);
}

template class ZQVFeatureOwnerAttrib<ZQVFeatureAttrib>;
template class ZQVFeatureOwnerAttrib<ZQVPrePropagAttrib>;
