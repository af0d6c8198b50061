// The degenerate-point clue finder: regions of spherical sheet-side faces (a punch whose bottom
// shrank to a cap), each with the planar sheet faces reached through the fillets next to the
// cylindrical wall around it.
#include "features/ZQVFeatureType.h"
#include "foundation/ZQVHandOver.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVRegion.h"
#include "framework/util/QVCodes.h"
#include "stamps/ZQVDegenerateClues.h"
#include "stamps/ZQVPointStampRecognizer.h"
#include "stamps/ZQVStampKindUtil.h"

void ZQVPointStampRecognizer::FindDegeneratePointClues(const FaceList& sheetSideFaces,
                                                       LumoList<ZQVStampClue*>& clues) {
  // The shared driver gets the two steps special to this kind as functions: one makes the regions,
  // the other collects the top faces of a region.
  zqv_stamp::FindDegenerateClues(sheetSideFaces, &CreateDegeneratePointRegions,
                                 &CollectRegionTopFaces, ZQV_FEATURE_POINT_STAMP,
                                 "StampDegPointClue", clues);
}

void ZQVPointStampRecognizer::CreateDegeneratePointRegions(const FaceList& faces,
                                                           LumoList<QVRegion*>& regions) {
  FaceList used;
  for (int i = 0; i < faces.Count(); ++i) {
    const MOD_FACE seed(faces[i]);
    if (seed.analytic_type() != QV_SURFACE_SPHERE) continue;
    FaceList group;
    ZQVUtil::GetConnectedSimilarFaces(seed, group, 1);
    // Each face of a patch is a seed in turn. With two connected spherical faces A and B, seed A
    // records the group, and seed B then finds a group that overlaps used and is skipped, so the
    // patch yields one region.
    if (ZQVUtil::IntersectFaceLists(group, used).Count() > 0) continue;
    HandOver(new QVRegion(group), regions);
    used.AppendList(group);
  }
}

void ZQVPointStampRecognizer::CollectRegionTopFaces(QVRegion* region, FaceList& out) {
  if (!region) return;
  const auto isWall = [](const MOD_FACE& f) {
    return f.analytic_type() == QV_SURFACE_CYLINDER_OR_CONE;
  };
  FaceList walls, fillets;
  // The second predicate accepts every face, so only isWall narrows the search.
  zqv_stamp::CollectFilletsAroundWalls(
      region, isWall, [](const MOD_FACE&) { return true; }, walls, fillets);
  // The supports of all fillets gather in the one output list.
  for (int i = 0; i < fillets.Count(); ++i) zqv_stamp::AddPlanarSupports(fillets[i], {}, out);
}
