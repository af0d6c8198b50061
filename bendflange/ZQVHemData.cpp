// Hem data construction: a new hem of the recogniser's kind from its faces, its four entity
// lists (top and bottom faces, lateral faces, faces at a right angle) and its edge-to-faces map
// along the edges it shares with the first face group.
#include "analysis/ZQVTopFaceRecognizer.h"
#include <memory>

#include "bendflange/ZQVHemRecognizer.h"
#include "features/ZQVFlangeData.h"
#include "foundation/ZQVNewRecords.h"
#include "foundation/ZQVUtil.h"
#include "framework/mil/MODEdge.h"

// A type other than the open or closed hem sets *out to null, so callers test the pointer before
// use. The former *out is overwritten without being deleted, so it must not be the last pointer to
// an object.
void ZQVHemRecognizer::CreateHemData(int flangeType, ZQVFeatureData** out) {
  if (!out) return;
  if (flangeType == ZQV_FLANGE_OPEN_HEM)
    *out = new ZQVOpenHemFlangeData();
  else if (flangeType == ZQV_FLANGE_CLOSED_HEM)
    *out = new ZQVClosedHemFlangeData();
  else
    *out = nullptr;
}

// *out is written only on the last line, so each early return leaves the caller's pointer as it
// was.
void ZQVHemRecognizer::CreateHem(const FaceList& faces, ZQVFeatureData** out) {
  FaceList opposite;
  const int allOpposed = ZQVUtil::GetOppositeFacesOfList(faces, opposite);
  const ZQVTopFaceRecognizer* region = ZQVTopFaceRecognizer::GetInstance();
  if (!out || !region) return;
  // Faces that do not all have an opposite are accepted only on a sheet body or in closed hem
  // mode. An open hem on another kind of body ends here.
  if (!allOpposed && !region->IsSheetBody() && mode_ != ZQV_FLANGE_CLOSED_HEM) return;
  ZQVFeatureData* hem = nullptr;
  CreateHemData(mode_, &hem);
  if (!hem) return;
  // The hem is the caller's only once *out holds it; a failure before deletes it.
  std::unique_ptr<ZQVFeatureData> held(hem);
  // FillHemEntities changes the object but not the pointer, so hem and held still refer to the
  // same hem afterwards.
  FillHemEntities(faces, opposite, &hem);
  EdgeList edges;
  GetFirstGroupEdges(faces, edges);
  ZQVEdgeFaceMap map;
  ZQVUtil::MapEdgesToFaces(edges, faces, map);
  static_cast<ZQVFlangeData*>(hem)->SetEdgeFaceMap(map);
  *out = held.release();
}

// The coedges of every pair of a face and a first-group face gather in one list, which becomes
// edges in a single pass. The edges therefore follow the order of faces, then of firstGroup_.
void ZQVHemRecognizer::GetFirstGroupEdges(const FaceList& faces, EdgeList& out) {
  LumoEntList<QVCOEDGE> coedges;
  const int n = firstGroup_.Count();
  for (int i = 0; i < faces.Count(); ++i) {
    const MOD_FACE g = faces[i];
    for (int j = 0; j < n; ++j) g.find_common_coedge_list(firstGroup_[j], coedges);
  }
  for (int i = 0; i < coedges.Count(); ++i) out.Add(MOD_COEDGE(coedges[i]).edge());
}

