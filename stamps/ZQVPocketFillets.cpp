// Fillets next to a pocket's faces that the pocket recogniser did not take (a fillet between a
// wall and the sheet beyond the rim, a chamfer chained to a wall) become part of the pocket, so
// that they become faces of the stamp. The pocket's list takes copies of the fillet features:
// the pocket owns them and deletes them with itself.
#include "foundation/ZQVHandOver.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/cfl/CflEdgeShape.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/lib/pocket/QVMcPocket.h"
#include "stamps/ZQVSurfaceStampRecognizer.h"

namespace {

using FaceList = LumoEntList<QVFACE>;

// The pocket's feature faces and the faces of its own fillets.
FaceList PocketFacesWithFillets(const QVMcPocketFeature& pocket) {
  FaceList faces;
  pocket.GetFeatureFaces(faces);
  for (int i = 0; i < pocket.fillets.Count(); ++i)
    if (pocket.fillets[i] && pocket.fillets[i]->GetData())
      faces.AddUnique(pocket.fillets[i]->GetData()->GetFace());
  return faces;
}

// 1 when the face is a support of the fillet face's feature.
bool SupportsFillet(const MOD_FACE& face, const MOD_FACE& filletFace) {
  FaceList support1, support2;
  ZQVUtil::GetCflSupportFacesOfFace(filletFace, support1, support2);
  return support1.Find(face) || support2.Find(face);
}

// 1 when the fillet face lies across an inner loop of the face.
bool IsAcrossInnerLoop(const MOD_FACE& face, const MOD_FACE& filletFace) {
  FaceList outer, inner;
  MILFace(face.entity()).GetAdjFaces(outer, inner);
  return inner.Find(filletFace);
}

}  // namespace

void ZQVSurfaceStampRecognizer::AddAdjacentPocketFillets(QVMcPocketFeature* pocket) {
  if (!pocket) return;
  const FaceList pocketFaces = PocketFacesWithFillets(*pocket);
  FaceList found;
  for (int i = 0; i < pocketFaces.Count(); ++i) {
    const MOD_FACE face(pocketFaces[i]);
    FaceList neighbours;
    MILFace(face.entity()).GetAdjFaces(neighbours);
    for (int j = 0; j < neighbours.Count(); ++j) {
      const MOD_FACE neighbour(neighbours[j]);
      if (!ZQVUtil::IsCflFace(neighbour) || pocketFaces.Find(neighbour)) continue;
      if (!SupportsFillet(face, neighbour))
        AddChainCflFace(face, neighbour, found);
      else if (!IsAcrossInnerLoop(face, neighbour))
        found.AddUnique(neighbour);
    }
  }
  LumoList<CflFeature*> recorded;
  ZQVUtil::GetCflFeaturesOfFaces(found, recorded);
  for (int i = 0; i < recorded.Count(); ++i)
    if (recorded[i]) HandOver(recorded[i]->Copy(), pocket->fillets);
}

void ZQVSurfaceStampRecognizer::AddChainCflFace(const MOD_FACE& face, const MOD_FACE& filletFace,
                                                FaceList& out) {
  const CflFeatureFaceAttrib* attribute = QueryCflFeatureFaceAttrib(filletFace);
  const CflFeature* fillet = attribute ? attribute->GetFeature() : nullptr;
  if (!fillet || !fillet->GetData() || !fillet->GetShape() ||
      fillet->GetShape()->kind() != CFL_CHAMFER)
    return;
  FaceList chain;
  ZQVUtil::GetCflChainFaces(filletFace, chain);
  if (chain.Find(face)) out.AddUnique(filletFace);
}
