#include "main/ZQVMainRecognizer.h"

#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVBendData.h"
#include "features/ZQVFeatureData.h"
#include "features/ZQVSupportList.h"
#include "features/ZQVWallData.h"
#include "foundation/CZQVLog.h"
#include "foundation/ZQVFeatureAttrib.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVSession.h"
#include "framework/lib/cfl/Cfl.h"
#include "interface/ZQVProgress.h"
#include "interface/ZQVRecogTypes.h"
#include "interface/ZQVRegionData.h"
#include "interface/ZQVRegionGroup.h"
#include "main/ZQVWallSplitter.h"

namespace {
const int kPriority[] = {ZQV_FEATURE_FLANGE, ZQV_FEATURE_BEND, ZQV_FEATURE_WALL};
const int kClueKinds[] = {ZQV_FEATURE_WALL, ZQV_FEATURE_BEND, ZQV_FEATURE_FLANGE,
                          ZQV_FEATURE_STAMP};

// Takes the first occurrence of each face of removed out of faces.
// Takes every occurrence of each feature of removed out of features.
void RemoveEveryOccurrence(LumoList<ZQVFeatureData*>& features,
                           const LumoList<ZQVFeatureData*>& removed) {
  for (int i = 0; i < removed.Count(); ++i)
    while (features.Remove(removed[i])) {
    }
}
}  // namespace

ZQVMainRecognizer::ZQVMainRecognizer(const ZQVRegionGroup* group, const ZQVRegionData* data)
    : group_(group), data_(data), priority_(new int[3]) {
  for (int i = 0; i < priorityCount_; ++i) priority_[i] = kPriority[i];
  if (!data_) return;
  referenceFace_ = data_->GetReferenceFace();
  thickness_ = data_->GetThickness();
}

ZQVMainRecognizer::~ZQVMainRecognizer() {
  ZQVUtil::DeleteListOfFeatureLists(featureLevels_);
  delete[] priority_;
  supportFaces_.DeleteValuesAndClear();
}

void ZQVMainRecognizer::SetRecogOptions(const ZQVRecogOptions& options) { options_ = options; }

ZQVMainRecognizer::FaceList ZQVMainRecognizer::GetRegionFaces() const {
  return group_ ? group_->GetFaces() : FaceList();
}

int ZQVMainRecognizer::GetMode(const ZQVFeatureType& kind) const {
  int mode = 0;
  options_.GetFeatRecogMode(kind, mode);
  return mode;
}

int ZQVMainRecognizer::RecognizeFeatures(FeatureList& out) {
  ZQVTraceScope scope("ZQVMainRecognizer::RecognizeFeatures", 1);
  scope.Enter();
  if (GetMode(ZQV_FEATURE_WALL) == ZQV_FEAT_RECOG_OFF) {
    SetNonRecognizedFaces();
    return 0;
  }
  options_.GetFacesToRemoveDefinitely(facesToRemove_);
  try {
    if (!RecognizeFilletsAndAttachAttrib()) {
      if (filletSessionOpen_) TerminateFilletSession();
      // A failed fillet pass recognises nothing, but the region's faces are still reported as
      // non-recognised: a region never drops out of the results silently.
      SetNonRecognizedFaces();
      return 0;
    }
    if (SetFaces()) RecognizeFromTopFaces();
    RunClosingPasses(out);
  } catch (...) {
    // The framework's fillet session is ended also when the region is interrupted.
    if (filletSessionOpen_) TerminateFilletSession();
    throw;
  }
  return out.Count();
}

void ZQVMainRecognizer::RecognizeFromTopFaces() {
  PrepareStampClueFaces();
  RemoveReferenceFaceFromClueFaces();
  SetFaces();
  RecognizeFeaturesFromClueFaces();
  if (RecognizeWalls() != 0) RecognizeFeaturesFromWalls();
}

