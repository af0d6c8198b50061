// The bead clue finder: curved sheet faces as seeds, each with the planar top or bottom faces
// around the region grown from it.
#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVFeatureType.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVMergedFace.h"
#include "framework/lib/QVSweepParameterizer.h"
#include "framework/lib/cfl/CflEdgeShape.h"
#include "framework/util/QVCodes.h"
#include "interface/ZQVProgress.h"
#include "stamps/ZQVBeadStampRecognizer.h"
#include "stamps/ZQVStampClue.h"
#include "stamps/ZQVStampUtil.h"

namespace {

using FaceList = ZQVBeadStampRecognizer::FaceList;

// The top faces of a clue grown from the seed over the region, or an empty list when the seed
// yields no clue.
FaceList SeedTopFaces(const MOD_FACE& seed, const FaceList& region, int protrusion) {
  // Used below without a null test: FindBeadCluesInDirection returns before calling this when
  // there is no classification.
  const ZQVTopFaceRecognizer* classes = ZQVTopFaceRecognizer::GetInstance();
  FaceList top;
  ZQVBeadStampRecognizer::CollectPlanarNeighbours(region, top);
  // The check sees all planar neighbours, before those that are neither top nor bottom are taken
  // out, so such a side plane can still reject the seed.
  if (!ZQVBeadStampRecognizer::CheckBorderConvexity(region, top, protrusion)) return FaceList();
  FaceList off;
  for (int i = 0; i < top.Count(); ++i)
    if (!classes->IsTopFace(top[i]) && !classes->IsBottomFace(top[i])) off.Add(top[i]);
  top.RemoveAll(off);
  QVMergedFace* merged = CreateMergedFace(seed);
  if (top.Count() == 0 || !merged) return FaceList();
  // A single top face, or several parallel ones, is enough. The stricter tests below apply only to
  // top faces that are not parallel.
  if (top.Count() == 1 || ZQVStampUtil::AreFaceNormalsParallel(top)) return top;
  // Faces the seed's fillets stand on cannot frame a bead whose top faces are not parallel.
  FaceList constituents, supports;
  merged->GetConstituentFaces(constituents);
  for (int i = 0; i < constituents.Count(); ++i) {
    FaceList first, second;
    ZQVUtil::GetCflSupportFacesOfFace(constituents[i], first, second);
    supports.AppendUnique(first).AppendUnique(second);
  }
  // A fillet may stand on another piece of the same merged face; only supports outside the seed's
  // own faces count against the top faces.
  supports.RemoveAll(constituents);
  for (int i = 0; i < top.Count(); ++i)
    if (supports.Find(top[i])) return FaceList();
  // Top faces that are not parallel also need a region of at least two faces: two of them at right
  // angles around a lone seed give no clue, around a region of three faces they do.
  return region.Count() == 1 ? FaceList() : top;
}

}  // namespace

void ZQVBeadStampRecognizer::FindBeadClues(const FaceList& faces, ClueList& clues) {
  ClueList depressions, protrusions;
  FindBeadCluesInDirection(faces, 0, depressions);
  const ZQVTopFaceRecognizer* classes = ZQVTopFaceRecognizer::GetInstance();
  if (!classes) return;
  // On a solid only the depression pass runs. Clues of depressions come before those of
  // protrusions in the result.
  if (classes->IsSheetBody()) FindBeadCluesInDirection(faces, 1, protrusions);
  clues.AppendList(depressions).AppendList(protrusions);
}

