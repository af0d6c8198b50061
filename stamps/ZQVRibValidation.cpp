// The tests a rib must pass: a fillet along its top faces that stands on one of them, fillets of
// consistent shape on its side of the sheet, and a bend running across it.
#include <cmath>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVFeatureData.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVRegion.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/util/QVCodes.h"
#include "stamps/ZQVRibRecognizer.h"

namespace {

using FaceList = ZQVRibRecognizer::FaceList;
using FilletList = LumoList<CflFeature*>;

FilletList FilletsOf(const FaceList& faces) {
  FilletList fillets;
  ZQVUtil::GetCflFeaturesOfFaces(faces, fillets);
  return fillets;
}

// The faces of the fillets along the rib that are rib faces pass when they name no fillet, or
// when the chain of one of those fillets runs through a rib face.
bool RibFilletsPass(const FaceList& filletFaces, const FaceList& ribFaces) {
  const FilletList fillets = FilletsOf(filletFaces);
  if (fillets.Count() == 0) return true;
  for (int i = 0; i < fillets.Count(); ++i) {
    const CflFeatureData* data = fillets[i]->GetData();
    if (data && ZQVUtil::IntersectFaceLists(data->chainFaces, ribFaces).Count()) return true;
  }
  return false;
}

// The fillets around the rib pass when one of them stands on a clue top face.
bool NeighbourFilletsPass(const FaceList& filletFaces, const FaceList& topFaces) {
  const FilletList fillets = FilletsOf(filletFaces);
  for (int i = 0; i < fillets.Count(); ++i) {
    const CflFeatureData* data = fillets[i]->GetData();
    if (data && (ZQVUtil::IntersectFaceLists(data->support1, topFaces).Count() ||
                 ZQVUtil::IntersectFaceLists(data->support2, topFaces).Count()))
      return true;
  }
  return false;
}

// 1 when |a . b| is 1 within QV_KERN_RESABS.
bool Aligned(const QVVector& a, const QVVector& b) {
  const double x = std::abs(a % b);
  return 1.0 - QV_KERN_RESABS < x && x < 1.0 + QV_KERN_RESABS;
}

QVUnitVector ConeAxis(const MOD_FACE& face) {
  QVPosition root;
  double radius = 0.0, angle = 0.0;
  QVUnitVector axis;
  MILFace(face).GetSimplifiedConeParams(root, radius, angle, axis);
  return axis;
}

// The side's faces lie between two walls that meet along a line, and at least two fillets
// touching both walls have axes along that line.
bool CrossesBend(const FaceList& side) {
  ZQVTopFaceRecognizer* classes = ZQVTopFaceRecognizer::GetInstance();
  FaceList around, planes, fillets, walls, between;
  QVRegion(side).GetAdjacentFacesAndCoedges(around, nullptr);
  for (int i = 0; i < around.Count(); ++i) {
    if (classes->GetFaceProperty(around[i]).surfaceType == QV_KIND_PLANE)
      planes.Add(around[i]);
    else if (ZQVUtil::IsCflFace(around[i]))
      fillets.AddUnique(around[i]);
  }
  ZQVUtil::SelectCoplanarGroupRepresentatives(planes, walls);
  if (walls.Count() < 2) return false;
  const MOD_FACE a = walls[0], b = walls[1];
  const QVVector cross = classes->GetFaceProperty(a).normal * classes->GetFaceProperty(b).normal;
  const QVVector line = cross == QVNullVector ? QVVector() : QVVector(cross.normalise());
  for (int i = 0; i < fillets.Count(); ++i)
    if (a.IsAdjacent(fillets[i]) && b.IsAdjacent(fillets[i])) between.AddUnique(fillets[i]);
  if (between.Count() < 2) return false;
  const QVUnitVector first = ConeAxis(between[0]);
  for (int i = 1; i < between.Count(); ++i)
    if (!Aligned(ConeAxis(between[i]), first)) return false;
  return Aligned(first, line);
}

}  // namespace

int ZQVRibRecognizer::ValidateRib(const MOD_FACE& bottom, const FaceList& topFaces,
                                  const ZQVFeatureData* data) {
  return CheckTopFaceFillets(bottom, topFaces, data) && CheckSideFilletShapes(bottom, data) &&
         CheckBendAcrossRib(data);
}

int ZQVRibRecognizer::CheckTopFaceFillets(const MOD_FACE& bottom, const FaceList& topFaces,
                                          const ZQVFeatureData* data) {
  if (!data) return 0;
  const FaceList ribFaces = data->GetAllFaces();
  LumoList<QVRegion*> regions;
  CreateRegions(ribFaces, regions);
  FaceList neighbours, nearTop;
  for (int i = 0; i < regions.Count(); ++i) {
    FaceList around;
    regions[i]->GetNeighbourFaces(around);
    neighbours.AppendUnique(around);
  }
  DeleteRegions(regions);
  for (int i = 0; i < topFaces.Count(); ++i) {
    FaceList outer, inner;
    MILFace(topFaces[i]).GetAdjFaces(outer, inner);
    nearTop.AppendUnique(outer).AppendUnique(inner);
  }
  FaceList along, around;
  for (int i = 0; i < nearTop.Count(); ++i) {
    if (!ZQVUtil::IsCflFace(nearTop[i])) continue;
    if (ribFaces.Find(nearTop[i]) && nearTop[i] != QVFACE(bottom)) along.Add(nearTop[i]);
    if (neighbours.Find(nearTop[i])) around.Add(nearTop[i]);
  }
  return RibFilletsPass(along, ribFaces) && NeighbourFilletsPass(around, topFaces);
}

int ZQVRibRecognizer::CheckSideFilletShapes(const MOD_FACE& bottom, const ZQVFeatureData* data) {
  ZQVTopFaceRecognizer* classes = ZQVTopFaceRecognizer::GetInstance();
  if (!data || !classes) return 0;
  FaceList side, fillets;
  if (classes->IsTopFace(bottom))
    side = data->GetTopFaces();
  else if (classes->IsBottomFace(bottom))
    side = data->GetBottomFaces();
  else
    return 0;
  for (int i = 0; i < side.Count(); ++i)
    if (ZQVUtil::IsCflFace(side[i])) fillets.AddUnique(side[i]);
  if (fillets.Count() == 0) return 1;
  const bool bottomFillet = ZQVUtil::IsCflFace(bottom);
  // A fillet bottom face wants the other side's value around it, its own cylindrical pieces
  // excepted; otherwise every fillet of the side has the first one's value.
  const bool wanted = bottomFillet ? !ZQVUtil::IsCflShapeValueOne(bottom)
                                   : ZQVUtil::IsCflShapeValueOne(fillets[0]) != 0;
  for (int i = 0; i < fillets.Count(); ++i) {
    const MOD_FACE f = fillets[i];
    if (bottomFillet &&
        (f == bottom || (bottom.IsAdjacent(f) &&
                         classes->GetFaceProperty(f).surfaceType == QV_KIND_CYLINDER_OR_CONE)))
      continue;
    if ((ZQVUtil::IsCflShapeValueOne(f) != 0) != wanted) return 0;
  }
  return 1;
}

int ZQVRibRecognizer::CheckBendAcrossRib(const ZQVFeatureData* data) {
  if (!data || !ZQVTopFaceRecognizer::GetInstance()) return 0;
  return CrossesBend(data->GetTopFaces()) || CrossesBend(data->GetBottomFaces());
}