// The clue-face features join the result and the walls once each: a feature listed twice would
// survive a removal of its first occurrence and be deleted twice.
void ZQVMainRecognizer::RunClosingPasses(FeatureList& out) {
  CollectLowerPriorityFeatures();
  result_.AppendUnique(clueFaceFeatures_);
  AddClueFaceWallsToWalls();
  SplitMarkedWalls();
  PostProcessFeaturesOfType(ZQV_FEATURE_WALL);
  MergeWallsUnderStamps();
  SetNonRecognizedFaces();
  RecognizeBendsFromLeftOverFaces();
  RecognizeBendsFromLocalFillets();
  SetSupportOfLeftOverFeatures(clueFaceFeatures_);
  LinkAdjacentBendSupports();
  PostProcessFeaturesOfType(ZQV_FEATURE_BEND);
  CreateUserStamps();
  if (options_.GetConnectorsStatus() != 0) RecognizeConnectors();
  SetPropagatedFlangeSupports();
  if (&out != &result_) {
    out.Clear();
    out.AppendList(result_);
  }
  TerminateFilletSession();
  SplitNonRecognizedFaces();
  ZQVProgress progress;
  progress.Update(1, 1, " MainRecognizerOver");
}

// A feature recognised from a lower-priority clue face is taken up by the propagation when it
// reaches that face. One that it never reached is recorded on its faces only: it joins the
// clue-face features, so that it gets its supports with them and reaches the result, instead
// of being lost from every list (a leak, and faces that no output would name).
void ZQVMainRecognizer::CollectLowerPriorityFeatures() {
  for (int i = 0; i < lowerPriorityFeatures_.Count(); ++i) {
    ZQVFeatureData* feature = lowerPriorityFeatures_[i];
    bool listed = !feature;
    for (const FeatureList* list : {&walls_, &clueFaceFeatures_, &result_, &stamps_, &discarded_})
      listed = listed || list->Find(feature);
    if (!listed) clueFaceFeatures_.Add(feature);
  }
  lowerPriorityFeatures_.Clear();
}

// The splitter splits the marked walls (non-null walls with the split flag, when the wall list
// has a first wall) and detaches every marked wall from its faces; a marked wall that could
// not be split stays a wall of the result and is recorded on its faces again. The split walls
// are deleted here through DeleteEach, which first takes them out of every list that may still
// hold them (walls, clue-face features, result, stamps, discarded walls, the feature levels):
// the closing passes read those lists afterwards.
void ZQVMainRecognizer::SplitMarkedWalls() {
  FeatureList newWalls;
  ZQVWallSplitter splitter;
  splitter.SplitMarkedWalls(walls_, result_, discarded_, newWalls);
  FeatureList split;
  splitter.GetSplitWalls(split);
  FeatureList kept = discarded_;
  RemoveEveryOccurrence(kept, split);
  ZQVFeatureAttrib::AttachFeatures(kept);
  walls_.AppendUnique(newWalls);
  result_.AppendUnique(newWalls);
  DeleteEach(split);
}

int ZQVMainRecognizer::RecognizeFilletsAndAttachAttrib() {
  ZQVTraceScope scope("ZQVMainRecognizer::RecognizeFilletsAndAttachAttrib", 1);
  scope.Enter();
  if (CflInitializeSession().code() != 0) return 0;
  filletSessionOpen_ = 1;
  CflFilletControls controls;
  controls.maxAngleConst = QV_PI_2;
  controls.maxAngleVar = QV_PI_2;
  controls.radiusTol = 0.0005;
  controls.minRadius = 0.0001;
  controls.includeChamfers = 1;
  controls.skipMarkedFaces = 0;
  if (CflRecognizeFilletsLocal(GetRegionFaces(), filletFeatures_, controls).code() != 0) return 0;
  CflAddFeatureFaceAttribs(filletFeatures_);
  return 1;
}

