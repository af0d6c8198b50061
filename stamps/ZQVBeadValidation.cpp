// The shape tests a bead must pass: curved bead faces with at least one doubly curved face,
// sharp edges only towards the sheet, a rim that is not one uniform circle, circular edges
// where the trough's axis turns, and border fillets that run in chains.
#include <cmath>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVRegion.h"
#include "framework/lib/cfl/Cfl.h"
#include "framework/lib/cfl/CflEdgeShape.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"
#include "framework/util/QVCodes.h"
#include "stamps/ZQVBeadStampRecognizer.h"
#include "stamps/ZQVSmoothEdge.h"

namespace {

using FaceList = ZQVBeadStampRecognizer::FaceList;
using EdgeList = LumoEntList<QVEDGE>;

// Decides whether a grown set of bead faces may become a bead. ValidateBead joins border fillets
// and bead faces into one list and runs six tests, stopping at the first that fails. They look at
// surface kinds, at neighbours and the rim towards the top faces, at the region around the bottom
// face and at the chaining of the border fillets. The tests share no state, and the regions,
// chains and fillet copies made on the way are deleted before the test that made them returns.
int SurfaceKind(const MOD_FACE& face) {
  int kind = QV_SURFACE_PRESET;
  face.surf_type(kind);
  return kind;
}

QVUnitVector CylinderAxis(const MOD_FACE& face) {
  QVPosition root;
  double radius = 0.0, second = 0.0;
  QVUnitVector axis(0.0, 0.0, 0.0);
  face.get_analytic_cyl_params(root, radius, second, axis);
  return axis;
}

// Compares component by component, so direction counts: (0,0,1) and (0,0,-1) are 2 apart in z and
// differ, although they span the same line.
bool AxesDiffer(const QVUnitVector& a, const QVUnitVector& b) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(a.coordinate(i) - b.coordinate(i)) >= QV_RESABS) return true;
  return false;
}

}  // namespace

int ZQVBeadStampRecognizer::ValidateBead(const MOD_FACE& bottom, const FaceList& border,
                                         const FaceList& bead, const FaceList& topFaces) {
  FaceList all = border;
  all.AppendList(bead);
  return HasNoPlanarFace(bead) && HasSurfaceKind2To4Face(bead) &&
         CheckSharpNeighbours(all, topFaces) && HasNonUniformCircularRim(all, topFaces) &&
         CheckSeedRegionBoundary(bottom, bead) && AreBorderFilletsChained(border);
}

int ZQVBeadStampRecognizer::HasNoPlanarFace(const FaceList& bead) {
  for (int i = 0; i < bead.Count(); ++i)
    if (SurfaceKind(bead[i]) == QV_SURFACE_PLANE) return 0;
  return 1;
}

// The range test relies on the numeric order of the QV_SURFACE constants, both ends included. An
// empty bead passes HasNoPlanarFace but is refused here.
int ZQVBeadStampRecognizer::HasSurfaceKind2To4Face(const FaceList& bead) {
  for (int i = 0; i < bead.Count(); ++i) {
    const int kind = SurfaceKind(bead[i]);
    if (kind >= QV_SURFACE_SPHERE && kind <= QV_SURFACE_FREE_FORM) return 1;
  }
  return 0;
}

int ZQVBeadStampRecognizer::CheckSharpNeighbours(const FaceList& all, const FaceList& topFaces) {
  const ZQVTopFaceRecognizer* classes = ZQVTopFaceRecognizer::GetInstance();
  // Without face classification no neighbour can be judged, so the bead is refused.
  if (!classes) return 0;
  for (int i = 0; i < all.Count(); ++i) {
    const MOD_FACE face = all[i];
    FaceList adjacent;
    ZQVUtil::GetAdjacentFaces(face, adjacent);
    for (int j = 0; j < adjacent.Count(); ++j) {
      const MOD_FACE a = adjacent[j];
      // Only neighbours for which IsSmoothCoedge holds are judged; across other edges any face may
      // follow.
      if (!IsSmoothCoedge(face.find_common_coedge(a))) continue;
      if (!classes->IsTopFace(a) && !classes->IsBottomFace(a) && !classes->IsNullRadiusFace(a) &&
          !classes->IsPairedSplineFace(a))
        return 0;
      // A stamp of one face has no other stamp face to lean on, so such a neighbour must itself be
      // a top face.
      if (all.Count() == 1 && !all.Find(a) && !topFaces.Find(a)) return 0;
    }
  }
  return 1;
}

// Measures each rim circle against the first one. Radii 5, 5, 5 give 0 and refuse the bead; 5, 5,
// 8 give 1 at the third edge. Any edge that is not a circle gives 1 at once, while an empty rim or
// a single circle gives 0.
int ZQVBeadStampRecognizer::HasNonUniformCircularRim(const FaceList& all,
                                                     const FaceList& topFaces) {
  EdgeList rim;
  ZQVUtil::GetCommonEdges(topFaces, all, rim);
  double firstRadius = 0.0;
  for (int i = 0; i < rim.Count(); ++i) {
    const MILEdge edge = rim[i];
    if (edge.analytic_type() != QV_CURVE_CIRCLE) return 1;
    QVPosition centre;
    QVUnitVector normal;
    double radius = 0.0;
    edge.GetSimplifiedCircleParams(centre, normal, radius);
    if (i == 0) firstRadius = radius;
    if (std::abs(radius - firstRadius) >= QV_RESABS) return 1;
  }
  return 0;
}

