// Entity records of features built from face and edge lists and read back, and the deletion of
// records, feature lists and lists of feature lists.
#include <new>

#include "features/ZQVEntity.h"
#include "features/ZQVFeatureData.h"
#include "foundation/ZQVFeatureAttrib.h"
#include "foundation/ZQVUtil.h"
#include "framework/mil/MODBody.h"

namespace {
constexpr int kFaceRecord = 1;
constexpr int kEdgeRecord = 2;

ZQVEntity* NewRecord(const QVENTITY& entity, int type, int orientation) {
  auto* record = new ZQVEntity;
  record->entity = entity;
  record->type = type;
  record->orientation = orientation;
  return record;
}

// Appends the handle of every non-null record of the type, in order.
template <class E>
void RecordsToHandles(const LumoList<ZQVEntity*>& entities, int type, LumoEntList<E>& out) {
  for (int i = 0; i < entities.Count(); ++i) {
    const ZQVEntity* record = entities[i];
    if (record && record->type == type) out.AddItem(record->entity);
  }
}

// Calls destroy once for every distinct non-null element of the list: an element that the list
// holds twice must not be destroyed twice.
template <class T, class Destroy>
void DestroyEachOnce(const LumoList<T*>& list, Destroy destroy) {
  LumoList<T*> done;
  for (int i = 0; i < list.Count(); ++i) {
    T* element = list[i];
    if (element && done.AddUnique(element)) destroy(element);
  }
}
}  // namespace

void ZQVUtil::FacesToEntities(const LumoEntList<QVFACE>& faces, LumoList<ZQVEntity*>& out) {
  for (int i = 0; i < faces.Count(); ++i) {
    const QVFACE face = faces[i];
    out.Add(NewRecord(face, kFaceRecord, GetFaceOrientationSign(face, kFaceRecord)));
  }
}

void ZQVUtil::EdgesToEntities(const LumoEntList<QVEDGE>& edges, LumoList<ZQVEntity*>& out) {
  for (int i = 0; i < edges.Count(); ++i) out.Add(NewRecord(edges[i], kEdgeRecord, 0));
}

int ZQVUtil::GetFaceOrientationSign(const QVENTITY& entity, const int& kind) {
  if (kind != kFaceRecord) return 0;
  const MILFace face{QVFACE(entity)};
  if (face.IsNull()) return 0;
  int orientation = 2;  // met in both senses, also when the query fails
  MDLFace(face.GetKernelData())
      .GetGlobalOrientation(MILBody(face.body()).GetKernelData(), orientation);
  if (orientation == 0) return 1;
  if (orientation == 1) return -1;
  return 0;
}

void ZQVUtil::EntitiesToFaces(const LumoList<ZQVEntity*>& entities, LumoEntList<QVFACE>& out) {
  RecordsToHandles(entities, kFaceRecord, out);
}

void ZQVUtil::EntitiesToEdges(const LumoList<ZQVEntity*>& entities, LumoEntList<QVEDGE>& out) {
  RecordsToHandles(entities, kEdgeRecord, out);
}

int ZQVUtil::EntitiesContainFace(const MOD_FACE& face, const LumoList<ZQVEntity*>& entities) {
  for (int i = 0; i < entities.Count(); ++i) {
    const ZQVEntity* record = entities[i];
    if (record && record->type == kFaceRecord && record->entity == face.entity()) return 1;
  }
  return 0;
}

void ZQVUtil::MapEdgesToFaces(const LumoEntList<QVEDGE>& edges, const LumoEntList<QVFACE>& faces,
                              LumoMap<QVEDGE, LumoEntList<QVFACE>>& map) {
  for (int i = 0; i < edges.Count(); ++i) map[edges[i]] = faces;
}

void ZQVUtil::DeleteEntities(LumoList<ZQVEntity*>& entities) {
  DestroyEachOnce(entities, [](ZQVEntity* record) { delete record; });
}

void ZQVUtil::DeleteFeatureEntities(ZQVFeatureData* const& feature) {
  if (!feature) return;
  LumoList<ZQVEntity*> records;
  feature->GetAllEntities(records);
  DeleteEntities(records);
}

LumoList<ZQVFeatureData*>* ZQVUtil::NewFeatureList() {
  void* block = qv::AllocOrThrow(sizeof(LumoList<ZQVFeatureData*>));
  return new (block) LumoList<ZQVFeatureData*>;
}

void ZQVUtil::DeleteListOfFeatureLists(LumoList<LumoList<ZQVFeatureData*>*>& lists) {
  DestroyEachOnce(lists, [](LumoList<ZQVFeatureData*>* list) {
    list->~LumoList();
    lumoFree(list);
  });
  lists.Clear();
}

void ZQVUtil::DeleteFeatureList(LumoList<ZQVFeatureData*>& features) {
  ZQVPrePropagAttrib::DetachFeatures(features);
  ZQVFeatureAttrib::DetachFeatures(features);
  DestroyEachOnce(features, [](ZQVFeatureData* feature) { delete feature; });
  features.Clear();
}