int ZQVMainRecognizer::SetFaces() {
  ZQVTraceScope scope("ZQVMainRecognizer::SetFaces", 1);
  scope.Enter();
  ZQVOffsetTolerance tolerance;
  options_.GetOffsetTolerance(tolerance);
  ZQVTopFaceRecognizer::SetOffsetTolerance(tolerance);
  ZQVTopFaceRecognizer::SetStampRecogMode(GetMode(ZQV_FEATURE_STAMP));
  for (const int kind : kClueKinds) {
    FaceList clue;
    FaceList excluded;
    options_.GetClueFaces(kind, clue, excluded);
    ZQVTopFaceRecognizer::SetClueFaces(kind, clue);
  }
  ZQVTopFaceRecognizer::SetFacesToRemoveDefinitely(facesToRemove_);
  if (!group_) return 0;
  ZQVTopFaceRecognizer* classification =
      ZQVTopFaceRecognizer::CreateInstance(GetRegionFaces(), referenceFace_, thickness_);
  if (!classification) return 0;
  classification->GetTopFaces(topFaces_);
  ZQVLogLine(3, "Number of top faces : ", topFaces_.Count());
  classification->GetBottomFaces(bottomFaces_);
  ZQVLogLine(3, "Number of bottom faces : ", bottomFaces_.Count());
  classification->GetNullRadiusBendFaces(nullBendRadiusFaces_);
  ZQVLogLine(3, "Number of null bend radius faces : ", nullBendRadiusFaces_.Count());
  classification->GetMultipleThicknessFacesForMultiple(2, doubleThicknessFaces_);
  ZQVLogLine(3, "Number of double thickness faces : ", doubleThicknessFaces_.Count());
  const FaceList doubled = doubleThicknessFaces_;
  for (int i = 0; i < doubled.Count(); ++i) {
    FaceList partners;
    classification->GetMultipleThicknessPartners(doubled[i], partners, 2);
    doubleThicknessFaces_.AppendUnique(partners);
  }
  return topFaces_.Count() > 0 ? 1 : 0;
}

void ZQVMainRecognizer::SetNonRecognizedFaces() {
  ZQVTraceScope scope("ZQVMainRecognizer::SetNonRecognizedFaces", 1);
  scope.Enter();
  FaceList covered;
  ZQVUtil::GetAllFacesOfFeatures(result_, covered);
  const FaceList faces = GetRegionFaces();
  for (int i = 0; i < faces.Count(); ++i)
    if (!covered.Find(faces[i])) nonRecognised_.Add(faces[i]);
}

void ZQVMainRecognizer::RemoveReferenceFaceFromClueFaces() {
  for (const int kind : {ZQV_FEATURE_BEND, ZQV_FEATURE_FLANGE, ZQV_FEATURE_STAMP}) {
    FaceList clue;
    FaceList excluded;
    options_.GetClueFaces(kind, clue, excluded);
    if (clue.Remove(referenceFace_)) options_.SetClueFaces(kind, clue, excluded);
  }
}

void ZQVMainRecognizer::RecognizeFeaturesFromClueFaces() {
  const FaceList regionFaces = GetRegionFaces();
  for (int p = 0; p < priorityCount_; ++p) {
    const int kind = priority_[p];
    if (kind == ZQV_FEATURE_FLANGE || GetMode(kind) == ZQV_FEAT_RECOG_OFF) continue;
    FaceList clue;
    FaceList excluded;
    options_.GetClueFaces(kind, clue, excluded);
    clue.RemoveAll(excluded);
    clue.RemoveAll(facesToRemove_);
    for (int i = 0; i < clue.Count(); ++i) {
      const MOD_FACE face = clue[i];
      if (!regionFaces.Find(face) || face == referenceFace_ ||
          ZQVUtil::IsTopOrBottomFace(face) == 1)
        continue;
      FaceList adjacent;
      ZQVUtil::GetAdjacentFaces(face, adjacent);
      AddSupportFacesToMap(face, adjacent);
      FeatureList found;
      FeatureList carried;
      GetFeaturesOnFace(face, kind, carried);
      if (carried.Count() > 0)
        result_.AppendList(carried);
      else
        RecognizeFeatureOfType(face, kind, clueFaceFeatures_, found);
      ZQVFeatureAttrib::AttachFeatures(found);
      clueFaceFeatures_.AppendList(found);
    }
  }
}

