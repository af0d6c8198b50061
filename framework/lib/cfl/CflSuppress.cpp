// Chamfer suppression: the kernel's defeaturing removes the faces of the chains' features, the
// body context takes the result in place (the body handle and the handles of kept faces stay),
// the features become suppressed and stand for the edges their supports now share, and the
// journal switch gets the record of the modification. Nothing changes when any step fails.
#include <BRepAlgoAPI_Defeaturing.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <algorithm>
#include <vector>

#include "framework/lib/cfl/Cfl.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/mil/KalVrmJournal_occt.h"
#include "framework/mil/MILSwitches.h"
#include "framework/mil/QVHandles_occt.h"
#include "framework/mil/QVGuard_occt.h"

namespace {
using qv::BodyContext;
using qv::EdgeRec;
using qv::EntityRec;
using qv::FaceRec;

constexpr int kBadInput = 1;
constexpr int kKernelFailure = 2;

// The features of every leaf chain of chains, and their faces once each; false when a chain
// is null or a face is not a live face of ctx.
bool CollectFeatures(const BodyContext& ctx, const LumoList<CflChain*>& chains,
                     std::vector<CflFeature*>& features, TopTools_ListOfShape& faces) {
  std::vector<const FaceRec*> seen;
  for (int i = 0; i < chains.Count(); ++i) {
    if (!chains[i]) return false;
    LumoList<CflChain*> leaves;
    chains[i]->GetLeafChains(leaves);
    for (int j = 0; j < leaves.Count(); ++j) {
      const LumoList<CflFeature*> members = leaves[j]->features();
      for (int k = 0; k < members.Count(); ++k) {
        CflFeature* f = members[k];
        if (!f || !f->GetData()) continue;
        const FaceRec* face = qv::FaceRecOf(f->GetData()->GetFace());
        if (!face || face->ctx != &ctx) return false;
        features.push_back(f);
        if (std::find(seen.begin(), seen.end(), face) != seen.end()) continue;
        seen.push_back(face);
        faces.Append(face->shape);
      }
    }
  }
  return true;
}

// The kernel gives the faces it could not remove back untouched, or as modified images.
bool AllRemoved(const TopoDS_Shape& result, const TopTools_ListOfShape& faces,
                const BRepTools_History& history) {
  TopTools_IndexedMapOfShape kept;
  TopExp::MapShapes(result, TopAbs_FACE, kept);
  for (const TopoDS_Shape& face : faces)
    if (kept.Contains(face) || !history.Modified(face).IsEmpty()) return false;
  return true;
}

// The defeatured shape and its history, or false when a face stays or the result is invalid.
bool RemoveFaces(const TopoDS_Shape& shape, const TopTools_ListOfShape& faces, TopoDS_Shape& result,
                 Handle(BRepTools_History) & history) {
  BRepAlgoAPI_Defeaturing defeaturing;
  defeaturing.SetShape(shape);
  defeaturing.AddFacesToRemove(faces);
  defeaturing.SetToFillHistory(true);
  defeaturing.SetRunParallel(false);
  defeaturing.Build();
  if (!defeaturing.IsDone() || defeaturing.HasErrors()) return false;
  result = defeaturing.Shape();
  history = defeaturing.History();
  if (history.IsNull()) history = new BRepTools_History;
  return !result.IsNull() && AllRemoved(result, faces, *history) &&
         BRepCheck_Analyzer(result).IsValid();
}

struct OldEntity {
  EntityRec* rec;
  TopoDS_Shape shape;
};

// The faces, then the edges, of the body before the modification.
std::vector<OldEntity> Snapshot(const BodyContext& ctx) {
  std::vector<OldEntity> all;
  for (FaceRec* f : ctx.Faces()) all.push_back({f, f->shape});
  for (EdgeRec* e : ctx.Edges()) all.push_back({e, e->shape});
  return all;
}

EntityRec* NewRecord(const BodyContext& ctx, const TopoDS_Shape& image) {
  if (image.ShapeType() == TopAbs_FACE) return ctx.FindFace(image);
  if (image.ShapeType() == TopAbs_EDGE) return ctx.FindEdge(image);
  return nullptr;
}

KalVrmJournalList* MakeJournal(const std::vector<OldEntity>& before, const BodyContext& ctx,
                               const Handle(BRepTools_History) & history) {
  auto* record = new KalVrmJournalList;
  record->history = history;
  for (const OldEntity& old : before) {
    const QVENTITY from(old.rec);
    size_t pairs = record->pairs.size();
    for (const TopTools_ListOfShape* images :
         {&history->Modified(old.shape), &history->Generated(old.shape)})
      for (const TopoDS_Shape& image : *images)
        if (EntityRec* rec = NewRecord(ctx, image)) record->pairs.emplace_back(from, QVENTITY(rec));
    if (record->pairs.size() > pairs) continue;
    record->pairs.emplace_back(from, history->IsRemoved(old.shape) ? QVENTITY() : from);
  }
  return record;
}

void InstallJournal(KalVrmJournalList* record) {
  if (journal && journalReleaseCtrl != 0) delete journal;
  journal = record;
}

// The edges the supports of the two sides now share, in the first side's loop order.
LumoEntList<QVEDGE> SharedSupportEdges(const CflFeatureData& data) {
  LumoEntList<QVEDGE> edges;
  for (int i = 0; i < data.support1.Count(); ++i) {
    const FaceRec* s1 = qv::FaceRecOf(data.support1[i]);
    if (!s1) continue;
    for (const qv::LoopRec* loop : s1->loops)
      for (const qv::CoedgeRec* c : loop->coedges)
        for (FaceRec* f : c->edge->faces)
          if (f != s1 && data.support2.Find(QVFACE(f))) edges.AddUnique(QVEDGE(c->edge));
  }
  return edges;
}

void MarkSuppressed(const std::vector<CflFeature*>& features) {
  for (CflFeature* f : features) {
    f->SetSuppressed(true);
    if (f->GetTreeData()) f->GetTreeData()->SetEdges(SharedSupportEdges(*f->GetData()));
  }
}

int Suppress(const QVBODY& body, const LumoList<CflChain*>& chains) {
  const qv::BodyRec* rec = qv::BodyRecOf(body);
  if (!rec || !rec->ctx) return kBadInput;
  BodyContext& ctx = *rec->ctx;
  std::vector<CflFeature*> features;
  TopTools_ListOfShape faces;
  if (!CollectFeatures(ctx, chains, features, faces)) return kBadInput;
  if (faces.IsEmpty()) return 0;
  TopoDS_Shape result;
  Handle(BRepTools_History) history;
  ctx.ReleasePlaneCurves();
  if (!RemoveFaces(ctx.Shape(), faces, result, history)) return kKernelFailure;
  const std::vector<OldEntity> before = Snapshot(ctx);
  ctx.Replace(result, *history);
  MarkSuppressed(features);
  InstallJournal(MakeJournal(before, ctx, history));
  return 0;
}
}  // namespace

QVOutcome CflSuppressChamfils(const QVBODY& body, const LumoList<CflChain*>& chains,
                              const CflSuppressionControls& /*controls*/) {
  return QVOutcome(qv::Guarded(kKernelFailure, [&]() { return Suppress(body, chains); }), nullptr);
}
