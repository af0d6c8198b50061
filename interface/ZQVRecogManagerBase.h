#pragma once
// The part the three recognition managers share: a handle on one recognition session, to
// which every call forwards. A caller constructs a manager on a body, sets options, calls
// RecognizeFeatures, reads the features and the faces that no feature took, and ends with
// Terminate, which deletes the session. Destroying a manager without Terminate leaves its
// session alive. Copies of a manager share its session, which exactly one of them terminates.
//
// Every call answers a QVOutcome: code 0 on success, else the ZQVError code of
// "ZQV_ERROR_exception", "ZQV_ERROR_wrong_input" or "ZQV_ERROR_api_failed". After Terminate
// every call does nothing and succeeds (Terminate itself still empties the feature registry).
#include "features/ZQVFeatureType.h"
#include "foundation/LumoList.h"
#include "foundation/ZQVExport.h"
#include "framework/lib/QVOutcome.h"
#include "framework/mil/QVHandles.h"
#include "interface/ZQVOffsetTolerance.h"

class ZQVFeature;
class ZQVRecogManagerData;

class ZQV_API ZQVRecogManagerBase {
 public:
  virtual ~ZQVRecogManagerBase();

 protected:
  explicit ZQVRecogManagerBase(ZQVRecogManagerData* session);
  ZQVRecogManagerBase(const ZQVRecogManagerBase& other) = default;
  ZQVRecogManagerBase& operator=(const ZQVRecogManagerBase& other) = default;

  // Runs the recognition, then wraps every feature (with the members of connectors when
  // withConnectorMembers is set) in the process-wide registry. A failed recognition still
  // wraps the features of the regions finished before the failure.
  QVOutcome Recognize(int withConnectorMembers);
  // The session's thickness for the region holding the reference face.
  QVOutcome SetThickness(double thickness);

  // The wrappers of the recognised features, owned by the registry until Terminate.
  QVOutcome GetRecognizedFeatures(LumoList<ZQVFeature*>& features);
  // The non-recognised faces, and the faces the last split of each region set apart from them.
  QVOutcome GetNonRecognizedFaces(LumoEntList<QVFACE>& nonRecognised,
                                  LumoEntList<QVFACE>& setApart);
  // Both lists of the two-list form, each face once.
  QVOutcome GetNonRecognizedFaces(LumoEntList<QVFACE>& faces);
  // The sheet thickness at face with its opposite faces; "ZQV_ERROR_api_failed" when none is
  // found.
  QVOutcome ComputeThickness(const QVFACE& face, LumoEntList<QVFACE>& oppositeFaces,
                             double& thickness);
  // The bend radius of a bend face; "ZQV_ERROR_api_failed" when none is found.
  QVOutcome ComputeBendRadius(const QVFACE& face, double& radius);
  // Copies the version text ("ZQV/20.0.0.3 " and, when NUVQV_ENV is "1", the host tag) with its
  // terminating zero into buffer; "ZQV_ERROR_api_failed", buffer untouched, when size is too
  // small or the host tag cannot be made.
  QVOutcome GetZQVVersion(char* buffer, int size);
  // Legacy clue faces and flag of a kind (1, 3, 6, 7), the any-feature clue faces (0, flag
  // ignored) or the on/off switch of a feature type (11 to 15, 18 to 23, 25, 26, 28 to 32, 38;
  // faces ignored); "ZQV_ERROR_wrong_input" for any other type.
  QVOutcome SetClueFaces(ZQVFeatureType type, int flag, const LumoEntList<QVFACE>& faces);
  // The legacy full-recognition flag: 0 recognises each kind only from its clue faces.
  QVOutcome SetFullRecognitionFlag(const int& flag);
  // The 13 tolerance values, copied in or out.
  QVOutcome SetOffsetTolerance(const ZQVOffsetTolerance& tolerance);
  QVOutcome GetOffsetTolerance(ZQVOffsetTolerance& tolerance);
  // Connectors are built only when the status is non-zero (0 by default).
  QVOutcome SetConnectorsStatus(const int& status);
  QVOutcome GetConnectorsStatus(int& status);
  QVOutcome SetGenerateRecreationInfoFlag(int flag);
  // Deletes every feature wrapper of the process (of any session), then the session. The body
  // is not used.
  QVOutcome Terminate(const QVBODY& body);

  ZQVRecogManagerData* session_;
};
