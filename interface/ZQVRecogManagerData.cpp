/*
 * Runs one recognition session from framework start to shutdown. The setters fill the options, the
 * clue flags and the region mapper; RecognizeFeatures then brings flags and options together, lets
 * the mapper generate the regions, and has a fresh main recogniser work on each region that is to
 * be recognised. What a region yields is merged into lists that grow over regions and runs, and
 * the getters copy from these lists. An exception inside a region first removes that region's
 * unfinished features, then ends the run as a failed outcome.
 */
#include "interface/ZQVRecogManagerData.h"

#include <memory>

#include "analysis/ZQVThicknessRecognizer.h"
#include "analysis/ZQVTopFaceRecognizer.h"
#include "bendflange/ZQVBendRecognizer.h"
#include "features/ZQVConnectorData.h"
#include "features/ZQVFeatureData.h"
#include "foundation/CZQVLog.h"
#include "foundation/ZQVDump.h"
#include "foundation/ZQVError.h"
#include "foundation/ZQVFaceAttrib.h"
#include "foundation/ZQVFeatureAttrib.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVMergedFace.h"
#include "framework/lib/QVSession.h"
#include "framework/mil/MODFace.h"
#include "interface/ZQVRegionRecogDataMapper.h"
#include "interface/ZQVVersion.h"
#include "main/ZQVMainRecognizer.h"

namespace {
// The name by which the session introduces itself to the framework.
const char* const kClientId = "ZQV";

// Ends the region's face classification when the region's run ends, also by an exception.
struct ClassificationOfRegion {
  ~ClassificationOfRegion() { ZQVTopFaceRecognizer::DestroyInstance(); }
};
}  // namespace

ZQVRecogManagerData::ZQVRecogManagerData(const QVBODY& body) {
  QVInitialize(kClientId);
  McPocketInitializeSession();
  body_ = body;
  // The attribute types are defined through an entity of the body, so body_ has to be set first.
  const QVENTITY entity = body_.face().entity();
  ZQVFeatureAttrib::DefineType(entity);
  ZQVPrePropagAttrib::DefineType(entity);
  DefineFlangeFaceAttribType(entity);
  InitializeQVMergedFaceSession(entity);
  DefinePartLinkAttribType(entity);
  mapper_ = new ZQVRegionRecogDataMapper(body_);
}

// The level lists go before the features they list, and the created merged faces before their
// session ends. The framework sessions close in the reverse order of their opening in the
// constructor.
ZQVRecogManagerData::~ZQVRecogManagerData() {
  ZQVUtil::DeleteListOfFeatureLists(allLevels_);
  ZQVUtil::DeleteFeatureList(features_);
  delete mapper_;
  DeleteFlangeFaceAttribType();
  ZQVFeatureAttrib::DeleteType();
  ZQVPrePropagAttrib::DeleteType();
  RemovePartLinkAttribType();
  DeleteCreatedMergedFaces(processedFaces_);
  TerminateQVMergedFaceSession();
  McPocketTerminateSession(QVBODY());
  QVUnInitialize();
}

QVOutcome ZQVRecogManagerData::RecognizeFeatures() {
  ZQVLogLine(1, "Entered ZQVRecogManagerData::RecognizeFeatures function");
  CZQVLog::IndentStreams(1);
  try {
    MILFace::PrepareClassifiers(body_);
    // Repeated in each run, so that flags changed between two runs count. The legacy derivation
    // reads the flags written here and must come second.
    SyncClueFlagsToOptions();
    if (legacyMode_) ApplyLegacyClueOptions();
    mapper_->GenerateRegionData();
    RecognizeRegions();
    AssignFeatureIds();
    mapper_->ClearRegionData();
    ZQVLogLine(2, "");
    ZQVDump::ShowFeatures("FEATURES RECOGNIZED", features_, 3, 1);
  } catch (...) {
    // The region data and the log indentation are put back on this path too, or the next run would
    // start with leftovers of this one.
    mapper_->ClearRegionData();
    CZQVLog::UnindentStreams(1);
    return ZQVFailure(ZQV_ERROR_exception);
  }
  CZQVLog::UnindentStreams(1);
  ZQVLogLine(1, "Exiting ZQVRecogManagerData::RecognizeFeatures function");
  return QVOutcome();
}

