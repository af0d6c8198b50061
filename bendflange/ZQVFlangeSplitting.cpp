// Splitting of a new hem flange that runs into earlier flanges. The flange's edge-to-faces map
// is a chain of its edges with the faces it has at each; an entry is a cut point where its
// faces hold a top-side face of an earlier flange or its edge is shared by the support face and
// such a face. Every run of entries between cut points becomes a new hem of the same type.
#include <memory>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "bendflange/ZQVFlangeRecognizer.h"
#include "bendflange/ZQVHemRecognizer.h"
#include "foundation/LumoDistinct.h"
#include "foundation/ZQVHandOver.h"
#include "foundation/ZQVUtil.h"
#include "framework/mil/MODEdge.h"

namespace {

using FaceList = LumoEntList<QVFACE>;

int AllIn(const FaceList& faces, const FaceList& in) {
  for (int i = 0; i < faces.Count(); ++i)
    if (!in.Find(faces[i])) return 0;
  return 1;
}

FaceList FacesOfEntry(const ZQVEdgeFaceMap& map, const LumoEntList<QVEDGE>& run) {
  if (run.Count() == 0) return FaceList();
  const FaceList* faces = map.Lookup(run[0]);
  return faces ? *faces : FaceList();
}

int SharesFace(const FaceList& a, const FaceList& b) {
  return ZQVUtil::IntersectFaceLists(a, b).Count() > 0;
}

// The pieces of one bend keep its radius and angle rather than the 0.0 of their construction.
void CopyBendParameters(const ZQVFeatureData* from, const LumoList<ZQVFeatureData*>& pieces) {
  const auto* source = dynamic_cast<const ZQVFlangeKindData*>(from);
  if (!source) return;
  for (int i = 0; i < pieces.Count(); ++i) {
    auto* piece = dynamic_cast<ZQVFlangeKindData*>(pieces[i]);
    if (!piece) continue;
    piece->SetBendRadius(source->GetBendRadius());
    piece->SetAngle(source->GetAngle());
  }
}

}  // namespace

void ZQVFlangeRecognizer::SplitFlange(MOD_FACE support, const FaceList& splitFaces,
                                      ZQVFeatureData** flange, FeatureList& out) {
  if (!flange || !*flange) return;
  ZQVFeatureData* split = *flange;
  const auto* data = dynamic_cast<const ZQVFlangeData*>(split);
  const ZQVEdgeFaceMap map = data ? data->GetEdgeFaceMap() : ZQVEdgeFaceMap();
  FaceList faces;
  GetTopSideFaces(splitFaces, faces);
  EdgeList cuts;
  FaceList used;
  GetEdgesSharedWithFace(support, faces, cuts, used);
  faces.RemoveAll(used);
  EdgeList mapCuts;
  FaceList held;
  GetMapEdgesOfFaces(faces, map, mapCuts, held);
  cuts.AppendList(mapCuts);
  faces.RemoveAll(held);

  // The pieces are nobody's until out holds them: a failure deletes those it does not hold.
  FeatureList pieces;
  try {
    SplitFlangeAtEdges(split, cuts, pieces);
    if (faces.Count() > 0) DeleteFlangesWithFaces(faces, pieces);
    CopyBendParameters(split, pieces);
    out.AppendList(pieces);
  } catch (...) {
    ForEachDistinct(pieces, [&out](ZQVFeatureData* piece) {
      if (!out.Find(piece)) delete piece;
    });
    throw;
  }
  delete split;
  // The flange is gone; the caller's pointer must not reach it any more.
  *flange = nullptr;
}

void ZQVFlangeRecognizer::GetTopSideFaces(const FaceList& faces, FaceList& out) {
  ZQVTopFaceRecognizer* classification = ZQVTopFaceRecognizer::GetInstance();
  if (!classification) {
    out.AppendList(faces);
    return;
  }
  auto isTopSide = [classification](const MOD_FACE& f) {
    return classification->IsTopFace(f) || classification->IsMultipleThicknessFace(f);
  };
  for (int i = 0; i < faces.Count(); ++i) {
    const MOD_FACE face(faces[i]);
    if (isTopSide(face)) {
      out.AddUnique(face);
      continue;
    }
    const FaceList opposite = classification->GetOppositeFacesByValue(face);
    for (int j = 0; j < opposite.Count(); ++j)
      if (isTopSide(MOD_FACE(opposite[j]))) out.Add(opposite[j]);
  }
}

void ZQVFlangeRecognizer::GetEdgesSharedWithFace(const MOD_FACE& support, const FaceList& faces,
                                                 EdgeList& edges, FaceList& sharing) {
  for (int i = 0; i < faces.Count(); ++i) {
    MILEntList coedges;
    MOD_FACE(faces[i]).find_common_coedge_list(support, coedges);
    if (coedges.Count() == 0) continue;
    ZQVUtil::CoedgesToEdges(coedges, edges);
    sharing.AddUnique(faces[i]);
  }
}

void ZQVFlangeRecognizer::GetMapEdgesOfFaces(const FaceList& faces, const ZQVEdgeFaceMap& map,
                                             EdgeList& edges, FaceList& held) {
  for (int i = 0; i < faces.Count(); ++i) {
    for (const ZQVEdgeFaceMap::Entry* e = map.First(); e; e = e->next()) {
      if (!e->value().Find(faces[i])) continue;
      edges.AddUnique(e->key());
      held.AddUnique(faces[i]);
      break;
    }
  }
}

