/*
 * Turns regions of degenerate bottom faces into blind stamp clues, and gathers the walls and
 * fillets a collector crosses to reach the sheet. Two function pointers supply what differs
 * between callers: one makes the regions, the other finds the top faces of a region. A guard
 * object holds the regions for the whole run, while the clues built from them pass to the caller's
 * list.
 */
#include "stamps/ZQVDegenerateClues.h"

#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVStampOptions.h"
#include "foundation/ZQVHandOver.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVRegion.h"
#include "interface/ZQVProgress.h"
#include "stamps/ZQVStampClue.h"
#include "stamps/ZQVStampUtil.h"

namespace zqv_stamp {

namespace {

// The top faces of the region's clue: those the collector finds that lie on a sheet side, all
// parallel; empty when there is none or they are not parallel.
LumoEntList<QVFACE> ClueTopFaces(QVRegion* region, RegionTopFaceCollector collect) {
  LumoEntList<QVFACE> collected;
  collect(region, collected);
  const LumoEntList<QVFACE> top = ZQVUtil::SelectTopOrBottomFaces(collected);
  // One face needs no comparison. With several, a single tilted face discards the whole set, not
  // just itself.
  if (top.Count() > 1 && !ZQVStampUtil::AreFaceNormalsParallel(top)) return {};
  return top;
}

}  // namespace

void FindDegenerateClues(const LumoEntList<QVFACE>& faces, RegionMaker makeRegions,
                         RegionTopFaceCollector collect, int stampType, const char* stage,
                         LumoList<ZQVStampClue*>& clues) {
  HeldRegions held;
  makeRegions(faces, held.regions);
  if (!ZQVTopFaceRecognizer::GetInstance()) return;
  ZQVProgress progress;
  const int n = held.regions.Count();
  for (int i = 0; i < n; ++i) {
    if (!progress.ShouldContinue()) break;
    // Counts regions that are later skipped as steps too: with n = 3 the reports carry 0, 1 and 2.
    progress.Update(n, i, stage);
    QVRegion* region = held.regions[i];
    if (!region) continue;
    const LumoEntList<QVFACE> top = ClueTopFaces(region, collect);
    if (top.Count() == 0) continue;
    auto* clue =
        new ZQVBlindStampClue(region->GetFaces(), top, stampType, ZQVStampDirection::kDepression);
    clue->SetNonPlanarBottom(1);
    HandOver<ZQVStampClue>(clue, clues);
  }
}

void CollectFilletsAroundWalls(QVRegion* region, const std::function<bool(const MOD_FACE&)>& isWall,
                               const std::function<bool(const MOD_FACE&)>& keep,
                               LumoEntList<QVFACE>& walls, LumoEntList<QVFACE>& fillets) {
  LumoEntList<QVFACE> around;
  region->GetAdjacentFacesAndCoedges(around, nullptr);
  for (int i = 0; i < around.Count(); ++i)
    if (isWall(around[i])) walls.AddUnique(around[i]);
  // Walls already in the list on entry are searched for fillets as well, since the loop runs over
  // the whole list.
  for (int i = 0; i < walls.Count(); ++i) {
    LumoEntList<QVFACE> neighbours;
    MILFace(walls[i]).GetAdjFaces(neighbours);
    // The region's own faces touch the wall too and may be fillets themselves, so they are dropped
    // before the fillet test.
    neighbours.RemoveAll(region->GetFaces());
    for (int k = 0; k < neighbours.Count(); ++k)
      if (ZQVUtil::IsCflFace(neighbours[k]) && keep(neighbours[k]))
        fillets.AddUnique(neighbours[k]);
  }
}

HeldRegions::~HeldRegions() { DeleteRegions(regions); }

}  // namespace zqv_stamp
