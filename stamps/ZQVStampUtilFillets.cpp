// The faces of fillet features, the fillets lying within the fillets of a set of faces, and
// whether fillets are compatible with each other.
#include "foundation/ZQVUtil.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/util/QVCodes.h"
#include "stamps/ZQVStampUtil.h"

namespace {

// The fillet's face when it has data, else null.
QVFACE FaceOf(const CflFeature* fillet) {
  const CflFeatureData* data = fillet ? fillet->GetData() : nullptr;
  return data ? data->GetFace() : QVFACE();
}

// Free-form and toroidal fillets fit any partner: their angle is not compared.
bool IsFreeFormOrToroidal(const QVFACE& face) {
  const int kind = MILFace(face).GetSimplifiedSurfaceType2();
  return kind == QV_KIND_FREE_FORM || kind == QV_KIND_TORUS;
}

// The angle the fillet sweeps; 0.0 when it is no constant or variable fillet.
double FilletAngleOf(const CflFeature* fillet) {
  double angle = 0.0;
  const CflEdgeShape* shape = fillet->GetShape();
  if (shape && (shape->kind() == CFL_CONSTANT_FILLET || shape->kind() == CFL_VARIABLE_FILLET))
    ZQVUtil::GetCflFilletAngle(FaceOf(fillet), angle);
  return angle;
}

}  // namespace

void ZQVStampUtil::GetCflFeatureFaces(const FilletList& fillets, FaceList& out) {
  for (int i = 0; i < fillets.Count(); ++i) {
    const QVFACE face = FaceOf(fillets[i]);
    if (!face.IsNull()) out.AddUnique(face);
  }
}

int ZQVStampUtil::GetCflFeaturesWithinFaces(const FilletList& fillets, const FaceList& faces,
                                            FilletList& out) {
  if (fillets.Count() == 0) return 1;
  if (faces.Count() == 0) return 0;
  FilletList ofFaces;
  ZQVUtil::GetCflFeaturesOfFaces(faces, ofFaces);
  FaceList reference;
  GetCflFeatureFaces(ofFaces, reference);
  for (int i = 0; i < fillets.Count(); ++i) {
    CflFeature* fillet = fillets[i];
    if (!fillet || !fillet->GetData()) return 0;
    const FaceList own = fillet->GetData()->GetFaceList();
    if (ZQVUtil::IntersectFaceLists(own, reference).Count() == own.Count()) out.AddUnique(fillet);
  }
  return 1;
}

int ZQVStampUtil::AreCflFeaturePairCompatible(CflFeature* a, CflFeature* b) {
  if (!a || !a->GetData()) return 0;
  if (IsFreeFormOrToroidal(FaceOf(a))) return 1;
  if (!b || !b->GetData()) return 0;
  if (IsFreeFormOrToroidal(FaceOf(b))) return 1;
  return EqualWithin(FilletAngleOf(a), FilletAngleOf(b), QV_RESABS) ? 1 : 0;
}

int ZQVStampUtil::AreCflFeaturesCompatible(const FilletList& fillets) {
  for (int i = 0; i < fillets.Count(); ++i)
    for (int j = i + 1; j < fillets.Count(); ++j) {
      CflFeature* a = fillets[i];
      CflFeature* b = fillets[j];
      if (!a || !b) return 0;
      if (a != b && !AreCflFeaturePairCompatible(a, b)) return 0;
    }
  return 1;
}
