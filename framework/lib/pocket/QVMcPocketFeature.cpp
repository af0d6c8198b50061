#include "framework/lib/cfl/Cfl.h"
#include "framework/lib/pocket/QVMcPocket.h"

QVMcPocketFeature::~QVMcPocketFeature() { CflDeleteFeatures(fillets); }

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
