// Face sets that prepare stamp recognition: the candidate faces handed to the stamp recogniser
// after a wall's propagation, and the widening of a face set by its similar connected faces
// and by the faces across the inner boundary of every ring the set forms.
#include <initializer_list>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVRegion.h"
#include "framework/lib/QVVertexUtil.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"
#include "framework/util/QVCodes.h"
#include "framework/util/QVConstants.h"
#include "main/ZQVMainRecognizer.h"

namespace {

// A missing boundary counts as length 0, so a comparison treats it as the shortest.
double BoundaryLength(const QVBoundary* boundary) {
  if (!boundary) return 0.0;
  const LumoEntList<QVEDGE> edges = boundary->GetBoundaryEdges();
  double length = 0.0;
  for (int i = 0; i < edges.Count(); ++i) length += MILEdge(edges[i]).GetLength();
  return length;
}

}  // namespace

// Collects each face with its recorded support faces and the faces opposite to all of these. When
// the user gave stamp clue faces, the whole collection is returned unfiltered; otherwise only
// planar faces with a hole or a suitable outer loop are kept.
void ZQVMainRecognizer::GetStampCandidateFaces(const FaceList& faces, FaceList& out) {
  ZQVTopFaceRecognizer* top = ZQVTopFaceRecognizer::GetInstance();
  if (!top) return;
  FaceList candidates;
  for (int i = 0; i < faces.Count(); ++i) {
    FaceList reached;
    reached.Add(faces[i]);
    if (FaceList* const* supports = supportFaces_.Lookup(faces[i]))
      if (*supports) reached.AppendUnique(**supports);
    candidates.AppendUnique(reached);
    FaceList opposite;
    ZQVUtil::GetOppositeFacesOfList(reached, opposite);
    candidates.AppendUnique(opposite);
  }
  FaceList clue, excluded;
  options_.GetClueFaces(ZQV_FEATURE_STAMP, clue, excluded);
  if (clue.Count() > 0) {
    // This replaces whatever out held, while the filtered path below adds to it.
    out = candidates;
    return;
  }
  for (int i = 0; i < candidates.Count(); ++i) {
    const MOD_FACE face = candidates[i];
    if (top->GetFaceProperty(face).surfaceType != QV_KIND_PLANE) continue;
    LumoEntList<QVLOOP> outer, inner;
    face.all_loops(outer, inner);
    // An inner loop is enough by itself; the outer loops are walked only for faces without one.
    int qualifies = inner.Count() > 0;
    for (int l = 0; l < outer.Count() && !qualifies; ++l)
      qualifies = HasCurvedEdgeOrConvexVertex(outer[l]);
    if (qualifies) out.AddUnique(face);
  }
}

// Walks the loop once from its start. The first curved edge or reflex corner between two edges
// gives 1. A null coedge ends the walk, so an empty loop gives 0.
int ZQVMainRecognizer::HasCurvedEdgeOrConvexVertex(const MOD_LOOP& loop) {
  const MOD_COEDGE start = loop.start();
  MOD_COEDGE coedge = start;
  while (!coedge.IsNull()) {
    if (coedge.edge().analytic_type() != QV_CURVE_LINE) return 1;
    const MOD_COEDGE next = coedge.next();
    // Two lines that continue each other, in either sense of direction, form no real corner, so
    // their vertex is not tested.
    const bool straightOn = next.edge().analytic_type() == QV_CURVE_LINE &&
                            parallel(coedge.end_dir(), next.start_dir(), 10 * QV_RESABS) != 0;
    if (!straightOn && QVVertexUtil::GetVertexConvexity(coedge, next) == QV_CORNER_REFLEX) return 1;
    coedge = next;
    if (coedge == start) break;
  }
  return 0;
}

// Widens the set by similar connected faces, then across the shorter boundary of each ring. It
// calls itself through CollectFacesAcrossBoundary, and this ends because each inner call starts
// with at least one more face than the set before it.
void ZQVMainRecognizer::ExtendFaceRegion(FaceList& faces) {
  // Collected apart from faces, so that the loop starts only from the faces that were passed in.
  FaceList extension;
  for (int i = 0; i < faces.Count(); ++i) {
    FaceList similar;
    ZQVUtil::GetConnectedSimilarFaces(faces[i], similar, 1);
    while (similar.Find(faces[i])) similar.Remove(faces[i]);
    extension.AppendUnique(similar);
  }
  faces.AppendUnique(extension);

  LumoList<QVRegion*> regions;
  CreateRegions(faces, regions);
  for (int i = 0; i < regions.Count(); ++i) {
    if (!regions[i]) continue;
    // A copy, so that the filtering and clearing below leave the region's own list intact.
    LumoList<QVBoundary*> boundaries = regions[i]->boundaries;
    if (boundaries.Count() > 2) RemoveBoundariesTouchingSideFaces(boundaries);
    if (boundaries.Count() == 2) ExtendAcrossInnerBoundary(boundaries, faces);
  }
  // The boundaries are reached through the regions, so the regions are freed only after the last
  // use.
  DeleteRegions(regions);
}

void ZQVMainRecognizer::ExtendAcrossInnerBoundary(LumoList<QVBoundary*>& boundaries,
                                                  FaceList& faces) {
  if (boundaries.Count() != 2) {
    boundaries.Clear();
    return;
  }
  // The shorter boundary; the second one when both are equally long.
  double longest = 0.0;
  QVBoundary* chosen = boundaries[0];
  const double first = BoundaryLength(boundaries[0]);
  if (first > longest + QV_RESABS) longest = first;
  // With lengths 10 and 4, longest becomes 10, the second does not exceed it and is chosen. With 4
  // and 10 the second is longer, so the first stays chosen.
  if (!(BoundaryLength(boundaries[1]) > longest + QV_RESABS)) chosen = boundaries[1];
  FaceList across;
  CollectFacesAcrossBoundary(chosen, faces, across);
  faces.AppendUnique(across);
  boundaries.Clear();
}

// Looks at the faces on both sides of each boundary coedge and keeps the top and bottom faces not
// yet in the set. A set of exactly one face is not widened.
void ZQVMainRecognizer::CollectFacesAcrossBoundary(QVBoundary* boundary, FaceList faces,
                                                   FaceList& out) {
  const ZQVTopFaceRecognizer* top = ZQVTopFaceRecognizer::GetInstance();
  if (faces.Count() == 1 || !top || !boundary) return;
  FaceList found;
  const LumoEntList<QVCOEDGE>& coedges = boundary->GetBoundaryCoedges();
  for (int i = 0; i < coedges.Count(); ++i) {
    const MOD_COEDGE coedge = coedges[i];
    for (const MOD_FACE face : {coedge.owner_face(), coedge.partner().owner_face()}) {
      if (face.IsNull() || faces.Find(face)) continue;
      if (top->IsBottomFace(face) || top->IsTopFace(face)) found.AddUnique(face);
    }
  }
  if (found.Count() == 0) return;
  // The known faces join the new ones so that the inner call sees the whole enlarged region and
  // can find rings that only now exist.
  found.AppendUnique(faces);
  ExtendFaceRegion(found);
  out.AppendUnique(found);
}