void ZQVBeadStampRecognizer::FindBeadCluesInDirection(const FaceList& faces, int protrusion,
                                                      ClueList& clues) {
  FaceList candidates, visited;
  SelectCandidateFaces(faces, protrusion, candidates);
  if (!ZQVTopFaceRecognizer::GetInstance()) return;
  ZQVProgress progress;
  const int n = candidates.Count();
  for (int i = 0; i < n; ++i) {
    // Stopping keeps the clues already appended.
    if (!progress.ShouldContinue()) return;
    progress.Update(n, i, "StampBeadClues");
    const MOD_FACE seed = candidates[i];
    if (visited.Find(seed)) continue;
    FaceList region;
    GrowCandidateRegion(seed, candidates, region);
    // The region counts as visited before its top faces are looked at, so a region that yields no
    // clue is not tried again from another of its faces. The candidate order thus decides which
    // face becomes the seed.
    visited.AppendUnique(region);
    const FaceList top = SeedTopFaces(seed, region, protrusion);
    if (top.Count() == 0) continue;
    ClueList made;
    // The clue carries the seed alone; the region served only to find the top faces.
    CreateBeadClues(FaceList().Add(seed), top, protrusion, made);
    clues.AppendList(made);
  }
}

void ZQVBeadStampRecognizer::SelectCandidateFaces(const FaceList& faces, int protrusion,
                                                  FaceList& out) {
  const QVSweepParameterizer sweep;
  for (int i = 0; i < faces.Count(); ++i) {
    const MOD_FACE face = faces[i];
    const int kind = face.analytic_type();
    int direction = 0;
    // The sweep test is reached only by faces that are neither cylinder, cone nor torus.
    if (kind == QV_SURFACE_CYLINDER_OR_CONE || kind == QV_SURFACE_TORUS ||
        sweep.FindSweepDirection(faces[i], direction))
      out.AddUnique(faces[i]);
  }
  // Groups of similar faces shrink to one face first, so the two filters that follow judge only
  // that face.
  RemoveSimilarNeighbourCandidates(out);
  RemoveCflCandidates(out, protrusion);
  RemoveCandidatesBySurfaceKind(out);
}

void ZQVBeadStampRecognizer::RemoveSimilarNeighbourCandidates(FaceList& candidates) {
  FaceList similarToEarlier;
  for (int i = 0; i < candidates.Count(); ++i) {
    // The first face in list order stands for its group: with A, B and C similar to each other, A
    // marks B and C, both are skipped here, and A alone remains.
    if (similarToEarlier.Find(candidates[i])) continue;
    FaceList similar;
    ZQVUtil::GetSimilarNeighbourFaces(candidates[i], similar, 1);
    // Without this a face listed among its own similar faces would remove itself.
    similar.Remove(candidates[i]);
    similarToEarlier.AppendUnique(similar);
  }
  candidates.RemoveAll(similarToEarlier);
}

void ZQVBeadStampRecognizer::RemoveCflCandidates(FaceList& candidates, int protrusion) {
  FaceList fillets;
  ZQVUtil::CollectCflFaces(candidates, fillets);
  for (int i = 0; i < fillets.Count(); ++i) {
    int kind = 0, value = 0;
    ZQVUtil::GetCflShapeKindAndValue(fillets[i], kind, value);
    // A fillet stays a candidate only when its shape value suits the direction and it is not a
    // chamfer.
    if (!ZQVStampUtil::CheckCflShapeValue(fillets[i], protrusion) || kind == CFL_CHAMFER)
      candidates.Remove(fillets[i]);
  }
}

void ZQVBeadStampRecognizer::RemoveCandidatesBySurfaceKind(FaceList& candidates) {
  FaceList removed;
  for (int i = 0; i < candidates.Count(); ++i) {
    const MILFace face = candidates[i];
    int kind = 5;
    face.surf_type(kind);
    if (kind == QV_SURFACE_PLANE) removed.Add(candidates[i]);
    if (kind != QV_SURFACE_TORUS) continue;
    QVMergedFace* merged = CreateMergedFace(candidates[i]);
    // A torus face without a merged face is not measured and stays a candidate.
    if (!merged) continue;
    // The merged face's own surface, when there is one, speaks for the pieces.
    QVPosition centre;
    QVUnitVector axis;
    double sweep = 0.0, tube = 0.0;
    face.GetSimplifiedTorusParams(centre, sweep, tube, axis);
    const MILFace whole = merged->GetMergedFace();
    if (!whole.IsNull()) whole.GetSimplifiedTorusParams(centre, sweep, tube, axis);
    // A torus goes when its sweep value is below its tube value by more than the tolerance: 2.0
    // against 3.0 is removed, while 3.0 against 3.0 and 3.0 against 2.0 stay.
    if (sweep < tube - QV_RESABS) removed.Add(candidates[i]);
  }
  candidates.RemoveAll(removed);
}

