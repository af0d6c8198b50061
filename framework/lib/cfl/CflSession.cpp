#include "framework/lib/cfl/CflSession.h"

#include <vector>

#include "framework/lib/QVSession.h"
#include "framework/lib/cfl/CflChain.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/mil/MODAttrib.h"

namespace {
MOD_ATTRIB_DEF* faceAttribDef = nullptr;

std::vector<CflChain*>& SessionChains() {
  static std::vector<CflChain*> chains;
  return chains;
}

// Deletes the session chains (their live features lose the link) and the attribute
// definition, which detaches and deletes every face attribute.
void EndSession() {
  std::vector<CflChain*> chains;
  chains.swap(SessionChains());
  for (CflChain* chain : chains) delete chain;
  if (faceAttribDef) MOD_ATTRIB_DEF::remove_attrib_type(faceAttribDef);
}
}  // namespace

MOD_ATTRIB_DEF* cfl::FaceAttribDef(bool create) {
  if (!faceAttribDef && create) {
    qv::OnLastClose(qv::SessionKind::Cfl, &EndSession);
    faceAttribDef = MOD_ATTRIB_DEF::define_attrib_type("CFL_FEATURE_FACE", QVENTITY());
  }
  return faceAttribDef;
}

// The session holds the chain once the push succeeds; nothing after it can fail.
void cfl::AdoptSessionChain(CflChain* chain) {
  qv::OnLastClose(qv::SessionKind::Cfl, &EndSession);
  const LumoList<CflFeature*> features = chain->features();
  SessionChains().push_back(chain);
  for (int i = 0; i < features.Count(); ++i) features[i]->SetSessionChain(chain);
}
