// The recogniser's session, its inputs and the stamp recognition, still a placeholder: the
// recogniser opens and closes its pocket session, and the recognition answers that nothing was
// recognised (nothing appended, nothing stored). The rejection of stamps is in
// ZQVStampRejection.cpp, their supports in ZQVStampSupports.cpp.
#include "stamps/ZQVStampRecognizer.h"

#include "framework/lib/QVSession.h"

ZQVStampRecognizer::ZQVStampRecognizer(const ZQVRecogOptions& options) : options_(options) {
  McPocketInitializeSession();
}

ZQVStampRecognizer::~ZQVStampRecognizer() { McPocketTerminateSession(QVBODY()); }

void ZQVStampRecognizer::SetInputs(int stampMode, const LumoEntList<QVFACE>& clueFaces,
                                   const LumoEntList<QVFACE>& excludedFaces,
                                   const LumoEntList<QVFACE>& facesToRemove) {
  stampMode_ = stampMode;
  stampClueFaces_ = clueFaces;
  stampExcludedFaces_ = excludedFaces;
  facesToRemove_ = facesToRemove;
}

void ZQVStampRecognizer::RecognizeStampFeatures(const LumoEntList<QVFACE>&,
                                                LumoList<ZQVFeatureData*>&,
                                                LumoList<ZQVFeatureData*>&) {}
