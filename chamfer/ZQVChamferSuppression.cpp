// The suppression of the chamfer manager: the framework removes the chains' chamfers from the
// body in place, a check confirms that every chamfer of the chains is suppressed, the features
// read their edges again, and the chains, which a suppression uses up, are deleted whatever it
// gave. The features made from them forget them, so that a later suppression skips them.
#include "chamfer/SMChamferData.h"
#include "chamfer/ZQVChamferManager.h"
#include "chamfer/ZQVChamferOwner.h"
#include "framework/lib/cfl/Cfl.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/mil/MILSwitches.h"

int ZQVChamferManager::RecognizeAndSuppressChamfer() {
  LumoList<CflChain*> chains;
  if (!FindChains(chains)) return 0;
  const int built = BuildFeatures(chains);
  const int suppressed = SuppressChains(chains);
  owner_->ReleaseChains(chains);
  return built && suppressed;
}

int ZQVChamferManager::SuppressChamfer() {
  LumoList<CflChain*> chains;
  for (int i = 0; i < features_.Count(); ++i) {
    const SMChamferData* data = features_[i] ? features_[i]->GetData() : nullptr;
    if (data && data->GetChain()) chains.AddUnique(data->GetChain());
  }
  const int suppressed = SuppressChains(chains);
  owner_->ReleaseChains(chains);
  return suppressed;
}

int ZQVChamferManager::SuppressChains(const LumoList<CflChain*>& chains) {
  const KalVrmJournalList* before = journal;
  const bool callerOwnsJournal = journalReleaseCtrl == 0;
  if (CflSuppressChamfils(body_, chains, CflSuppressionControls()).code() != 0) return 0;
  if (journal != before && callerOwnsJournal) owner_->AdoptJournal(journal);
  suppressedBody_ = body_;
  return CheckSuppressed(chains);
}

// Every chamfer of every leaf chain exists and is suppressed; then the features read their
// edges again.
int ZQVChamferManager::CheckSuppressed(const LumoList<CflChain*>& chains) {
  bool allSuppressed = true;
  for (int i = 0; i < chains.Count(); ++i) {
    if (!chains[i]) return 0;
    LumoList<CflChain*> leaves;
    chains[i]->GetLeafChains(leaves);
    for (int j = 0; j < leaves.Count(); ++j) {
      if (!leaves[j]) {
        allSuppressed = false;
        continue;
      }
      const LumoList<CflFeature*> chamfers = leaves[j]->features();
      for (int k = 0; k < chamfers.Count(); ++k)
        allSuppressed = allSuppressed && chamfers[k] && chamfers[k]->IsSuppressed();
    }
  }
  if (!allSuppressed) return 0;
  for (int i = 0; i < features_.Count(); ++i)
    if (SMChamferData* data = features_[i] ? features_[i]->GetData() : nullptr)
      data->RefreshEdges();
  return 1;
}
