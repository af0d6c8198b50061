// The path and profile edges of a new propagated flange: the path where the bend leaves the
// support side, the profile a cross-section of bend and leg (the edges where a lateral face
// meets them, or the seams between two parts of the bend and of the leg).
#include <initializer_list>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "bendflange/ZQVPropagatedFlangeRecognizer.h"
#include "features/ZQVFlangeData.h"
#include "foundation/ZQVNewRecords.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVCurveUtil.h"
#include "framework/mil/MODCoedge.h"
#include "framework/util/QVCodes.h"
#include "framework/util/QVConstants.h"

namespace {

using FaceList = LumoEntList<QVFACE>;
using EdgeList = LumoEntList<QVEDGE>;

FaceList OppositeOf(const FaceList& faces) {
  FaceList out;
  ZQVUtil::GetOppositeFacesOfList(faces, out);
  return out;
}

// The first face stands for the whole list, and an empty list gives 0.0.
double FilletRadius(const FaceList& faces) {
  double radius = 0.0;
  if (faces.Count() > 0) ZQVUtil::GetCflConstantFilletRadius(MOD_FACE(faces[0]), radius);
  return radius;
}

// An empty list counts as contained, which is harmless in GrowBendPart because appending it adds
// nothing.
int AllIn(const FaceList& faces, const FaceList& in) {
  for (int i = 0; i < faces.Count(); ++i)
    if (!in.Find(faces[i])) return 0;
  return 1;
}

// The edges of the face's coedges, each once; with curvedOnly set only those not on a line.
EdgeList CoedgeEdges(const MOD_FACE& face, bool curvedOnly) {
  LumoEntList<QVCOEDGE> coedges;
  face.all_coedges(coedges);
  EdgeList edges;
  for (int i = 0; i < coedges.Count(); ++i) {
    const MOD_EDGE edge = MOD_COEDGE(coedges[i]).edge();
    if (!edge.IsNull() && (!curvedOnly || edge.analytic_type() != QV_CURVE_LINE))
      edges.AddUnique(edge);
  }
  return edges;
}

// The list must not be empty, since its first entry is the seed of the group that is removed.
void RemoveConnectedSimilar(FaceList& faces) {
  FaceList similar;
  ZQVUtil::GetConnectedSimilarFaces(MOD_FACE(faces[0]), similar, 0);
  faces.RemoveAll(similar);
}

}  // namespace

// The result says that the records were stored, not that a profile was found: the profile may be
// empty while the path is still set.
int ZQVPropagatedFlangeRecognizer::SetFlangeProfile(ZQVFeatureData** data) {
  ZQVFlangeData* flange = data ? dynamic_cast<ZQVFlangeData*>(*data) : nullptr;
  if (!flange) return 0;
  const FaceList opposite = OppositeOf(bendFaces_);
  if (opposite.Count() == 0) return 0;
  // The outer face is the one with the larger fillet radius. With 3.0 on the bend and 1.0
  // opposite, the bend is outer; with radii equal within QV_RESABS, the opposite face is taken.
  const bool bendIsOuter = FilletRadius(bendFaces_) > FilletRadius(opposite) + QV_RESABS;
  const MOD_FACE outer(bendIsOuter ? bendFaces_[0] : opposite[0]);
  ZQVTopFaceRecognizer* classification = ZQVTopFaceRecognizer::GetInstance();
  if (!classification) return 0;
  const int side = classification->IsTopFace(outer) ? 1 : 0;
  // The same side flag selects the lists here and in both profile methods, so path and profile
  // come from the same choice between the collected faces and their opposites.
  const FaceList sideBend = side ? bendFaces_ : opposite;
  const FaceList sideSupport = side ? supportFaces_ : OppositeOf(supportFaces_);
  EdgeList path;
  ZQVUtil::GetCommonEdges(sideSupport, sideBend, path);

  const FaceList laterals = flange->GetLateralFaces();
  FaceList lateralsAtBend;
  for (int i = 0; i < laterals.Count(); ++i)
    if (ZQVUtil::IsAdjacentToAnyFace(MOD_FACE(laterals[i]), bendFaces_))
      lateralsAtBend.AddUnique(laterals[i]);
  EdgeList profile;
  // These checks hold back only the profile. When one of them objects, the profile stays empty and
  // the path found above is stored all the same.
  if (!HasUnsupportedLateralFace(flange) && !HasManyLateralGroups(flange, lateralsAtBend) &&
      !HasUnpairedLegEdges()) {
    // A flange without lateral faces has already been turned away by HasUnsupportedLateralFace, so
    // an empty list here means that laterals exist but none touches the bend. The cross-section
    // must then come from seams inside the flange.
    if (lateralsAtBend.Count() == 0)
      GetSeamProfileEdges(profile, side);
    else
      GetLateralProfileEdges(lateralsAtBend, profile, side);
  }
  ZQVNewRecords<2> made;
  ZQVUtil::EdgesToEntities(profile, made[0]);
  ZQVUtil::EdgesToEntities(path, made[1]);
  // The former records, which the lists give back, are not deleted.
  flange->SwapProfile(made[0], made[1]);
  made.Release();
  return 1;
}

