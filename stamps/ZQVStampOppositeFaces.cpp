// The faces on the other side of the sheet from a stamp's faces. A face the classification
// paired has its opposite faces; a fillet face has the fillet that joins the opposite faces of
// its supports; any other face only the unconfirmed opposite faces whose merged face continues
// the other side around it. A null-radius face has no other side and is passed over.
#include "analysis/ZQVTopFaceRecognizer.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVMergedFace.h"
#include "stamps/ZQVStampUtil.h"

namespace {

using FaceList = LumoEntList<QVFACE>;

bool IsNullRadiusFace(const ZQVTopFaceRecognizer& recognizer, const MOD_FACE& face) {
  FaceList bends, tori, splines;
  recognizer.GetNullRadiusBendFaces(bends);
  recognizer.GetNullRadiusToroidalFaces(tori);
  recognizer.GetNullRadiusSplineFaces(splines);
  return bends.Find(face) || tori.Find(face) || splines.Find(face);
}

}  // namespace

int ZQVStampUtil::GetStampOppositeFaces(const LumoEntList<QVFACE>& faces,
                                        LumoEntList<QVFACE>& out) {
  const ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!recognizer) return 0;
  if (recognizer->IsSheetBody()) return 1;
  FaceList found;
  for (int i = 0; i < faces.Count(); ++i) {
    const MOD_FACE face(faces[i]);
    FaceList opposite;
    recognizer->GetOppositeFaces(face, opposite);
    if (opposite.Count() == 0 && ZQVUtil::IsCflFace(face)) GetOppositeCflFaces(face, opposite);
    if (opposite.Count() == 0) {
      if (IsNullRadiusFace(*recognizer, face)) continue;
      FaceList unconfirmed;
      if (!recognizer->GetUnconfirmedOppositeFaces(face, unconfirmed) ||
          !ConfirmOppositeFaces(face, unconfirmed, opposite))
        return 0;
    }
    found.AppendUnique(opposite);
  }
  out.AppendList(found);
  return 1;
}

void ZQVStampUtil::GetOppositeCflFaces(const MOD_FACE& filletFace, LumoEntList<QVFACE>& out) {
  FaceList support1, support2, opposite1, opposite2;
  ZQVUtil::GetCflSupportFacesOfFace(filletFace, support1, support2);
  ZQVUtil::GetOppositeFacesOfList(support1, opposite1);
  ZQVUtil::GetOppositeFacesOfList(support2, opposite2);
  const FaceList around = ZQVUtil::GetAdjacentFacesOfList(opposite1);
  for (int i = 0; i < around.Count(); ++i) {
    const MOD_FACE candidate(around[i]);
    if (!ZQVUtil::IsCflFace(candidate)) continue;
    FaceList neighbours;
    ZQVUtil::GetAdjacentFaces(candidate, neighbours);
    if (ZQVUtil::IntersectFaceLists(neighbours, opposite2).Count() > 0) out.Add(candidate);
  }
}

int ZQVStampUtil::ConfirmOppositeFaces(const MOD_FACE& face, const LumoEntList<QVFACE>& candidates,
                                       LumoEntList<QVFACE>& out) {
  FaceList neighbours, otherSide;
  ZQVUtil::GetAdjacentFaces(face, neighbours);
  ZQVUtil::GetOppositeFacesOfList(neighbours, otherSide);
  for (int i = 0; i < candidates.Count(); ++i) {
    const QVMergedFace* merged = CreateMergedFace(candidates[i]);
    if (!merged) continue;
    FaceList around;
    merged->GetAdjacentFaces(around);
    if (ZQVUtil::IntersectFaceLists(around, otherSide).Count() > 0) out.Add(candidates[i]);
  }
  return out.Count() > 0;
}
