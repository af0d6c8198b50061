#pragma once
// Calls of the fillet and chamfer recogniser. Features and the chains of CflChainChamfils are
// the caller's; the chains the recognisers build themselves belong to the Cfl session and end
// at its last close. Every call answers code 0 on success.
#include "foundation/LumoList.h"
#include "framework/lib/QVOutcome.h"
#include "framework/lib/cfl/CflControls.h"
#include "framework/mil/QVHandles.h"

class CflFeature;
class CflChain;

// Appends one feature per fillet among faces, in the order of the faces, then the chamfers
// among them when controls.includeChamfers is set; links fillets of one surface and chamfers
// into session chains. Faces of other bodies, null and dead faces are skipped. Code 0 also
// when nothing is found; on internal failure a non-zero code and out unchanged.
QVOutcome CflRecognizeFilletsLocal(const LumoEntList<QVFACE>& faces, LumoList<CflFeature*>& out,
                                   const CflFilletControls& controls,
                                   const void* interactive = nullptr);

// Appends the chamfers of every face of body, face order, linked into session chains.
QVOutcome CflRecognizeChamfers(const QVBODY& body, LumoList<CflFeature*>& out,
                               const CflChamferControls& controls);

// Gives every face of each feature the face attribute naming that feature, replacing an
// attribute naming another feature. Null features are skipped; idempotent.
QVOutcome CflAddFeatureFaceAttribs(const LumoList<CflFeature*>& features);

// Removes the face attributes that name the listed features.
QVOutcome CflRemoveFeatureFaceAttribs(const LumoList<CflFeature*>& features);

// Appends to out the chains of the given features only (new chains, the caller's; release
// them with CflDeleteChains) and makes each its features' current chain. Null controls are
// the defaults {1, 0, 0}. Empty input: code 0, no chains.
QVOutcome CflChainChamfils(const LumoList<CflFeature*>& features, LumoList<CflChain*>& out,
                           const CflChainControls* controls = nullptr);

// Detaches the features' face attributes, removes them from every chain and deletes them; the
// caller's list still holds the pointers.
void CflDeleteFeatures(const LumoList<CflFeature*>& features);

// Deletes the chains; their live features fall back to their session chain, or to none.
void CflDeleteChains(const LumoList<CflChain*>& chains);

// Removes the faces of every feature of the chains from body, in place: the body handle and
// the handles of kept faces stay valid and the features become suppressed. Non-zero code and
// body untouched on failure.
QVOutcome CflSuppressChamfils(const QVBODY& body, const LumoList<CflChain*>& chains,
                              const CflSuppressionControls& controls);
