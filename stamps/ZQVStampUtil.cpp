// Placeholder until stamp recognition exists: ClassifyStampFaces classifies nothing and leaves
// the feature unchanged.
#include "stamps/ZQVStampUtil.h"

void ZQVStampUtil::ClassifyStampFaces(const LumoEntList<QVFACE>&, const LumoEntList<QVFACE>&,
                                      const LumoEntList<QVFACE>&, ZQVFeatureData**) {}