void ZQVRecogManagerData::RecognizeRegions() {
  const LumoMap<ZQVRegionGroup*, ZQVRegionData*> regions = mapper_->GetRegionMap();
  int n = 1;
  for (const auto* e = regions.First(); e; e = e->next(), ++n) {
    ZQVLogLine(2, "Processing region : ", n);
    const LumoEntList<QVFACE> faces = e->key()->GetFaces();
    // Recorded before the recognition, so that the destructor also finds the merged faces created
    // for a region that fails.
    processedFaces_.AppendUnique(faces);
    if (e->value()->GetRecognitionFlag()) {
      RecognizeRegion(*e->key(), *e->value());
    } else {
      ZQVLogLine(2, "Region ", n, " is not to be recognized");
      nonRecognised_.AppendUnique(faces);
    }
    ZQVLogLine(2, "************************************************** ");
  }
}

// The clue faces of the other kinds are excluded from each kind before the region is
// recognised. The region's classification ends with the region, also when it is interrupted.
void ZQVRecogManagerData::RecognizeRegion(const ZQVRegionGroup& group, const ZQVRegionData& data) {
  // Declared first and so destroyed last: the classification outlives the recogniser and the
  // clean-up in the handler below.
  ClassificationOfRegion classification;
  const std::unique_ptr<ZQVMainRecognizer> recognizer(new ZQVMainRecognizer(&group, &data));
  // Has to precede SetRecogOptions, which hands the options to the recogniser. Repeating it for
  // each region adds nothing new, as the lists take a face only once.
  options_.ConsolidateClueFaces();
  LumoList<ZQVFeatureData*> features;
  try {
    RunMainRecognizer(*recognizer, features);
  } catch (...) {
    DiscardRegionFeatures(*recognizer, features, group.GetFaces());
    throw;
  }
}

// The region's results join the session's lists, each feature and face once; its feature
// levels and discarded walls replace the last region's.
void ZQVRecogManagerData::RunMainRecognizer(ZQVMainRecognizer& recognizer,
                                            LumoList<ZQVFeatureData*>& features) {
  recognizer.SetRecogOptions(options_);
  recognizer.RecognizeFeatures(features);
  LumoEntList<QVFACE> nonRecognised;
  LumoEntList<QVFACE> setApart;
  recognizer.GetNonRecognizedFaces(nonRecognised, setApart);
  nonRecognised_.AppendUnique(nonRecognised);
  setApart_.AppendUnique(setApart);
  // From here on the session owns these features; if a later step throws, DiscardRegionFeatures
  // leaves them alone.
  features_.AppendUnique(features);
  recognizer.GetFeatureLevels(lastLevels_);
  try {
    allLevels_.AppendUnique(lastLevels_);
  } catch (...) {
    // The levels that did not reach the session's list are nobody's.
    lastLevels_.RemoveAll(allLevels_);
    ZQVUtil::DeleteListOfFeatureLists(lastLevels_);
    throw;
  }
  recognizer.GetDiscardedFeatures(discarded_);
}

// An interrupted region hands over nothing: the features it made, held by its recogniser or
// recorded on its faces, are detached and deleted, so that a later run does not take up a
// half-built feature from the faces. The features the session already owns stay.
void ZQVRecogManagerData::DiscardRegionFeatures(const ZQVMainRecognizer& recognizer,
                                                const LumoList<ZQVFeatureData*>& handedOver,
                                                const LumoEntList<QVFACE>& faces) {
  LumoList<ZQVFeatureData*> made = handedOver;
  recognizer.GetHeldFeatures(made);
  ZQVUtil::GetFeaturesOfFaces(faces, made);
  for (int i = 0; i < faces.Count(); ++i)
    if (const ZQVPrePropagAttrib* attrib = ZQVPrePropagAttrib::Find(faces[i])) {
      LumoList<ZQVFeatureData*> recorded;
      attrib->GetFeatures(recorded);
      // A feature can be recorded on several faces, but may be in the list only once, or it would
      // be deleted twice.
      made.AppendUnique(recorded);
    }
  // Owned features can turn up here through the faces, from an earlier run, or because they were
  // merged just before the failure.
  made.RemoveAll(features_);
  ZQVUtil::DeleteFeatureList(made);
}

void ZQVRecogManagerData::AssignFeatureIds() {
  ZQVLogLine(3, "Assigning feature Ids");
  // A null entry uses up its number: a list of A, null and B gives ids 1 and 3. The list only
  // grows, so a later run leaves earlier ids as they are.
  for (int i = 0; i < features_.Count(); ++i)
    if (ZQVFeatureData* feature = features_[i]) feature->SetFeatureId(i + 1);
}

