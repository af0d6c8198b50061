// The pockets of a blind walk. The rim faces fall into levels (heights within the floor's
// tolerance of the lowest one of a level); when some rim face surrounds the floor, each level
// gives one pocket: the floor, the walls and corner blends up to that level (higher ones are shared
// shell faces), the level's rim faces as shared end faces and copies of the fillets that
// touch the floor or those rim faces.
#include <algorithm>
#include <memory>

#include "framework/lib/pocket/BlindPocketWalk_occt.h"
#include "framework/lib/pocket/PocketBuilder.h"

namespace qv {
namespace {

// The lowest height of each level, ascending.
std::vector<double> RimLevels(const BlindWalk& w) {
  std::vector<double> heights;
  for (const RimFace& r : w.rims) heights.push_back(r.height);
  std::sort(heights.begin(), heights.end());
  std::vector<double> levels;
  for (double h : heights)
    if (levels.empty() || h > levels.back() + w.tol) levels.push_back(h);
  return levels;
}

// The rim faces of the level.
std::vector<FaceRec*> LevelRims(const BlindWalk& w, double level) {
  std::vector<FaceRec*> rims;
  for (const RimFace& r : w.rims)
    if (std::abs(r.height - level) <= w.tol) rims.push_back(r.face);
  return rims;
}

// True when a rim face surrounds the floor (the floor seen along u lies inside its outer
// loop): a sheet face rising beside the floor, such as the end face of an upright leg, is no
// rim of an opening.
bool RimSurroundsFloor(const BlindWalk& w) {
  for (const RimFace& r : w.rims)
    if (OuterLoopHolds(*r.face, w.base)) return true;
  return false;
}

QVMcPocketFeature* LevelPocket(const BlindWalk& w, double level,
                               const std::vector<FaceRec*>& rims) {
  PocketBuilder pocket;
  FaceSet ends(w.floor.begin(), w.floor.end());
  ends.insert(rims.begin(), rims.end());
  for (FaceRec* f : w.floor) pocket.AddCreatedEnd(HandleOf(f));
  const double top = level + w.tol;
  for (const WalkedFace& f : w.walked) {
    if (f.fillet && FilletTouches(*f.fillet, f.face, ends)) {
      if (f.heights.hi <= top) pocket.AddFillet(f.fillet);
    } else if (f.heights.hi <= top) {
      pocket.AddCreatedShell(HandleOf(f.face));
    } else {
      pocket.AddSharedShell(HandleOf(f.face));
    }
  }
  for (FaceRec* r : rims) pocket.AddSharedEnd(HandleOf(r));
  return pocket.Release();
}

}  // namespace

void AssembleBlindPockets(const BlindWalk& w, std::vector<QVMcPocketFeature*>& out) {
  if (!RimSurroundsFloor(w)) return;
  for (double level : RimLevels(w)) {
    const std::vector<FaceRec*> rims = LevelRims(w, level);
    std::unique_ptr<QVMcPocketFeature> pocket(LevelPocket(w, level, rims));
    out.push_back(pocket.get());
    pocket.release();
  }
}

}  // namespace qv
