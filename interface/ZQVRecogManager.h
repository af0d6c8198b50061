#pragma once
// The legacy recognition manager: a body and a reference face; per kind one clue-face list and
// flag, and one full-recognition flag, from which the recognition mode of each kind is derived
// when RecognizeFeatures starts.
#include "interface/ZQVRecogManagerBase.h"
#include "interface/ZQVRecogTypes.h"

class ZQV_API ZQVRecogManager : public ZQVRecogManagerBase {
 public:
  ZQVRecogManager(const QVBODY& body, const QVFACE& referenceFace);
  ~ZQVRecogManager() override;

  // Recognises the body with this sheet thickness for the region of the reference face.
  QVOutcome RecognizeFeatures(double thickness);
  // Stored with the options; no recognition step reads them.
  QVOutcome SetClassificationType(ZQVMaterialClassificationType type);
  QVOutcome AllowFeaturesWithInteraction(int flag);
  // flag 0: the one-argument Terminate. Otherwise deletes only the wrappers of this session's
  // features (not those of connector members), then the session.
  QVOutcome Terminate(const QVBODY& body, int flag);

  using ZQVRecogManagerBase::ComputeBendRadius;
  using ZQVRecogManagerBase::ComputeThickness;
  using ZQVRecogManagerBase::GetConnectorsStatus;
  using ZQVRecogManagerBase::GetNonRecognizedFaces;
  using ZQVRecogManagerBase::GetOffsetTolerance;
  using ZQVRecogManagerBase::GetRecognizedFeatures;
  using ZQVRecogManagerBase::GetZQVVersion;
  using ZQVRecogManagerBase::SetClueFaces;
  using ZQVRecogManagerBase::SetConnectorsStatus;
  using ZQVRecogManagerBase::SetFullRecognitionFlag;
  using ZQVRecogManagerBase::SetGenerateRecreationInfoFlag;
  using ZQVRecogManagerBase::SetOffsetTolerance;
  using ZQVRecogManagerBase::Terminate;
};