QVOutcome ZQVRecogManagerData::GetFeatureDataList(LumoList<ZQVFeatureData*>& out,
                                                  int withConnectorMembers) const {
  out = features_;
  if (!withConnectorMembers) return QVOutcome();
  // Fixed before the loop because GetConstituentFeatures appends to out; members added there are
  // not expanded in turn.
  const int count = out.Count();
  for (int i = 0; i < count; ++i) {
    ZQVFeatureData* feature = out[i];
    if (feature && feature->IsAKindOf(ZQV_FEATURE_CONNECTOR))
      static_cast<ZQVConnectorData*>(feature)->GetConstituentFeatures(out);
  }
  return QVOutcome();
}

QVOutcome ZQVRecogManagerData::GetNonRecognizedFaces(LumoEntList<QVFACE>& nonRecognised,
                                                     LumoEntList<QVFACE>& setApart) const {
  nonRecognised = nonRecognised_;
  setApart = setApart_;
  return QVOutcome();
}

QVOutcome ZQVRecogManagerData::GetNonRecognizedFaces(LumoEntList<QVFACE>& faces) const {
  faces = nonRecognised_;
  faces.AppendUnique(setApart_);
  return QVOutcome();
}

QVOutcome ZQVRecogManagerData::ComputeThickness(const QVFACE& face,
                                                LumoEntList<QVFACE>& oppositeFaces,
                                                double& thickness) {
  // The call may come before any run, so it prepares the classifiers itself as RecognizeFeatures
  // does.
  MILFace::PrepareClassifiers(body_);
  if (!ZQVThicknessRecognizer::ComputeThickness(body_, face, oppositeFaces, thickness))
    return ZQVFailure(ZQV_ERROR_api_failed);
  return QVOutcome();
}

QVOutcome ZQVRecogManagerData::ComputeBendRadius(const QVFACE& face, double& radius) {
  if (!ZQVBendRecognizer::ComputeBendRadius(face, radius)) return ZQVFailure(ZQV_ERROR_api_failed);
  return QVOutcome();
}

QVOutcome ZQVRecogManagerData::GetZQVVersion(char* buffer, int size) {
  return ZQVVersion::CopyVersion(buffer, size);
}

QVOutcome ZQVRecogManagerData::SetClueFaces(const ZQVFeatureType& type, int flag,
                                            const LumoEntList<QVFACE>& faces) {
  // Type 6 has a kind slot and sets clue faces and flag, type 12 sets a switch, and type 16 is
  // neither and is refused.
  if (type == ZQV_FEATURE_ANY) {
    options_.SetAnyFeatureClueFaces(faces);
  } else if (ZQVRecogOptions::KindSlot(type) >= 0) {
    options_.SetLegacyClueFaces(type, faces);
    clueFlags_.SetKindFlag(type, flag);
  } else if (ZQVRecogOptions::IsSwitchType(type)) {
    options_.SetTypeSwitch(type, flag);
  } else {
    return ZQVFailure(ZQV_ERROR_wrong_input);
  }
  return QVOutcome();
}

QVOutcome ZQVRecogManagerData::SetThickness(const double& thickness) {
  thickness_ = thickness;
  mapper_->SetThickness(thickness);
  return QVOutcome();
}

QVOutcome ZQVRecogManagerData::SetReferenceFace(const QVFACE& face) {
  referenceFace_ = face;
  mapper_->SetReferenceFace(face);
  return QVOutcome();
}

QVOutcome ZQVRecogManagerData::SetLumpParameters(const QVFACE& lumpFace, const double& thickness,
                                                 const QVFACE& referenceFace) {
  // Goes only to the mapper; the session's own thickness and reference face stay as they are.
  mapper_->AddLumpParameters(lumpFace, thickness, referenceFace);
  return QVOutcome();
}

QVOutcome ZQVRecogManagerData::SetLegacyMode(int legacyMode) {
  // Non-zero makes each run overwrite the modes, clue faces and excluded faces in the options with
  // the legacy derivation.
  legacyMode_ = legacyMode;
  return QVOutcome();
}

QVOutcome ZQVRecogManagerData::SetLumpMode() {
  mapper_->SetLumpMode();
  return QVOutcome();
}

void ZQVRecogManagerData::DeleteCreatedMergedFaces(const LumoEntList<QVFACE>& faces) {
  LumoList<QVMergedFace*> created;
  // Several faces may share one merged face, which must be deleted once; a face without one is
  // skipped.
  for (int i = 0; i < faces.Count(); ++i)
    if (QVMergedFace* merged = GetCreatedMergedFace(faces[i])) created.AddUnique(merged);
  DeleteMergedFaces(created);
}

QVOutcome ZQVRecogManagerData::SyncClueFlagsToOptions() {
  clueFlags_.SyncTo(options_);
  return QVOutcome();
}

QVOutcome ZQVRecogManagerData::ApplyLegacyClueOptions() {
  options_.DeriveLegacyModes();
  return QVOutcome();
}
