#pragma once
// Fills a new pocket feature face by face. Layer-internal.
#include <memory>
#include <unordered_set>

#include "framework/lib/pocket/QVMcPocket.h"

namespace qv {

class PocketBuilder {
 public:
  PocketBuilder() : pocket_(new QVMcPocketFeature) {}
  void AddCreatedEnd(const QVFACE& f) { pocket_->createdEnd_.Add(f); }
  void AddCreatedShell(const QVFACE& f) { pocket_->createdShell_.Add(f); }
  void AddSharedShell(const QVFACE& f) { pocket_->sharedShell_.Add(f); }
  void AddSharedEnd(const QVFACE& f) { pocket_->sharedEnd1_.Add(f); }
  // Appends a copy of the fillet feature, once per feature.
  void AddFillet(const CflFeature* fillet);
  // The pocket, handed to the caller.
  QVMcPocketFeature* Release() { return pocket_.release(); }

 private:
  std::unique_ptr<QVMcPocketFeature> pocket_;
  std::unordered_set<const CflFeature*> copied_;
};

}  // namespace qv
