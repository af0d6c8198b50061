// The profile and path edges of a hem. The path edges are the wall edges along which the hem
// runs (the keys of its edge-to-faces map); the profile edges outline its cross-section: the
// tangent chain where the faces at one end of the hem meet a lateral face, or failing that the
// edges between two neighbouring groups of the map, or a chain next to the collector's side
// groups.
#include <initializer_list>

#include "bendflange/ZQVHemFaceCollector.h"
#include "bendflange/ZQVHemRecognizer.h"
#include "features/ZQVFlangeData.h"
#include "foundation/ZQVNewRecords.h"
#include "foundation/ZQVUtil.h"
#include "framework/mil/MODEdge.h"

namespace {
ZQVFlangeData* FlangeIn(ZQVFeatureData** out) {
  return out ? dynamic_cast<ZQVFlangeData*>(*out) : nullptr;
}

// 1 when every two consecutive edges of the list have tangential coedges.
int IsTangentChain(const LumoEntList<QVEDGE>& edges) {
  for (int i = 0; i + 1 < edges.Count(); ++i) {
    const MOD_COEDGE a = MOD_EDGE(edges[i]).coedge();
    if (!a.is_coedge_tangential(MOD_EDGE(edges[i + 1]).coedge())) return 0;
  }
  return 1;
}
}  // namespace

int ZQVHemRecognizer::ComputeProfileAndPath(ZQVFeatureData** out) {
  ZQVFlangeData* hem = FlangeIn(out);
  if (!hem) return 0;
  const ZQVEdgeFaceMap map = hem->GetEdgeFaceMap();
  EdgeList profile;
  int found = ComputeProfileFromLaterals(out, profile);
  EdgeList path;
  FaceList previous;
  for (const ZQVEdgeFaceMap::Entry* e = map.First(); e; e = e->next()) {
    if (!found) {
      EdgeList common;
      ZQVUtil::GetCommonEdges(previous, e->value(), common);
      if (common.Count() == 2 || !e->next()) {
        profile.AppendList(common);
        found = 1;
      }
    }
    previous = e->value();
    path.AddUnique(e->key());
  }
  ZQVNewRecords<2> made;
  ZQVUtil::EdgesToEntities(profile, made[0]);
  ZQVUtil::EdgesToEntities(path, made[1]);
  // The records of an earlier profile and path come back in made and are freed with it, so
  // that computing the profile again does not leak them.
  hem->SwapProfile(made[0], made[1]);
  return profile.Count() > 0 ? 1 : 0;
}

int ZQVHemRecognizer::ComputeProfileFromLaterals(ZQVFeatureData** out, EdgeList& chain) {
  const ZQVFlangeData* hem = FlangeIn(out);
  if (!hem) return 0;
  const FaceList laterals = hem->GetLateralFaces();
  const ZQVEdgeFaceMap map = hem->GetEdgeFaceMap();
  FaceList firstEnd;
  FaceList lastEnd;
  if (map.Count() > 0) firstEnd = map.First()->value();
  if (map.Count() > 1) lastEnd = map.Last()->value();
  int answer = 0;
  for (const FaceList* end : {&firstEnd, &lastEnd}) {
    FaceList sideA;
    FaceList sideB;
    FindEndLateralFaces(*end, laterals, sideA, sideB);
    EdgeList e1;
    EdgeList e2;
    ZQVUtil::GetCommonEdges(*end, sideA, e1);
    ZQVUtil::GetCommonEdges(*end, sideB, e2);
    answer = PickTangentChain(e1, e2, chain);
    if (answer) break;
  }
  return answer;
}

void ZQVHemRecognizer::FindEndLateralFaces(const FaceList& endFaces, const FaceList& laterals,
                                           FaceList& sideA, FaceList& sideB) {
  // Appends the faces to the first of the two sides that is still empty.
  const auto addToEmptySide = [&](const FaceList& faces) {
    FaceList* side = sideA.Count() == 0 ? &sideA : (sideB.Count() == 0 ? &sideB : nullptr);
    if (side) side->AppendList(faces);
  };
  for (int i = 0; i < laterals.Count(); ++i) {
    const MOD_FACE l = laterals[i];
    const QVUnitVector nl = l.normal(MILFace(l).GetPointOnFace());
    QVFACE x;
    QVFACE y;
    FaceList adjacent;
    ZQVUtil::GetAdjacentFaces(l, adjacent);
    for (int j = 0; j < adjacent.Count() && (x.IsNull() || y.IsNull()); ++j) {
      const MOD_FACE a = adjacent[j];
      if (endFaces.Find(a)) {
        (x.IsNull() ? x : y) = a;
        continue;
      }
      if (!laterals.Find(a) || !parallel(a.normal(MILFace(a).GetPointOnFace()), nl)) continue;
      FaceList around;
      ZQVUtil::GetAdjacentFaces(a, around);
      for (int k = 0; k < around.Count(); ++k) {
        const MOD_FACE b = around[k];
        if (!endFaces.Find(b) || b == MOD_FACE(x) || b == MOD_FACE(y)) continue;
        if (b.find_common_coedge(x).IsNull() && b.find_common_coedge(y).IsNull()) continue;
        FaceList pair;
        pair.Add(l);
        pair.Add(a);
        addToEmptySide(pair);
        break;
      }
    }
    if (x.IsNull() || y.IsNull()) continue;
    FaceList single;
    single.Add(l);
    addToEmptySide(single);
  }
}

int ZQVHemRecognizer::PickTangentChain(const EdgeList& e1, const EdgeList& e2, EdgeList& out) {
  if (e1.Count() > 0 && IsTangentChain(e1)) {
    out.AppendList(e1);
    return 1;
  }
  if (e1.Count() == 0 && e2.Count() > 0 && IsTangentChain(e2)) out.AppendList(e2);
  return out.Count() > 0 ? 1 : 0;
}

int ZQVHemRecognizer::ComputeProfileByCollector(ZQVFeatureData** out) {
  ZQVFlangeData* hem = FlangeIn(out);
  if (!hem) return 0;
  const ZQVEdgeFaceMap map = hem->GetEdgeFaceMap();
  FaceList first;
  if (map.Count() > 0) first = map.First()->value();
  ZQVHemFaceCollector collector;
  collector.SetSheetFaces(contactFaces_);
  collector.SetWallGroup(firstGroup_);
  FaceList sideA;
  FaceList sideB;
  collector.FindSideGroups(first, sideA, sideB);
  EdgeList e1;
  EdgeList e2;
  ZQVUtil::GetCommonEdges(first, sideA, e1);
  ZQVUtil::GetCommonEdges(first, sideB, e2);
  EdgeList chain;
  const int answer = PickTangentChain(e1, e2, chain);
  if (!answer) return 0;
  // The chain's records join the end of the profile; the path stays.
  ZQVNewRecords<1> made;
  ZQVUtil::EdgesToEntities(chain, made[0]);
  LumoList<ZQVEntity*> profile;
  LumoList<ZQVEntity*> path;
  hem->GetProfile(profile, path);
  profile.AppendList(made[0]);
  hem->SwapProfile(profile, path);
  made.Release();
  return 1;
}
