/*
 * Keeps a chain's members, their links back to it and its support and boundary lists in step as
 * features come and go.
 */
#include "framework/lib/cfl/CflChain.h"

#include "framework/lib/cfl/CflFeature.h"

CflChain::~CflChain() {
  for (int i = 0; i < features_.Count(); ++i) features_[i]->Unlink(this);
}

void CflChain::GetFeatureFaces(LumoEntList<QVFACE>& out) const {
  for (int i = 0; i < features_.Count(); ++i)
    if (const CflFeatureData* data = features_[i]->GetData()) out.AppendList(data->GetFaceList());
}

void CflChain::GetLeafChains(LumoList<CflChain*>& out) const {
  out.Add(const_cast<CflChain*>(this));
}

void CflChain::AddFeature(CflFeature* feature) {
  if (!feature) return;
  features_.Add(feature);
  feature->chains_.push_back(this);
  AddLists(feature);
}

void CflChain::RemoveFeature(CflFeature* feature) {
  if (!features_.Find(feature)) return;
  // AddFeature accepts a feature twice, so removal repeats until no entry is left.
  while (features_.Remove(feature)) {
  }
  feature->Unlink(this);
  // A support face may be shared with a remaining member, so the lists are rebuilt from those
  // members instead of taking out the removed feature's entries.
  support1.Clear();
  support2.Clear();
  boundary1.Clear();
  boundary2.Clear();
  for (int i = 0; i < features_.Count(); ++i) AddLists(features_[i]);
}

void CflChain::AddLists(const CflFeature* feature) {
  const CflFeatureData* data = feature->GetData();
  if (!data) return;
  support1.AppendUnique(data->support1);
  support2.AppendUnique(data->support2);
  boundary1.AppendList(data->boundary1);
  boundary2.AppendList(data->boundary2);
}
