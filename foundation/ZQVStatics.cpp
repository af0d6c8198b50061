// Every object the library builds at load. They are defined in this one file so that they are
// constructed in the order written here and destroyed in the reverse order at unload: the
// message module first (every failure code comes from it), then the log (it reads the trace
// level and opens the file), then the static state of the top-face recogniser.
#include "foundation/ZQVStatics.h"

#include "foundation/CZQVLog.h"
#include "foundation/ZQVError.h"

QVMessageModule ZQVError("ZQV", ZQVErrorMessages);

CZQVLog ZQVLog;

ZQVOffsetTolerance ZQVTopFaceOffsetTolerance;
LumoEntList<QVFACE> ZQVTopFaceWallClueFaces;
LumoEntList<QVFACE> ZQVTopFaceBendClueFaces;
LumoEntList<QVFACE> ZQVTopFaceFlangeClueFaces;
LumoEntList<QVFACE> ZQVTopFaceStampClueFaces;
LumoEntList<QVFACE> ZQVTopFaceFacesToRemove;
