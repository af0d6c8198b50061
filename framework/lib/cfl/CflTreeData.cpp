/*
 * Owns one edge feature per edge and lends them out as raw pointers or returns their edges.
 */
#include "framework/lib/cfl/CflTreeData.h"

void CflTreeData::GetEdgeFeatures(LumoList<CflEdgeFeature*>& out) const {
  for (const std::unique_ptr<CflEdgeFeature>& edge : edges_) out.Add(edge.get());
}

void CflTreeData::SetEdges(const LumoEntList<QVEDGE>& edges) {
  // Deletes the old edge features, which ends pointers lent by GetEdgeFeatures.
  edges_.clear();
  for (int i = 0; i < edges.Count(); ++i) edges_.emplace_back(new CflEdgeFeature(edges[i]));
}

LumoEntList<QVEDGE> CflTreeData::GetEdges() const {
  LumoEntList<QVEDGE> edges;
  for (const std::unique_ptr<CflEdgeFeature>& edge : edges_) edges.Add(edge->GetEdge());
  return edges;
}
