/*
 * Stores the recognition options per kind in arrays indexed by a slot, which KindSlot finds from
 * the type code; the per-kind setters ignore types without a slot. In the legacy path
 * ZQVClueFlags::SyncTo first writes the flags, DeriveLegacyModes turns them and the legacy clue
 * faces into modes and clue faces, and ConsolidateClueFaces then widens the excluded faces.
 * Callers that set modes and clue faces themselves do without the derivation.
 */
#include "interface/ZQVRecogOptions.h"

#include <algorithm>
#include <iterator>

namespace {
// The position is the slot: wall 0, bend 1, flange 2, stamp 3. ConsolidateClueFaces relies on the
// stamp being last.
constexpr int kKindCodes[] = {ZQV_FEATURE_WALL, ZQV_FEATURE_BEND, ZQV_FEATURE_FLANGE,
                               ZQV_FEATURE_STAMP};
// The feature types with an on/off switch, and those of them that are on by default.
constexpr int kSwitchCodes[] = {11, 12, 13, 14, 15, 18, 19, 20, 21, 22,
                                23, 25, 26, 28, 29, 30, 31, 32, 38};
// Each code must also be in kSwitchCodes, or GetTypeSwitch answers 0 for it; 11, 14, 15, 28 to 32
// and 38 start off.
constexpr int kSwitchesOn[] = {12, 13, 18, 19, 20, 21, 22, 23, 25, 26};
}  // namespace

ZQVRecogOptions::ZQVRecogOptions() {
  for (int k = 0; k < kKinds; ++k) {
    fullRecog_[k] = 1;
    recog_[k] = 1;
    modes_[k] = ZQV_FEAT_RECOG_AUTOMATIC;
  }
  for (int t = 0; t < kSwitchTypes; ++t) switches_[t] = 0;
  for (int t : kSwitchesOn) switches_[t] = 1;
}

ZQVRecogOptions::~ZQVRecogOptions() = default;

int ZQVRecogOptions::KindSlot(int type) {
  for (int k = 0; k < kKinds; ++k)
    if (kKindCodes[k] == type) return k;
  return -1;
}

int ZQVRecogOptions::IsSwitchType(int type) {
  const int* end = std::end(kSwitchCodes);
  return std::find(std::begin(kSwitchCodes), end, type) != end;
}

void ZQVRecogOptions::SetLegacyClueFaces(const ZQVFeatureType& type,
                                         const LumoEntList<QVFACE>& faces) {
  const int k = KindSlot(type);
  if (k >= 0) legacyClues_[k] = faces;
}

void ZQVRecogOptions::GetLegacyClueFaces(const ZQVFeatureType& type,
                                         LumoEntList<QVFACE>& out) const {
  const int k = KindSlot(type);
  if (k >= 0) out = legacyClues_[k];
}

void ZQVRecogOptions::SetAnyFeatureClueFaces(const LumoEntList<QVFACE>& faces) {
  anyFeatureClues_ = faces;
}

int ZQVRecogOptions::GetFullRecogFlag(const ZQVFeatureType& type) const {
  const int k = KindSlot(type);
  return k >= 0 ? fullRecog_[k] : 0;
}

int ZQVRecogOptions::GetRecogFlag(const ZQVFeatureType& type) const {
  const int k = KindSlot(type);
  return k >= 0 ? recog_[k] : 0;
}

void ZQVRecogOptions::SetFullRecogFlag(const ZQVFeatureType& type, const int& flag) {
  const int k = KindSlot(type);
  if (k >= 0) fullRecog_[k] = flag;
}

void ZQVRecogOptions::SetRecogFlag(const ZQVFeatureType& type, const int& flag) {
  const int k = KindSlot(type);
  if (k >= 0) recog_[k] = flag;
}

