// The rib clue finder: cylindrical sheet faces with the top or bottom faces found beside them.
#include <functional>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVFeatureData.h"
#include "features/ZQVFeatureType.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVRegion.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/mil/MODCoedge.h"
#include "framework/util/QVCodes.h"
#include "interface/ZQVProgress.h"
#include "stamps/ZQVRibRecognizer.h"
#include "stamps/ZQVSmoothEdge.h"
#include "stamps/ZQVStampClue.h"
#include "stamps/ZQVStampKindUtil.h"
#include "stamps/ZQVStampUtil.h"

namespace {

using FaceList = ZQVRibRecognizer::FaceList;
using FeatureList = ZQVRibRecognizer::FeatureList;

// The groups of bends each of whose bends has a face among the faces.
LumoList<LumoList<ZQVFeatureData*>*> GroupsTouching(
    const LumoList<LumoList<ZQVFeatureData*>*>& groups, const FaceList& faces) {
  // Null bends are skipped, and the first bend without a shared face drops its group. The result
  // holds the same pointers as groups, so it must not be used once those lists are deleted.
  LumoList<LumoList<ZQVFeatureData*>*> out;
  for (int i = 0; i < groups.Count(); ++i) {
    const LumoList<ZQVFeatureData*>* group = groups[i];
    // An empty group stays true and is returned, which is why FindTopFacesAcrossBend checks the
    // count before it reads the first bend.
    bool touches = group != nullptr;
    for (int j = 0; touches && j < group->Count(); ++j) {
      if (!(*group)[j]) continue;
      const FaceList own = (*group)[j]->GetAllFaces();
      touches = ZQVUtil::IntersectFaceLists(own, faces).Count() > 0;
    }
    if (touches) out.AddUnique(groups[i]);
  }
  return out;
}

// The sheet faces on the face's side among the supports of the bend's first fillet that lie
// across the bend from the face: the top ones for a top face, the bottom ones for a bottom face.
FaceList AcrossBend(const MOD_FACE& face, const ZQVFeatureData* bend) {
  const ZQVTopFaceRecognizer* classes = ZQVTopFaceRecognizer::GetInstance();
  const bool top = classes->IsTopFace(face), bottom = classes->IsBottomFace(face);
  // A face that is both top and bottom is handled as a top face, because top is tested first. The
  // instance is used above without a null test, so the caller has to check it, as
  // FindTopFacesAcrossBend does.
  if (!bend || (!top && !bottom)) return FaceList();
  LumoList<CflFeature*> fillets;
  ZQVUtil::GetCflFeaturesOfFaces(top ? bend->GetTopFaces() : bend->GetBottomFaces(), fillets);
  const CflFeatureData* data = fillets.Count() && fillets[0] ? fillets[0]->GetData() : nullptr;
  // The face has to be in exactly one of the two support lists. In both or in neither, nothing
  // tells which support is the far one, so the result is empty.
  if (!data || data->support1.Find(face) == data->support2.Find(face)) return FaceList();
  const FaceList& across = data->support1.Find(face) ? data->support2 : data->support1;
  return top ? ZQVUtil::SelectTopFaces(across) : ZQVUtil::SelectBottomFaces(across);
}

// True when a face across some coedge of the faces passes the test.
bool AnyAcross(const FaceList& faces, const std::function<bool(const MOD_FACE&)>& passes) {
  for (int i = 0; i < faces.Count(); ++i) {
    LumoEntList<QVCOEDGE> coedges;
    MOD_FACE(faces[i]).all_coedges(coedges);
    for (int j = 0; j < coedges.Count(); ++j)
      if (passes(MOD_COEDGE(coedges[j]).owner_face_partner())) return true;
  }
  return false;
}

}  // namespace

