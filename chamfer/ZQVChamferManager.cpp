// Construction, copies and the recognition of the chamfer manager: the recogniser's chamfers
// of the body, the thickness filter, the chains of the chamfers kept and one feature per chain.
#include "chamfer/ZQVChamferManager.h"

#include "chamfer/SMChamferData.h"
#include "chamfer/ZQVChamferOwner.h"
#include "chamfer/ZQVChamferThicknessFilter.h"
#include "framework/lib/cfl/Cfl.h"
#include "framework/mil/MILSwitches.h"

ZQVChamferManager::ZQVChamferManager() : owner_(std::make_shared<ZQVChamferOwner>(false)) {}

ZQVChamferManager::ZQVChamferManager(QVBODY body)
    : body_(body), owner_(std::make_shared<ZQVChamferOwner>(true)) {}

ZQVChamferManager::ZQVChamferManager(const ZQVChamferManager& other) = default;

ZQVChamferManager& ZQVChamferManager::operator=(const ZQVChamferManager& other) = default;

ZQVChamferManager::~ZQVChamferManager() = default;

int ZQVChamferManager::RecognizeChamfer() {
  LumoList<CflChain*> chains;
  return FindChains(chains) ? BuildFeatures(chains) : 0;
}

KalVrmJournalList* ZQVChamferManager::GetJournal() { return journal; }

// The chains of the chamfers the filter keeps, handed to the owner with their chamfers.
bool ZQVChamferManager::FindChains(LumoList<CflChain*>& chains) {
  if (!owner_->OpenSessions()) return false;
  CflChamferControls controls;
  controls.maxWidth = 1000.0;
  controls.minWidth = 0.01;
  LumoList<CflFeature*> chamfers;
  const QVOutcome found = CflRecognizeChamfers(body_, chamfers, controls);
  if (found.code() != 0 || chamfers.Count() == 0) {
    owner_->AdoptChains(chamfers, chains);
    return false;
  }
  ZQVChamferThicknessFilter(body_, wallThickness_).Apply(chamfers);
  const CflChainControls chaining{1, 0, 0};
  const QVOutcome chained = CflChainChamfils(chamfers, chains, &chaining);
  owner_->AdoptChains(chamfers, chains);
  return chained.code() == 0;
}

int ZQVChamferManager::BuildFeatures(const LumoList<CflChain*>& chains) {
  for (int i = 0; i < chains.Count(); ++i) {
    if (!chains[i]) return 0;
    auto* feature = new SMChamferFeature(new SMChamferData(chains[i]));
    owner_->AdoptFeature(feature);
    features_.Add(feature);
  }
  return 1;
}
