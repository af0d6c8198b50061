#pragma once
// Session state of the fillet recogniser: the face attribute definition and the chains the
// recognisers build themselves. Both end at the last close of the Cfl session, which detaches
// and deletes every face attribute and deletes the session chains.
class CflChain;
class MOD_ATTRIB_DEF;

namespace cfl {
// The session's definition "CFL_FEATURE_FACE"; made on first use when create is set, else null
// until then.
MOD_ATTRIB_DEF* FaceAttribDef(bool create);
// Hands chain to the session and makes it the session chain of each of its features.
void AdoptSessionChain(CflChain* chain);
}  // namespace cfl
