// Bend recognition from one face: the dispatch over sheet-body, null-radius and opposite-face
// bends, the checked bend of two face lists, CreateBend and the bend direction.
#include "bendflange/ZQVBendRecognizer.h"

#include <cmath>
#include <memory>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVBendData.h"
#include "features/ZQVEntity.h"
#include "foundation/ZQVHandOver.h"
#include "foundation/ZQVNewRecords.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/cfl/CflEdgeShape.h"
#include "framework/util/QVCodes.h"
#include "framework/util/QVConstants.h"

namespace {

ZQVTopFaceRecognizer* Classification() { return ZQVTopFaceRecognizer::GetInstance(); }

// A new bend data object of a cylindrical or conical bend kind; null for another kind. The
// holder deletes it when a failure comes before it is handed over.
std::unique_ptr<ZQVBendData> NewBend(int kind) {
  if (kind == ZQV_FEATURE_CYLINDRICAL_BEND) return std::make_unique<ZQVCylindricalBendData>();
  if (kind == ZQV_FEATURE_CONICAL_BEND) return std::make_unique<ZQVConicalBendData>();
  return nullptr;
}

// The parameters of a new cylindrical or conical bend from the faces.
void SetBendParameters(ZQVBendRecognizer& recognizer, int kind,
                       const ZQVBendRecognizer::FaceList& faces, ZQVBendData* bend) {
  if (kind == ZQV_FEATURE_CYLINDRICAL_BEND)
    recognizer.SetCylindricalBendParameters(faces, bend);
  else
    recognizer.SetConicalBendParameters(faces, bend);
}

// Removes from faces the first occurrence of every clue face of walls, flanges and stamps.
void RemoveClueFaces(ZQVBendRecognizer::FaceList& faces) {
  for (int kind : {1, 6, 7}) {
    ZQVBendRecognizer::FaceList clues;
    ZQVTopFaceRecognizer::GetClueFaces(kind, clues);
    faces.RemoveAll(clues);
  }
}

// 1 when some face of the list is a top or bottom face.
int HoldsSheetSideFace(const ZQVBendRecognizer::FaceList& faces) {
  for (int i = 0; i < faces.Count(); ++i)
    if (ZQVUtil::IsTopOrBottomFace(MOD_FACE(faces[i]))) return 1;
  return 0;
}

// The inner and outer faces of a bend turn through one angle. A bead or crimp whose two arcs
// run into other fillets turns its sides through different angles and is no bend.
constexpr double kSideAngleTolerance = 5.0 * QV_PI / 180.0;

// 0 when both lists are fillets whose angles differ by more than the tolerance; 1 otherwise,
// also when either angle is unknown.
int SidesTurnAlike(const ZQVBendRecognizer::FaceList& a, const ZQVBendRecognizer::FaceList& b) {
  double angleA = 0.0, angleB = 0.0;
  if (!ZQVUtil::GetCflChainFilletAngle(a, angleA) || !ZQVUtil::GetCflChainFilletAngle(b, angleB))
    return 1;
  return std::fabs(angleA - angleB) <= kSideAngleTolerance ? 1 : 0;
}

// A fillet face passes when one of its support lists holds no top or bottom face, or when
// both also hold a multiple-thickness face.
int PassesSupportTest(const MOD_FACE& face, const ZQVBendRecognizer::FaceList& multiple) {
  ZQVBendRecognizer::FaceList s1, s2;
  ZQVUtil::GetCflSupportFacesOfFace(face, s1, s2);
  if (!HoldsSheetSideFace(s1) || !HoldsSheetSideFace(s2)) return 1;
  return ZQVUtil::IntersectFaceLists(s1, multiple).Count() > 0 &&
                 ZQVUtil::IntersectFaceLists(s2, multiple).Count() > 0
             ? 1
             : 0;
}

// Axis, radius and a point of the axis from the face's own cone parameters; the angle of its
// fillet, or, for a face that is no fillet, the angle it sweeps around the axis, so that no
// recognised bend is left without an angle.
void SetNullRadiusBendParameters(const MOD_FACE& face, ZQVCylindricalBendData* bend) {
  QVPosition root;
  double radius = -1.0, halfAngle = -1.0;
  QVUnitVector axis;
  if (MILFace(face).GetSimplifiedConeParams(root, radius, halfAngle, axis)) {
    bend->SetBendAxis(axis);
    bend->SetBendRadius(radius);
    bend->SetPositionOnAxis(root);
  }
  double angle = 0.0;
  if (!ZQVUtil::GetCflFilletAngle(face, angle)) angle = ZQVBendRecognizer().ComputeAngularSpan(face);
  bend->SetBendAngle(angle);
}

}  // namespace

