#pragma once
// Everything a caller can say about one recognition: per recognised kind (wall 1, bend 3,
// flange 6, stamp 7) the clue faces, the excluded faces and the recognition mode; an on/off
// switch per feature type; the offset tolerance; the faces to remove; a few flags. The session
// holds one record and copies it, whole, into every recogniser it runs. ZQVClueFlags is the
// small record of the legacy interface, turned into options when a recognition starts.
#include "features/ZQVFeatureType.h"
#include "foundation/LumoList.h"
#include "interface/ZQVOffsetTolerance.h"
#include "interface/ZQVRecogTypes.h"

class ZQVRecogOptions {
 public:
  // Empty face lists; full-recognition and recognise flags 1; switches 1 for types 12, 13, 18 to
  // 23, 25 and 26, 0 for 11, 14, 15, 28 to 32 and 38; modes 1; default tolerances; every other
  // flag 0.
  ZQVRecogOptions();
  ZQVRecogOptions(const ZQVRecogOptions& other) = default;
  ZQVRecogOptions& operator=(const ZQVRecogOptions& other) = default;
  virtual ~ZQVRecogOptions();

  // Slot 0 to 3 of the recognised kinds 1, 3, 6, 7; -1 for any other type.
  static int KindSlot(int type);
  // 1 for the types that have an on/off switch (11 to 15 but not 16, 17; 18 to 23, 25, 26, 28
  // to 32, 38).
  static int IsSwitchType(int type);

  // --- legacy interface (ZQVRecogManager, ZQVRecogManager2)
  // Replace or copy out the legacy clue faces of kind 1, 3, 6 or 7; other types: nothing.
  void SetLegacyClueFaces(const ZQVFeatureType& type, const LumoEntList<QVFACE>& faces);
  void GetLegacyClueFaces(const ZQVFeatureType& type, LumoEntList<QVFACE>& out) const;
  // The clue faces given for "any feature" (type 0); nothing reads them.
  void SetAnyFeatureClueFaces(const LumoEntList<QVFACE>& faces);
  // Full-recognition and recognise flags of kind 1, 3, 6 or 7; 0 for any other type, whose
  // setters do nothing.
  int GetFullRecogFlag(const ZQVFeatureType& type) const;
  int GetRecogFlag(const ZQVFeatureType& type) const;
  void SetFullRecogFlag(const ZQVFeatureType& type, const int& flag);
  void SetRecogFlag(const ZQVFeatureType& type, const int& flag);
  // Derives the mode of each kind from its flags and legacy clue faces: 1 when both flags are
  // set; else 2 when the kind has legacy clue faces; else 2 for walls and 3 for the others. The
  // kind's clue faces become its legacy clue faces, its excluded faces become empty.
  void DeriveLegacyModes();

  // --- per-type switches
  // The switch of a switch type; 0 for any other type, whose setter does nothing.
  int GetTypeSwitch(const ZQVFeatureType& type) const;
  void SetTypeSwitch(const ZQVFeatureType& type, const int& flag);
  int GetOpenHemFlangeRecogFlag() const { return switches_[12]; }
  int GetClosedHemFlangeRecogFlag() const { return switches_[13]; }
  int GetFeatureType14RecogFlag() const { return switches_[14]; }
  int GetFeatureType15RecogFlag() const { return switches_[15]; }
  int GetPropagatedFlangeRecogFlag() const { return switches_[38]; }
  int GetBeadStampRecogFlag() const { return switches_[18]; }
  int GetBridgeStampRecogFlag() const { return switches_[19]; }
  int GetCurveStampRecogFlag() const { return switches_[20]; }
  int GetLouverStampRecogFlag() const { return switches_[21]; }
  int GetPointStampRecogFlag() const { return switches_[22]; }
  int GetSurfaceStampRecogFlag() const { return switches_[23]; }
  int GetFlangedHoleRecogFlag() const { return switches_[25]; }
  int GetFlangedCutoutRecogFlag() const { return switches_[26]; }

  // --- clue faces, excluded faces and modes of kind 1, 3, 6, 7 (other types: nothing set, the
  // outputs unchanged); modes are stored unchecked
  void SetClueFaces(const ZQVFeatureType& type, const LumoEntList<QVFACE>& clue,
                    const LumoEntList<QVFACE>& excluded);
  void GetClueFaces(const ZQVFeatureType& type, LumoEntList<QVFACE>& clue,
                    LumoEntList<QVFACE>& excluded) const;
  void SetFeatRecogMode(const ZQVFeatureType& type, int mode);
  void GetFeatRecogMode(const ZQVFeatureType& type, int& mode) const;
  // Before each region: the excluded faces of every kind get the clue faces given to walls,
  // bends and flanges for the other kinds, ahead of the faces excluded before. Stamp clue faces
  // are excluded nowhere. Running it twice gives the same lists.
  void ConsolidateClueFaces();

  void SetFacesToRemoveDefinitely(const LumoEntList<QVFACE>& faces);
  void GetFacesToRemoveDefinitely(LumoEntList<QVFACE>& out) const;

  // --- tolerance and flags
  void SetOffsetTolerance(const ZQVOffsetTolerance& tolerance) { tolerance_ = tolerance; }
  void GetOffsetTolerance(ZQVOffsetTolerance& out) const { out = tolerance_; }
  int GetGenerateRecreationInfoFlag() const { return recreationInfo_; }
  void SetGenerateRecreationInfoFlag(const int& flag) { recreationInfo_ = flag; }
  void SetClassificationType(const ZQVMaterialClassificationType& type) { classification_ = type; }
  int GetAllowFeaturesWithInteraction() const { return allowInteraction_; }
  void SetAllowFeaturesWithInteraction(const int& flag) { allowInteraction_ = flag; }
  int GetConnectorsStatus() const { return connectors_; }
  void SetConnectorsStatus(const int& status) { connectors_ = status; }

 private:
  static constexpr int kKinds = 4;
  static constexpr int kSwitchTypes = 39;

  LumoEntList<QVFACE> legacyClues_[kKinds];
  LumoEntList<QVFACE> anyFeatureClues_;
  int fullRecog_[kKinds];
  int recog_[kKinds];
  int switches_[kSwitchTypes];  // by type code; only the switch types are used
  int recreationInfo_ = 0;
  ZQVMaterialClassificationType classification_ = 0;
  ZQVOffsetTolerance tolerance_;
  ZQVOffsetTolerance secondTolerance_;  // kept and copied; nothing reads it
  LumoEntList<QVFACE> clues_[kKinds];
  LumoEntList<QVFACE> excluded_[kKinds];
  LumoEntList<QVFACE> facesToRemove_;
  int modes_[kKinds];
  int allowInteraction_ = 0;
  int connectors_ = 0;
};

// Full-recognition flag and the per-kind flags of the legacy interface, all 1 at construction.
class ZQVClueFlags {
 public:
  void SetFullRecognitionFlag(const int& flag) { full_ = flag; }
  // The flag of kind 1, 3, 6 or 7; other types: nothing.
  void SetKindFlag(const ZQVFeatureType& type, const int& flag);
  // For kind 1, 3, 6 or 7: recognise := 1, fullRecognition := 1 when the full-recognition flag
  // and the kind's flag are both set, else 0. Other types leave both unchanged.
  void GetFlags(const ZQVFeatureType& type, int& recognise, int& fullRecognition) const;
  // GetFlags of kinds 1, 3, 6, 7 stored into the options' recognise and full-recognition flags.
  void SyncTo(ZQVRecogOptions& options) const;

 private:
  int full_ = 1;
  int kinds_[4] = {1, 1, 1, 1};
};
