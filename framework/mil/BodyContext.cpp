// Body context: records of the faces, edges and vertices of a shape, their remapping after a
// modification, lookups and lifetime. The loops, coedges and ancestor tables are built in
// topology/BodyTopology.cpp.
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <algorithm>

#include "framework/mil/BodyContext_occt.h"
#include "framework/mil/ContextRegistry.h"
#include "framework/mil/QVSessionGate.h"
#include "framework/mil/SubShapeMaps_occt.h"

namespace qv {
namespace {
using Owned = std::vector<std::unique_ptr<EntityRec>>;

void SetShape(FaceRec* r, const TopoDS_Shape& s) { r->shape = TopoDS::Face(s); }
void SetShape(VertexRec* r, const TopoDS_Shape& s) { r->shape = TopoDS::Vertex(s); }
void SetShape(EdgeRec* r, const TopoDS_Shape& s) {
  r->shape = TopoDS::Edge(s);
  r->degenerated = BRep_Tool::Degenerated(r->shape);
}

template <class R>
R* NewRecord(Owned& owned, BodyContext* ctx, const TopoDS_Shape& s, unsigned tag) {
  auto rec = std::make_unique<R>();
  R* r = rec.get();
  r->ctx = ctx;
  r->tag = tag;
  SetShape(r, s);
  owned.push_back(std::move(rec));
  return r;
}

// One record per map entry, tagged by map index.
template <class R>
std::vector<R*> NewRecords(Owned& owned, BodyContext* ctx, const TopTools_IndexedMapOfShape& map) {
  std::vector<R*> recs;
  recs.reserve(map.Extent());
  for (int i = 1; i <= map.Extent(); ++i) recs.push_back(NewRecord<R>(owned, ctx, map(i), i));
  return recs;
}

// The single image of s in the history: s itself when unmodified, null when removed or split.
TopoDS_Shape ImageOf(const TopoDS_Shape& s, const BRepTools_History& history) {
  if (history.IsRemoved(s)) return TopoDS_Shape();
  const TopTools_ListOfShape& images = history.Modified(s);
  if (images.Extent() > 1) return TopoDS_Shape();
  return images.IsEmpty() ? s : images.First();
}

// The highest tag given to a record of kind R, dead records included.
template <class R>
unsigned MaxTag(const Owned& owned) {
  const EntityKind kind = R().kind;
  unsigned tag = 0;
  for (const auto& rec : owned)
    if (rec->kind == kind) tag = std::max(tag, static_cast<const R*>(rec.get())->tag);
  return tag;
}

template <class R>
void Kill(R* rec) {
  rec->alive = false;
  DeleteAttributes(rec);
  rec->shape.Nullify();
}

// Records of the new map: an old record whose single image lies in the map keeps it (the first
// such record when several claim one image); the others die; unclaimed entries get new records
// tagged above every tag given so far.
template <class R>
std::vector<R*> Remap(const std::vector<R*>& old, const TopTools_IndexedMapOfShape& map,
                      const BRepTools_History& history, Owned& owned, BodyContext* ctx) {
  std::vector<R*> recs(map.Extent(), nullptr);
  for (R* rec : old) {
    const int i = map.FindIndex(ImageOf(rec->shape, history));
    if (i == 0 || recs[i - 1]) {
      Kill(rec);
      continue;
    }
    recs[i - 1] = rec;
    SetShape(rec, map(i));
  }
  unsigned tag = MaxTag<R>(owned);
  for (int i = 1; i <= map.Extent(); ++i)
    if (!recs[i - 1]) recs[i - 1] = NewRecord<R>(owned, ctx, map(i), ++tag);
  return recs;
}

template <class R>
R* Find(const TopTools_IndexedMapOfShape& map, const std::vector<R*>& recs, const TopoDS_Shape& s) {
  const int i = s.IsNull() ? 0 : map.FindIndex(s);
  return i > 0 ? recs[i - 1] : nullptr;
}
}  // namespace

BodyContext::BodyContext(const TopoDS_Shape& shape) : shape_(shape) {
  body_.ctx = this;
  MapSubShapes(shape_, vertexMap_, edgeMap_, faceMap_);
  planeCurves_.Store(faceMap_);
  faces_ = NewRecords<FaceRec>(owned_, this, faceMap_);
  edges_ = NewRecords<EdgeRec>(owned_, this, edgeMap_);
  vertices_ = NewRecords<VertexRec>(owned_, this, vertexMap_);
  Build();
  RegisterContext(this);
}

BodyContext::~BodyContext() {
  UnregisterContext(this);
  services_.clear();
  DeleteAttributes(&body_);
  for (auto& rec : owned_) DeleteAttributes(rec.get());
}

void BodyContext::Replace(const TopoDS_Shape& newShape, const BRepTools_History& history) {
  // A modified body goes on (and is written) as the modification made it.
  ReleasePlaneCurves();
  ClearTopology();
  TopTools_IndexedMapOfShape faceMap, edgeMap, vertexMap;
  MapSubShapes(newShape, vertexMap, edgeMap, faceMap);
  faces_ = Remap(faces_, faceMap, history, owned_, this);
  edges_ = Remap(edges_, edgeMap, history, owned_, this);
  vertices_ = Remap(vertices_, vertexMap, history, owned_, this);
  shape_ = newShape;
  faceMap_ = faceMap;
  edgeMap_ = edgeMap;
  vertexMap_ = vertexMap;
  Build();
}

FaceRec* BodyContext::FindFace(const TopoDS_Shape& face) const {
  return Find(faceMap_, faces_, face);
}
EdgeRec* BodyContext::FindEdge(const TopoDS_Shape& edge) const {
  return Find(edgeMap_, edges_, edge);
}
VertexRec* BodyContext::FindVertex(const TopoDS_Shape& vertex) const {
  return Find(vertexMap_, vertices_, vertex);
}

bool BodyContext::IsSheet() const { return !TopExp_Explorer(shape_, TopAbs_SOLID).More(); }

void BodyContext::ReleaseHostReference() {
  if (hostRefs_ > 0) --hostRefs_;
  if (hostRefs_ > 0) return;
  if (AnySessionOpen())
    DeferRelease(this);
  else
    delete this;
}

std::shared_ptr<void>& BodyContext::ServiceSlot(int id) {
  const size_t i = static_cast<size_t>(std::max(id, 0));
  if (services_.size() <= i) services_.resize(i + 1);
  return services_[i];
}

BodyContext* ContextOf(const EntityRec* rec) {
  if (!rec || !rec->alive) return nullptr;
  switch (rec->kind) {
    case EntityKind::Body:
      return static_cast<const BodyRec*>(rec)->ctx;
    case EntityKind::Face:
      return static_cast<const FaceRec*>(rec)->ctx;
    case EntityKind::Edge:
      return static_cast<const EdgeRec*>(rec)->ctx;
    case EntityKind::Vertex:
      return static_cast<const VertexRec*>(rec)->ctx;
    case EntityKind::Loop:
      return ContextOf(static_cast<const LoopRec*>(rec)->face);
    case EntityKind::Coedge:
      return ContextOf(static_cast<const CoedgeRec*>(rec)->loop);
    default:
      return nullptr;
  }
}
}  // namespace qv
