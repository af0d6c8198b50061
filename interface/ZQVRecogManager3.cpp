/*
 * Writes the caller's clue faces, modes and removal faces straight into the options of a session
 * whose legacy mode stays off, so a run keeps them instead of deriving modes from the legacy
 * flags.
 */
#include "interface/ZQVRecogManager3.h"

#include "interface/ZQVRecogManagerData.h"

ZQVRecogManager3::ZQVRecogManager3(const QVBODY& body, const QVFACE& referenceFace)
    : ZQVRecogManagerBase(new ZQVRecogManagerData(body)) {
  session_->SetReferenceFace(referenceFace);
}

ZQVRecogManager3::~ZQVRecogManager3() = default;

QVOutcome ZQVRecogManager3::RecognizeFeatures(double thickness) {
  // The thickness has to reach the region mapper before the run, which generates its region data
  // there.
  SetThickness(thickness);
  return Recognize(1);
}

QVOutcome ZQVRecogManager3::SetClueFaces(ZQVFeatureType type, const LumoEntList<QVFACE>& clueFaces,
                                         const LumoEntList<QVFACE>& excludedFaces) {
  if (session_) session_->Options().SetClueFaces(type, clueFaces, excludedFaces);
  return QVOutcome();
}

QVOutcome ZQVRecogManager3::SetFeatRecogMode(ZQVFeatureType type, ZQVFeatRecogMode mode) {
  if (session_) session_->Options().SetFeatRecogMode(type, mode);
  return QVOutcome();
}

QVOutcome ZQVRecogManager3::SetFacesToRemoveDefinitely(const LumoEntList<QVFACE>& faces) {
  if (session_) session_->Options().SetFacesToRemoveDefinitely(faces);
  return QVOutcome();
}
