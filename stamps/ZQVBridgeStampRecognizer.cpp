// Bridge stamp recognition: the pockets tried in order, the tests of one pocket, its merged
// faces and the filling of the bridge data.
#include "stamps/ZQVBridgeStampRecognizer.h"

#include <memory>

#include "features/ZQVBridgeStampData.h"
#include "features/ZQVStampOptions.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVMergedFace.h"
#include "framework/lib/pocket/QVMcPocket.h"
#include "stamps/ZQVStampKindUtil.h"
#include "stamps/ZQVStampUtil.h"

namespace {
// Tolerances of the inclination test and the fillet comparison when the user's stamp clue
// faces touch the pocket: such a pocket is taken as a stamp more readily.
constexpr double kClueInclinationFactor = 50.0;
constexpr double kClueFilletFactor = 100.0;
}  // namespace

int ZQVBridgeStampRecognizer::RecognizeBridgeStamp(const MOD_FACE& /*bottomFace*/,
                                                   const FaceList& topFaces, PocketList& pockets,
                                                   const ZQVBridgeRecogOptions& options,
                                                   ZQVFeatureData** out) {
  if (!out || topFaces.Count() == 0) return 0;
  ZQVFeatureData* data = nullptr;
  for (int i = 0; i < pockets.Count() && !data; ++i)
    RecognizeBridgeFromPocket(topFaces, pockets[i], options, &data);
  if (!data) return 0;
  auto* bridge = static_cast<ZQVBridgeStampData*>(data);
  bridge->SetBridgeFlag(AreSidesLinkedAlongTopFaces(topFaces, bridge) ? 0 : 1);
  *out = data;
  return 1;
}

int ZQVBridgeStampRecognizer::RecognizeBridgeFromPocket(const FaceList& topFaces,
                                                        QVMcPocketFeature* pocket,
                                                        const ZQVBridgeRecogOptions& options,
                                                        ZQVFeatureData** out) {
  if (!pocket || !out) return 0;
  ZQVStampUtil util;
  const FaceList shell = pocket->GetCreatedShellFaces();
  if (!util.IsPocketEndPlanar(pocket) || !AreSharedEndFacesParallel(pocket) ||
      !AreFacesPlanar(shell))
    return 0;
  FaceList clueFaces;
  options.GetClueFaces(clueFaces);
  const bool clueTouches = ZQVStampUtil::TouchesPocketFaces(clueFaces, pocket);
  const double inclination = clueTouches ? kClueInclinationFactor * QV_RESABS : QV_RESABS;
  const double filletTol = clueTouches ? kClueFilletFactor * QV_RESABS : QV_RESABS;
  if (!util.AreFacesEquallyInclinedToPocketEnd(pocket, shell, inclination) ||
      !util.HasNoOtherPlaneWithSameNormal(shell))
    return 0;
  // A pocket with one side only is refused with the side check: a test accepting it from the
  // stamp's top support faces could only run here, before the stamp has any, so it would accept
  // nothing and is not made. The stamp keeps all the pocket's faces, its floor fillets too: left
  // out, they would cut the floor off the legs and the stamp would fall apart into pieces.
  auto data = std::make_unique<ZQVBridgeStampData>();
  if (!SetBridgeMergedFaces(topFaces, pocket, data.get()) ||
      !AreSideFilletsAlike(data.get(), filletTol) ||
      !HasTwoSideMergedFaces(data.get()) || !AreSideEdgesOffset(data.get()))
    return 0;
  ZQVBridgeStampData* accepted = data.release();
  if (!FillBridgeData(topFaces, accepted, pocket)) return 0;
  *out = accepted;
  return 1;
}

int ZQVBridgeStampRecognizer::AreSharedEndFacesParallel(QVMcPocketFeature* pocket) {
  if (!pocket) return 0;
  FaceList shared;
  pocket->GetSharedEndFaces(shared);
  if (shared.Count() == 0) return 0;
  ZQVStampUtil util;
  for (int i = 0; i < shared.Count(); ++i)
    if (!util.HasParallelPlanarFace(shared[i], pocket->GetCreatedEndFaces())) return 0;
  return 1;
}

int ZQVBridgeStampRecognizer::AreFacesPlanar(const FaceList& faces) {
  FaceList planar;
  ZQVUtil::CollectPlanarFaces(faces, planar);
  return planar.Count() == faces.Count() ? 1 : 0;
}

int ZQVBridgeStampRecognizer::SetBridgeMergedFaces(const FaceList& topFaces,
                                                   QVMcPocketFeature* pocket,
                                                   ZQVBridgeStampData* data) {
  if (!pocket || !data) return 0;
  MergedList end, clue, sides;
  GetMergedFaces(pocket->GetCreatedEndFaces(), end);
  GetMergedFaces(topFaces, clue);
  GetMergedFaces(pocket->GetCreatedShellFaces(), sides);
  if (end.Count() != 1 || clue.Count() == 0 || sides.Count() < 1 || sides.Count() > 2) return 0;
  data->SetEndMergedFace(end[0]);
  data->SetClueMergedFace(clue[0]);
  data->SetSideMergedFace1(sides[0]);
  data->SetSideMergedFace2(sides[1]);
  AssignSideFillets(pocket, sides, data);
  return 1;
}

int ZQVBridgeStampRecognizer::FillBridgeData(const FaceList& topFaces, ZQVBridgeStampData* data,
                                             QVMcPocketFeature* pocket) {
  return zqv_stamp::FillPocketStamp(topFaces, pocket, data);
}
