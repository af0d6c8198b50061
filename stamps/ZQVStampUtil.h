#pragma once
// Utilities shared by the stamp kind recognisers. Called on an empty object built on the
// caller's stack for one call.
#include "foundation/LumoList.h"
#include "framework/mil/QVHandles.h"

class ZQVFeatureData;

class ZQVStampUtil {
 public:
  // Stores the top, bottom, lateral and other faces of the stamp *feature from its stamp faces
  // and the two sheet sides; nothing for a null feature, no stamp faces or a first stamp face
  // on neither side. The pointer itself is not changed.
  void ClassifyStampFaces(const LumoEntList<QVFACE>& stampFaces, const LumoEntList<QVFACE>& sideA,
                          const LumoEntList<QVFACE>& sideB, ZQVFeatureData** feature);
};
