#pragma once
// The static state of the top-face recogniser, built at load (foundation/ZQVStatics.cpp) and
// installed by the main recogniser before each region: the offset tolerance of the
// opposite-face tests, the clue faces of walls (feature type 1), bends (3), flanges (6) and
// stamps (7), and the faces to remove definitely. All start empty, or with the tolerance's
// defaults, and live until unload.
#include "foundation/LumoList.h"
#include "framework/mil/QVHandles.h"
#include "interface/ZQVOffsetTolerance.h"

extern ZQVOffsetTolerance ZQVTopFaceOffsetTolerance;
extern LumoEntList<QVFACE> ZQVTopFaceWallClueFaces;
extern LumoEntList<QVFACE> ZQVTopFaceBendClueFaces;
extern LumoEntList<QVFACE> ZQVTopFaceFlangeClueFaces;
extern LumoEntList<QVFACE> ZQVTopFaceStampClueFaces;
extern LumoEntList<QVFACE> ZQVTopFaceFacesToRemove;