// A cylinder that is no fillet is chosen without regard to the flag, so on a sheet body the same
// face can yield two clues, one with direction 1 and one with direction 2.
void ZQVRibRecognizer::FindRibClues(const FaceList& candidates, ClueList& clues) {
  ClueList depressions, protrusions;
  FindRibCluesInDirection(candidates, 0, depressions);
  const ZQVTopFaceRecognizer* classes = ZQVTopFaceRecognizer::GetInstance();
  if (!classes) return;
  if (classes->IsSheetBody()) FindRibCluesInDirection(candidates, 1, protrusions);
  clues.AppendList(depressions);
  for (int i = 0; i < protrusions.Count(); ++i) clues.AddUnique(protrusions[i]);
}

void ZQVRibRecognizer::FindRibCluesInDirection(const FaceList& candidates, int flag,
                                               ClueList& out) {
  FaceList seeds;
  SelectRibCandidates(candidates, flag, seeds);
  ZQVProgress progress;
  for (int i = 0; i < seeds.Count(); ++i) {
    if (!progress.ShouldContinue()) return;
    progress.Update(seeds.Count(), i, "StampRibClues");
    FaceList top;
    FindRibTopFaces(seeds[i], top);
    if (top.Count() == 0) continue;
    // The direction 1 given here is only a start value; the next line sets 1 for flag 0 and 2 for
    // flag 1.
    ZQVStampClue* clue = new ZQVBlindStampClue(FaceList().Add(seeds[i]), top, ZQV_FEATURE_RIB, 1);
    clue->SetDirection(flag ? 2 : 1);
    out.Add(clue);
  }
}

void ZQVRibRecognizer::SelectRibCandidates(const FaceList& candidates, int flag, FaceList& out) {
  const ZQVTopFaceRecognizer* classes = ZQVTopFaceRecognizer::GetInstance();
  if (!classes) return;
  for (int i = 0; i < candidates.Count(); ++i) {
    const MILFace face = candidates[i];
    if (zqv_stamp::PropertyKind(face) != QV_KIND_CYLINDER_OR_CONE) continue;
    if (ZQVStampUtil::CheckCflShapeValue(face, flag)) out.AddUnique(candidates[i]);
    // For a fillet the shape test above is the whole decision. Other cylinders go on to the
    // neighbour test, and AddUnique keeps a face single if both tests let it in.
    if (ZQVUtil::IsCflFace(face)) continue;
    FaceList adjacent;
    face.GetAdjFaces(adjacent);
    bool besideBothSides = false;
    // Both properties must meet in the same neighbour, so lying between a top face and a separate
    // bottom face does not rule a cylinder out.
    for (int j = 0; j < adjacent.Count() && !besideBothSides; ++j)
      besideBothSides = classes->IsTopFace(adjacent[j]) && classes->IsBottomFace(adjacent[j]) &&
                        !ZQVUtil::IsCflFace(adjacent[j]);
    if (!besideBothSides) out.AddUnique(candidates[i]);
  }
}

void ZQVRibRecognizer::FindRibTopFaces(const MOD_FACE& bottom, FaceList& out) {
  if (!ZQVTopFaceRecognizer::GetInstance()) return;
  FaceList direct;
  FindDirectRibTopFaces(bottom, direct);
  if (direct.Count()) {
    out.AppendUnique(direct);
    return;
  }
  FaceList adjacent, seat;
  MILFace(bottom).GetAdjFaces(adjacent);
  for (int i = 0; i < adjacent.Count(); ++i)
    if (ZQVUtil::IsTopOrBottomFace(adjacent[i])) seat.AddUnique(adjacent[i]);
  seat.AddUnique(bottom);
  // The null test comes first because the other tests need a real face. Planes touching the bottom
  // face are left out, as FindDirectRibTopFaces has already judged them.
  const auto isTop = [&bottom](const MOD_FACE& p) {
    return !p.IsNull() && zqv_stamp::PropertyKind(p) == QV_KIND_PLANE && !bottom.IsAdjacent(p) &&
           ZQVUtil::IsTopOrBottomFace(p);
  };
  // The top faces lie across the boundary of the seat's region, in its order; the region of
  // the sheet faces (thousands of coedges) is built only when some face across the seat's
  // coedges qualifies.
  if (!AnyAcross(seat, isTop)) return;
  const QVRegion region(seat);
  FaceList around;
  LumoEntList<QVCOEDGE> coedges;
  region.GetAdjacentFacesAndCoedges(around, &coedges);
  for (int i = 0; i < coedges.Count(); ++i) {
    const MOD_FACE p = MOD_COEDGE(coedges[i]).owner_face_partner();
    if (isTop(p)) out.AddUnique(p);
  }
  // The count includes whatever out held on entry, so the caller should pass an empty list, as
  // FindRibCluesInDirection does. With two faces found, for example, the search ends here with
  // those two.
  if (out.Count() != 1) return;
  // A separate list is needed because FindTopFacesAcrossBend replaces its output when it finds
  // faces; passing out would lose the face already found.
  FaceList across;
  FindTopFacesAcrossBend(out[0], region, across);
  out.AppendUnique(across);
}

