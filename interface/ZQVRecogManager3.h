#pragma once
// The recognition manager with explicit modes: a body and a reference face; per kind (wall 1,
// bend 3, flange 6, stamp 7) clue faces, excluded faces and a recognition mode, and faces to
// remove definitely.
#include "interface/ZQVRecogManagerBase.h"
#include "interface/ZQVRecogTypes.h"

class ZQV_API ZQVRecogManager3 : public ZQVRecogManagerBase {
 public:
  ZQVRecogManager3(const QVBODY& body, const QVFACE& referenceFace);
  ~ZQVRecogManager3() override;

  // Recognises the body with this sheet thickness for the region of the reference face.
  QVOutcome RecognizeFeatures(double thickness);
  // Replaces the clue and excluded faces of kind 1, 3, 6 or 7; other types are ignored.
  QVOutcome SetClueFaces(ZQVFeatureType type, const LumoEntList<QVFACE>& clueFaces,
                         const LumoEntList<QVFACE>& excludedFaces);
  // The mode of kind 1, 3, 6 or 7, stored unchecked; other types are ignored.
  QVOutcome SetFeatRecogMode(ZQVFeatureType type, ZQVFeatRecogMode mode);
  QVOutcome SetFacesToRemoveDefinitely(const LumoEntList<QVFACE>& faces);

  using ZQVRecogManagerBase::ComputeBendRadius;
  using ZQVRecogManagerBase::ComputeThickness;
  using ZQVRecogManagerBase::GetConnectorsStatus;
  using ZQVRecogManagerBase::GetNonRecognizedFaces;
  using ZQVRecogManagerBase::GetOffsetTolerance;
  using ZQVRecogManagerBase::GetRecognizedFeatures;
  using ZQVRecogManagerBase::GetZQVVersion;
  using ZQVRecogManagerBase::SetConnectorsStatus;
  using ZQVRecogManagerBase::SetGenerateRecreationInfoFlag;
  using ZQVRecogManagerBase::SetOffsetTolerance;
  using ZQVRecogManagerBase::Terminate;
};
