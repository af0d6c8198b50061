// The faces no feature took: user stamps from the left-over stamp clue faces, and the final
// split of the non-recognised faces into sheet faces (set apart) and the others.
#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVStampData.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVFaceUtil.h"
#include "framework/lib/QVRegion.h"
#include "framework/util/QVCodes.h"
#include "main/ZQVMainRecognizer.h"
#include "stamps/ZQVStampRecognizer.h"
#include "stamps/ZQVStampUtil.h"

namespace {

LumoEntList<QVFACE> OneFace(const QVFACE& face) {
  LumoEntList<QVFACE> list;
  list.Add(face);
  return list;
}

bool ContainsAll(const LumoEntList<QVFACE>& whole, const LumoEntList<QVFACE>& part) {
  for (int i = 0; i < part.Count(); ++i)
    if (!whole.Find(part[i])) return false;
  return true;
}

}  // namespace

void ZQVMainRecognizer::CreateUserStamps() {
  FaceList clueFaces, excluded;
  options_.GetClueFaces(ZQV_FEATURE_STAMP, clueFaces, excluded);
  FaceList recognised = GetRegionFaces();
  recognised.RemoveAll(nonRecognised_);
  clueFaces.RemoveAll(recognised);
  FaceList toCover = clueFaces;
  if (nonRecognised_.Count() == 0 || clueFaces.Count() == 0 ||
      clueFaces.Count() > nonRecognised_.Count() || !ContainsAll(nonRecognised_, clueFaces))
    return;

  FaceList seats, topSide;
  GetUserStampSeats(recognised, seats);
  GetTopSideClueFaces(clueFaces, topSide);
  LumoList<QVRegion*> regions;
  CreateRegions(topSide, regions);
  FeatureList stamps;
  for (int i = 0; i < regions.Count() && toCover.Count() > 0; ++i) {
    if (!regions[i]) continue;
    const FaceList& faces = regions[i]->GetFaces();
    for (int j = 0; j < seats.Count(); ++j) {
      FaceList seated = faces;
      seated.Add(seats[j]);
      if (!QVFaceUtil::AreConnected(seated)) continue;
      if (ZQVFeatureData* stamp = CreateUserStamp(faces, seats[j])) {
        stamps.AddUnique(stamp);
        toCover.RemoveAll(stamp->GetAllFaces());
        nonRecognised_.RemoveAll(stamp->GetAllFaces());
      }
      break;
    }
  }
  DeleteRegions(regions);
  result_.AppendList(stamps);
}

void ZQVMainRecognizer::GetUserStampSeats(const FaceList& recognised, FaceList& seats) {
  FaceList candidates;
  GetStampCandidateFaces(recognised, candidates);
  for (int i = 0; i < candidates.Count(); ++i) {
    const MOD_FACE face(candidates[i]);
    if ((topFaces_.Find(face) || bottomFaces_.Find(face)) &&
        face.analytic_type() == QV_SURFACE_PLANE)
      seats.Add(face);
  }
}

void ZQVMainRecognizer::GetTopSideClueFaces(const FaceList& clueFaces, FaceList& out) const {
  for (int i = 0; i < clueFaces.Count(); ++i) {
    if (topFaces_.Find(clueFaces[i])) {
      out.Add(clueFaces[i]);
    } else if (bottomFaces_.Find(clueFaces[i])) {
      FaceList opposite;
      ZQVUtil::GetOppositeFacesOfList(OneFace(clueFaces[i]), opposite);
      if (out.Count() < opposite.Count() || !ContainsAll(out, opposite)) out.AppendList(opposite);
    }
  }
}

ZQVFeatureData* ZQVMainRecognizer::CreateUserStamp(const FaceList& faces, const MOD_FACE& seat) {
  FaceList opposite;
  ZQVUtil::GetOppositeFacesOfList(faces, opposite);
  ZQVFeatureData* stamp = new ZQVUserStampData;
  ZQVStampUtil().ClassifyStampFaces(OneFace(seat), faces, opposite, &stamp);
  // A stamp that the classification gave no face would stand for nothing in the result, and
  // one holding a face that a feature or an earlier user stamp took, or a face outside the
  // region, would put that face in two outputs: a user stamp is made of left-over faces only.
  const FaceList stampFaces = stamp->GetAllFaces();
  if (stampFaces.Count() == 0 || !ContainsAll(nonRecognised_, stampFaces)) {
    delete stamp;
    return nullptr;
  }
  ZQVStampRecognizer recognizer{ZQVRecogOptions()};
  recognizer.SetStampTopSupportFaces(stamp, OneFace(seat));
  FeatureList own;
  own.Add(stamp);
  recognizer.SetStampSupports(own, FeatureList());
  return stamp;
}

void ZQVMainRecognizer::SplitNonRecognizedFaces() {
  if (!group_) return;
  FaceList local = nonRecognised_;
  nonRecognised_.Clear();
  const ZQVTopFaceRecognizer* recognizer =
      ZQVTopFaceRecognizer::CreateInstance(GetRegionFaces(), referenceFace_, thickness_);
  if (!recognizer) {
    // Without a classification nothing is a sheet face: every face stays non-recognised
    // rather than leaving both output lists.
    nonRecognised_ = local;
    return;
  }
  FaceList nullRadius, found;
  recognizer->GetNullRadiusBendFaces(found);
  nullRadius.AppendUnique(found);
  found.Clear();
  recognizer->GetNullRadiusSplineFaces(found);
  nullRadius.AppendUnique(found);
  found.Clear();
  recognizer->GetNullRadiusToroidalFaces(found);
  nullRadius.AppendUnique(found);

  const FaceList top = ZQVUtil::SelectTopFaces(local);
  const FaceList bottom = ZQVUtil::SelectBottomFaces(local);
  FaceList sheet = top;
  sheet.AppendUnique(bottom);
  FaceList sides;
  ZQVUtil::GetRightAngleSideFaces(top, bottom, sides);
  ZQVUtil::GetSideFacesAcrossAir(top, bottom, sides);
  sheet.AppendUnique(sides);
  sheet.AppendUnique(ZQVUtil::IntersectFaceLists(nullRadius, local));
  for (int i = 0; i < local.Count(); ++i)
    (sheet.Find(local[i]) ? setApart_ : nonRecognised_).Add(local[i]);
}
