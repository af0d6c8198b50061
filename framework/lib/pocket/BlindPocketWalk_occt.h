#pragma once
// The walk of a blind pocket from its bottom face: the floor (created end faces), then the
// faces met rising from it up to the rim faces around the opening. Layer-internal.
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <vector>

#include "framework/lib/pocket/PocketGeometry_occt.h"
#include "framework/lib/pocket/PocketTopology_occt.h"
#include "framework/lib/pocket/QVMcPocket.h"

class CflFeature;

namespace qv {

// A face the walk passed on its way up: a wall, or a fillet (feature set) to be told apart
// into an end fillet or a corner blend once every end face is known.
struct WalkedFace {
  FaceRec* face;
  HeightRange heights;
  CflFeature* fillet;
};

struct RimFace {
  FaceRec* face;
  double height;
};

struct BlindWalk {
  double sense = 1.0;  // +1 depression, -1 protrusion: n' = sense * outward normal
  gp_Dir u;            // the floor's n', or its mean over the floor
  gp_Pnt base;         // a point at the floor level: heights are (x - base) . u
  double tol = 0.0;    // the floor's point tolerance
  std::vector<FaceRec*> floor;
  std::vector<WalkedFace> walked;  // walk order
  std::vector<RimFace> rims;       // walk order
};

// Walks from b (steps 1 and 2 of the pocket recogniser): false when b has no floor direction
// or the walk passes more faces than the cap.
bool WalkBlindPocket(FaceRec* b, int side, BlindWalk& walk);

// The pockets of a walk (steps 3 to 5), one per rim level, lowest first, appended to out.
void AssembleBlindPockets(const BlindWalk& walk, std::vector<QVMcPocketFeature*>& out);

}  // namespace qv
