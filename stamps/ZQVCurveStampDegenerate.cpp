// The degenerate path of curve stamp recognition: a groove whose bottom is a fillet along
// straight rails, grown from that fillet's chain into the stamp's faces, which become a stamp
// with their opposite faces.
#include "features/ZQVStampData.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVRegion.h"
#include "framework/lib/cfl/CflChain.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/lib/cfl/CflFeatureData.h"
#include "framework/util/QVCodes.h"
#include "stamps/ZQVCurveStampRecognizer.h"
#include "stamps/ZQVDegenerateClues.h"
#include "stamps/ZQVStampKindUtil.h"
#include "stamps/ZQVStampUtil.h"

namespace {

using FaceList = LumoEntList<QVFACE>;

// A fillet face whose feature runs along straight rails on both sides.
bool IsStraightRailFillet(const MOD_FACE& face) {
  // A face without fillet data gives null here and fails, as does one with a curved rail on either
  // side.
  const CflFeatureData* data = zqv_stamp::CflDataOf(face);
  return data && ZQVUtil::AreAllCoedgeCurvesOfTypeZero(data->boundary1) &&
         ZQVUtil::AreAllCoedgeCurvesOfTypeZero(data->boundary2);
}

// Appends to out, each once, the neighbours of the face that are sheet-side faces and not top
// faces.
void AddSheetSideNeighbours(const FaceList& neighbours, const FaceList& topFaces, FaceList& out) {
  for (int i = 0; i < neighbours.Count(); ++i)
    if (!topFaces.Find(neighbours[i]) && ZQVUtil::IsTopOrBottomFace(neighbours[i]))
      out.AddUnique(neighbours[i]);
}

}  // namespace

// The tests of the given faces run before anything is gathered, so their failure leaves stampFaces
// untouched. The last two checks need the grown faces, because the rim is made of the edges
// between them and the top faces. When one of those two fails, stampFaces stays filled, so use it
// only after a result of 1.
int ZQVCurveStampRecognizer::CollectDegenerateStampFaces(const FaceList& bottomFaces,
                                                         const FaceList& topFaces,
                                                         FaceList& stampFaces,
                                                         ZQVStampDirection* direction) {
  if (!AreFacesPlanar(topFaces) || !HaveSameNormals(topFaces)) return 0;
  // A planar neighbour parallel to the top would be a floor, and this path is for grooves without
  // one.
  if (HasNeighbourParallelToTop(bottomFaces, topFaces)) return 0;
  for (int i = 0; i < bottomFaces.Count(); ++i)
    if (!IsStraightRailFillet(bottomFaces[i])) return 0;
  FilletList fillets;
  // The bottom fillet widens to its whole chain, so the growth starts from all the fillets of the
  // run and not from a single face.
  GetCflChainFeatures(bottomFaces, fillets);
  FaceList filletFaces;
  ZQVStampUtil::GetCflFeatureFaces(fillets, filletFaces);
  if (!HasPlanarSheetSideNeighbour(filletFaces)) return 0;
  CollectStampFaces(filletFaces, topFaces, stampFaces);
  return CheckRimConvexity(stampFaces, topFaces, direction) &&
                 IsSurroundedByCoplanarFaces(stampFaces)
             ? 1
             : 0;
}

void ZQVCurveStampRecognizer::GetCflChainFeatures(const FaceList& faces, FilletList& out) {
  FilletList own;
  ZQVUtil::GetCflFeaturesOfFaces(faces, own);
  out.AppendUnique(own);
  // The loop reads own while out grows. Two fillets of one chain bring the same root chain
  // features twice, and AppendUnique keeps them once.
  for (int i = 0; i < own.Count(); ++i) {
    CflChain* chain = own[i] ? own[i]->GetChain() : nullptr;
    if (chain) out.AppendUnique(chain->GetRootChain()->features());
  }
}

int ZQVCurveStampRecognizer::HasPlanarSheetSideNeighbour(const FaceList& filletFaces) {
  for (int i = 0; i < filletFaces.Count(); ++i) {
    FaceList neighbours;
    MILFace(filletFaces[i]).GetAdjFaces(neighbours);
    for (int k = 0; k < neighbours.Count(); ++k)
      if (ZQVUtil::IsTopOrBottomFace(neighbours[k]) &&
          zqv_stamp::PropertyKind(neighbours[k]) == QV_KIND_PLANE)
        return 1;
  }
  return 0;
}

void ZQVCurveStampRecognizer::CollectStampFaces(const FaceList& filletFaces,
                                                const FaceList& topFaces, FaceList& out) {
  zqv_stamp::GrowAcrossSmoothConcaveEdges(filletFaces, true, out);
  FaceList grown;
  // New neighbours wait in grown until the loop is over. Added to out at once, they would be
  // visited in turn, and the stamp could creep on across the sheet side instead of stopping one
  // face beyond the growth. Fillet faces are skipped because the second loop takes their
  // neighbours.
  for (int i = 0; i < out.Count(); ++i) {
    if (filletFaces.Find(out[i])) continue;
    FaceList neighbours;
    MILFace(out[i]).GetAdjFaces(neighbours);
    AddSheetSideNeighbours(neighbours, topFaces, grown);
  }
  out.AppendUnique(grown);
  FaceList gathered;
  for (int i = 0; i < filletFaces.Count(); ++i) {
    FaceList neighbours;
    ZQVUtil::GetAdjacentFaces(filletFaces[i], neighbours);
    AddSheetSideNeighbours(neighbours, topFaces, gathered);
  }
  out.AppendUnique(gathered);
}

int ZQVCurveStampRecognizer::IsSurroundedByCoplanarFaces(const FaceList& faces) {
  zqv_stamp::HeldRegions held;
  // Any result but 1 passes without a look at the surroundings, a 0 included.
  if (CreateRegions(faces, held.regions) != 1) return 1;
  const QVRegion* region = held.regions[0];
  if (!region) return 0;
  FaceList around;
  region->GetNeighbourFaces(around);
  // A lone neighbour passes whatever its surface, because the coplanarity test is then not
  // reached.
  return around.Count() == 1 || ZQVUtil::AreFacesCoplanar(around) ? 1 : 0;
}

int ZQVCurveStampRecognizer::CreateCurveStampData(const FaceList& topFaces,
                                                  const FaceList& stampFaces,
                                                  ZQVFeatureData** out) {
  return zqv_stamp::StoreStampOfFaces(topFaces, stampFaces, new ZQVCurveStampData, out);
}
