/*
 * Drives one recognition session, which the constructor creates for the body and then sets up with
 * the reference face. Option calls go straight to the session and do nothing once it is gone.
 */
#include "interface/ZQVRecogManager.h"

#include "features/ZQVFeatureRegistry.h"
#include "interface/ZQVRecogManagerData.h"

ZQVRecogManager::ZQVRecogManager(const QVBODY& body, const QVFACE& referenceFace)
    : ZQVRecogManagerBase(new ZQVRecogManagerData(body)) {
  session_->SetReferenceFace(referenceFace);
  session_->SetLegacyMode(1);
}

ZQVRecogManager::~ZQVRecogManager() = default;

QVOutcome ZQVRecogManager::RecognizeFeatures(double thickness) {
  // The thickness is set before recognition starts.
  SetThickness(thickness);
  return Recognize(1);
}

QVOutcome ZQVRecogManager::SetClassificationType(ZQVMaterialClassificationType type) {
  if (session_) session_->Options().SetClassificationType(type);
  return QVOutcome();
}

QVOutcome ZQVRecogManager::AllowFeaturesWithInteraction(int flag) {
  if (session_) session_->Options().SetAllowFeaturesWithInteraction(flag);
  return QVOutcome();
}

QVOutcome ZQVRecogManager::Terminate(const QVBODY& body, int flag) {
  if (flag == 0) return Terminate(body);
  if (!session_) return QVOutcome();
  LumoList<ZQVFeatureData*> features;
  // The features are fetched through the session, so they must be collected and removed from the
  // registry before it is deleted.
  const QVOutcome outcome = session_->GetFeatureDataList(features, 0);
  ZQVFeatureRegistry::RemoveFeatures(features);
  delete session_;
  // The null pointer turns later option calls and a repeated Terminate with a nonzero flag into
  // no-ops.
  session_ = nullptr;
  return outcome;
}
