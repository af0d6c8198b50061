/*
 * Holds the chamfers, chains, features and journals handed to it and frees them in a fixed order.
 * Chains and their chamfers can go early through ReleaseChains; the destructor sends the remaining
 * chains down the same path, then deletes the rest and closes the sessions after that. The
 * switches are process-wide, so a count shared by the owners decides when they go back.
 */
#include "chamfer/ZQVChamferOwner.h"

#include "chamfer/SMChamferData.h"
#include "chamfer/SMChamferFeature.h"
#include "chamfer/ZQVChamferChainWalk.h"
#include "framework/lib/QVSession.h"
#include "framework/lib/cfl/Cfl.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/mil/MILSwitches.h"

namespace {
// Owners holding the suppression switches, process-wide.
int switchHolders = 0;

const char* const kClient = "ZQVChamferManager";
}  // namespace

ZQVChamferOwner::ZQVChamferOwner(bool holdsSwitches) : holdsSwitches_(holdsSwitches) {
  if (!holdsSwitches_) return;
  ++switchHolders;
  chamferSupressionThruSM = 1;
  journalReleaseCtrl = 0;
}

ZQVChamferOwner::~ZQVChamferOwner() {
  ReleaseChains(chains_);
  // What is left here are chamfers that no chain holds; ReleaseChains took the others off this
  // list, so they are not deleted twice.
  CflDeleteFeatures(chamfers_);
  features_.clear();
  for (KalVrmJournalList* record : journals_) {
    if (journal == record) journal = nullptr;
    QVDeleteJournal(record);
  }
  for (; sessionOpens_ > 0; --sessionOpens_) CflTerminateSession();
  for (; frameworkOpens_ > 0; --frameworkOpens_) QVUnInitialize();
  if (holdsSwitches_) --switchHolders;
  if (switchHolders > 0) return;
  chamferSupressionThruSM = 0;
  journalReleaseCtrl = 1;
  journal = nullptr;
}

bool ZQVChamferOwner::OpenSessions() {
  if (QVInitialize(kClient).code() != 0) return false;
  // Counted at once, so that the destructor closes the framework even when the recogniser session
  // then fails to open.
  ++frameworkOpens_;
  if (CflInitializeSession().code() != 0) return false;
  ++sessionOpens_;
  return true;
}

void ZQVChamferOwner::AdoptFeature(SMChamferFeature* feature) {
  // Owned before the vector grows, so the feature is freed if push_back throws.
  std::unique_ptr<SMChamferFeature> owned(feature);
  features_.push_back(std::move(owned));
}

void ZQVChamferOwner::AdoptChains(const LumoList<CflFeature*>& chamfers,
                                  const LumoList<CflChain*>& chains) {
  chamfers_.AppendUnique(chamfers);
  chains_.AppendUnique(chains);
}

void ZQVChamferOwner::ReleaseChains(const LumoList<CflChain*>& chains) {
  const LumoList<CflChain*> released = chains;  // chains may be the owner's own list
  for (const std::unique_ptr<SMChamferFeature>& feature : features_)
    if (SMChamferData* data = feature->GetData())
      if (released.Find(data->GetChain())) data->ForgetChain();
  // The chamfers are reached through the chains, so they are gathered and taken off the owner's
  // lists before either is deleted.
  LumoList<CflFeature*> chamfers;
  for (int i = 0; i < released.Count(); ++i)
    if (released[i])
      ForEachLeafChamfer(*released[i], [&chamfers](CflFeature& c, bool) { chamfers.Add(&c); });
  for (int i = 0; i < chamfers.Count(); ++i) chamfers_.Remove(chamfers[i]);
  for (int i = 0; i < released.Count(); ++i) chains_.Remove(released[i]);
  CflDeleteFeatures(chamfers);
  CflDeleteChains(released);
}

void ZQVChamferOwner::AdoptJournal(KalVrmJournalList* record) {
  if (record) journals_.push_back(record);
}