// A lateral face passes if its simplified kind is a plane or its analytic surface is a cylinder or
// cone. Missing data or an empty lateral list counts as unsupported, but a missing classification
// gives 0.
int ZQVPropagatedFlangeRecognizer::HasUnsupportedLateralFace(ZQVFeatureData* data) {
  ZQVTopFaceRecognizer* classification = ZQVTopFaceRecognizer::GetInstance();
  if (!classification) return 0;
  if (!data) return 1;
  const FaceList laterals = data->GetLateralFaces();
  if (laterals.Count() == 0) return 1;
  for (int i = 0; i < laterals.Count(); ++i) {
    const MOD_FACE face(laterals[i]);
    if (classification->GetFaceProperty(face).surfaceType != QV_KIND_PLANE &&
        face.analytic_type() != QV_SURFACE_CYLINDER_OR_CONE)
      return 1;
  }
  return 0;
}

// Up to two groups of connected similar faces are accepted, for example one at each end of the
// bend. Both are removed in turn, and a face left over belongs to a third group.
int ZQVPropagatedFlangeRecognizer::HasManyLateralGroups(ZQVFeatureData* data,
                                                        const FaceList& faces) {
  if (!data || faces.Count() == 0) return 0;
  FaceList rest = faces;
  RemoveConnectedSimilar(rest);
  // This return also protects the next call, which reads the first entry of the list.
  if (rest.Count() == 0) return 0;
  RemoveConnectedSimilar(rest);
  return rest.Count() > 0;
}

int ZQVPropagatedFlangeRecognizer::HasUnpairedLegEdges() {
  ZQVTopFaceRecognizer* classification = ZQVTopFaceRecognizer::GetInstance();
  if (!classification || legFaces_.Count() == 0) return 0;
  // The first leg face that is not a plane in simplified form is examined with all its edges, or
  // face 0 if there is none. The other leg faces are examined only for their curved edges.
  int chosen = 0;
  for (int i = 0; i < legFaces_.Count(); ++i) {
    if (classification->GetFaceProperty(MOD_FACE(legFaces_[i])).surfaceType != QV_KIND_PLANE) {
      chosen = i;
      break;
    }
  }
  if (!AreEdgesPaired(CoedgeEdges(MOD_FACE(legFaces_[chosen]), false))) return 1;
  for (int i = 0; i < legFaces_.Count(); ++i)
    if (i != chosen && HasUnpairedCurvedEdges(MOD_FACE(legFaces_[i]))) return 1;
  return 0;
}

