// Rib recognition from a clue: the checks of the clue's faces, the rib faces and the rib's data.
#include "stamps/ZQVRibRecognizer.h"

#include <cmath>
#include <memory>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVStampData.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVRegion.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"
#include "framework/util/QVCodes.h"
#include "stamps/ZQVSmoothEdge.h"
#include "stamps/ZQVStampUtil.h"

namespace {

using FaceList = ZQVRibRecognizer::FaceList;

// The coedges of the face on the edges it shares with the faces, as coedges.
LumoEntList<QVCOEDGE> CommonCoedges(const MOD_FACE& face, const FaceList& faces) {
  MILEntList found;
  ZQVUtil::GetCommonCoedgesWithFaces(face, faces, found);
  LumoEntList<QVCOEDGE> out;
  for (int i = 0; i < found.Count(); ++i) out.Add(QVCOEDGE(found.GetAt(i)));
  return out;
}

// True for d the dot product of two parallel unit normals, in either sense.
bool ParallelNormals(double d) {
  // The bounds are open intervals around -1 and 1. With a QV_RESABS of 0.001, say, 0.9995 and
  // -0.9995 pass while 0.998 fails.
  return (QV_RESABS - 1.0 > d && d > -1.0 - QV_RESABS) ||
         (QV_RESABS + 1.0 > d && d > 1.0 - QV_RESABS);
}

}  // namespace

int ZQVRibRecognizer::RecognizeRibFromClue(const MOD_FACE& bottom, const FaceList& topFaces,
                                           const ZQVStampDirection& /*direction*/,
                                           ZQVFeatureData** out) {
  FaceList ribFaces;
  ZQVFeatureData* made = nullptr;
  // The order matters: CheckBottomFace fills the neighbour lists that CollectRibFaces reads, and
  // CreateRibData comes last so that a failed check leaves no rib allocated.
  if (!out || !CheckBottomFace(bottom) || !AreTopFacesPlanar(topFaces) ||
      !CheckTopFaceContact(bottom, topFaces) || !CollectRibFaces(bottom, ribFaces) ||
      !CreateRibData(topFaces, ribFaces, &made))
    return 0;
  // Holds the new rib so that a failed validation deletes it; on success release passes ownership
  // to the caller.
  std::unique_ptr<ZQVFeatureData> data(made);
  if (!ValidateRib(bottom, topFaces, data.get())) return 0;
  *out = data.release();
  return 1;
}

int ZQVRibRecognizer::CheckBottomFace(const MOD_FACE& bottom) {
  ZQVTopFaceRecognizer* classes = ZQVTopFaceRecognizer::GetInstance();
  if (!classes || classes->GetFaceProperty(bottom).surfaceType != QV_KIND_CYLINDER_OR_CONE)
    return 0;
  // Cones share the cylinders' kind; a rib grows from a cylinder.
  QVPosition root;
  double radius = 0.0, halfAngle = 0.0;
  QVUnitVector axis;
  // Only a successful query with a nonzero half angle rejects the face here; when the query fails,
  // the face goes on as a cylinder.
  if (MILFace(bottom).GetSimplifiedConeParams(root, radius, halfAngle, axis) && halfAngle != 0.0)
    return 0;
  // The neighbours are added to members that are not emptied here, so each clue needs a fresh
  // recogniser; a reused one would mix in the neighbours of an earlier bottom face.
  FaceList adjacent;
  MILFace(bottom).GetAdjFaces(adjacent);
  for (int i = 0; i < adjacent.Count(); ++i) {
    const int kind = classes->GetFaceProperty(adjacent[i]).surfaceType;
    if (kind == QV_KIND_PLANE) planarNeighbours_.AddUnique(adjacent[i]);
    if (kind == QV_KIND_CYLINDER_OR_CONE) cylindricalNeighbours_.AddUnique(adjacent[i]);
  }
  const LumoEntList<QVCOEDGE> coedges = CommonCoedges(bottom, planarNeighbours_);
  for (int i = 0; i < coedges.Count(); ++i) {
    const MOD_COEDGE coedge = coedges[i];
    // A sharp edge may follow any curve, but a smooth edge to a plane has to be a line, so one
    // smooth arc is enough to refuse the face.
    if (IsSmoothCoedge(coedge) && MILCurve(QVEDGE(coedge.edge())).GetType() != QV_CURVE_LINE)
      return 0;
  }
  return 1;
}

int ZQVRibRecognizer::AreTopFacesPlanar(const FaceList& topFaces) {
  ZQVTopFaceRecognizer* classes = ZQVTopFaceRecognizer::GetInstance();
  // An empty list fails, so the later steps can count on at least one top face.
  if (!classes || topFaces.Count() == 0) return 0;
  for (int i = 0; i < topFaces.Count(); ++i)
    if (classes->GetFaceProperty(topFaces[i]).surfaceType != QV_KIND_PLANE) return 0;
  return 1;
}

