// Placeholder until flange recognition exists: every call answers that nothing was recognised
// (0, nothing appended, out pointers untouched).
#include "bendflange/ZQVFlangeRecognizer.h"

ZQVFlangeRecognizer::ZQVFlangeRecognizer(const ZQVRecogOptions& options) : options_(options) {}

ZQVFlangeRecognizer::~ZQVFlangeRecognizer() = default;

int ZQVFlangeRecognizer::RecognizeFlange(MOD_FACE, MOD_FACE, ZQVFeatureData**) { return 0; }

void ZQVFlangeRecognizer::SplitFlange(MOD_FACE, const LumoEntList<QVFACE>&, ZQVFeatureData**,
                                      LumoList<ZQVFeatureData*>&) {}

int ZQVFlangeRecognizer::GetConnectionConvexity(MOD_FACE, ZQVFeatureData*) { return 0; }
