// Louver stamp recognition: the pocket loop, the tests of the pocket against the clue's top
// faces, the acceptance rules and the filling of the louver data.
#include "stamps/ZQVLouverStampRecognizer.h"

#include <memory>

#include "features/ZQVLouverStampData.h"
#include "features/ZQVStampOptions.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVFaceUtil.h"
#include "framework/lib/pocket/QVMcPocket.h"
#include "stamps/ZQVStampKindUtil.h"
#include "stamps/ZQVStampUtil.h"

namespace {
// Whether every face of the list overlaps the box.
bool AllOverlap(const LumoEntList<QVFACE>& faces, const QVBox& box) {
  LumoEntList<QVFACE> overlapping;
  ZQVStampUtil::GetFacesOverlappingBox(faces, box, overlapping);
  return overlapping.Count() == faces.Count();
}
}  // namespace

int ZQVLouverStampRecognizer::RecognizeLouverStamp(const MOD_FACE& /*bottomFace*/,
                                                   const FaceList& topFaces, PocketList& pockets,
                                                   const ZQVLouverRecogOptions& options,
                                                   ZQVFeatureData** out) {
  if (!out || topFaces.Count() == 0) return 0;
  return RecognizeLouverFromPockets(pockets, topFaces, options, out);
}

int ZQVLouverStampRecognizer::RecognizeLouverFromPockets(PocketList& pockets,
                                                         const FaceList& topFaces,
                                                         const ZQVLouverRecogOptions& options,
                                                         ZQVFeatureData** out) {
  ZQVStampUtil util;
  for (int i = 0; i < pockets.Count(); ++i) {
    QVMcPocketFeature* pocket = pockets[i];
    if (!DoEndFacesAvoidClueFaces(pocket, topFaces) || !util.IsPocketEndPlanar(pocket) ||
        !ZQVStampUtil::AreFacesSharedEndFaces(pocket, topFaces) ||
        !ExtendsBeyondEndBox(pocket, topFaces))
      continue;
    auto data = std::make_unique<ZQVLouverStampData>();
    if (!FillLouverFaces(topFaces, pocket, data.get()) || !AreSideFacesPlanar(data.get())) continue;
    MergedList sides;
    data->GetSideMergedFaces(sides);
    if (!AreSideFacesEquallyInclined(pocket, sides) ||
        !AreFilletCountsConsistent(pocket, data.get()) || !AreSideFilletsAlike(data.get()) ||
        !AreOuterEdgesValid(data.get()))
      continue;
    const bool accepted =
        (AreSideFilletCountsSymmetric(data.get()) &&
         (IsCompleteLouver(data.get(), options) || IsLouverWithoutBackWall(data.get()))) ||
        (options.allowIncomplete != 0 && IsIncompleteLouver(data.get()));
    if (!accepted) continue;
    ZQVLouverStampData* louver = data.release();
    if (!CompleteLouverData(topFaces, louver, pocket)) continue;
    *out = louver;
    return 1;
  }
  return 0;
}

int ZQVLouverStampRecognizer::DoEndFacesAvoidClueFaces(QVMcPocketFeature* pocket,
                                                       const FaceList& topFaces) {
  if (!pocket) return 0;
  // Asked from the floor's side, whose edges are few: the top faces' edges run round every stamp
  // of the sheet. Whether any edge is shared does not depend on the side asked.
  LumoEntList<QVEDGE> common;
  ZQVUtil::GetCommonEdges(pocket->GetCreatedEndFaces(), topFaces, common);
  return common.Count() == 0 ? 1 : 0;
}

int ZQVLouverStampRecognizer::ExtendsBeyondEndBox(QVMcPocketFeature* pocket,
                                                  const FaceList& topFaces) {
  if (!pocket || topFaces.Count() == 0) return 0;
  const MILFace top(topFaces[0]);
  const QVPosition point = top.GetPointOnFace();
  const QVBox floorBox = QVFaceUtil::GetUnionBox(pocket->GetCreatedEndFaces());
  const QVBox box = floorBox | QVFaceUtil::GetProjectedBox(floorBox, point, top.GetNormal(point));
  // The top faces are tested against the box as the pocket's faces are: they are no pocket faces,
  // so asking whether they are among the overlapping pocket faces would pass every pocket.
  FaceList pocketFaces;
  ZQVStampUtil::GetPocketFeatureFaces(pocket, pocketFaces);
  return AllOverlap(pocketFaces, box) && AllOverlap(topFaces, box) ? 0 : 1;
}

int ZQVLouverStampRecognizer::CompleteLouverData(const FaceList& topFaces, ZQVLouverStampData* data,
                                                 QVMcPocketFeature* pocket) {
  return zqv_stamp::FillPocketStamp(topFaces, pocket, data);
}