void ZQVMainRecognizer::AddClueFaceWallsToWalls() {
  for (int i = 0; i < clueFaceFeatures_.Count(); ++i) {
    ZQVFeatureData* feature = clueFaceFeatures_[i];
    if (feature && feature->IsAKindOf(ZQV_FEATURE_WALL)) walls_.AddUnique(feature);
  }
}

void ZQVMainRecognizer::LinkAdjacentBendSupports() {
  for (int i = 0; i < result_.Count(); ++i) {
    ZQVFeatureData* bend = result_[i];
    if (!bend || !bend->IsAKindOf(ZQV_FEATURE_BEND)) continue;
    FeatureList set1;
    FeatureList set2;
    LumoList<int*> orientations;
    static_cast<ZQVBendData*>(bend)->GetSupportFeatures1(set1, orientations);
    static_cast<ZQVBendData*>(bend)->GetSupportFeatures2(set2, orientations);
    set1.AppendList(set2);
    for (int j = 0; j < set1.Count(); ++j) {
      ZQVFeatureData* support = set1[j];
      if (support && support->IsAKindOf(ZQV_FEATURE_BEND)) AddBendAsSupportOfBend(bend, support);
    }
  }
}

void ZQVMainRecognizer::AddBendAsSupportOfBend(ZQVFeatureData* bend, ZQVFeatureData* supportBend) {
  if (!supportBend || !bend) return;
  auto* support = static_cast<ZQVBendData*>(supportBend);
  FeatureList set1;
  FeatureList set2;
  LumoList<int*> orientations1;
  LumoList<int*> orientations2;
  support->GetSupportFeatures1(set1, orientations1);
  support->GetSupportFeatures2(set2, orientations2);
  if (set1.Find(bend) || set2.Find(bend)) return;
  FeatureList added;
  added.Add(bend);
  LumoList<int*> orientations;
  GetBendSupportOrientations(supportBend, added, orientations);
  if (IsOnSameBendSide(bend, supportBend, set1) == 1)
    support->AddSupportFeatures1(added, orientations);
  else if (IsOnSameBendSide(bend, supportBend, set2) == 1)
    support->AddSupportFeatures2(added, orientations);
  else if (set1.Count() == 0)
    support->AddSupportFeatures1(added, orientations);
  else if (set2.Count() == 0)
    support->AddSupportFeatures2(added, orientations);
  else
    DeleteInts(orientations);  // linked nowhere: the orientations are nobody's
}

void ZQVMainRecognizer::SetSupportOfLeftOverFeatures(FeatureList& features) {
  ZQVTraceScope scope("ZQVMainRecognizer::SetSupportOfLeftOverFeatures", 1);
  scope.Enter();
  for (int i = 0; i < features.Count(); ++i) {
    ZQVFeatureData* feature = features[i];
    if (!feature) return;
    if (feature->GetFeatureType() == ZQV_FEATURE_BEND) SetBendSupports(feature);
  }
}

void ZQVMainRecognizer::GetNonRecognizedFaces(FaceList& faces, FaceList& setApart) const {
  faces = nonRecognised_;
  setApart = setApart_;
}

void ZQVMainRecognizer::GetFeatureLevels(FeatureLevels& out) {
  out.Clear();
  out.Swap(featureLevels_);
}

void ZQVMainRecognizer::GetDiscardedFeatures(FeatureList& out) const { out = discarded_; }

void ZQVMainRecognizer::GetHeldFeatures(FeatureList& out) const {
  for (const FeatureList* list :
       {&walls_, &clueFaceFeatures_, &result_, &stamps_, &discarded_, &lowerPriorityFeatures_})
    out.AppendUnique(*list);
}