// An edge is paired when another edge in the list is an offset curve of it. An unpaired edge is
// still tolerated if it is not a circle and borders a leg face, so a lone circle without an offset
// partner gives 0. An empty list gives 1.
int ZQVPropagatedFlangeRecognizer::AreEdgesPaired(const EdgeList& edges) {
  for (int i = 0; i < edges.Count(); ++i) {
    bool paired = false;
    for (int j = 0; j < edges.Count() && !paired; ++j) {
      double offset = 0.0;
      paired = j != i && QVCurveUtil::AreCurvesOffset(edges[i], edges[j], offset, QV_RESABS);
    }
    if (paired) continue;
    const MOD_EDGE edge(edges[i]);
    MOD_FACE f1;
    MOD_FACE f2;
    edge.adjacent_faces(f1, f2);
    if (edge.analytic_type() == QV_CURVE_CIRCLE || (!legFaces_.Find(f1) && !legFaces_.Find(f2)))
      return 0;
  }
  return 1;
}

int ZQVPropagatedFlangeRecognizer::HasUnpairedCurvedEdges(const MOD_FACE& face) {
  return !AreEdgesPaired(CoedgeEdges(face, true));
}

void ZQVPropagatedFlangeRecognizer::GrowBendPart(const MOD_FACE& seed, FaceList& part,
                                                 FaceList& leg) {
  part.AddUnique(seed);
  // The part grows while it is being walked, and Count is read again on each pass, so faces added
  // here are expanded in their turn. AppendUnique makes the loop end.
  for (int i = 0; i < part.Count(); ++i) {
    FaceList first;
    FaceList second;
    ZQVUtil::GetCflSupportFacesOfFace(MOD_FACE(part[i]), first, second);
    // A support set is taken whole or not at all: one holding a bend face and a foreign face adds
    // nothing. The count comparison merely saves the search when the set is too large to fit.
    for (const FaceList* set : {&first, &second})
      if (set->Count() <= bendFaces_.Count() && AllIn(*set, bendFaces_)) part.AppendUnique(*set);
    for (const FaceList* set : {&first, &second})
      if (set->Count() <= legFaces_.Count() && AllIn(*set, legFaces_)) leg.AppendUnique(*set);
  }
}

// The bend is split into a first part and one adjoining part, and the edges between the two parts,
// and between their leg faces, form the cross-section.
int ZQVPropagatedFlangeRecognizer::GetSeamProfileEdges(EdgeList& profile, int side) {
  if (bendFaces_.Count() == 0) return 0;
  FaceList part1;
  FaceList leg1;
  GrowBendPart(MOD_FACE(bendFaces_[0]), part1, leg1);
  FaceList neighbours = ZQVUtil::GetAdjacentFacesOfList(part1);
  // Faces of the part adjoin one another and so can turn up as neighbours; they are removed so
  // that the second part starts outside the first.
  for (int i = 0; i < part1.Count(); ++i) neighbours.Remove(part1[i]);
  const FaceList starts = ZQVUtil::IntersectFaceLists(bendFaces_, neighbours);
  // If no bend face lies beside the first part, there is no seam to use and the profile stays
  // empty.
  if (starts.Count() == 0) return 0;
  FaceList part2;
  FaceList leg2;
  GrowBendPart(MOD_FACE(starts[0]), part2, leg2);
  // The change to the opposite faces must follow the growing, because GrowBendPart tests
  // membership in bendFaces_ and legFaces_, which hold the collected side.
  if (!side) {
    for (FaceList* list : {&part1, &part2, &leg1, &leg2}) *list = OppositeOf(*list);
  }
  EdgeList bendSeams;
  EdgeList legSeams;
  ZQVUtil::GetCommonEdges(part1, part2, bendSeams);
  ZQVUtil::GetCommonEdges(leg1, leg2, legSeams);
  // Parts can meet in more than one place, as the two halves of a closed ring do, which would give
  // two cross-sections.
  if (bendSeams.Count() >= 2 || legSeams.Count() >= 2) ReduceSeamEdges(bendSeams, legSeams);
  profile.AppendUnique(bendSeams);
  profile.AppendUnique(legSeams);
  return 1;
}

