// Whether a pocket has the shape of a formed stamp: the checks of IsStampPocket on the floor,
// the walls and the faces around the opening.
#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVFeatureType.h"
#include "foundation/ZQVNear.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/pocket/QVMcPocket.h"
#include "framework/util/QVCodes.h"
#include "stamps/ZQVStampUtil.h"
#include "stamps/ZQVSurfaceStampRecognizer.h"

namespace {

using FaceList = ZQVSurfaceStampRecognizer::FaceList;

// The normal is zero for a face that is no plane, so its product with another normal is 0 and the
// tests for 1 and -1 below pass over curved faces.
QVUnitVector NormalOf(ZQVTopFaceRecognizer& recognizer, const MOD_FACE& face) {
  return recognizer.GetFaceProperty(face).normal;
}

// 1 when a point of the face lies on the surface.
bool LiesOnSurface(const MOD_FACE& face, const MOD_SURFACE& surface) {
  // A single point is enough where the caller has already found the normals parallel: a plane
  // parallel to the surface lies on it wholly or not at all.
  const QVPosition p = MILFace(face.entity()).GetPointOnFace();
  return ZQVIsNear(p.distance(surface.GetClosestPoint(p)), 0.0);
}

}  // namespace

int ZQVSurfaceStampRecognizer::IsStampPocket(const FaceList& clueFaces,
                                             const LumoList<QVMcPocketFeature*>& pockets) {
  // Only the first pocket of the list is examined.
  const QVMcPocketFeature* pocket = pockets.Count() > 0 ? pockets[0] : nullptr;
  if (!pocket) return 0;
  const FaceList ends = pocket->GetCreatedEndFaces();
  const FaceList shell = pocket->GetCreatedShellFaces();
  const FilletList fillets = pocket->fillets;
  // The checks run in this order and stop at the first failure. The first one already refuses a
  // pocket without end faces, and the last is negated, so its 0 lets the pocket through.
  return ArePocketFilletsConsistent(ends, shell, fillets, clueFaces) &&
         ArePlanarFacesEquallyInclined(ends, shell) && AreIsolatedParallelFacesCoplanar(shell) &&
         !IsSinglePlaneShellPocket(ends, shell, fillets);
}

int ZQVSurfaceStampRecognizer::ArePocketFilletsConsistent(const FaceList& ends,
                                                          const FaceList& shell,
                                                          const FilletList& fillets,
                                                          const FaceList& clueFaces) {
  // Fillets that touch the walls are set apart from the rest, since the two kinds answer to
  // different rules: the rest are tested at once, the wall fillets after being split by the end
  // they lie at.
  FilletList wallFillets;
  GetCflFeaturesAdjacentToFaces(shell, fillets, wallFillets);
  FilletList rest = fillets;
  rest.RemoveAll(wallFillets);
  if (rest.Count() > 0) {
    FilletList nearClue, nearEnd;
    GetCflFeaturesAdjacentToFaces(clueFaces, rest, nearClue);
    GetCflFeaturesAdjacentToFaces(ends, rest, nearEnd);
    // Where there are walls, a remaining fillet at the opening must not meet one at the floor.
    // Without walls such contact is allowed.
    if (shell.Count() > 0 && AreCflFeatureSetsAdjacent(nearClue, nearEnd)) return 0;
    // The count guards the read of ends[0], against which the remaining floor fillets must all
    // curve the same way.
    if (ends.Count() == 0 || !HasUniformCflConvexity(ends[0], nearEnd)) return 0;
  }
  FilletList atEnd, atClue;
  SplitCflFeaturesByFaces(ends, clueFaces, wallFillets, atEnd, atClue);
  ZQVStampUtil util;
  // The fillets at the floor and at the opening pass the same tests separately, so the two ends
  // may differ from each other. The order matters: both counts stand before the reads of ends[0]
  // and clueFaces[0].
  return AreFacesUniformlyFilleted(shell, atClue) && AreFacesUniformlyFilleted(shell, atEnd) &&
         !HasOpposedFacePair(shell, ends) && ends.Count() > 0 && clueFaces.Count() > 0 &&
         AreCflFeaturesEnclosed(ends[0], clueFaces[0], atClue) &&
         AreCflFeaturesEnclosed(ends[0], clueFaces[0], atEnd) &&
         util.AreCflFeaturesCompatible(atEnd) && util.AreCflFeaturesCompatible(atClue);
}