void ZQVRecogOptions::DeriveLegacyModes() {
  const LumoEntList<QVFACE> none;
  for (int k = 0; k < kKinds; ++k) {
    const LumoEntList<QVFACE> clues(legacyClues_[k]);
    int mode = ZQV_FEAT_RECOG_AUTOMATIC;
    // Automatic needs both flags. With full recognition off, a bend with two clue faces gets the
    // clue-faces-only mode and one without gets off, while a wall gets the clue-faces-only mode
    // even without clue faces.
    if (!(recog_[k] && fullRecog_[k]))
      mode = (clues.Count() > 0 || kKindCodes[k] == ZQV_FEATURE_WALL)
                 ? ZQV_FEAT_RECOG_CLUE_FACES_ONLY
                 : ZQV_FEAT_RECOG_OFF;
    SetFeatRecogMode(kKindCodes[k], mode);
    // The empty list also drops the exclusions that ConsolidateClueFaces wrote back in an earlier
    // run.
    SetClueFaces(kKindCodes[k], clues, none);
  }
}

int ZQVRecogOptions::GetTypeSwitch(const ZQVFeatureType& type) const {
  // The test comes first because the type code itself is the index; other types read as off.
  return IsSwitchType(type) ? switches_[type] : 0;
}

void ZQVRecogOptions::SetTypeSwitch(const ZQVFeatureType& type, const int& flag) {
  if (IsSwitchType(type)) switches_[type] = flag;
}

void ZQVRecogOptions::SetClueFaces(const ZQVFeatureType& type, const LumoEntList<QVFACE>& clue,
                                   const LumoEntList<QVFACE>& excluded) {
  const int k = KindSlot(type);
  if (k < 0) return;
  clues_[k] = clue;
  excluded_[k] = excluded;
}

void ZQVRecogOptions::GetClueFaces(const ZQVFeatureType& type, LumoEntList<QVFACE>& clue,
                                   LumoEntList<QVFACE>& excluded) const {
  const int k = KindSlot(type);
  // An unknown type leaves both arguments as the caller passed them, not emptied.
  if (k < 0) return;
  clue = clues_[k];
  excluded = excluded_[k];
}

void ZQVRecogOptions::SetFeatRecogMode(const ZQVFeatureType& type, int mode) {
  const int k = KindSlot(type);
  if (k >= 0) modes_[k] = mode;
}

void ZQVRecogOptions::GetFeatRecogMode(const ZQVFeatureType& type, int& mode) const {
  const int k = KindSlot(type);
  if (k >= 0) mode = modes_[k];
}

void ZQVRecogOptions::ConsolidateClueFaces() {
  constexpr int kStampSlot = 3;
  for (int k = 0; k < kKinds; ++k) {
    LumoEntList<QVFACE> excluded;
    // With clue faces A for the wall, B for the bend, C for the flange and D for the stamp, the
    // wall excludes B and C, and the stamp A, B and C; D is added to no other kind.
    for (int j = 0; j < kStampSlot; ++j)
      if (j != k) excluded.AppendUnique(clues_[j]);
    excluded.AppendUnique(excluded_[k]);
    excluded_[k] = excluded;
  }
}

void ZQVRecogOptions::SetFacesToRemoveDefinitely(const LumoEntList<QVFACE>& faces) {
  facesToRemove_ = faces;
}

void ZQVRecogOptions::GetFacesToRemoveDefinitely(LumoEntList<QVFACE>& out) const {
  out = facesToRemove_;
}

void ZQVClueFlags::SetKindFlag(const ZQVFeatureType& type, const int& flag) {
  const int k = ZQVRecogOptions::KindSlot(type);
  if (k >= 0) kinds_[k] = flag;
}

void ZQVClueFlags::GetFlags(const ZQVFeatureType& type, int& recognise,
                            int& fullRecognition) const {
  const int k = ZQVRecogOptions::KindSlot(type);
  if (k < 0) return;
  recognise = 1;
  // Since recognise is 1 for each kind, this value alone decides in DeriveLegacyModes whether a
  // kind becomes automatic. With full_ at 1 and the kind's own flag at 0 the result is 0.
  fullRecognition = (full_ && kinds_[k]) ? 1 : 0;
}

void ZQVClueFlags::SyncTo(ZQVRecogOptions& options) const {
  for (const ZQVFeatureType type : kKindCodes) {
    int recognise = 0;
    int full = 0;
    GetFlags(type, recognise, full);
    options.SetRecogFlag(type, recognise);
    options.SetFullRecogFlag(type, full);
  }
}