// Replaces the four entity lists of a flange that already exists, so it serves both a new hem and
// one whose faces have grown. A null pointer or an object that is no flange is left alone.
void ZQVHemRecognizer::FillHemEntities(const FaceList& top, const FaceList& bottom,
                                       ZQVFeatureData** out) {
  auto* hem = out ? dynamic_cast<ZQVFlangeData*>(*out) : nullptr;
  if (!hem) return;
  // Top, bottom, lateral and other records.
  ZQVNewRecords<4> made;
  ZQVUtil::FacesToEntities(top, made[0]);
  ZQVUtil::FacesToEntities(bottom, made[1]);
  FaceList sides;
  if (hem->GetFlangeType() == ZQV_FLANGE_CLOSED_HEM)
    CollectClosedHemLateralFaces(top, bottom, sides);
  // This is the only source for an open hem and the fallback for a closed hem whose own search
  // gave nothing.
  if (sides.Count() == 0) ZQVUtil::GetSideFacesAcrossAir(top, bottom, sides);
  FaceList rightAngle;
  ZQVUtil::GetRightAngleSideFaces(top, bottom, rightAngle);
  ZQVUtil::FacesToEntities(rightAngle, made[3]);
  // A face at a right angle belongs to the fourth list only, so it leaves the sides before they
  // are converted.
  for (int i = 0; i < rightAngle.Count(); ++i) sides.Remove(rightAngle[i]);
  ZQVUtil::FacesToEntities(sides, made[2]);
  // The former records go (each once, whichever lists held it); the new ones take their place.
  ZQVUtil::DeleteFeatureEntities(*out);
  // All new records exist before the former ones are deleted, so a failure while converting leaves
  // the hem with its old lists.
  hem->SwapEntities(made[0], made[1], made[2], made[3]);
  // After the swap made holds the hem's former lists, whose records are already deleted. Without
  // the release they would be freed twice.
  made.Release();
}

// Joins two sources: sides across the air to the contact partners, and sides found through the
// neighbours of each hem face.
void ZQVHemRecognizer::CollectClosedHemLateralFaces(const FaceList& top, const FaceList& bottom,
                                                    FaceList& out) {
  if (!ZQVTopFaceRecognizer::GetInstance()) return;
  FaceList hemFaces = top;
  hemFaces.AppendUnique(bottom);
  FaceList partners;
  ZQVUtil::GetMultipleThicknessPartnersOfList(kContactMultiple, hemFaces, partners);
  ZQVUtil::GetSideFacesAcrossAir(hemFaces, partners, out);
  FaceList contactSides;
  CollectContactSideFaces(hemFaces, contactSides);
  out.AppendUnique(contactSides);
}

// For each face, takes the neighbours that touch an opposite of the first group, then those at a
// right angle to both the face and one already taken.
void ZQVHemRecognizer::CollectContactSideFaces(const FaceList& faces, FaceList& out) {
  FaceList groupOpposites;
  ZQVUtil::GetOppositeFacesOfList(firstGroup_, groupOpposites);
  for (int i = 0; i < faces.Count(); ++i) {
    const MOD_FACE u = faces[i];
    FaceList neighbours;
    ZQVUtil::GetNonmanifoldAdjacentFaces(u, neighbours);
    FaceList selected = SelectOppositeGroupNeighbours(neighbours, faces, groupOpposites);
    for (int j = 0; j < selected.Count(); ++j) neighbours.Remove(selected[j]);
    // The copy limits growth to one step. If n1 joins through a face in before, n2 that meets only
    // n1 at a right angle stays out.
    const FaceList before = selected;
    for (int j = 0; j < neighbours.Count(); ++j) {
      const MOD_FACE n = neighbours[j];
      if (!ZQVUtil::IsRightAngleEdge(n.find_common_coedge(u))) continue;
      for (int k = 0; k < before.Count(); ++k) {
        if (!ZQVUtil::IsRightAngleEdge(n.find_common_coedge(before[k]))) continue;
        selected.Add(n);
        break;
      }
    }
    out.AppendUnique(selected);
  }
}

ZQVHemRecognizer::FaceList ZQVHemRecognizer::SelectOppositeGroupNeighbours(
    const FaceList& neighbours, const FaceList& excluded, const FaceList& groupOpposites) {
  FaceList out;
  for (int i = 0; i < neighbours.Count(); ++i) {
    const MOD_FACE n = neighbours[i];
    if (excluded.Find(n) || out.Find(n)) continue;
    // In closed hem mode the contact faces are sheet faces pressed against the hem, not its sides.
    if (mode_ == ZQV_FLANGE_CLOSED_HEM && contactFaces_.Find(n)) continue;
    for (int j = 0; j < groupOpposites.Count(); ++j) {
      if (n.find_common_coedge(groupOpposites[j]).IsNull()) continue;
      out.Add(n);
      break;
    }
  }
  return out;
}
