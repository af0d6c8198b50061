#pragma once
// Chains of fillet and chamfer features linked end to end. A chain is linear or closed, so its
// only leaf chain and its root are itself. A chain does not own its features; deleting a
// chain, or a feature, unlinks the two.
#include "foundation/LumoList.h"
#include "framework/mil/QVHandles.h"

class CflFeature;

class CflChain {
 public:
  CflChain() = default;
  CflChain(const CflChain&) = delete;
  CflChain& operator=(const CflChain&) = delete;
  // Unlinks the members; a member whose current chain this was falls back to its session
  // chain, or to none.
  virtual ~CflChain();
  // The members in chain order.
  virtual LumoList<CflFeature*> features() const { return features_; }

  // Appends the members to out, chain order.
  void GetFeatures(LumoList<CflFeature*>& out) const { out.AppendList(features_); }
  // Appends the faces of every member to out, chain order.
  void GetFeatureFaces(LumoEntList<QVFACE>& out) const;
  // Appends the leaf chains to out: this chain.
  void GetLeafChains(LumoList<CflChain*>& out) const;
  CflChain* GetRootChain() { return this; }
  bool IsClosed() const { return closed_; }

  // Appends feature (sides already aligned with the chain) and adds its supports and side
  // coedges to the chain's lists. Does not change the feature's current chain.
  void AddFeature(CflFeature* feature);
  void SetClosed(bool closed) { closed_ = closed; }
  // Removes feature from the members and rebuilds the chain's lists.
  void RemoveFeature(CflFeature* feature);

  LumoEntList<QVFACE> support1, support2;      // union of the members' supports per side
  LumoEntList<QVCOEDGE> boundary1, boundary2;  // the members' side coedges, chain order

 private:
  void AddLists(const CflFeature* feature);
  LumoList<CflFeature*> features_;
  bool closed_ = false;
};

class CflLeafChain : public CflChain {};
