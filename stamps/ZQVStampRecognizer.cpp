// The recogniser's session and the stamp recognition, still a placeholder: the recogniser opens
// and closes its pocket session, and the recognition answers that nothing was recognised
// (nothing appended, nothing stored). The supports of stamps are in ZQVStampSupports.cpp.
#include "stamps/ZQVStampRecognizer.h"

#include "framework/lib/QVSession.h"

ZQVStampRecognizer::ZQVStampRecognizer(const ZQVRecogOptions& options) : options_(options) {
  McPocketInitializeSession();
}

ZQVStampRecognizer::~ZQVStampRecognizer() { McPocketTerminateSession(QVBODY()); }

void ZQVStampRecognizer::SetInputs(int, const LumoEntList<QVFACE>&, const LumoEntList<QVFACE>&,
                                   const LumoEntList<QVFACE>&) {}

void ZQVStampRecognizer::RecognizeStampFeatures(const LumoEntList<QVFACE>&,
                                                LumoList<ZQVFeatureData*>&,
                                                LumoList<ZQVFeatureData*>&) {}
