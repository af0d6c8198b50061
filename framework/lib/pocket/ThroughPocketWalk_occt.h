#pragma once
// The walk through an opening of a face f0: from the faces across the opening's coedges away
// from f0 until the far side of the sheet. Layer-internal.
#include <vector>

#include "framework/lib/pocket/PocketTopology_occt.h"

namespace qv {

struct ThroughWalk {
  std::vector<FaceRec*> walked;  // the faces passed, walk order
  std::vector<FaceRec*> farEnd;  // the faces met facing away from f0
};

// Walks from the faces across coedges (coedges of f0). The faces across are passed while
// their normal n at their point on face keeps n . u <= cos 1 degree (u = f0's outward normal);
// the walk stops at faces with n . u < -cos 30 degrees (the far end), at faces facing f0's
// way and at free edges. False when it meets a floor (a face with n . u > cos 30 degrees below
// f0) or passes more faces than the cap.
bool WalkThrough(FaceRec* f0, const std::vector<CoedgeRec*>& coedges, ThroughWalk& walk);

}  // namespace qv
