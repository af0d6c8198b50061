// Supports from geometry: the two support sets of a bend from the features beyond its sides,
// the orientations of bend and flange supports, the fillet support faces of a feature and the
// side test between bends.
#include "bendflange/ZQVBendRecognizer.h"
#include "bendflange/ZQVFlangeRecognizer.h"
#include "features/ZQVBendData.h"
#include "foundation/LumoDistinct.h"
#include "foundation/ZQVHandOver.h"
#include "foundation/ZQVUtil.h"
#include "framework/mil/MODEdge.h"
#include "framework/util/QVCodes.h"
#include "main/ZQVMainRecognizer.h"

// Fills both support sets of a bend from the features found beyond its two sides. If neither side
// has faces, the present supports stay; if only one has, the other set becomes empty.
void ZQVMainRecognizer::SetBendSupports(ZQVFeatureData* feature) {
  auto* bend = dynamic_cast<ZQVBendData*>(feature);
  if (!bend) return;
  FaceList sideA, sideB;
  GetBendSideFaces(bend, sideA, sideB);
  if (sideA.Count() == 0 && sideB.Count() == 0) return;
  FeatureList featuresA, featuresB;
  GetFeaturesOnSideFaces(bend, sideA, featuresA);
  GetFeaturesOnSideFaces(bend, sideB, featuresB);
  // A feature that has faces in common with the bend cannot be a neighbour that supports it, so it
  // is taken out on both sides.
  ZQVUtil::RemoveFeaturesSharingFaces(bend, featuresA);
  ZQVUtil::RemoveFeaturesSharingFaces(bend, featuresB);
  bool swap = false;
  if (featuresA.Count() > 0 && featuresB.Count() > 0 && featuresA[0] && featuresB[0]) {
    int foundA = 0, foundB = 0;
    const int levelA = GetFeatureLevel(featuresA[0], foundA);
    const int levelB = GetFeatureLevel(featuresB[0], foundB);
    // The side whose first feature has the lower level becomes set 1. With levels 3 for A and 1
    // for B the sides are swapped; with equal levels, or when one level was not found, A stays
    // first.
    swap = foundA && foundB && levelB < levelA;
  }
  // The new ints are this pass's until a set takes them (a failed setter changes nothing); the
  // former ones are the bend's to release once the sets are replaced.
  OrientationList orientations[2];
  FeatureList former1, former2;
  OrientationList formerInts1, formerInts2;
  int handed = 0;
  try {
    GetBendSupportOrientations(bend, swap ? featuresB : featuresA, orientations[0]);
    GetBendSupportOrientations(bend, swap ? featuresA : featuresB, orientations[1]);
    // The former ints are fetched before the setters run, because afterwards the bend no longer
    // leads to them.
    bend->GetSupportFeatures1(former1, formerInts1);
    bend->GetSupportFeatures2(former2, formerInts2);
    bend->SetSupportFeatures1(swap ? featuresB : featuresA, orientations[0]);
    handed = 1;
    bend->SetSupportFeatures2(swap ? featuresA : featuresB, orientations[1]);
    handed = 2;
  } catch (...) {
    // handed counts the sets already taken over. If the second setter throws it is 1, so only the
    // second list is deleted and the first stays with the bend.
    for (int k = handed; k < 2; ++k) DeleteInts(orientations[k]);
    throw;
  }
  DeleteInts(formerInts1);
  // Both former sets may hold the same int, so the ones already deleted with the first list are
  // passed over.
  ForEachDistinct(formerInts2, [&formerInts1](int* value) {
    if (!formerInts1.Find(value)) delete value;
  });
}

// Besides setting the supports, takes the faces of each bend off the list of faces that no feature
// has claimed.
void ZQVMainRecognizer::SetSupportsOfNewBends(FeatureList& features) {
  for (int i = 0; i < features.Count(); ++i) {
    ZQVFeatureData* bend = features[i];
    if (!bend) continue;
    SetBendSupports(bend);
    const FaceList faces = bend->GetAllFaces();
    for (int j = 0; j < faces.Count(); ++j) nonRecognised_.Remove(faces[j]);
  }
}

// Widens faces itself by the opposite faces, so the caller's list changes too. The features of
// both sheet sides are gathered this way, and the bend itself is removed at the end.
void ZQVMainRecognizer::GetFeaturesOnSideFaces(ZQVFeatureData* bend, FaceList& faces,
                                               FeatureList& out) {
  FaceList opposite;
  ZQVUtil::GetOppositeFacesOfList(faces, opposite);
  faces.AppendUnique(opposite);
  for (int i = 0; i < faces.Count(); ++i) ZQVUtil::GetFeaturesOfFace(faces[i], out);
  out.Remove(bend);
}