void ZQVBeadStampRecognizer::GrowCandidateRegion(const MOD_FACE& seed, const FaceList& candidates,
                                                 FaceList& out) {
  out.Add(seed);
  // The output doubles as the work list: Count is read again on each round, so faces added below
  // are expanded in turn, and AddUnique makes the loop end.
  for (int i = 0; i < out.Count(); ++i) {
    FaceList adjacent;
    ZQVUtil::GetAdjacentFaces(out[i], adjacent);
    for (int j = 0; j < adjacent.Count(); ++j) {
      // Starts as concave, so a face for which the call sets nothing stays out of the region.
      int concave = 1;
      seed.IsAdjacent(adjacent[j], concave);
      if (candidates.Find(adjacent[j]) && concave == 0) out.AddUnique(adjacent[j]);
    }
  }
}

void ZQVBeadStampRecognizer::CollectPlanarNeighbours(const FaceList& faces, FaceList& out) {
  for (int i = 0; i < faces.Count(); ++i) {
    FaceList planar;
    CollectPlanarNeighboursOfFace(faces[i], planar);
    out.AppendUnique(planar);
  }
}

void ZQVBeadStampRecognizer::CollectPlanarNeighboursOfFace(const MOD_FACE& face, FaceList& out) {
  const QVMergedFace* merged = CreateMergedFace(face);
  if (!merged) return;
  LumoList<QVMergedFace*> around;
  merged->GetAdjacentMergedFaces(around);
  FaceList near, fillets;
  GetConstituentFaces(around, near);
  ZQVUtil::CollectCflFaces(near, fillets);
  // A plane beyond a fillet is no direct neighbour of the bead face. For bead face, fillet, plane
  // in a row, the fillet is in the list already and this step brings in the plane.
  near.AppendList(ZQVUtil::GetAdjacentFacesOfList(fillets));
  ZQVUtil::CollectPlanarFaces(near, out);
}

int ZQVBeadStampRecognizer::CheckBorderConvexity(const FaceList& region, const FaceList& neighbours,
                                                 int protrusion) {
  // One offending pair is enough to fail. With no neighbours the result is 1, and SeedTopFaces
  // rejects the empty list afterwards.
  for (int i = 0; i < region.Count(); ++i)
    for (int j = 0; j < neighbours.Count(); ++j) {
      const MILFace neighbour = neighbours[j];
      // Only neighbours whose shape value suits the direction have their common edge examined.
      if (!ZQVStampUtil::CheckCflShapeValue(neighbour, protrusion)) continue;
      const MOD_COEDGE common = neighbour.FindCommonCoEdge(region[i]);
      if (!common.IsNull() && ZQVStampUtil::IsMidConvexity2To4(common, protrusion)) return 0;
    }
  return 1;
}

void ZQVBeadStampRecognizer::CreateBeadClues(const FaceList& seeds, const FaceList& topFaces,
                                             int protrusion, ClueList& clues) {
  for (int i = 0; i < seeds.Count(); ++i) {
    ZQVStampClue* clue =
        new ZQVBlindStampClue(FaceList().Add(seeds[i]), topFaces, ZQV_FEATURE_BEAD_STAMP, 1);
    // Direction 2 stands for a protrusion and 1 for a depression.
    clue->SetDirection(protrusion ? 2 : 1);
    clues.Add(clue);
  }
}
