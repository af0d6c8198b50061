#pragma once
// Chamfer detection and the chaining of fillet and chamfer features, shared by the chamfer and
// fillet recognisers.
#include "foundation/LumoList.h"
#include "framework/lib/cfl/CflControls.h"
#include "framework/mil/QVHandles.h"

class CflChain;
class CflFeature;

namespace qv::cfl {

// A new chamfer feature (shape kind 3, value 2) of face when it is a chamfer under controls,
// or null (also for a null or dead face and on kernel failure). The feature is the caller's:
// not chained (its chain faces are its own face) and not attributed.
CflFeature* DetectChamfer(const QVFACE& face, const CflChamferControls& controls);

// Appends the chamfers under controls among faces to out, in face order, linked into session
// chains (ChainIntoSession).
void DetectSessionChamfers(const LumoEntList<QVFACE>& faces, const CflChamferControls& controls,
                           LumoList<CflFeature*>& out);

// Links the features (fillets and chamfers; null and data-less entries skipped) into chains
// under controls, appends the new chains to out in the order of their first features, makes
// each chain its members' current chain and sets every member's chain faces. Members are
// aligned along their chain (sides swapped where needed). The chains are the caller's.
void ChainFeatures(const LumoList<CflFeature*>& features, const CflChainControls& controls,
                   LumoList<CflChain*>& out);

// Links the features under the default controls into chains that the Cfl session owns (they
// end at its last close) and makes each chain its members' session chain.
void ChainIntoSession(const LumoList<CflFeature*>& features);

}  // namespace qv::cfl
