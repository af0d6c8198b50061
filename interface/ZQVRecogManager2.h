#pragma once
// The legacy recognition manager in lump mode: a body only. A region is recognised only when
// the caller has named one of its faces through SetLumpParameters, with the region's thickness
// and, optionally, its reference face.
#include "interface/ZQVRecogManagerBase.h"

class ZQV_API ZQVRecogManager2 : public ZQVRecogManagerBase {
 public:
  explicit ZQVRecogManager2(const QVBODY& body);
  ~ZQVRecogManager2() override;

  // Recognises the regions named by lump parameters; connector members are not wrapped.
  QVOutcome RecognizeFeatures();
  // The region holding lumpFace is recognised with this thickness and reference face (null:
  // one is chosen in the region). The input given last wins for a region.
  QVOutcome SetLumpParameters(const QVFACE& lumpFace, const double& thickness,
                              const QVFACE& referenceFace);

  using ZQVRecogManagerBase::ComputeThickness;
  using ZQVRecogManagerBase::GetNonRecognizedFaces;
  using ZQVRecogManagerBase::GetRecognizedFeatures;
  using ZQVRecogManagerBase::SetClueFaces;
  using ZQVRecogManagerBase::SetFullRecognitionFlag;
  using ZQVRecogManagerBase::Terminate;
};
