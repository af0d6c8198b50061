// The faces of a pocket that the stamp kinds read: its faces with its fillet faces, its shared
// end faces, its floor and the fillets next to a face.
#include "analysis/ZQVTopFaceRecognizer.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVMergedFace.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/lib/pocket/QVMcPocket.h"
#include "framework/util/QVCodes.h"
#include "stamps/ZQVStampUtil.h"

// Gathers the faces belonging to a pocket and tests other faces against them. The pocket's own
// faces and those of its fillets form the set that the touch test widens by their opposite faces.
// The end tests work on the shared or created end faces, and the inclination test hands the floor
// normal to HaveEqualDraftAngles. A null pocket yields 0 or leaves the output as it was.
void ZQVStampUtil::GetPocketFeatureFaces(QVMcPocketFeature* pocket, FaceList& out) {
  if (!pocket) return;
  pocket->GetFeatureFaces(out);
  for (int i = 0; i < pocket->fillets.Count(); ++i) {
    const CflFeature* fillet = pocket->fillets[i];
    if (fillet && fillet->GetData()) out.AppendUnique(fillet->GetData()->GetFaceList());
  }
}

int ZQVStampUtil::AreFacesSharedEndFaces(QVMcPocketFeature* pocket, const FaceList& faces) {
  if (!pocket || faces.Count() == 0) return 0;
  FaceList shared;
  pocket->GetSharedEndFaces(shared);
  // More faces than shared ones cannot all be shared, provided the list has no repeats: three
  // entries naming two faces are refused against two shared faces.
  if (shared.Count() < faces.Count()) return 0;
  for (int i = 0; i < faces.Count(); ++i)
    if (!shared.Find(faces[i])) return 0;
  return 1;
}

int ZQVStampUtil::IsPocketEndPlanar(QVMcPocketFeature* pocket) {
  ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!recognizer || !pocket) return 0;
  LumoList<QVMergedFace*> merged;
  GetMergedFaces(pocket->GetCreatedEndFaces(), merged);
  // The floor must merge into exactly one face; its first constituent then decides the surface
  // kind for all of them.
  if (merged.Count() != 1 || !merged[0]) return 0;
  FaceList constituents;
  merged[0]->GetConstituentFaces(constituents);
  if (constituents.Count() == 0) return 0;
  return recognizer->GetFaceProperty(constituents[0]).surfaceType == QV_KIND_PLANE ? 1 : 0;
}

int ZQVStampUtil::TouchesPocketFaces(const FaceList& faces, QVMcPocketFeature* pocket) {
  FaceList pocketFaces, opposite;
  GetPocketFeatureFaces(pocket, pocketFaces);
  ZQVUtil::GetOppositeFacesOfList(pocketFaces, opposite);
  pocketFaces.AppendList(opposite);
  for (int i = 0; i < faces.Count(); ++i)
    if (pocketFaces.Find(faces[i])) return 1;
  return 0;
}

int ZQVStampUtil::AreFacesEquallyInclinedToPocketEnd(QVMcPocketFeature* pocket,
                                                     const FaceList& faces, double tol) {
  if (!pocket || pocket->GetCreatedEndFaces().Count() == 0) return 0;
  // The first created end face alone supplies the floor normal, so further end faces have no
  // influence on the result.
  const QVUnitVector normal = MOD_FACE(pocket->GetCreatedEndFaces()[0]).planar_normal();
  return HaveEqualDraftAngles(normal, faces, tol);
}

void ZQVStampUtil::GetAdjacentPocketCflFaces(const MOD_FACE& face, QVMcPocketFeature* pocket,
                                             const int* mode, FaceList& out) {
  if (!pocket || !mode) return;
  FaceList filletFaces;
  GetCflFeatureFaces(pocket->fillets, filletFaces);
  for (int i = 0; i < filletFaces.Count(); ++i) {
    // The adjacency kind is 1 across a concave edge and 0 across a convex one; it stays -1 when
    // the faces meet at no edge of either sense.
    int kind = -1;
    if (!face.IsAdjacent(MOD_FACE(filletFaces[i]), kind)) continue;
    // Mode 1 takes fillets across concave edges and mode 2 those across convex ones; another mode
    // takes none. Kind 0 is thus kept with mode 2 and dropped with mode 1.
    if ((kind == QV_ADJACENT_CONCAVE && *mode == 1) || (kind == QV_ADJACENT_CONVEX && *mode == 2))
      out.AddUnique(filletFaces[i]);
  }
}
