// Placeholder until stamp recognition exists: the recogniser opens and closes its pocket
// session, and every recognition call answers that nothing was recognised (nothing appended,
// nothing stored).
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

void ZQVStampRecognizer::SetStampTopSupportFaces(ZQVFeatureData*, const LumoEntList<QVFACE>&) {}

void ZQVStampRecognizer::SetStampSupports(const LumoList<ZQVFeatureData*>&,
                                          const LumoList<ZQVFeatureData*>&) {}