// The bend has one direction, and each support gets its own int with that value, so that each can
// be deleted separately.
void ZQVMainRecognizer::GetBendSupportOrientations(ZQVFeatureData* bend,
                                                   const FeatureList& supports,
                                                   OrientationList& out) {
  if (!bend) return;
  const int direction = ZQVBendRecognizer().GetBendDirection(MOD_FACE(), bend);
  for (int i = 0; i < supports.Count(); ++i)
    if (supports[i]) HandOver(new int(direction), out);
}

// Unlike the bend version, the value is worked out for each support from the top face found next
// to the flange.
void ZQVMainRecognizer::GetFlangeSupportOrientations(ZQVFeatureData* flange,
                                                     const FeatureList& supports,
                                                     OrientationList& out) {
  if (!flange) return;
  ZQVFlangeRecognizer recognizer(options_);
  for (int i = 0; i < supports.Count(); ++i) {
    MOD_FACE face;
    FindAdjacentTopFace(flange, supports[i], face);
    HandOver(new int(recognizer.GetConnectionConvexity(face, flange)), out);
  }
}

// The result decides whether out can be used: only with 1 is it a top face of b adjacent to a.
// With 0 it is null or just the last face of b that was tried.
int ZQVMainRecognizer::FindAdjacentTopFace(ZQVFeatureData* a, ZQVFeatureData* b, MOD_FACE& out) {
  out = MOD_FACE();
  if (!a || !b) return 0;
  const FaceList topA = a->GetTopFaces();
  const FaceList topB = b->GetTopFaces();
  for (int i = 0; i < topA.Count(); ++i) {
    for (int j = 0; j < topB.Count(); ++j) {
      out = MOD_FACE(topB[j]);
      if (out.IsAdjacent(MOD_FACE(topA[i]))) return 1;
    }
  }
  return 0;
}

void ZQVMainRecognizer::GetFilletFacesOfFeature(ZQVFeatureData* feature, FaceList& out) {
  if (!feature) return;
  const FaceList faces = feature->GetAllFaces();
  for (int i = 0; i < faces.Count(); ++i)
    if (ZQVUtil::IsCflFace(faces[i])) out.Add(faces[i]);
}

// For each fillet of the feature, adds the support faces of one side only. The feature's own top
// and bottom faces are removed first, so what remains lies beyond the fillet.
void ZQVMainRecognizer::GetFilletSupportFaces(ZQVFeatureData* feature, FaceList& out) {
  if (!feature) return;
  FaceList sheetFaces = feature->GetTopFaces();
  sheetFaces.AppendList(feature->GetBottomFaces());
  FaceList fillets;
  GetFilletFacesOfFeature(feature, fillets);
  for (int i = 0; i < fillets.Count(); ++i) {
    FaceList support1, support2;
    ZQVUtil::GetCflSupportFacesOfFace(fillets[i], support1, support2);
    RemoveListedAndFailingFaces(support1, sheetFaces);
    RemoveListedAndFailingFaces(support2, sheetFaces);
    // The first side wins whenever anything is left of it; the second is used only when the first
    // is empty.
    out.AppendList(support1.Count() > 0 ? support1 : support2);
  }
}

// Compares only the first support with the candidate. Both tangents are taken along the bend's own
// loop, where opposite edges run in opposite directions. On a rectangular bend face these are
// (1,0,0) and (-1,0,0), so a candidate across the bend does not give 1 and is refused.
int ZQVMainRecognizer::IsOnSameBendSide(ZQVFeatureData* candidate, ZQVFeatureData* bend,
                                        const FeatureList& supports) {
  if (!candidate || !bend || supports.Count() == 0 || !supports[0]) return 0;
  const FaceList bendTop = bend->GetTopFaces();
  QVVector supportTangent, candidateTangent;
  return GetCommonEdgeTangent(supports[0]->GetTopFaces(), bendTop, supportTangent) &&
         GetCommonEdgeTangent(candidate->GetTopFaces(), bendTop, candidateTangent) &&
         parallel(supportTangent, candidateTangent) == 1;
}

// Uses the first common edge and needs it to be a straight line. On a result of 0, out is left
// unchanged.
int ZQVMainRecognizer::GetCommonEdgeTangent(const FaceList& a, const FaceList& b, QVVector& out) {
  EdgeList edges;
  ZQVUtil::GetCommonEdges(a, b, edges);
  if (edges.Count() == 0 || MOD_EDGE(edges[0]).analytic_type() != QV_CURVE_LINE) return 0;
  const MOD_COEDGE coedge = MOD_EDGE(edges[0]).coedge();
  // The two coedges of an edge run in opposite directions, so the one lying on a face of b is
  // chosen; otherwise the sign of the tangent would depend on how the edge is stored.
  if (b.Find(coedge.owner_face()))
    out = coedge.mid_tangent();
  else if (b.Find(coedge.owner_face_partner()))
    out = coedge.partner().mid_tangent();
  else
    return 0;
  return 1;
}
