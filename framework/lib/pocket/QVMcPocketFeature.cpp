#include <unordered_set>

#include "framework/lib/cfl/CflFeature.h"
#include "framework/lib/pocket/QVMcPocket.h"

// The entries are copies, which carry no face attribute and belong to no chain: they are
// deleted without asking their faces, so a pocket may outlive its body. An entry listed twice
// is deleted once.
QVMcPocketFeature::~QVMcPocketFeature() {
  std::unordered_set<CflFeature*> deleted;
  for (int i = 0; i < fillets.Count(); ++i)
    if (deleted.insert(fillets[i]).second) delete fillets[i];
}

void QVMcPocketFeature::GetSharedEndFaces(LumoEntList<QVFACE>& out) const {
  out.AppendList(sharedEnd1_);
  out.AppendList(sharedEnd2_);
}

void QVMcPocketFeature::GetShellFaces(LumoEntList<QVFACE>& out) const {
  out.AppendList(createdShell_);
  out.AppendList(sharedShell_);
}

void QVMcPocketFeature::GetFeatureFaces(LumoEntList<QVFACE>& out) const {
  out.AppendList(createdEnd_);
  out.AppendList(createdShell_);
}

void QVMcPocketFeature::SetCreatedShellFaces(const LumoEntList<QVFACE>& faces) {
  createdShell_ = faces;
}
