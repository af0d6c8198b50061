/*
 * Forwards a manager's calls to its session and keeps the process-wide registry of feature
 * wrappers in step with the session's feature data. Recognize drops the old wrappers, runs the
 * session and wraps what it lists; GetRecognizedFeatures later looks those wrappers up, so it has
 * something to give only after a run. A null session_ marks the terminated state, in which the
 * forwarding calls answer with a default, successful outcome.
 */
#include "interface/ZQVRecogManagerBase.h"

#include "features/ZQVFeatureRegistry.h"
#include "interface/ZQVRecogManagerData.h"

ZQVRecogManagerBase::ZQVRecogManagerBase(ZQVRecogManagerData* session) : session_(session) {}

// Drops only the pointer: copies of this manager may share the session, so deleting it is left to
// Terminate.
ZQVRecogManagerBase::~ZQVRecogManagerBase() { session_ = nullptr; }

// The handles of an earlier run go before the session runs again: the registry would replace
// the handle of a feature that the new run takes up by a new one and lose the old, and the
// handle of a feature that the run deletes would outlive it.
QVOutcome ZQVRecogManagerBase::Recognize(int withConnectorMembers) {
  if (!session_) return QVOutcome();
  LumoList<ZQVFeatureData*> features;
  // Connector members are listed too, whatever the coming run asks for, because an earlier run may
  // have wrapped them.
  session_->GetFeatureDataList(features, 1);
  ZQVFeatureRegistry::RemoveFeatures(features);
  const QVOutcome recognition = session_->RecognizeFeatures();
  // Listed again even after a failed run; the call overwrites the old content of features, so the
  // list matches what the session owns now.
  const QVOutcome listing = session_->GetFeatureDataList(features, withConnectorMembers);
  ZQVFeatureRegistry::CreateFeatures(features);
  return recognition.IsSuccess() ? listing : recognition;
}

QVOutcome ZQVRecogManagerBase::SetThickness(double thickness) {
  return session_ ? session_->SetThickness(thickness) : QVOutcome();
}

QVOutcome ZQVRecogManagerBase::GetRecognizedFeatures(LumoList<ZQVFeature*>& features) {
  if (!session_) return QVOutcome();
  LumoList<ZQVFeatureData*> data;
  // Connector members are left out unless they are in the session's own list, even when Recognize
  // has wrapped them.
  session_->GetFeatureDataList(data, 0);
  features = ZQVFeatureRegistry::DataToWrappers(data);
  return QVOutcome();
}

QVOutcome ZQVRecogManagerBase::GetNonRecognizedFaces(LumoEntList<QVFACE>& nonRecognised,
                                                     LumoEntList<QVFACE>& setApart) {
  return session_ ? session_->GetNonRecognizedFaces(nonRecognised, setApart) : QVOutcome();
}

QVOutcome ZQVRecogManagerBase::GetNonRecognizedFaces(LumoEntList<QVFACE>& faces) {
  return session_ ? session_->GetNonRecognizedFaces(faces) : QVOutcome();
}

QVOutcome ZQVRecogManagerBase::ComputeThickness(const QVFACE& face,
                                                LumoEntList<QVFACE>& oppositeFaces,
                                                double& thickness) {
  return session_ ? session_->ComputeThickness(face, oppositeFaces, thickness) : QVOutcome();
}

QVOutcome ZQVRecogManagerBase::ComputeBendRadius(const QVFACE& face, double& radius) {
  return session_ ? session_->ComputeBendRadius(face, radius) : QVOutcome();
}

QVOutcome ZQVRecogManagerBase::GetZQVVersion(char* buffer, int size) {
  return session_ ? session_->GetZQVVersion(buffer, size) : QVOutcome();
}

QVOutcome ZQVRecogManagerBase::SetClueFaces(ZQVFeatureType type, int flag,
                                            const LumoEntList<QVFACE>& faces) {
  return session_ ? session_->SetClueFaces(type, flag, faces) : QVOutcome();
}

QVOutcome ZQVRecogManagerBase::SetFullRecognitionFlag(const int& flag) {
  if (session_) session_->ClueFlags().SetFullRecognitionFlag(flag);
  return QVOutcome();
}

QVOutcome ZQVRecogManagerBase::SetOffsetTolerance(const ZQVOffsetTolerance& tolerance) {
  if (session_) session_->Options().SetOffsetTolerance(tolerance);
  return QVOutcome();
}

QVOutcome ZQVRecogManagerBase::GetOffsetTolerance(ZQVOffsetTolerance& tolerance) {
  if (session_) session_->Options().GetOffsetTolerance(tolerance);
  return QVOutcome();
}

QVOutcome ZQVRecogManagerBase::SetConnectorsStatus(const int& status) {
  if (session_) session_->Options().SetConnectorsStatus(status);
  return QVOutcome();
}

QVOutcome ZQVRecogManagerBase::GetConnectorsStatus(int& status) {
  if (session_) status = session_->Options().GetConnectorsStatus();
  return QVOutcome();
}

QVOutcome ZQVRecogManagerBase::SetGenerateRecreationInfoFlag(int flag) {
  if (session_) session_->Options().SetGenerateRecreationInfoFlag(flag);
  return QVOutcome();
}

QVOutcome ZQVRecogManagerBase::Terminate(const QVBODY&) {
  // The wrappers go while the feature data they stand for still exists, since deleting the session
  // deletes that data.
  ZQVFeatureRegistry::Clear();
  delete session_;
  // With null here, later calls on this manager do nothing and a second delete has no effect; a
  // copy keeps the old address and must not be used any more.
  session_ = nullptr;
  return QVOutcome();
}
