#pragma once
// The walk over the chamfers of a chain shared by the chamfer data: leaf chain by leaf chain,
// each leaf chain's chamfers in chain order.
#include "foundation/LumoList.h"
#include "framework/lib/cfl/CflChain.h"

// Calls visit(chamfer, first) for every chamfer of every leaf chain of chain, in order; missing
// leaf chains and chamfers are skipped. first is true for the first chamfer visited in its
// leaf chain.
template <class Visit>
void ForEachLeafChamfer(const CflChain& chain, Visit visit) {
  LumoList<CflChain*> leaves;
  chain.GetLeafChains(leaves);
  for (int i = 0; i < leaves.Count(); ++i) {
    if (!leaves[i]) continue;
    const LumoList<CflFeature*> chamfers = leaves[i]->features();
    bool first = true;
    for (int j = 0; j < chamfers.Count(); ++j) {
      if (!chamfers[j]) continue;
      visit(*chamfers[j], first);
      first = false;
    }
  }
}