int ZQVSurfaceStampRecognizer::ArePlanarFacesEquallyInclined(const FaceList& references,
                                                             const FaceList& faces) {
  ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!recognizer) return 0;
  FaceList planar;
  // Curved walls are left out, so only planar ones have their inclination to the first reference
  // face compared.
  for (int i = 0; i < faces.Count(); ++i)
    if (recognizer->GetFaceProperty(faces[i]).surfaceType == QV_KIND_PLANE) planar.Add(faces[i]);
  if (references.Count() == 0) return 0;
  return ZQVStampUtil().HaveEqualDraftAngles(NormalOf(*recognizer, references[0]), planar,
                                             QV_RESABS);
}

int ZQVSurfaceStampRecognizer::AreIsolatedParallelFacesCoplanar(const FaceList& faces) {
  ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!recognizer) return 0;
  for (int i = 0; i < faces.Count(); ++i) {
    const MOD_FACE face(faces[i]);
    FaceList neighbours;
    MILFace(face.entity()).GetAdjFaces(neighbours);
    // A face that touches another of the list is not taken as the reference here, though it can
    // still be compared with an isolated one before it.
    if (ZQVUtil::IntersectFaceLists(faces, neighbours).Count() > 0) continue;
    const QVUnitVector normal = NormalOf(*recognizer, face);
    const MOD_SURFACE surface = face.geometry();
    // Only faces looking the same way are compared, with a product near 1. Two isolated walls both
    // facing x, at x = 0 and x = 5, answer 0; both at x = 0 they pass, and facing opposite ways
    // they are not compared.
    for (int j = i + 1; j < faces.Count(); ++j)
      if (ZQVIsNear(NormalOf(*recognizer, faces[j]) % normal, 1.0) &&
          !LiesOnSurface(faces[j], surface))
        return 0;
  }
  return 1;
}

int ZQVSurfaceStampRecognizer::IsSinglePlaneShellPocket(const FaceList& ends, const FaceList& shell,
                                                        const FilletList& fillets) {
  FaceList filletFaces;
  ZQVStampUtil().GetCflFeatureFaces(fillets, filletFaces);
  const MOD_FACE first(shell[0]);
  // Counts the first wall and each face not on its surface, not the distinct surfaces: two further
  // faces on one other plane give 3. Only the value 1, all walls on one surface, matters below.
  int walls = shell.Count() > 0 ? 1 : 0;
  for (int i = 1; i < shell.Count(); ++i)
    if (!first.geometry_is_same2(shell[i])) ++walls;
  ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!recognizer) return 0;
  FaceList clueFaces, pocketFaces;
  ZQVTopFaceRecognizer::GetClueFaces(ZQV_FEATURE_STAMP, clueFaces);
  pocketFaces.AppendUnique(ends);
  pocketFaces.AppendUnique(shell);
  pocketFaces.AppendUnique(filletFaces);
  if (shell.Count() == 0 || recognizer->GetFaceProperty(first).surfaceType != QV_KIND_PLANE)
    return 0;
  // A pocket that contains a clue face of the stamp is not reported as a single-plane one, even
  // when its walls share a plane.
  if (ZQVUtil::IntersectFaceLists(clueFaces, pocketFaces).Count() > 0) return 0;
  return walls == 1;
}

int ZQVSurfaceStampRecognizer::HasOpposedFacePair(const FaceList& a, const FaceList& b) {
  ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!recognizer || a.Count() == 0) return 0;
  // Normals (0,0,1) and (0,0,-1) give -1 and count as opposed; a wall at right angles to the floor
  // gives 0 and does not. One such pair is enough.
  for (int i = 0; i < a.Count(); ++i)
    for (int j = 0; j < b.Count(); ++j)
      if (ZQVIsNear(NormalOf(*recognizer, a[i]) % NormalOf(*recognizer, b[j]), -1.0)) return 1;
  return 0;
}
