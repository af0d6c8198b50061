// The checks of a pocket's fillet arrangement: which fillets lie next to which faces, whether
// walls are filleted alike, whether the fillets at the floor turn one way, and whether every
// fillet is enclosed between the floor and the sheet or by other fillets.
#include "foundation/ZQVUtil.h"
#include "framework/lib/cfl/CflEdgeShape.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/mil/MODCoedge.h"
#include "framework/util/QVCodes.h"
#include "stamps/ZQVStampUtil.h"
#include "stamps/ZQVSurfaceStampRecognizer.h"

namespace {

using FaceList = ZQVSurfaceStampRecognizer::FaceList;
using FilletList = ZQVSurfaceStampRecognizer::FilletList;

// The fillet's face; null for a null fillet or one without data.
MOD_FACE FaceOf(const CflFeature* fillet) {
  // A fillet without a face gives a wrapper around a default QVFACE, so callers can ask for the
  // face first and test the fillet pointer afterwards.
  return MOD_FACE(fillet && fillet->GetData() ? fillet->GetData()->GetFace() : QVFACE());
}

bool IsNextToFillets(const MOD_FACE& face, const FilletList& fillets) {
  for (int i = 0; i < fillets.Count(); ++i)
    if (fillets[i] && face.IsAdjacent(FaceOf(fillets[i]))) return true;
  return false;
}

// Appends, each once, the fillets next to the face.
void CollectFilletsNextTo(const MOD_FACE& face, const FilletList& fillets, FilletList& out) {
  // AddUnique matters because the caller runs this once per face into the same list: a fillet
  // touching two of the faces is found twice but stored once.
  for (int i = 0; i < fillets.Count(); ++i)
    if (fillets[i] && FaceOf(fillets[i]).IsAdjacent(face)) out.AddUnique(fillets[i]);
}

// The features are looked up from the neighbour faces themselves, so a chamfer counts even when it
// is not among the fillets the caller was given.
bool HasChamferNeighbour(const FaceList& neighbours) {
  FilletList recorded;
  ZQVUtil::GetCflFeaturesOfFaces(neighbours, recorded);
  for (int i = 0; i < recorded.Count(); ++i)
    if (recorded[i] && recorded[i]->GetShape() && recorded[i]->GetShape()->kind() == CFL_CHAMFER)
      return true;
  return false;
}

// 1 when every coedge of the fillet's face outside its boundary lists that is concave (code 1
// or 3) has a fillet face on its other side.
bool IsBoundedByFillets(const CflFeature* fillet) {
  const MOD_FACE face = FaceOf(fillet);
  LumoEntList<QVCOEDGE> coedges;
  face.all_coedges(coedges);
  const CflFeatureData data(fillet->GetData());
  // What remains after the four removals are the coedges in no boundary list; if none remain, the
  // loop below does not run and the fillet passes.
  for (const LumoEntList<QVCOEDGE>* boundary :
       {&data.boundary1, &data.boundary2, &data.boundary3, &data.boundary4})
    coedges.RemoveAll(*boundary);
  for (int i = 0; i < coedges.Count(); ++i) {
    const MOD_COEDGE coedge(coedges[i]);
    const int code = coedge.edge_mid_convexity();
    // Convex and neutral edges pass without a look at the far side; a single concave edge leading
    // to a face that is no fillet face decides the result.
    if ((code == QV_SHARP_CONCAVE || code == QV_SMOOTH_CONCAVE) &&
        !ZQVUtil::IsCflFace(coedge.owner_face_partner()))
      return false;
  }
  return true;
}

}  // namespace

void ZQVSurfaceStampRecognizer::GetCflFeaturesAdjacentToFaces(const FaceList& faces,
                                                              const FilletList& fillets,
                                                              FilletList& out) {
  for (int i = 0; i < fillets.Count(); ++i)
    if (fillets[i] && ZQVUtil::IsAdjacentToAnyFace(FaceOf(fillets[i]), faces))
      out.AddUnique(fillets[i]);
}

void ZQVSurfaceStampRecognizer::SplitCflFeaturesByFaces(const FaceList& a, const FaceList& b,
                                                        const FilletList& fillets,
                                                        FilletList& nearA, FilletList& nearB) {
  // This is no partition: a fillet touching a face of each group lands in both lists, and one
  // touching neither lands in none. Both lists are appended to, not cleared.
  for (int i = 0; i < a.Count(); ++i) CollectFilletsNextTo(a[i], fillets, nearA);
  for (int i = 0; i < b.Count(); ++i) CollectFilletsNextTo(b[i], fillets, nearB);
}

int ZQVSurfaceStampRecognizer::AreCflFeatureSetsAdjacent(const FilletList& a, const FilletList& b) {
  for (int i = 0; i < a.Count(); ++i)
    if (a[i] && IsNextToFillets(FaceOf(a[i]), b)) return 1;
  return 0;
}

int ZQVSurfaceStampRecognizer::HasUniformCflConvexity(const MOD_FACE& face,
                                                      const FilletList& fillets) {
  FaceList filletFaces;
  ZQVStampUtil().GetCflFeatureFaces(fillets, filletFaces);
  bool convex = false, concave = false;
  for (int i = 0; i < filletFaces.Count(); ++i) {
    // The common coedge read next exists only for a face that shares an edge, so other fillet
    // faces are skipped first.
    if (!face.IsAdjacent(filletFaces[i])) continue;
    const int code = face.find_common_coedge(filletFaces[i]).edge_mid_convexity();
    convex = convex || code == QV_SMOOTH_CONVEX;
    concave = concave || code == QV_SMOOTH_CONCAVE;
  }
  // Only smooth edges vote. Two smooth convex edges give 1, one smooth convex and one smooth
  // concave give 0, and sharp edges or no adjacent fillet at all give 1.
  return !(convex && concave);
}

int ZQVSurfaceStampRecognizer::AreFacesUniformlyFilleted(const FaceList& faces,
                                                         const FilletList& fillets) {
  FaceList filletFaces, filleted, bare;
  ZQVStampUtil().GetCflFeatureFaces(fillets, filletFaces);
  for (int i = 0; i < faces.Count(); ++i) {
    FaceList neighbours;
    MILFace(faces[i]).GetAdjFaces(neighbours);
    // A face next to a listed fillet is filleted, even if it also has a chamfer. A face with only
    // a chamfer enters neither list, so one filleted and one chamfered wall give 1, while a
    // further plain wall makes bare non-empty and gives 0.
    if (ZQVUtil::IntersectFaceLists(neighbours, filletFaces).Count() > 0)
      filleted.AddUnique(faces[i]);
    else if (!HasChamferNeighbour(neighbours))
      bare.AddUnique(faces[i]);
  }
  return !(filleted.Count() > 0 && bare.Count() > 0);
}

int ZQVSurfaceStampRecognizer::AreCflFeaturesEnclosed(const MOD_FACE& endFace,
                                                      const MOD_FACE& clueFace,
                                                      const FilletList& fillets) {
  for (int i = 0; i < fillets.Count(); ++i) {
    const MOD_FACE face = FaceOf(fillets[i]);
    // A fillet touching both the end face and the clue face needs no further test; every other one
    // must be bounded by fillets, and the first that is not ends the check.
    if (!fillets[i] || (face.IsAdjacent(endFace) && face.IsAdjacent(clueFace))) continue;
    if (!IsBoundedByFillets(fillets[i])) return 0;
  }
  return 1;
}
