#pragma once
// One recognition on one body, behind whichever manager the caller constructed. The session
// opens the framework and its pocket and merged-face sessions, defines the face attribute types
// of the library, holds the options and the legacy clue flags, owns the region mapper, runs the
// recognition of every region to be recognised and collects the results: the feature data
// objects (owned) and the faces that no feature took. It is the only place where an exception
// is caught and turned into an outcome.
#include "foundation/LumoList.h"
#include "framework/lib/QVOutcome.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/MODFace.h"
#include "interface/ZQVRecogOptions.h"

class ZQVFeatureData;
class ZQVMainRecognizer;
class ZQVRegionData;
class ZQVRegionGroup;
class ZQVRegionRecogDataMapper;

class ZQVRecogManagerData {
 public:
  explicit ZQVRecogManagerData(const QVBODY& body);
  // Deletes the features and the region mapper, removes the library's attribute types (for
  // every session of the process) and closes the framework sessions.
  virtual ~ZQVRecogManagerData();
  ZQVRecogManagerData(const ZQVRecogManagerData&) = delete;
  ZQVRecogManagerData& operator=(const ZQVRecogManagerData&) = delete;

  // Recognises every region of the body; the results are appended to those of earlier runs
  // (each feature and face once) and the features are numbered 1 to N in list order. Any
  // exception ends the run with "ZQV_ERROR_exception"; the regions finished before it keep
  // their results.
  QVOutcome RecognizeFeatures();
  // Feature i of the list (from 0) gets id i + 1.
  void AssignFeatureIds();
  // out becomes a copy of the features; with withConnectorMembers set the members of the
  // connectors that are not yet in it follow. Success.
  QVOutcome GetFeatureDataList(LumoList<ZQVFeatureData*>& out, int withConnectorMembers) const;
  // The non-recognised faces and the faces set apart from them. Success.
  QVOutcome GetNonRecognizedFaces(LumoEntList<QVFACE>& nonRecognised,
                                  LumoEntList<QVFACE>& setApart) const;
  // Both lists united, each face once. Success.
  QVOutcome GetNonRecognizedFaces(LumoEntList<QVFACE>& faces) const;
  // The sheet thickness at face and its opposite faces; "ZQV_ERROR_api_failed" when none is
  // found.
  QVOutcome ComputeThickness(const QVFACE& face, LumoEntList<QVFACE>& oppositeFaces,
                             double& thickness);
  // The bend radius of a bend face; "ZQV_ERROR_api_failed" when none is found.
  QVOutcome ComputeBendRadius(const QVFACE& face, double& radius);
  // The version text (ZQVVersion.h) copied into buffer.
  QVOutcome GetZQVVersion(char* buffer, int size);
  // The legacy clue setter: type 0 the any-feature clue faces; 1, 3, 6, 7 the kind's legacy
  // clue faces and clue flag; a switch type its switch (faces ignored); any other type
  // "ZQV_ERROR_wrong_input" and nothing changes.
  QVOutcome SetClueFaces(const ZQVFeatureType& type, int flag, const LumoEntList<QVFACE>& faces);
  // The thickness of the session and of the region mapper's default input. Success.
  QVOutcome SetThickness(const double& thickness);
  // The reference face of the session and of the region mapper's default input. Success.
  QVOutcome SetReferenceFace(const QVFACE& face);
  // A lump input of the region mapper. Success.
  QVOutcome SetLumpParameters(const QVFACE& lumpFace, const double& thickness,
                              const QVFACE& referenceFace);
  QVOutcome SetLegacyMode(int legacyMode);
  QVOutcome SetLumpMode();
  // The clue flags copied into the options' recognise and full-recognition flags. Success.
  QVOutcome SyncClueFlagsToOptions();
  // The legacy derivation of a mode per kind (ZQVRecogOptions::DeriveLegacyModes). Success.
  QVOutcome ApplyLegacyClueOptions();

  // Deletes the merged faces the framework created for the faces, each once.
  void DeleteCreatedMergedFaces(const LumoEntList<QVFACE>& faces);

  // The options and the legacy clue flags, which the managers' setters write directly.
  ZQVRecogOptions& Options() { return options_; }
  ZQVClueFlags& ClueFlags() { return clueFlags_; }

 private:
  void RecognizeRegions();
  void RecognizeRegion(const ZQVRegionGroup& group, const ZQVRegionData& data);
  // Runs the region's main recogniser and merges its results into the session's lists.
  void RunMainRecognizer(ZQVMainRecognizer& recognizer, LumoList<ZQVFeatureData*>& features);
  // Deletes the features of an interrupted region that the session does not own: those handed
  // over, held by the recogniser or recorded on the region's faces.
  void DiscardRegionFeatures(const ZQVMainRecognizer& recognizer,
                             const LumoList<ZQVFeatureData*>& handedOver,
                             const LumoEntList<QVFACE>& faces);

  MOD_BODY body_;
  MOD_FACE referenceFace_;
  LumoEntList<QVFACE> processedFaces_;  // the faces of every region processed, each once
  double thickness_ = -1.0;
  ZQVRecogOptions options_;
  ZQVClueFlags clueFlags_;
  LumoList<ZQVFeatureData*> features_;  // owned
  LumoEntList<QVFACE> nonRecognised_;
  LumoEntList<QVFACE> setApart_;
  ZQVRegionRecogDataMapper* mapper_ = nullptr;  // owned
  LumoList<LumoList<ZQVFeatureData*>*> lastLevels_;  // the last region's feature levels
  LumoList<LumoList<ZQVFeatureData*>*> allLevels_;   // every region's, each once; owned
  LumoList<ZQVFeatureData*> discarded_;              // the last region's discarded walls
  int legacyMode_ = 0;
};
