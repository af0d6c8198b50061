// The stamp run of one wall: the recogniser's session and inputs, the loop over the support
// faces that offers each clue lying on a planar support face once per bottom face, and the
// acceptance of the stamp a clue gave. Clue finding is in ZQVStampClueSearch.cpp, the routing
// to the kinds in ZQVStampRouting.cpp, rejection in ZQVStampRejection.cpp and supports in
// ZQVStampSupports.cpp.
#include "stamps/ZQVStampRecognizer.h"

#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVFeatureData.h"
#include "foundation/CZQVLog.h"
#include "foundation/ZQVDump.h"
#include "foundation/ZQVFeatureAttrib.h"
#include "foundation/ZQVUtil.h"
#include "framework/util/QVCodes.h"
#include "interface/ZQVProgress.h"
#include "stamps/ZQVPocketSearch.h"
#include "stamps/ZQVStampClue.h"

namespace {

using FaceList = LumoEntList<QVFACE>;
using FeatureList = LumoList<ZQVFeatureData*>;

constexpr const char* kStage = "StampRecognition";

// What one run has accepted so far and which bottom faces it has tried.
struct RunState {
  FaceList referenceSide;
  FaceList usedFaces;
  FaceList triedBottoms[ZQV_FEATURE_RIB - ZQV_FEATURE_BEAD_STAMP + 1];
  FeatureList newStamps;

  // 0 when the blind clue's bottom face is taken or on the reference side, or when a typed
  // clue's bottom face was tried for its type already (it is recorded as tried otherwise).
  bool ShouldTry(const ZQVStampClue* clue) {
    if (clue->GetClueKind() != ZQVStampClue::kBlindClue) return true;
    const MOD_FACE bottom = static_cast<const ZQVBlindStampClue*>(clue)->GetBottomFace();
    if (usedFaces.Find(bottom) || referenceSide.Find(bottom)) return false;
    const int type = clue->GetStampType();
    if (type < ZQV_FEATURE_BEAD_STAMP || type > ZQV_FEATURE_RIB) return true;
    FaceList& tried = triedBottoms[type - ZQV_FEATURE_BEAD_STAMP];
    if (tried.Find(bottom)) return false;
    tried.Add(bottom);
    return true;
  }

  void Accept(const FeatureList& stamps) {
    for (int i = 0; i < stamps.Count(); ++i) {
      if (!stamps[i] || !newStamps.AddUnique(stamps[i])) continue;
      usedFaces.AppendList(stamps[i]->GetAllFaces());
    }
  }
};

bool IsPlanar(ZQVTopFaceRecognizer& topFaces, const MOD_FACE& face) {
  return topFaces.GetFaceProperty(face).surfaceType == QV_KIND_PLANE;
}

}  // namespace

ZQVStampRecognizer::ZQVStampRecognizer(const ZQVRecogOptions& options) : options_(options) {
  McPocketInitializeSession();
}

ZQVStampRecognizer::~ZQVStampRecognizer() {
  for (int i = 0; i < clues_.Count(); ++i) delete clues_[i];
  clues_.Clear();
  ZQVPocketSearch::DeleteThroughPocketClues(throughPocketClues_);
  McPocketTerminateSession(QVBODY());
}

void ZQVStampRecognizer::SetInputs(int stampMode, const LumoEntList<QVFACE>& clueFaces,
                                   const LumoEntList<QVFACE>& excludedFaces,
                                   const LumoEntList<QVFACE>& facesToRemove) {
  stampMode_ = stampMode;
  stampClueFaces_ = clueFaces;
  stampExcludedFaces_ = excludedFaces;
  facesToRemove_ = facesToRemove;
}

int ZQVStampRecognizer::RecognizeStampFeatures(const FaceList& supportFaces, FeatureList& out,
                                               FeatureList& overlapping) {
  ZQVTopFaceRecognizer* topFaces = ZQVTopFaceRecognizer::GetInstance();
  if (!topFaces) return 0;
  ZQVTraceScope scope("ZQVStampRecognizer::RecognizeStampFeatures", 1);
  scope.Enter();
  FindBlindStampClues();
  FindThroughStampClues();
  RunState run;
  run.referenceSide.Add(referenceFace);
  FaceList opposite;
  ZQVUtil::GetOppositeFacesOfList(FaceList().Add(referenceFace), opposite);
  run.referenceSide.AppendUnique(opposite);

  ZQVProgress progress;
  bool cancelled = false;
  const int n = supportFaces.Count();
  for (int i = 0; i < n && !cancelled; ++i) {
    if (!progress.ShouldContinue()) {
      cancelled = true;
      break;
    }
    progress.Update(n, i, kStage);
    if (!IsPlanar(*topFaces, supportFaces[i])) continue;
    ClueList clues;
    GetCluesOfFace(supportFaces[i], clues);
    for (int j = 0; j < clues.Count(); ++j) {
      if (!progress.ShouldContinue()) {
        cancelled = true;
        break;
      }
      progress.Update(n + clues.Count(), i + j, kStage);
      if (!clues[j] || !run.ShouldTry(clues[j])) continue;
      FeatureList stamps;
      RecognizeStampFeature(clues[j], stamps, overlapping);
      run.Accept(stamps);
    }
  }
  // A cancelled run still hands back what it accepted: those stamps are recorded on their
  // faces and the trash already holds the features they replace.
  SetStampSupports(run.newStamps, overlapping);
  out.AppendUnique(run.newStamps);
  return cancelled ? 0 : run.newStamps.Count();
}

void ZQVStampRecognizer::RecognizeStampFeature(ZQVStampClue* clue, FeatureList& stamps,
                                               FeatureList& trash) {
  ZQVTraceScope scope("ZQVStampRecognizer::RecognizeStampFeature", 1);
  scope.Enter();
  ZQVDump::ShowStampFaces(clue);
  RecognizeStampsFromClue(clue, stamps, trash);
  RejectStampIfAnotherStampExists(stamps, trash);
  RejectUndesiredStamps(stamps, trash);
  RejectStampsWithExcludedFaces(stamps, trash);
  RejectStampsByRegions(stamps, trash);
  RejectStampsEqualToFlanges(stamps, trash);
  ZQVFeatureAttrib::AttachFeatures(stamps);
  FindFeaturesOverlappingStamp(stamps, trash);
  stamps.RemoveAll(trash);
}

int ZQVStampRecognizer::RecognizeStampsFromClue(ZQVStampClue* clue, FeatureList& stamps,
                                                FeatureList& trash) {
  if (!clue) return 0;
  switch (clue->GetClueKind()) {
    case 1:
      return RecognizeBlindStampsFromClue(static_cast<ZQVBlindStampClue*>(clue), stamps, trash);
    case 2:
      return RecognizeThroughStampsFromClue(static_cast<ZQVThroughStampClue*>(clue), stamps, trash);
    default:
      return 0;
  }
}

void ZQVStampRecognizer::GetCluesOfFace(const MOD_FACE& face, ClueList& out) const {
  for (; indexedClues_ < clues_.Count(); ++indexedClues_) {
    ZQVStampClue* clue = clues_[indexedClues_];
    if (!clue) continue;
    const FaceList top = clue->GetTopFaces();
    for (int j = 0; j < top.Count(); ++j) cluesByTopFace_[top[j].entity()].AddUnique(clue);
  }
  const auto found = cluesByTopFace_.find(face.entity().entity());
  if (found != cluesByTopFace_.end()) out.AppendUnique(found->second);
}