void ZQVRibRecognizer::FindDirectRibTopFaces(const MOD_FACE& bottom, FaceList& out) {
  if (!ZQVTopFaceRecognizer::GetInstance()) return;
  FaceList adjacent, planes;
  MILFace(bottom).GetAdjFaces(adjacent);
  for (int i = 0; i < adjacent.Count(); ++i)
    if (zqv_stamp::PropertyKind(adjacent[i]) == QV_KIND_PLANE) planes.Add(adjacent[i]);
  MILEntList coedges;
  ZQVUtil::GetCommonCoedgesWithFaces(bottom, planes, coedges);
  for (int i = 0; i < coedges.Count(); ++i) {
    const MOD_COEDGE coedge(QVCOEDGE(coedges.GetAt(i)));
    // CheckTopFaceContact later refuses a top face that meets the bottom face smoothly, so smooth
    // coedges propose nothing. A plane sharing both a sharp and a smooth coedge still gets in
    // through the sharp one.
    if (IsSmoothCoedge(coedge)) continue;
    const MOD_FACE p = coedge.owner_face_partner();
    if (ZQVUtil::IsTopOrBottomFace(p)) out.AddUnique(p);
  }
}

void ZQVRibRecognizer::FindTopFacesAcrossBend(const MOD_FACE& face, const QVRegion& region,
                                              FaceList& out) {
  if (!ZQVTopFaceRecognizer::GetInstance()) return;
  FeatureList bends;
  GetBendsOfAdjacentFillets(face, bends);
  LumoList<LumoList<ZQVFeatureData*>*> groups;
  ZQVUtil::GroupEquivalentBends(bends, groups);
  // Two rings are gathered, the region's neighbours and the neighbours of those, so a bend
  // separated from the region by one face still counts as touching.
  FaceList near, further;
  region.GetNeighbourFaces(near);
  QVRegion(near).GetNeighbourFaces(further);
  near.AppendUnique(further);
  const LumoList<LumoList<ZQVFeatureData*>*> touching = GroupsTouching(groups, near);
  // The bends of a group are equivalent, so the first stands for all. With two touching groups the
  // continuation would be ambiguous, and out stays as it was.
  if (touching.Count() == 1 && touching[0]->Count() > 0) {
    const FaceList across = AcrossBend(face, (*touching[0])[0]);
    if (across.Count()) out = across;
  }
  ZQVUtil::DeleteListOfFeatureLists(groups);
}

// Goes from the face to its adjacent fillet faces and from those to their features. Two fillets
// can name the same bend, hence AddUnique.
void ZQVRibRecognizer::GetBendsOfAdjacentFillets(const MOD_FACE& face, FeatureList& out) {
  FaceList adjacent, fillets;
  MILFace(face).GetAdjFaces(adjacent);
  ZQVUtil::CollectCflFaces(adjacent, fillets);
  for (int i = 0; i < fillets.Count(); ++i) {
    FeatureList features;
    ZQVUtil::GetFeaturesOfFace(fillets[i], features);
    for (int j = 0; j < features.Count(); ++j)
      if (features[j] && features[j]->IsAKindOf(ZQV_FEATURE_CYLINDRICAL_BEND))
        out.AddUnique(features[j]);
  }
}
