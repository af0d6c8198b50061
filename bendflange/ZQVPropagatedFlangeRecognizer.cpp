// The propagated flange recogniser's driver and the construction of its flange data.
#include "bendflange/ZQVPropagatedFlangeRecognizer.h"

#include <memory>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVFlangeData.h"
#include "foundation/ZQVUtil.h"
#include "framework/util/QVCodes.h"
#include "framework/util/QVConstants.h"

namespace {

int SimplifiedKind(ZQVTopFaceRecognizer& classification, const MOD_FACE& face) {
  return classification.GetFaceProperty(face).surfaceType;
}

}  // namespace

// The plane and sphere checks come first because they need no collection and leave both *out and
// the member lists alone.
int ZQVPropagatedFlangeRecognizer::RecognizePropagatedFlange(const MOD_FACE& support,
                                                             const MOD_FACE& face,
                                                             ZQVFeatureData** out) {
  ZQVTopFaceRecognizer* classification = ZQVTopFaceRecognizer::GetInstance();
  if (!classification || !out || face.IsNull() || support.IsNull()) return 0;
  const int faceKind = SimplifiedKind(*classification, face);
  const int supportKind = SimplifiedKind(*classification, support);
  if (faceKind == QV_KIND_PLANE) return 0;
  if (faceKind == QV_KIND_SPHERE || supportKind == QV_KIND_SPHERE) return 0;
  ZQVFeatureData* flange = nullptr;
  // The order is binding: ValidateFlange reads the bend and leg lists that a successful collection
  // fills, and the flange data is built only from lists that passed validation.
  if (!CollectFlangeFaces(face, support) || !ValidateFlange() ||
      !CreateFlangeData(face, support, &flange)) {
    *out = nullptr;
    return 0;
  }
  // The flange is the caller's only once *out holds it; a failure before deletes it.
  std::unique_ptr<ZQVFeatureData> held(flange);
  // The result is not examined, so a flange whose profile could not be set is still handed out.
  SetFlangeProfile(&flange);
  *out = held.release();
  return 1;
}

// flangeFaces_ is rebuilt as bend plus leg, the same content that a successful CollectFlangeFaces
// leaves. The visited edges are not touched.
void ZQVPropagatedFlangeRecognizer::SetCollectedFaces(const FaceList& bend, const FaceList& support,
                                                      const FaceList& leg) {
  bendFaces_ = bend;
  supportFaces_ = support;
  legFaces_ = leg;
  flangeFaces_ = bend;
  flangeFaces_.AppendUnique(leg);
}

int ZQVPropagatedFlangeRecognizer::CreateFlangeData(const MOD_FACE& face, const MOD_FACE& support,
                                                    ZQVFeatureData** out) {
  ZQVTopFaceRecognizer* classification = ZQVTopFaceRecognizer::GetInstance();
  if (!classification || !out || flangeFaces_.Count() == 0) return 0;
  FaceList opposite;
  ZQVUtil::GetOppositeFacesOfList(flangeFaces_, opposite);
  FaceList acrossAir;
  ZQVUtil::GetSideFacesAcrossAir(flangeFaces_, opposite, acrossAir);
  FaceList rightAngle;
  ZQVUtil::GetRightAngleSideFaces(flangeFaces_, opposite, rightAngle);

  FaceList chain;
  // The angle is measured over the whole fillet chain of the offered face, not over that face
  // alone.
  ZQVUtil::GetConnectedSimilarFaces(face, chain, 1);
  double angle = 0.0;
  ZQVUtil::GetCflChainFilletAngle(chain, angle);
  // A right-angle bend, about 1.571, passes, while a sheet folded back on itself, about 3.142, is
  // refused. Nothing has been allocated yet, so the return has nothing to free.
  if (angle > PI - QV_RESABS) return 0;

  auto flange = std::make_unique<ZQVPropagatedFlangeData>();
  const bool onTop = classification->IsTopFace(support) != 0;
  // The class of the support face decides the order of the two lists: the collected faces go first
  // when it is a top face, their opposites otherwise.
  flange->SetFaceEntities(onTop ? flangeFaces_ : opposite, onTop ? opposite : flangeFaces_,
                          acrossAir, rightAngle);
  // The bend's inner radius is stored rather than left at 0.0, so that the flange reports the
  // radius of the bend it was recognised from.
  flange->SetBendRadius(ComputeInnerRadius(opposite));
  flange->SetAngle(angle);
  *out = flange.release();
  return 1;
}

double ZQVPropagatedFlangeRecognizer::ComputeInnerRadius(const FaceList& opposite) {
  double radius = 0.0;
  // Before bendFaces_ is filled, the flange faces stand in for it.
  const FaceList& bend = bendFaces_.Count() > 0 ? bendFaces_ : flangeFaces_;
  for (const FaceList* list : {&bend, &opposite}) {
    double r = 0.0;
    // A radius of 0.0 means none found yet. With 3.0 on the bend and 1.0 opposite, 3.0 is stored
    // first and then replaced by 1.0; if the opposite face yields no radius, 3.0 remains.
    if (list->Count() > 0 && ZQVUtil::GetCflConstantFilletRadius(MOD_FACE((*list)[0]), r) &&
        r > QV_RESABS && (radius == 0.0 || r < radius))
      radius = r;
  }
  return radius;
}

int ZQVPropagatedFlangeRecognizer::TouchesOrSharesFace(const FaceList& a, const FaceList& b) {
  for (int i = 0; i < a.Count(); ++i) {
    const MOD_FACE face(a[i]);
    if (ZQVUtil::IsAdjacentToAnyFace(face, b) || b.Find(a[i])) return 1;
  }
  return 0;
}

int ZQVPropagatedFlangeRecognizer::HasFaceOfAnalyticType(int kind, const FaceList& faces) {
  for (int i = 0; i < faces.Count(); ++i)
    if (MOD_FACE(faces[i]).analytic_type() == kind) return 1;
  return 0;
}