// Keeps one cross-section: the chain of bend seam edges connected to the first one, then the
// leg seam edges connected to that chain (end to end, through shared end points).
int ZQVPropagatedFlangeRecognizer::ReduceSeamEdges(EdgeList& bendSeams, EdgeList& legSeams) {
  // Without a bend seam there is nothing to start from, and both lists are left as they are.
  if (bendSeams.Count() == 0) return 1;
  EdgeList kept;
  kept.Add(bendSeams[0]);
  EdgeList keptLeg;
  // The bend seams go first, because a leg seam is kept only if it connects to the chain already
  // built.
  for (EdgeList* source : {&bendSeams, &legSeams}) {
    EdgeList& target = source == &bendSeams ? kept : keptLeg;
    bool grew = true;
    // Passes repeat until one adds nothing, since an edge may connect only through a later one.
    // For a chain A-B-C listed as A, C, B, the first pass adds B and the second adds C.
    while (grew) {
      grew = false;
      for (int i = 0; i < source->Count(); ++i) {
        MOD_EDGE match;
        const MOD_EDGE edge((*source)[i]);
        if (kept.Find(edge) || keptLeg.Find(edge)) continue;
        if (FindEdgeSharingEndPoint(edge, kept, match) ||
            FindEdgeSharingEndPoint(edge, keptLeg, match)) {
          target.Add(edge);
          grew = true;
        }
      }
    }
  }
  bendSeams = kept;
  legSeams = keptLeg;
  return 1;
}

int ZQVPropagatedFlangeRecognizer::FindEdgeSharingEndPoint(const MOD_EDGE& edge,
                                                           const EdgeList& edges, MOD_EDGE& out) {
  QVPosition p1;
  QVPosition p2;
  edge.end_points(p1, p2);
  for (int i = 0; i < edges.Count(); ++i) {
    const MOD_EDGE other(edges[i]);
    if (other == edge) continue;
    QVPosition q1;
    QVPosition q2;
    other.end_points(q1, q2);
    if (q1 == p1 || q1 == p2 || q2 == p1 || q2 == p2) {
      out = other;
      return 1;
    }
  }
  return 0;
}

// Only the first lateral face is used, so the profile describes the section at one end of the
// bend. A return of 0 leaves the profile untouched.
int ZQVPropagatedFlangeRecognizer::GetLateralProfileEdges(const FaceList& laterals,
                                                          EdgeList& profile, int side) {
  if (laterals.Count() == 0) return 0;
  const MOD_FACE lateral(laterals[0]);
  FaceList adjacent;
  ZQVUtil::GetAdjacentFaces(lateral, adjacent);
  const FaceList bendSide = side ? bendFaces_ : OppositeOf(bendFaces_);
  const FaceList legSide = side ? legFaces_ : OppositeOf(legFaces_);
  const FaceList bendAt = ZQVUtil::IntersectFaceLists(adjacent, bendSide);
  if (bendAt.Count() == 0) return 0;
  FaceList group;
  // The bend face at the lateral is widened to its connected similar faces, so that a bend split
  // into several faces still gives a complete section.
  ZQVUtil::GetConnectedSimilarFaces(MOD_FACE(bendAt[0]), group, 1);
  const FaceList legAtGroup =
      ZQVUtil::IntersectFaceLists(ZQVUtil::GetAdjacentFacesOfList(group), legSide);
  FaceList section;
  section.AppendUnique(legAtGroup);
  section.AppendUnique(group);
  FaceList lateralGroup;
  // The lateral side is widened too, as the end of the flange may consist of several faces that
  // each contribute an edge.
  ZQVUtil::GetConnectedSimilarFaces(lateral, lateralGroup, 0);
  ZQVUtil::GetCommonEdges(section, lateralGroup, profile);
  return 1;
}
