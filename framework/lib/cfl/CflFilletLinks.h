#pragma once
// What relates the fillet features of one recognition call besides their chains: features of
// one surface that meet at a rail edge get their sides aligned. Chains are linked by
// qv::cfl::ChainIntoSession (CflChamferDetect.h). Layer-internal.
#include "foundation/LumoList.h"

class CflFeature;

namespace cfl {

// Features of one surface sharing a rail edge: the edge becomes side 2 of the feature of the
// lower-index face and side 1 of the other.
void AlignSplitFeatures(const LumoList<CflFeature*>& features);

}  // namespace cfl