int ZQVBendRecognizer::RecognizeBend(MOD_FACE face, MOD_FACE, FeatureList& out) {
  if (!IsCylindricalBendFace(face)) return 0;
  ZQVTopFaceRecognizer* classification = Classification();
  if (!classification) return 0;
  if (classification->IsSheetBody()) return RecognizeSheetBodyBend(face, out);
  if (IsNullRadiusBendFace(face)) {
    RecognizeNullRadiusBend(face, out);
    return 1;
  }
  return RecognizeBendFromOppositeFaces(face, out);
}

int ZQVBendRecognizer::IsCylindricalBendFace(const MOD_FACE& face) {
  ZQVTopFaceRecognizer* classification = Classification();
  if (!classification || face.IsNull()) return 0;
  return classification->GetFaceProperty(face).surfaceType == QV_KIND_CYLINDER_OR_CONE ? 1 : 0;
}

int ZQVBendRecognizer::IsNullRadiusBendFace(const MOD_FACE& face) {
  ZQVTopFaceRecognizer* classification = Classification();
  if (!classification) return 0;
  FaceList opposite;
  classification->GetOppositeFaces(face, opposite);
  if (opposite.Count() > 0) return 0;
  EdgeList edges;
  return classification->GetNullRadiusBendEdges(face, edges) && edges.Count() > 0 ? 1 : 0;
}

int ZQVBendRecognizer::RecognizeSheetBodyBend(const MOD_FACE& face, FeatureList& out) {
  FaceList faces;
  CollectBendFaces(face, faces);
  const int kind = GetBendKind(faces);
  std::unique_ptr<ZQVBendData> bend = NewBend(kind);
  if (!bend) return 0;
  SetBendEntitiesBySide(faces, FaceList(), bend.get());
  SetBendParameters(*this, kind, faces, bend.get());
  HandOver(bend.release(), out);
  return 1;
}

void ZQVBendRecognizer::RecognizeNullRadiusBend(const MOD_FACE& face, FeatureList& out) {
  ZQVTopFaceRecognizer* classification = Classification();
  if (!classification) return;
  FaceList faces;
  CollectBendFaces(face, faces);
  EdgeList edges;
  GetNullRadiusBendEdgesOfFaces(faces, edges);
  const int top = classification->IsTopFace(face);
  if (!top && !classification->IsBottomFace(face)) return;
  auto bend = std::make_unique<ZQVCylindricalBendData>();
  FaceList lateral;
  GetNullRadiusBendLateralFaces(faces, edges, lateral);
  // The face records go to the face's side, the edge records to the other one.
  ZQVNewRecords<4> made;
  ZQVUtil::FacesToEntities(faces, made[top ? 0 : 1]);
  ZQVUtil::EdgesToEntities(edges, made[top ? 1 : 0]);
  ZQVUtil::FacesToEntities(lateral, made[2]);
  bend->SwapEntities(made[0], made[1], made[2], made[3]);
  made.Release();
  SetNullRadiusBendParameters(face, bend.get());
  HandOver(bend.release(), out);
}

int ZQVBendRecognizer::RecognizeBendFromOppositeFaces(const MOD_FACE& face, FeatureList& out) {
  if (!Classification()) return 0;
  FaceList faces;
  CollectBendFaces(face, faces);
  RemoveClueFaces(faces);
  FaceList opposite;
  ZQVUtil::GetOppositeFacesOfList(faces, opposite);
  RemoveClueFaces(opposite);
  if (!ZQVUtil::IsTopOrBottomFace(face)) {
    CreateBendsFromOppositeGroups(faces, opposite, out);
    return 1;
  }
  FaceList used;
  for (int i = 0; i < opposite.Count(); ++i) {
    const QVFACE b = opposite[i];
    if (used.Find(b)) continue;
    FaceList group;
    CollectBendFaces(MOD_FACE(b), group);
    used.AppendUnique(group);
    if (!SidesTurnAlike(faces, group)) continue;
    ZQVFeatureData* bend = nullptr;
    CreateBend(faces, group, &bend);
    if (bend) HandOver(bend, out);
  }
  return 1;
}

