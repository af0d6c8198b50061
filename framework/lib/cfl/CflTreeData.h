#pragma once
// The edges a fillet or chamfer feature stands for: its side edges, and after a suppression
// the edges left between its supports.
#include <memory>
#include <vector>

#include "foundation/LumoList.h"
#include "framework/mil/QVHandles.h"

class CflEdgeFeature {
 public:
  explicit CflEdgeFeature(const QVEDGE& edge) : edge_(edge) {}
  QVEDGE GetEdge() const { return edge_; }

 private:
  QVEDGE edge_;
};

class CflTreeData {
 public:
  CflTreeData() = default;
  CflTreeData(const CflTreeData& other) { SetEdges(other.GetEdges()); }
  CflTreeData& operator=(const CflTreeData&) = delete;
  // Appends the edge features to out; they belong to the tree data.
  void GetEdgeFeatures(LumoList<CflEdgeFeature*>& out) const;
  // Replaces the edge features by one per edge, in order.
  void SetEdges(const LumoEntList<QVEDGE>& edges);
  LumoEntList<QVEDGE> GetEdges() const;

 private:
  std::vector<std::unique_ptr<CflEdgeFeature>> edges_;
};
