/*
 * Builds, copies and destroys features, and keeps their links to chains consistent. The tree data
 * starts from the side edges, and a dying feature leaves its chains before its own members go.
 */
#include "framework/lib/cfl/CflFeature.h"

#include <algorithm>

#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"

namespace {
// Distinct edges of the side coedges, side 1 first.
LumoEntList<QVEDGE> SideEdges(const CflFeatureData& data) {
  LumoEntList<QVEDGE> edges;
  for (const LumoEntList<QVCOEDGE>* side : {&data.boundary1, &data.boundary2})
    for (int i = 0; i < side->Count(); ++i) {
      const QVEDGE edge = MOD_COEDGE((*side)[i]).edge().entity();
      if (!edge.IsNull()) edges.AddUnique(edge);
    }
  return edges;
}
}  // namespace

CflFeature::CflFeature() : tree_(new CflTreeData) {}

CflFeature::CflFeature(CflFeatureData* data, CflEdgeShape* shape)
    : data_(data), shape_(shape), tree_(new CflTreeData) {
  if (data_) tree_->SetEdges(SideEdges(*data_));
}

CflFeature::~CflFeature() {
  // Iterates over a copy, because Unlink, which the chain can call back, erases from chains_.
  const std::vector<CflChain*> chains = chains_;
  for (CflChain* chain : chains) chain->RemoveFeature(this);
}

CflFeature* CflFeature::Copy() const {
  CflFeature* copy = new CflFeature(data_ ? new CflFeatureData(*data_) : nullptr,
                                    shape_ ? shape_->Clone() : nullptr);
  // Replaces the edges the constructor has just derived, so the copy carries the source's tree
  // data as it stands.
  copy->tree_.reset(new CflTreeData(*tree_));
  copy->suppressed_ = suppressed_;
  return copy;
}

void CflFeature::Unlink(CflChain* chain) {
  chains_.erase(std::remove(chains_.begin(), chains_.end(), chain), chains_.end());
  // The session chain is cleared first; otherwise the next line could restore the chain being
  // removed.
  if (sessionChain_ == chain) sessionChain_ = nullptr;
  if (chain_ == chain) chain_ = sessionChain_;
}
