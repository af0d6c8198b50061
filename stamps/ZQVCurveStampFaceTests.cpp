// The face tests of curve stamp recognition: planar parallel faces, the rim's convexity in the
// stamp's direction and adjacency to the top faces.
#include "features/ZQVStampOptions.h"
#include "foundation/ZQVUtil.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"
#include "framework/util/QVCodes.h"
#include "stamps/ZQVCurveStampRecognizer.h"
#include "stamps/ZQVStampKindUtil.h"
#include "stamps/ZQVStampUtil.h"

namespace {

// The dot product d of two unit normals lies within QV_RESABS of +1 or -1, strictly.
bool IsParallelOrAntiParallel(double d) {
  // Rounding can push the dot product of two unit normals slightly past 1, so both intervals reach
  // beyond +1 and -1. Perpendicular normals give 0 and fall outside both.
  return (1.0 - QV_RESABS < d && d < 1.0 + QV_RESABS) ||
         (-1.0 - QV_RESABS < d && d < -1.0 + QV_RESABS);
}

// The mid convexity of the edge's coedge is one the direction forbids on a rim.
bool IsForbiddenRimEdge(const MOD_EDGE& edge, const ZQVStampDirection* direction) {
  // With a null direction, or one that is neither depression nor protrusion, no edge is forbidden,
  // and CheckRimConvexity then only asks that a rim exists.
  const MOD_COEDGE coedge = edge.coedge();
  if (!direction) return false;
  if (direction->direction == ZQVStampDirection::kDepression)
    return ZQVStampUtil::IsMidConvexity0Or1(coedge, 0) ||
           ZQVStampUtil::IsMidConvexity2To4(coedge, 0);
  if (direction->direction == ZQVStampDirection::kProtrusion)
    return ZQVStampUtil::IsMidConvexity0Or1(coedge, 1) ||
           ZQVStampUtil::IsMidConvexity2To4(coedge, 1);
  return false;
}

}  // namespace

int ZQVCurveStampRecognizer::AreFacesPlanar(const FaceList& faces) {
  for (int i = 0; i < faces.Count(); ++i)
    if (zqv_stamp::PropertyKind(faces[i]) != QV_KIND_PLANE) return 0;
  return 1;
}

int ZQVCurveStampRecognizer::HaveSameNormals(const FaceList& faces) {
  for (int i = 0; i < faces.Count(); ++i)
    for (int k = i + 1; k < faces.Count(); ++k) {
      // Every pair is compared because closeness within a tolerance does not carry over. Two
      // normals tilted to opposite sides of a first one, each with a dot product of 1 - 0.5 *
      // QV_RESABS to it, make about 1 - 2 * QV_RESABS with each other and fail. Opposite normals
      // give -1 and fail too, unlike in AreFacesParallelToFace.
      const double d = zqv_stamp::PropertyNormal(faces[i]) % zqv_stamp::PropertyNormal(faces[k]);
      if (d < 1.0 - QV_RESABS || d > 1.0 + QV_RESABS) return 0;
    }
  return 1;
}

int ZQVCurveStampRecognizer::AreFacesParallelToFace(const MOD_FACE& face, const FaceList& faces) {
  const QVUnitVector n = zqv_stamp::PropertyNormal(face);
  // The kind is tested first, so a normal is compared only for planar faces. The reference face's
  // own kind is not tested here; IsCurveStampPocket does that beforehand.
  for (int i = 0; i < faces.Count(); ++i)
    if (zqv_stamp::PropertyKind(faces[i]) != QV_KIND_PLANE ||
        !IsParallelOrAntiParallel(zqv_stamp::PropertyNormal(faces[i]) % n))
      return 0;
  return 1;
}

int ZQVCurveStampRecognizer::CheckRimConvexity(const FaceList& stampFaces, const FaceList& topFaces,
                                               ZQVStampDirection* direction) {
  EdgeList rim;
  ZQVUtil::GetCommonEdges(stampFaces, topFaces, rim);
  // Without this exit, faces that never touch the top would pass, since the loop below would have
  // no edge to reject.
  if (rim.Count() == 0) return 0;
  for (int i = 0; i < rim.Count(); ++i)
    if (IsForbiddenRimEdge(rim[i], direction)) return 0;
  return 1;
}

int ZQVCurveStampRecognizer::HasNeighbourParallelToTop(const FaceList& bottomFaces,
                                                       const FaceList& topFaces) {
  FaceList planarTops;
  for (int i = 0; i < topFaces.Count(); ++i)
    if (zqv_stamp::PropertyKind(topFaces[i]) == QV_KIND_PLANE) planarTops.Add(topFaces[i]);
  for (int i = 0; i < bottomFaces.Count(); ++i) {
    FaceList neighbours;
    MILFace(bottomFaces[i]).GetAdjFaces(neighbours);
    // The neighbours are not filtered against topFaces, so a bottom face that directly touches a
    // planar top counts as a hit: that top's normal with itself gives 1.
    for (int k = 0; k < neighbours.Count(); ++k) {
      if (zqv_stamp::PropertyKind(neighbours[k]) != QV_KIND_PLANE) continue;
      const QVUnitVector n = zqv_stamp::PropertyNormal(neighbours[k]);
      for (int j = 0; j < planarTops.Count(); ++j)
        if (IsParallelOrAntiParallel(n % zqv_stamp::PropertyNormal(planarTops[j]))) return 1;
    }
  }
  return 0;
}

int ZQVCurveStampRecognizer::IsAwayFromTopFaces(const MOD_FACE& face, const FaceList& topFaces) {
  return zqv_stamp::IsAnyFaceAdjacent(FaceList().Add(face.entity()), topFaces) ? 0 : 1;
}
