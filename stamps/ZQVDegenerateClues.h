#pragma once
// The clues of degenerate stamps, whose bottom is no planar face from which a blind clue could
// grow (a sphere patch, a fillet at the bottom of a groove): one blind clue per region of such
// faces, with the region's faces as bottom faces and the sheet-side faces its collector finds
// around it as top faces. Used by the degenerate-point and degenerate-curve clue finders.
#include <functional>

#include "foundation/LumoList.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles.h"

class QVRegion;
class ZQVStampClue;

namespace zqv_stamp {

// Appends new regions (the caller's) of the degenerate bottoms among the faces.
using RegionMaker = void (*)(const LumoEntList<QVFACE>& faces, LumoList<QVRegion*>& regions);
// Appends the top faces of one region to out.
using RegionTopFaceCollector = void (*)(QVRegion* region, LumoEntList<QVFACE>& out);

// The regions of the faces, then for each region in order, while the progress reporter lets it
// go on (each step reported as the stage): the region's top faces less those on neither sheet
// side must be non-empty and, when more than one, all of parallel normals; then a new blind
// clue of the stamp type, in depression, with its non-planar-bottom flag set, is appended to
// clues (which owns it). Null regions are passed over; no clue without face classification.
// The regions are released on every exit.
void FindDegenerateClues(const LumoEntList<QVFACE>& faces, RegionMaker makeRegions,
                         RegionTopFaceCollector collect, int stampType, const char* stage,
                         LumoList<ZQVStampClue*>& clues);

// The faces around the region that isWall accepts, each once, then the fillet faces next to
// those walls that are not the region's and that keep accepts, each once, in wall order: what
// the collectors look across to reach the sheet faces around a region.
void CollectFilletsAroundWalls(QVRegion* region, const std::function<bool(const MOD_FACE&)>& isWall,
                               const std::function<bool(const MOD_FACE&)>& keep,
                               LumoEntList<QVFACE>& walls, LumoEntList<QVFACE>& fillets);

// Holds regions a finder made and deletes them when it leaves, on every path.
class HeldRegions {
 public:
  HeldRegions() = default;
  HeldRegions(const HeldRegions&) = delete;
  HeldRegions& operator=(const HeldRegions&) = delete;
  ~HeldRegions();
  LumoList<QVRegion*> regions;
};

}  // namespace zqv_stamp
