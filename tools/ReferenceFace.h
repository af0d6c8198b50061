#pragma once
// The reference face zqv-recognize recognises a part or a region from.
#include "foundation/LumoList.h"
#include "framework/mil/QVHandles.h"

// The face of the list with the persistent tag, or (tag 0) its planar face of largest area;
// null when there is none.
QVFACE ReferenceFace(const LumoEntList<QVFACE>& faces, unsigned tag);
