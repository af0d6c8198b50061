/*
 * Records on faces which features own them and takes those records off again. AddFeatureToFace and
 * RemoveFeatureFromFace keep the rules for a single face, and the functions for lists and whole
 * features go through them. They reach the faces either by a face list built with ZQVUtil or by
 * walking the feature's own records in place.
 */
#include "foundation/ZQVFeatureAttrib.h"

#include "features/ZQVFeatureData.h"
#include "foundation/ZQVUtil.h"

namespace {
constexpr int kFaceRecord = ZQVEntity::kFace;

// Calls visit for the face of every face record of the feature's top and bottom lists, and of
// its lateral and other ones when `all`. The lists are walked in place: detaching runs inside
// destructors, which must not allocate.
template <class Visit>
void ForEachRecordFace(const ZQVFeatureData& feature, bool all, Visit visit) {
  // Lists 0 and 1 are the top and bottom ones, 2 and 3 the lateral and other ones, so the bound
  // alone selects them.
  for (int k = 0; k < (all ? 4 : 2); ++k) {
    const LumoList<ZQVEntity*>& records = feature.EntityList(k);
    for (int i = 0; i < records.Count(); ++i) {
      const ZQVEntity* record = records[i];
      // The type test must come before the conversion to QVFACE, since a record may hold an edge
      // instead.
      if (record && record->type == kFaceRecord) visit(MOD_FACE(QVFACE(record->entity)));
    }
  }
}
}  // namespace

// Each Self gets its own type_, so the two attribute types are defined and released independently.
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
  // Attaching only when Find gives none keeps one attribute of the type on a face, shared by all
  // its features.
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
      ForEachRecordFace(*feature, false,
                        [feature](const MOD_FACE& face) { AddFeatureToFace(face, feature); });
}

template <class Self>
void ZQVFeatureOwnerAttrib<Self>::RemoveFeatureFromFace(const MOD_FACE& face,
                                                        ZQVFeatureData* feature) {
  Self* attrib = Find(face);
  if (!attrib || !feature || !attrib->features_.Find(feature)) return;
  attrib->RemoveFeature(feature);
  // This deletes the attribute, so attrib must not be used afterwards. With features A and B
  // recorded, removing A keeps the attribute and removing B then deletes it.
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
  // The faces are read from the feature's records, so this must run before those records are
  // deleted or replaced; otherwise the faces keep a pointer to the feature.
  if (feature)
    ForEachRecordFace(*feature, Self::kDetachesAllEntities,
                      [feature](const MOD_FACE& face) { RemoveFeatureFromFace(face, feature); });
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
  // An attribute emptied here stays on its face; only RemoveFeatureFromFace also takes it off.
  if (feature && features_.Find(feature)) features_.Remove(feature);
}

template <class Self>
int ZQVFeatureOwnerAttrib<Self>::AppendFeaturesOfKind(const MOD_FACE& face, int kind,
                                                      LumoList<ZQVFeatureData*>& out) {
  const Self* attrib = Find(face);
  if (!attrib) return 0;
  for (int i = 0; i < attrib->features_.Count(); ++i) {
    ZQVFeatureData* feature = attrib->features_[i];
    if (feature && feature->IsAKindOf(kind)) out.Add(feature);
  }
  // This counts all of out, not just what was appended: if out came in with two features and none
  // here matches, the answer is still 1.
  return out.Count() > 0 ? 1 : 0;
}

// The member bodies are visible only here, so a further attribute class needs its own
// instantiation line.
template class ZQVFeatureOwnerAttrib<ZQVFeatureAttrib>;
template class ZQVFeatureOwnerAttrib<ZQVPrePropagAttrib>;
