#pragma once
// What a chamfer manager and its copies own together, released when the last of them goes:
// the chamfer features they built, the recogniser's chains those features were made from and
// the chains' chamfers, the journals of their suppressions and their openings of the framework
// and recogniser sessions. The features are destroyed first, while the sessions still keep the
// body alive; each session is closed as often as it was opened, so other managers keep theirs.
// An owner made for a manager built on a body also holds the suppression switches
// (chamferSupressionThruSM 1, journalReleaseCtrl 0): they go back to their defaults, and the
// framework's journal to null, only when no owner holds them any more.
#include <memory>
#include <vector>

#include "foundation/LumoList.h"

class CflChain;
class CflFeature;
class SMChamferFeature;
struct KalVrmJournalList;

class ZQVChamferOwner {
 public:
  explicit ZQVChamferOwner(bool holdsSwitches);
  ZQVChamferOwner(const ZQVChamferOwner&) = delete;
  ZQVChamferOwner& operator=(const ZQVChamferOwner&) = delete;
  ~ZQVChamferOwner();

  // Initialises the framework and opens the recogniser session once more; false when either
  // fails.
  bool OpenSessions();
  // The feature is the owner's from now on.
  void AdoptFeature(SMChamferFeature* feature);
  // The chamfers and the chains made of them are the owner's from now on.
  void AdoptChains(const LumoList<CflFeature*>& chamfers, const LumoList<CflChain*>& chains);
  // Deletes the chains and their chamfers; the features made from them forget them.
  void ReleaseChains(const LumoList<CflChain*>& chains);
  // Takes the framework's journal when a suppression just made it for its caller to own.
  void AdoptJournal(KalVrmJournalList* record);

 private:
  bool holdsSwitches_;
  int frameworkOpens_ = 0;
  int sessionOpens_ = 0;
  std::vector<std::unique_ptr<SMChamferFeature>> features_;
  LumoList<CflFeature*> chamfers_;
  LumoList<CflChain*> chains_;
  std::vector<KalVrmJournalList*> journals_;
};
