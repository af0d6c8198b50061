/*
 * Copies fillet features into the pocket under construction, skipping a feature already added.
 */
#include "framework/lib/pocket/PocketBuilder.h"

#include "framework/lib/cfl/CflFeature.h"

namespace qv {

void PocketBuilder::AddFillet(const CflFeature* fillet) {
  if (!copied_.insert(fillet).second) return;
  std::unique_ptr<CflFeature> copy(fillet->Copy());
  pocket_->fillets.Add(copy.get());
  // Released only after Add returns, so a throwing Add does not leak the copy.
  copy.release();
}

}  // namespace qv