int ZQVBeadStampRecognizer::CheckSeedRegionBoundary(const MOD_FACE& bottom, const FaceList& bead) {
  FaceList seed;
  ZQVUtil::GetSimilarNeighbourFaces(bottom, seed, 1);
  // The bottom face is added explicitly so that the region is built from it as well as from its
  // similar neighbours.
  seed.Add(bottom);
  LumoList<QVRegion*> regions;
  EdgeList boundary, turns;
  if (CreateRegions(seed, regions) == 1) {
    GetRegionBoundaryEdges(*regions[0], boundary);
    SelectAxisChangeEdges(boundary, bead, turns);
  }
  // The count is taken before DeleteRegions, while the list still describes the regions. The turn
  // edges belong to the model, so they can be tested afterwards; with no region or several, turns
  // is empty and the answer is 0.
  const int single = regions.Count() == 1;
  DeleteRegions(regions);
  for (int i = 0; i < turns.Count(); ++i)
    if (MOD_EDGE(turns[i]).analytic_type() != QV_CURVE_CIRCLE) return 0;
  return single;
}

void ZQVBeadStampRecognizer::GetRegionBoundaryEdges(const QVRegion& region, EdgeList& out) {
  for (int i = 0; i < region.boundaries.Count(); ++i)
    if (region.boundaries[i]) out.AppendUnique(region.boundaries[i]->GetBoundaryEdges());
}

void ZQVBeadStampRecognizer::SelectAxisChangeEdges(const EdgeList& edges, const FaceList& bead,
                                                   EdgeList& out) {
  for (int i = 0; i < edges.Count(); ++i) {
    MOD_FACE f1, f2;
    MOD_EDGE(edges[i]).adjacent_faces(f1, f2);
    // Edges with a face outside the bead are passed over, so a rim edge towards the sheet need not
    // be circular.
    if (bead.Find(f1) && bead.Find(f2) && AxesDiffer(CylinderAxis(f1), CylinderAxis(f2)))
      out.Add(edges[i]);
  }
}

int ZQVBeadStampRecognizer::AreBorderFilletsChained(const FaceList& border) {
  // A bead without border fillets has nothing to chain and passes.
  if (border.Count() == 0) return 1;
  FilletList fillets;
  ZQVUtil::GetCflFeaturesOfFaces(border, fillets);
  return AreCflFeaturesChained(fillets);
}

int ZQVBeadStampRecognizer::AreCflFeaturesChained(const FilletList& fillets) {
  // Chaining aligns the sides of the features it links and becomes their current chain, and
  // other recognisers hold the recognition's fillets and chains: chain copies instead.
  FilletList copies;
  for (int i = 0; i < fillets.Count(); ++i) {
    // Each entry of copies must stand at the index of its original, because
    // RemoveChainedCflFeatures maps back by index. A repeated fillet reuses its first copy: A, B,
    // A becomes A', B', A'. A null entry stays null to hold its place.
    int first = 0;
    fillets.Find(fillets[i], &first);
    copies.Add(first < i ? copies[first] : (fillets[i] ? fillets[i]->Copy() : nullptr));
  }
  LumoList<CflChain*> chains;
  CflChainChamfils(copies, chains, nullptr);
  FilletList rest = fillets;
  // Must run before the deletions below, since it reads the chains and looks their members up
  // among the copies.
  RemoveChainedCflFeatures(chains, copies, rest);
  CflDeleteChains(chains);
  CflDeleteFeatures(copies);
  RemoveKind3CflFeatures(rest);
  return rest.Count() == 0;
}

void ZQVBeadStampRecognizer::RemoveChainedCflFeatures(const LumoList<CflChain*>& chains,
                                                      const FilletList& copies,
                                                      FilletList& fillets) {
  // Indexes found in copies fit only the unshortened list. With fillets A, B, C and a chain of B'
  // and C', removing B leaves A, C; index 2 then still finds C in originals but lies past the end
  // of fillets.
  const FilletList originals = fillets;
  for (int i = 0; i < chains.Count(); ++i) {
    const FilletList members = chains[i] ? chains[i]->features() : FilletList();
    if (members.Count() < 2) continue;
    for (int j = 0; j < members.Count(); ++j) {
      int at = 0;
      if (copies.Find(members[j], &at)) fillets.Remove(originals[at]);
    }
  }
}

void ZQVBeadStampRecognizer::RemoveKind3CflFeatures(FilletList& fillets) {
  // Chamfers are gathered first and removed after the loop, so that removal does not shift entries
  // still to be visited.
  FilletList chamfers;
  for (int i = 0; i < fillets.Count(); ++i) {
    const CflEdgeShape* shape = fillets[i] ? fillets[i]->GetShape() : nullptr;
    if (shape && shape->kind() == CFL_CHAMFER) chamfers.Add(fillets[i]);
  }
  fillets.RemoveAll(chamfers);
}
