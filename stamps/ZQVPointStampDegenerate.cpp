// The degenerate path of point stamp recognition: a bottom shrunk to a patch of spherical faces,
// grown into the stamp's faces, which become a stamp with their opposite faces.
#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVStampData.h"
#include "foundation/ZQVUtil.h"
#include "framework/util/QVCodes.h"
#include "stamps/ZQVPointStampRecognizer.h"
#include "stamps/ZQVStampKindUtil.h"
#include "stamps/ZQVStampUtil.h"

int ZQVPointStampRecognizer::CollectDegenerateStampFaces(const FaceList& bottomFaces,
                                                         const FaceList& topFaces,
                                                         FaceList& stampFaces) {
  if (!ZQVTopFaceRecognizer::GetInstance()) return 0;
  for (int i = 0; i < bottomFaces.Count(); ++i)
    if (zqv_stamp::PropertyKind(bottomFaces[i]) != QV_KIND_SPHERE) return 0;
  FaceList patch = bottomFaces;
  // The patch grows while it is walked, since Count is read again on each pass. From A, neighbour
  // B is appended, then B brings in C; AppendUnique keeps known faces out, so the loop ends once
  // no new similar face turns up.
  for (int i = 0; i < patch.Count(); ++i) {
    FaceList similar;
    ZQVUtil::GetSimilarNeighbourFaces(patch[i], similar, 1);
    patch.AppendUnique(similar);
  }
  CollectStampFaces(patch, topFaces, stampFaces);
  // The test uses the bottom faces as given, not the grown patch. stampFaces is already filled
  // when this returns 0.
  return zqv_stamp::IsAnyFaceAdjacent(bottomFaces, topFaces) ? 0 : 1;
}

void ZQVPointStampRecognizer::CollectStampFaces(const FaceList& seedFaces, const FaceList& topFaces,
                                                FaceList& out) {
  zqv_stamp::GrowAcrossSmoothConcaveEdges(seedFaces, false, out);
  FaceList ring;
  for (int i = 0; i < out.Count(); ++i)
    if (!seedFaces.Find(out[i])) ring.Add(out[i]);
  // The count is fixed before the loop, so only the faces reached by the smooth growth are
  // expanded, by one layer of neighbours. Reading Count each time would expand the appended
  // neighbours too and spread over the part.
  const int grown = ring.Count();
  for (int i = 0; i < grown; ++i) {
    FaceList neighbours;
    MILFace(ring[i]).GetAdjFaces(neighbours);
    for (int k = 0; k < neighbours.Count(); ++k)
      if (!topFaces.Find(neighbours[k])) ring.AddUnique(neighbours[k]);
  }
  out.AppendUnique(ring);
}

int ZQVPointStampRecognizer::CreatePointStampData(const FaceList& topFaces,
                                                  const FaceList& stampFaces,
                                                  ZQVFeatureData** out) {
  return zqv_stamp::StoreStampOfFaces(topFaces, stampFaces, new ZQVPointStampData, out);
}
