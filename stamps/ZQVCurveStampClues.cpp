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
  FaceList around, walls;
  region->GetAdjacentFacesAndCoedges(around, nullptr);
  for (int i = 0; i < around.Count(); ++i) {
    const int kind = zqv_stamp::PropertyKind(around[i]);
    if (kind == QV_KIND_PLANE || kind == QV_KIND_CYLINDER_OR_CONE) walls.AddUnique(around[i]);
  }
  FaceList rims;
  for (int i = 0; i < walls.Count(); ++i) {
    FaceList neighbours;
    MILFace(walls[i]).GetAdjFaces(neighbours);
    neighbours.RemoveAll(own);
    for (int k = 0; k < neighbours.Count(); ++k) {
      const MOD_FACE h(neighbours[k]);
      if (!ZQVUtil::IsCflFace(h) || walls.Find(h.entity())) continue;
      bool touchesAll = true;
      for (int j = 0; touchesAll && j < own.Count(); ++j)
        touchesAll = MOD_FACE(own[j]).IsAdjacent(h);
      if (!touchesAll) rims.AddUnique(h.entity());
    }
  }
  for (int i = 0; i < rims.Count(); ++i) zqv_stamp::AddPlanarSupports(rims[i], walls, out);
}