void ZQVBendRecognizer::CreateBendsFromOppositeGroups(const FaceList& bendFaces,
                                                      const FaceList& opposite,
                                                      FeatureList& out) {
  if (bendFaces.Count() == 0 || opposite.Count() == 0) {
    CreateCheckedBend(bendFaces, opposite, out);
    return;
  }
  FaceList used;
  for (int i = 0; i < opposite.Count(); ++i) {
    const QVFACE b = opposite[i];
    if (used.Find(b)) continue;
    FaceList group;
    ZQVUtil::GetConnectedSimilarFaces(MOD_FACE(b), group, 0);
    if (CreateCheckedBend(bendFaces, group, out)) used.AppendUnique(group);
  }
}

int ZQVBendRecognizer::CreateCheckedBend(const FaceList& a, const FaceList& b,
                                         FeatureList& out) {
  if ((a.Count() == 0 && b.Count() == 0) || !SidesTurnAlike(a, b)) return 0;
  ZQVTopFaceRecognizer* classification = Classification();
  FaceList multiple;
  if (classification) classification->GetMultipleThicknessFaces(multiple);
  for (int i = 0; i < a.Count(); ++i) {
    const MOD_FACE f(a[i]);
    if (!ZQVUtil::IsCflFace(f)) return 0;
    if (!PassesSupportTest(f, multiple)) return 0;
  }
  FaceList first, second;
  ZQVUtil::OrderFaceListsBySide(a, b, first, second);
  FaceList parameters;
  ZQVUtil::SelectFaceListWithCflValueOne(first, second, parameters);
  if (parameters.Count() == 0) parameters = first.Count() > 0 ? first : second;
  const int kind = GetBendKind(parameters);
  std::unique_ptr<ZQVBendData> bend = NewBend(kind);
  if (!bend) return 0;
  SetBendEntities(first, second, bend.get());
  SetBendParameters(*this, kind, parameters, bend.get());
  bend->SetClueCheckFlag(1);
  HandOver(bend.release(), out);
  return 1;
}

void ZQVBendRecognizer::CreateBend(const FaceList& a, const FaceList& b, ZQVFeatureData** out) {
  FaceList parameters;
  ZQVUtil::SelectFaceListWithCflValueOne(a, b, parameters);
  const int kind = GetBendKind(parameters);
  std::unique_ptr<ZQVBendData> bend = NewBend(kind);
  if (!bend || !out) return;
  SetBendEntitiesBySide(a, b, bend.get());
  SetBendParameters(*this, kind, parameters, bend.get());
  *out = bend.release();
}

int ZQVBendRecognizer::GetBendDirection(MOD_FACE, ZQVFeatureData* bend) {
  if (!bend) return 0;
  LumoList<ZQVEntity*> top;
  bend->GetTopEntities(top);
  if (top.Count() == 0 || !top[0]) return 0;
  if (top[0]->type == ZQVEntity::kFace) {
    const int value = GetCflValueOfFaces(bend->GetTopFaces());
    return value == CFL_CONCAVE ? 1 : (value == CFL_CONVEX ? -1 : 0);
  }
  if (top[0]->type == ZQVEntity::kEdge)
    return GetCflValueOfFaces(bend->GetBottomFaces()) == CFL_CONVEX ? 1 : -1;
  return 0;
}

int ZQVBendRecognizer::GetCflValueOfFaces(const FaceList& faces) {
  for (int i = 0; i < faces.Count(); ++i) {
    int kind = 0, value = 0;
    if (ZQVUtil::GetCflShapeKindAndValue(MOD_FACE(faces[i]), kind, value) && value != 0)
      return value;
  }
  return 0;
}
