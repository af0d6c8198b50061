/*
 * Gives fillet features on one surface a consistent side order where they share a rail edge.
 * Features are first indexed by the edges of their sides, then each feature's rails are looked up
 * in that index and every matching pair is aligned. Each feature passed in must be non-null and
 * have data.
 */
#include "framework/lib/cfl/CflFilletLinks.h"

#include <unordered_map>
#include <vector>

#include "framework/lib/cfl/CflFeature.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"
#include "framework/mil/MODFace.h"

namespace cfl {
namespace {

const void* EdgeKey(const QVCOEDGE& c) { return MOD_COEDGE(c).edge().entity().entity(); }

bool SideHasEdge(const LumoEntList<QVCOEDGE>& side, const void* edge) {
  for (int i = 0; i < side.Count(); ++i)
    if (EdgeKey(side[i]) == edge) return true;
  return false;
}

// With tags 5 and 9 sharing an edge on side 1 of both, face 5 swaps so the edge is on its side 2,
// and face 9 stays. Ordering by tag gives the same answer whichever feature is visited first.
void AlignPair(CflFeatureData& a, CflFeatureData& b, const void* edge) {
  const bool aLower =
      MOD_FACE(a.GetFace()).GetPersistentTag() < MOD_FACE(b.GetFace()).GetPersistentTag();
  CflFeatureData& lower = aLower ? a : b;
  CflFeatureData& higher = aLower ? b : a;
  if (SideHasEdge(lower.boundary1, edge)) lower.SwapSides();
  if (SideHasEdge(higher.boundary2, edge)) higher.SwapSides();
}

}  // namespace

void AlignSplitFeatures(const LumoList<CflFeature*>& features) {
  std::unordered_map<const void*, std::vector<int>> byEdge;
  for (int i = 0; i < features.Count(); ++i) {
    const CflFeatureData& data = *features[i]->GetData();
    for (const LumoEntList<QVCOEDGE>* side : {&data.boundary1, &data.boundary2})
      for (int k = 0; k < side->Count(); ++k) byEdge[EdgeKey((*side)[k])].push_back(i);
  }
  for (int i = 0; i < features.Count(); ++i) {
    CflFeatureData& data = *features[i]->GetData();
    // A copy, since AlignPair may swap this feature's boundary lists while the loop runs.
    LumoEntList<QVCOEDGE> rails = data.boundary1;
    rails.AppendList(data.boundary2);
    for (int k = 0; k < rails.Count(); ++k) {
      const void* edge = EdgeKey(rails[k]);
      for (int j : byEdge[edge]) {
        CflFeatureData& other = *features[j]->GetData();
        if (j != i && MOD_FACE(data.GetFace()).geometry_is_same(MOD_FACE(other.GetFace())))
          AlignPair(data, other, edge);
      }
    }
  }
}

}  // namespace cfl
