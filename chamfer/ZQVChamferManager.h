#pragma once
// The chamfer manager: recognises the chamfers of a sheet-metal body with the framework's
// fillet and chamfer recogniser, keeps those that the sheet's wall thickness lets through,
// chains them, makes one SMChamferFeature of each chain and, on request, suppresses them,
// giving the body back with sharp edges (in place: the suppressed body is the body).
//
// Use: construct it on the body, set the wall thickness, call RecognizeChamfer (and later
// SuppressChamfer) or RecognizeAndSuppressChamfer, read the features and the suppressed body,
// destroy the manager. Each recognition initialises the framework and opens the recogniser
// session; the manager closes what it opened when it is destroyed. Copies share the features,
// chains, journals and sessions of the manager they copy; these go with the last of them.
// Every call answers 1 on success and 0 on failure, without a message.
#include <memory>

#include "chamfer/SMChamferFeature.h"
#include "foundation/LumoList.h"
#include "foundation/ZQVExport.h"
#include "framework/mil/QVHandles.h"

class CflChain;
class ZQVChamferOwner;
struct KalVrmJournalList;

class ZQV_API ZQVChamferManager {
 public:
  // No body, no features, thickness 0.0.
  ZQVChamferManager();
  // The same on body; sets the framework's chamferSupressionThruSM to 1 and
  // journalReleaseCtrl to 0 for as long as a manager built on a body lives.
  explicit ZQVChamferManager(QVBODY body);
  ZQVChamferManager(const ZQVChamferManager& other);
  ZQVChamferManager& operator=(const ZQVChamferManager& other);
  virtual ~ZQVChamferManager();

  // Recognition, thickness filter, chaining and one new feature per chain, appended to the
  // list. 0 when the sessions cannot be opened, the body has no chamfer or the chaining fails;
  // 1 also when the filter kept no chamfer (the list then gains nothing).
  int RecognizeChamfer();
  // The same, then the suppression of the new chains; 1 only when the features were built and
  // every chamfer of the chains is suppressed.
  int RecognizeAndSuppressChamfer();
  // Suppresses the chains of the listed features that still have one (a suppression deletes
  // the chains it was given, so features suppressed once are skipped), then reads their edges
  // again: the sharp edges left between the supports. 1 when the framework suppressed them
  // all (also for none).
  int SuppressChamfer();

  // The framework's journal of the last suppression; it belongs to the manager that made it
  // (null before any).
  KalVrmJournalList* GetJournal();
  // A copy of the list of features; they belong to the manager.
  LumoList<SMChamferFeature*> GetSMChamferList() const { return features_; }
  // The body once a suppression succeeded, else null.
  QVBODY GetSupressedBody() const { return suppressedBody_; }
  double GetWallThickness() const { return wallThickness_; }
  void SetWallThickness(double thickness) { wallThickness_ = thickness; }

 private:
  bool FindChains(LumoList<CflChain*>& chains);
  int BuildFeatures(const LumoList<CflChain*>& chains);
  int SuppressChains(const LumoList<CflChain*>& chains);
  int CheckSuppressed(const LumoList<CflChain*>& chains);

  LumoList<SMChamferFeature*> features_;
  QVBODY body_;
  QVBODY suppressedBody_;
  double wallThickness_ = 0.0;
  std::shared_ptr<ZQVChamferOwner> owner_;
};