int ZQVRibRecognizer::CheckTopFaceContact(const MOD_FACE& bottom, const FaceList& topFaces) {
  if (HasSupportParallelToTopFace(bottom, topFaces)) return 0;
  const LumoEntList<QVCOEDGE> coedges = CommonCoedges(bottom, topFaces);
  // A top face that shares no coedge with the bottom face has nothing to test here and passes.
  for (int i = 0; i < coedges.Count(); ++i)
    if (IsSmoothCoedge(coedges[i])) return 0;
  return 1;
}

int ZQVRibRecognizer::HasSupportParallelToTopFace(const MOD_FACE& bottom,
                                                  const FaceList& topFaces) {
  ZQVTopFaceRecognizer* classes = ZQVTopFaceRecognizer::GetInstance();
  const CflFeatureFaceAttrib* attrib = QueryCflFeatureFaceAttrib(bottom);
  // A face without the attribute has no fillet supports to compare, so 0 lets it go on to the
  // coedge test. A fillet whose data is absent gives 1 below, which refuses the clue.
  if (!classes || !attrib) return 0;
  const CflFeature* fillet = attrib->GetFeature();
  if (!fillet || !fillet->GetData()) return 1;
  FaceList supports = fillet->GetData()->support1;
  supports.AppendUnique(fillet->GetData()->support2);
  for (int i = 0; i < topFaces.Count(); ++i)
    for (int j = 0; j < supports.Count(); ++j) {
      const double d = classes->GetFaceProperty(topFaces[i]).normal %
                       classes->GetFaceProperty(supports[j]).normal;
      if (ParallelNormals(d)) return 1;
    }
  return 0;
}

int ZQVRibRecognizer::CollectRibFaces(const MOD_FACE& bottom, FaceList& out) {
  out.AddUnique(bottom);
  for (int i = 0; i < cylindricalNeighbours_.Count(); ++i) {
    const MOD_FACE neighbour = cylindricalNeighbours_[i];
    if (!bottom.IsAdjacent(neighbour)) continue;
    const LumoEntList<QVCOEDGE> coedges = CommonCoedges(bottom, FaceList().Add(neighbour));
    for (int j = 0; j < coedges.Count(); ++j)
      if (IsSmoothCoedge(coedges[j])) out.AddUnique(neighbour);
  }
  FaceList across;
  GetEdgeTopBottomFaces(bottom, across);
  out.AppendUnique(across);
  // The region is built from the faces gathered so far, so the extension looks at one ring around
  // them, and the faces it adds do not widen the search.
  return ExtendRibFaces(QVRegion(out), out);
}

void ZQVRibRecognizer::GetEdgeTopBottomFaces(const MOD_FACE& bottom, FaceList& out) {
  const LumoEntList<QVCOEDGE> coedges = CommonCoedges(bottom, planarNeighbours_);
  for (int i = 0; i < coedges.Count(); ++i) {
    const MOD_COEDGE coedge = coedges[i];
    const MOD_FACE partner = coedge.owner_face_partner();
    // Mirrors FindDirectRibTopFaces: there the sharp edges to planes give the top faces, here the
    // smooth ones give faces of the rib itself.
    if (IsSmoothCoedge(coedge) && ZQVUtil::IsTopOrBottomFace(partner)) out.AddUnique(partner);
  }
}

int ZQVRibRecognizer::ExtendRibFaces(const QVRegion& region, FaceList& out) {
  ZQVTopFaceRecognizer* classes = ZQVTopFaceRecognizer::GetInstance();
  if (!classes || region.GetFaces().Count() == 0) return 0;
  FaceList around;
  region.GetAdjacentFacesAndCoedges(around, nullptr);
  // A single plane in the ring ends the step with success and leaves out as it was; 0 is kept for
  // an empty region or absent classification.
  for (int i = 0; i < around.Count(); ++i)
    if (classes->GetFaceProperty(around[i]).surfaceType == QV_KIND_PLANE) return 1;
  FaceList bends, splines, tori;  // each query replaces its output
  classes->GetNullRadiusBendFaces(bends);
  classes->GetNullRadiusSplineFaces(splines);
  classes->GetNullRadiusToroidalFaces(tori);
  for (int i = 0; i < around.Count(); ++i)
    if (ZQVUtil::IsTopOrBottomFace(around[i]) || bends.Find(around[i]) || splines.Find(around[i]) ||
        tori.Find(around[i]))
      out.AddUnique(around[i]);
  return 1;
}

int ZQVRibRecognizer::CreateRibData(const FaceList& topFaces, const FaceList& ribFaces,
                                    ZQVFeatureData** out) {
  const ZQVTopFaceRecognizer* classes = ZQVTopFaceRecognizer::GetInstance();
  FaceList opposite;
  const int found = ZQVUtil::GetOppositeFacesOfList(ribFaces, opposite);
  // On a body that is not a sheet, a rib needs opposite faces; a sheet body may go on without
  // them.
  if (!classes || (!classes->IsSheetBody() && !found)) return 0;
  ZQVFeatureData* data = new ZQVRibData();
  // The call takes the address of the pointer and could change it, so out is written from data
  // only afterwards.
  ZQVStampUtil().ClassifyStampFaces(topFaces, ribFaces, opposite, &data);
  *out = data;
  return 1;
}
