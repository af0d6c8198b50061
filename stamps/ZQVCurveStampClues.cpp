// The degenerate-curve clue finder: the concave fillets at the bottom of grooves whose two
// walls meet without a planar floor, grouped into regions, each with the planar sheet faces
// reached through the rim fillets of its walls.
#include "features/ZQVFeatureType.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVRegion.h"
#include "framework/lib/cfl/CflFeatureData.h"
#include "framework/util/QVCodes.h"
#include "stamps/ZQVCurveStampRecognizer.h"
#include "stamps/ZQVDegenerateClues.h"
#include "stamps/ZQVStampKindUtil.h"

namespace {

using FaceList = LumoEntList<QVFACE>;

// A groove bottom: a concave fillet that some fillet supports, or one between planes whose
// chain holds fillet faces only.
bool IsGrooveBottom(const MOD_FACE& face) {
  FaceList supports, second;
  ZQVUtil::GetCflSupportFacesOfFace(face, supports, second);
  supports.AppendList(second);
  if (ZQVUtil::HasAnyCflFace(supports)) return true;
  for (int i = 0; i < supports.Count(); ++i)
    if (zqv_stamp::PropertyKind(supports[i]) != QV_KIND_PLANE) return false;
  const CflFeatureData* data = zqv_stamp::CflDataOf(face);
  return data && ZQVUtil::AreAllCflFaces(data->chainFaces);
}

}  // namespace

void ZQVCurveStampRecognizer::FindDegenerateCurveClues(const FaceList& sheetSideFaces,
                                                       LumoList<ZQVStampClue*>& clues) {
  zqv_stamp::FindDegenerateClues(sheetSideFaces, &CreateDegenerateCurveRegions,
                                 &CollectRegionTopFaces, ZQV_FEATURE_CURVE_STAMP,
                                 "StampDegCurveClue", clues);
}

void ZQVCurveStampRecognizer::CreateDegenerateCurveRegions(const FaceList& faces,
                                                           LumoList<QVRegion*>& regions) {
  FaceList bottoms;
  for (int i = 0; i < faces.Count(); ++i)
    if (ZQVUtil::IsCflShapeValueOne(faces[i]) && IsGrooveBottom(faces[i]))
      bottoms.AddUnique(faces[i]);
  CreateRegions(bottoms, regions);
}

void ZQVCurveStampRecognizer::CollectRegionTopFaces(QVRegion* region, FaceList& out) {
  if (!region) return;
  const FaceList& own = region->GetFaces();
  const auto isWall = [](const MOD_FACE& f) {
    const int kind = zqv_stamp::PropertyKind(f);
    return kind == QV_KIND_PLANE || kind == QV_KIND_CYLINDER_OR_CONE;
  };
  FaceList walls, rims;
  const auto isRim = [&](const MOD_FACE& h) {
    if (walls.Find(h.entity())) return false;
    for (int j = 0; j < own.Count(); ++j)
      if (!MOD_FACE(own[j]).IsAdjacent(h)) return true;
    return false;
  };
  zqv_stamp::CollectFilletsAroundWalls(region, isWall, isRim, walls, rims);
  for (int i = 0; i < rims.Count(); ++i) zqv_stamp::AddPlanarSupports(rims[i], walls, out);
}
