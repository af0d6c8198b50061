// Placeholder until bend recognition exists: every call answers that nothing was recognised
// (0, nothing appended, out pointers untouched).
#include "bendflange/ZQVBendRecognizer.h"

int ZQVBendRecognizer::ComputeBendRadius(const QVFACE&, double&) { return 0; }

int ZQVBendRecognizer::RecognizeBend(MOD_FACE, MOD_FACE, LumoList<ZQVFeatureData*>&) { return 0; }

void ZQVBendRecognizer::CreateBend(const LumoEntList<QVFACE>&, const LumoEntList<QVFACE>&,
                                   ZQVFeatureData**) {}

int ZQVBendRecognizer::GetBendDirection(MOD_FACE, ZQVFeatureData*) { return 0; }
