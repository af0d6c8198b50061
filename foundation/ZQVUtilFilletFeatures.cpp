// The faces that the fillet recogniser records with a feature (supports, chain faces), and the
// questions asked over several fillet faces or features: equal shape values, the list holding a
// face of shape value 1, the angle a chain of fillets sweeps, and unlinking features from
// chains.
#include "foundation/ZQVUtil.h"
#include "framework/lib/cfl/CflFeature.h"

namespace {
// The shape value of a feature, read through the face of (a copy of) its data and that face's
// attribute; 0 when a link is missing or the shape is of another kind than 1 to 3.
int ShapeValueOfFeature(const CflFeature* feature) {
  const CflFeatureData data(feature->GetData());
  int kind = 0, value = 0;
  return ZQVUtil::GetCflShapeKindAndValue(data.GetFace(), kind, value) ? value : 0;
}

// The chain faces recorded with the feature, or null for a null feature or one without data.
const LumoEntList<QVFACE>* ChainFacesOf(const CflFeature* feature) {
  const CflFeatureData* data = feature ? feature->GetData() : nullptr;
  return data ? &data->chainFaces : nullptr;
}
}  // namespace

void ZQVUtil::GetCflSupportFaces(CflFeature* feature, LumoEntList<QVFACE>& support1,
                                 LumoEntList<QVFACE>& support2) {
  const CflFeatureData* data = feature ? feature->GetData() : nullptr;
  if (!data) return;
  support1 = data->support1;
  support2 = data->support2;
}

void ZQVUtil::GetCflSupportFacesOfFace(const MOD_FACE& face, LumoEntList<QVFACE>& support1,
                                       LumoEntList<QVFACE>& support2) {
  GetCflSupportFaces(CflFeatureOfFace(face), support1, support2);
}

void ZQVUtil::GetCflChainFaces(const MOD_FACE& face, LumoEntList<QVFACE>& out) {
  if (const LumoEntList<QVFACE>* chainFaces = ChainFacesOf(CflFeatureOfFace(face)))
    out = *chainFaces;
}

void ZQVUtil::CollectCflFeaturesWithSameShapeValue(CflFeature* ref,
                                                   const LumoList<CflFeature*>& candidates,
                                                   LumoList<CflFeature*>& out) {
  if (!ref) return;
  const int value = ShapeValueOfFeature(ref);
  for (int i = 0; i < candidates.Count(); ++i) {
    CflFeature* candidate = candidates[i];
    if (candidate && ShapeValueOfFeature(candidate) == value) out.Add(candidate);
  }
}

void ZQVUtil::SelectFaceListWithCflValueOne(const LumoEntList<QVFACE>& a,
                                            const LumoEntList<QVFACE>& b,
                                            LumoEntList<QVFACE>& out) {
  const auto holdsValueOne = [](const LumoEntList<QVFACE>& faces) {
    for (int i = 0; i < faces.Count(); ++i)
      if (!faces[i].IsNull() && IsCflShapeValueOne(faces[i])) return true;
    return false;
  };
  if (a.Count() == 0)
    out.AppendList(b);
  else if (b.Count() == 0 || holdsValueOne(a))
    out.AppendList(a);
  else if (holdsValueOne(b))
    out.AppendList(b);
}

int ZQVUtil::GetCflChainFilletAngle(const LumoEntList<QVFACE>& faces, double& angle) {
  if (faces.Count() == 0) {
    angle = 0.0;
    return 0;
  }
  double total = 0.0;
  int found = 0;
  LumoEntList<QVFACE> seen;
  for (int i = 0; i < faces.Count(); ++i) {
    const MOD_FACE face = faces[i];
    if (seen.Find(face.entity())) continue;  // its chain is counted already
    if (const LumoEntList<QVFACE>* chainFaces = ChainFacesOf(CflFeatureOfFace(face)))
      seen.AppendUnique(*chainFaces);
    double faceAngle = 0.0;
    if (!GetCflFilletAngle(face, faceAngle)) return 0;
    total += faceAngle;
    found = 1;
  }
  angle = total;
  return found;
}

void ZQVUtil::ClearCflChainLinks(LumoList<CflChain*>& chains) {
  for (int i = 0; i < chains.Count(); ++i) {
    const CflChain* chain = chains[i];
    if (!chain) continue;
    const LumoList<CflFeature*> features = chain->features();
    for (int k = 0; k < features.Count(); ++k)
      if (CflFeature* feature = features[k]) feature->SetChain(nullptr);
  }
}