void ZQVFlangeRecognizer::SplitFlangeAtEdges(ZQVFeatureData* flange, const EdgeList& cuts,
                                             FeatureList& pieces) {
  const auto* data = dynamic_cast<const ZQVFlangeData*>(flange);
  if (!data) return;
  const ZQVEdgeFaceMap map = data->GetEdgeFaceMap();
  if (map.Count() == 0) return;
  EdgeList marked;
  MarkSplitEdges(map, cuts, marked);
  CreateFlangesFromEdgeRuns(data->GetFlangeType(), map, marked, pieces);
}

void ZQVFlangeRecognizer::MarkSplitEdges(const ZQVEdgeFaceMap& map, const EdgeList& cuts,
                                         EdgeList& marked) {
  for (const ZQVEdgeFaceMap::Entry* e = map.First(); e; e = e->next())
    marked.Add(cuts.Find(e->key()) ? QVEDGE() : e->key());
}

int ZQVFlangeRecognizer::IsEdgeMapClosed(const ZQVEdgeFaceMap& map) {
  if (map.Count() < 2) return 0;
  const FaceList& first = map.First()->value();
  const FaceList& last = map.Last()->value();
  if (first.Count() >= last.Count() && AllIn(last, first)) return 0;
  EdgeList common;
  ZQVUtil::GetCommonEdges(first, last, common);
  return common.Count() > 0;
}

void ZQVFlangeRecognizer::GetEdgeRun(const EdgeList& marked, int fromEnd, EdgeList& run) {
  const int n = marked.Count();
  if (fromEnd) {
    for (int i = n - 1; i >= 0 && !MOD_EDGE(marked[i]).IsNull(); --i) run.Add(marked[i]);
    return;
  }
  int i = 0;
  while (i < n && MOD_EDGE(marked[i]).IsNull()) ++i;
  for (; i < n && !MOD_EDGE(marked[i]).IsNull(); ++i) run.Add(marked[i]);
}

void ZQVFlangeRecognizer::CreateFlangesFromEdgeRuns(int flangeType, const ZQVEdgeFaceMap& map,
                                                    EdgeList& marked, FeatureList& pieces) {
  int wrapPending = IsEdgeMapClosed(map);
  for (;;) {
    EdgeList run;
    GetEdgeRun(marked, 0, run);
    if (wrapPending) {
      wrapPending = 0;
      EdgeList tail;
      GetEdgeRun(marked, 1, tail);
      const FaceList a = FacesOfEntry(map, tail);
      const FaceList b = FacesOfEntry(map, run);
      const FaceList aroundA = ZQVUtil::GetAdjacentFacesOfList(a);
      // A run that reaches the end of a closed chain continues across its start. The tail is
      // the same run when no entry is a cut, so only edges not yet in the run join it.
      if (a.Count() == 0 || b.Count() == 0 || (aroundA.Count() >= b.Count() && AllIn(b, aroundA)))
        run.AppendUnique(tail);
    }
    if (run.Count() == 0) return;
    ZQVFeatureData* piece = nullptr;
    CreateFlangeFromEdges(flangeType, map, run, &piece);
    if (piece) HandOver(piece, pieces);
    ClearUsedEdges(marked, run);
  }
}

void ZQVFlangeRecognizer::CreateFlangeFromEdges(int flangeType, const ZQVEdgeFaceMap& map,
                                                const EdgeList& run, ZQVFeatureData** out) {
  ZQVHemRecognizer hems;
  ZQVFeatureData* data = nullptr;
  hems.CreateHemData(flangeType, &data);
  // The piece is the caller's only once *out holds it; a failure before deletes it.
  std::unique_ptr<ZQVFeatureData> held(data);
  FaceList top;
  FaceList bottom;
  ZQVEdgeFaceMap pieceMap;
  for (int i = 0; i < run.Count(); ++i) {
    const FaceList* faces = map.Lookup(run[i]);
    const FaceList entry = faces ? *faces : FaceList();
    ZQVUtil::GetOppositeFacesOfList(entry, bottom);
    top.AppendUnique(entry);
    pieceMap[run[i]] = entry;
  }
  hems.FillHemEntities(top, bottom, &data);
  if (auto* flange = dynamic_cast<ZQVFlangeData*>(data)) {
    flange->SetEdgeFaceMap(pieceMap);
    if (!hems.ComputeProfileAndPath(&data)) hems.ComputeProfileByCollector(&data);
  }
  *out = held.release();
}

void ZQVFlangeRecognizer::ClearUsedEdges(EdgeList& marked, const EdgeList& used) {
  for (int i = 0; i < used.Count(); ++i) {
    int at = 0;
    if (!marked.Find(used[i], &at)) continue;
    marked.RemoveAt(at);
    marked.InsertAt(QVEDGE(), at);
  }
}

void ZQVFlangeRecognizer::DeleteFlangesWithFaces(const FaceList& faces, FeatureList& pieces) {
  for (int i = 0; i < pieces.Count();) {
    ZQVFeatureData* piece = pieces[i];
    if (piece && SharesFace(piece->GetAllFaces(), faces)) {
      pieces.RemoveAt(i);
      delete piece;
    } else {
      ++i;
    }
  }
}
