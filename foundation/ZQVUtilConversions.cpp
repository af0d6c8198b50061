// Entity records of features built from face and edge lists and read back, and the deletion of
// records, feature lists and lists of feature lists.
#include <memory>
#include <new>

#include "features/ZQVEntity.h"
#include "features/ZQVFeatureData.h"
#include "foundation/LumoDistinct.h"
#include "foundation/ZQVFeatureAttrib.h"
#include "foundation/ZQVUtil.h"
#include "framework/mil/MODBody.h"

namespace {
constexpr int kFaceRecord = ZQVEntity::kFace;
constexpr int kEdgeRecord = ZQVEntity::kEdge;

// Appends a new record to out; the record is deleted when the list cannot take it.
void AddRecord(const QVENTITY& entity, int type, int orientation, LumoList<ZQVEntity*>& out) {
  // The unique_ptr owns the record until Add has returned. If Add throws, the record is freed;
  // after release() the pointer in the list is the only one left, and DeleteEntities is the
  // matching cleanup.
  std::unique_ptr<ZQVEntity> record(new ZQVEntity);
  record->entity = entity;
  record->type = type;
  record->orientation = orientation;
  out.Add(record.get());
  record.release();
}

// Appends the handle of every non-null record of the type, in order.
template <class E>
void RecordsToHandles(const LumoList<ZQVEntity*>& entities, int type, LumoEntList<E>& out) {
  for (int i = 0; i < entities.Count(); ++i) {
    const ZQVEntity* record = entities[i];
    if (record && record->type == type) out.AddItem(record->entity);
  }
}
}  // namespace

void ZQVUtil::FacesToEntities(const LumoEntList<QVFACE>& faces, LumoList<ZQVEntity*>& out) {
  for (int i = 0; i < faces.Count(); ++i) {
    const QVFACE face = faces[i];
    AddRecord(face, kFaceRecord, GetFaceOrientationSign(face, kFaceRecord), out);
  }
}

void ZQVUtil::EdgesToEntities(const LumoEntList<QVEDGE>& edges, LumoList<ZQVEntity*>& out) {
  // Edge records carry orientation 0, the same value a face gets when no single sense can be
  // given.
  for (int i = 0; i < edges.Count(); ++i) AddRecord(edges[i], kEdgeRecord, 0, out);
}

// Turns the kernel's global orientation of the face in its body into a sign: 0 becomes 1, 1
// becomes -1, and the preset 2 becomes 0. Another kind of record or a null face also gives 0, so 0
// means "no sign" and not a direction.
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
  // Assignment replaces whatever list an edge already had in the map; nothing is merged. Each edge
  // of the list ends up with the whole face list.
  for (int i = 0; i < edges.Count(); ++i) map[edges[i]] = faces;
}

void ZQVUtil::DeleteEntities(LumoList<ZQVEntity*>& entities) {
  // A record listed twice must be deleted once only, hence the distinct walk. The list itself is
  // not cleared here, so its pointers must not be followed afterwards.
  ForEachDistinct(entities, [](ZQVEntity* record) { delete record; });
}

void ZQVUtil::DeleteFeatureEntities(ZQVFeatureData* const& feature) {
  if (!feature) return;
  LumoList<ZQVEntity*> records;
  feature->GetAllEntities(records);
  DeleteEntities(records);
}

LumoList<ZQVFeatureData*>* ZQVUtil::NewFeatureList() {
  // The list is built by placement new in a block from qv::AllocOrThrow, so a plain delete does
  // not match it. It has to go back through DeleteNewFeatureList, which runs the destructor and
  // then lumoFree.
  void* block = qv::AllocOrThrow(sizeof(LumoList<ZQVFeatureData*>));
  return new (block) LumoList<ZQVFeatureData*>;
}

void ZQVUtil::DeleteNewFeatureList(LumoList<ZQVFeatureData*>* list) {
  if (!list) return;
  list->~LumoList();
  lumoFree(list);
}

void ZQVUtil::DeleteListOfFeatureLists(LumoList<LumoList<ZQVFeatureData*>*>& lists) {
  // Frees the inner lists only; no feature they point to is deleted here. Features that are to go
  // as well need DeleteFeatureList first.
  ForEachDistinct(lists, DeleteNewFeatureList);
  lists.Clear();
}

void ZQVUtil::DeleteFeatureList(LumoList<ZQVFeatureData*>& features) {
  // Both detach calls come before the deletion because they work on the features themselves, which
  // must still exist at that point.
  ZQVPrePropagAttrib::DetachFeatures(features);
  ZQVFeatureAttrib::DetachFeatures(features);
  ForEachDistinct(features, [](ZQVFeatureData* feature) { delete feature; });
  features.Clear();
}
