// The pockets of a blind walk. The rim faces fall into levels (heights within the floor's
// tolerance of the lowest one of a level); each level that holds the opening gives one
// pocket: the floor, the walls and corner blends up to that level (higher ones are shared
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

// The rim faces of the level, when one of them surrounds the floor (the floor seen along u
// lies inside its outer loop); else none: a sheet face rising beside the floor (the end face
// of an upright leg) is no rim of an opening.
std::vector<FaceRec*> LevelRims(const BlindWalk& w, double level) {
  std::vector<FaceRec*> rims;
  bool surrounds = false;
  for (const RimFace& r : w.rims) {
    if (std::abs(r.height - level) > w.tol) continue;
    rims.push_back(r.face);
    surrounds = surrounds || OuterLoopHolds(*r.face, w.base);
  }
  if (!surrounds) rims.clear();
  return rims;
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
  for (double level : RimLevels(w)) {
    const std::vector<FaceRec*> rims = LevelRims(w, level);
    if (rims.empty()) continue;
    std::unique_ptr<QVMcPocketFeature> pocket(LevelPocket(w, level, rims));
    out.push_back(pocket.get());
    pocket.release();
  }
}

}  // namespace qv
