// Features as sets of faces: the faces they own, the features a face records, which features
// touch (on one side or both sides of the sheet, or across a given kind of edge), the growth of
// a feature set level by level, and the grouping of equivalent bends.
#include <cmath>

#include "features/ZQVBendData.h"
#include "features/ZQVEntity.h"
#include "features/ZQVFeatureData.h"
#include "foundation/ZQVFeatureAttrib.h"
#include "foundation/ZQVNear.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVEdgeUtil.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"
#include "framework/util/QVCodes.h"
#include "framework/util/QVConstants.h"

namespace {
using FaceList = LumoEntList<QVFACE>;
using FeatureList = LumoList<ZQVFeatureData*>;

// 1 when some face of a shares an edge with some face of b.
int AnyFacesAdjacent(const FaceList& a, const FaceList& b) {
  // Tries each pair and stops at the first that touches. An empty list on either side gives 0.
  for (int i = 0; i < a.Count(); ++i) {
    const MOD_FACE face = a[i];
    for (int j = 0; j < b.Count(); ++j)
      if (face.IsAdjacent(b[j])) return 1;
  }
  return 0;
}

FaceList TopAndBottomFaces(const ZQVFeatureData* feature) {
  FaceList faces;
  ZQVUtil::GetFeatureTopAndBottomFaces(feature, faces);
  return faces;
}

bool IsBend(const ZQVFeatureData* feature) {
  // A null feature is no bend, so callers can pass list entries unchecked.
  return feature && feature->IsAKindOf(ZQV_FEATURE_BEND);
}

// Adds each non-null candidate that passes.
template <class Test>
void CollectPassing(const FeatureList& candidates, FeatureList& out, Test passes) {
  for (int i = 0; i < candidates.Count(); ++i) {
    // Null entries are dropped before the test, so the tests passed in may dereference their
    // argument. AddUnique keeps features already in out from being added again.
    ZQVFeatureData* c = candidates[i];
    if (c && passes(c)) out.AddUnique(c);
  }
}

// The growth of one level with a per-seed collector.
template <class Collect>
void GrowLevel(const FeatureList& seeds, const FeatureList& candidates, FeatureList& out,
               Collect collect) {
  for (int i = 0; i < seeds.Count(); ++i)
    if (const ZQVFeatureData* seed = seeds[i]) collect(seed, candidates, out);
  // Seeds are often neighbours of each other and would come back as results. They are removed
  // after the loop, once each seed has contributed, and this also takes out seeds that were in out
  // on entry.
  out.RemoveAll(seeds);
}

// Two bends of one group: parallel or opposed axes, equal radius and angle.
bool AreEquivalentBends(const ZQVFeatureData* a, const ZQVFeatureData* b) {
  // The casts are unchecked, so both arguments must be cylindrical bend data; GroupEquivalentBends
  // filters with IsBend before it calls this.
  const auto* ba = static_cast<const ZQVCylindricalBendData*>(a);
  const auto* bb = static_cast<const ZQVCylindricalBendData*>(b);
  QVVector xa;
  QVVector xb;
  ba->GetBendAxis(xa);
  bb->GetBendAxis(xb);
  // The absolute value lets opposed axes match: a dot product of -1 counts like 1. The comparison
  // with 1 expects axes of unit length. Position is not compared, so bends far apart on the part
  // can be equivalent.
  return ZQVIsNear(std::fabs(xa % xb), 1.0, QV_RESABS) &&
         ZQVIsNear(ba->GetBendRadius(), bb->GetBendRadius(), QV_RESABS) &&
         ZQVIsNear(ba->GetBendAngle(), bb->GetBendAngle(), QV_RESABS);
}

// 1 when groups holds a non-null group of the same count containing every bend of group.
bool HoldsSameGroup(const LumoList<FeatureList*>& groups, const FeatureList& group) {
  for (int i = 0; i < groups.Count(); ++i) {
    const FeatureList* other = groups[i];
    // Equal counts plus containment of each member amount to equal sets as long as no group holds
    // a bend twice. Order does not matter: a group of bends 0 and 2 matches one of bends 2 and 0.
    if (!other || other->Count() != group.Count()) continue;
    int shared = 0;
    while (shared < group.Count() && other->Find(group[shared])) ++shared;
    if (shared == group.Count()) return true;
  }
  return false;
}
}  // namespace

// Appends to out without clearing it, which lets GetTopAndBottomFacesOfFeatures gather several
// features into one list through repeated calls. A null feature adds nothing.
void ZQVUtil::GetFeatureTopAndBottomFaces(const ZQVFeatureData* feature, FaceList& out) {
  if (!feature) return;
  out.AppendUnique(feature->GetTopFaces());
  out.AppendUnique(feature->GetBottomFaces());
}

void ZQVUtil::GetTopAndBottomFacesOfFeatures(const FeatureList& features, FaceList& out) {
  for (int i = 0; i < features.Count(); ++i) GetFeatureTopAndBottomFaces(features[i], out);
}

void ZQVUtil::GetAllFacesOfFeatures(const FeatureList& features, FaceList& out) {
  for (int i = 0; i < features.Count(); ++i)
    if (const ZQVFeatureData* feature = features[i]) out.AppendUnique(feature->GetAllFaces());
}

// Finds the faces around a feature, starting from its top and bottom faces only. A neighbour is
// dropped when it is any face of the feature, not just a top or bottom one, so the feature's
// remaining faces are not reported either.
void ZQVUtil::GetFeatureNeighbourFaces(const ZQVFeatureData* feature, FaceList& out) {
  if (!feature) return;
  LumoList<ZQVEntity*> sides;
  feature->GetTopEntities(sides);
  LumoList<ZQVEntity*> bottom;
  feature->GetBottomEntities(bottom);
  sides.AppendList(bottom);
  const FaceList own = feature->GetAllFaces();
  FaceList sideFaces;
  EntitiesToFaces(sides, sideFaces);
  // The neighbours go through one plain framework list: only out needs a membership index.
  MILEntList neighbours;
  for (int i = 0; i < sideFaces.Count(); ++i) {
    // The list is reused for each side face and must be emptied first, or earlier neighbours would
    // be handled again.
    neighbours.Clear();
    MOD_FACE(sideFaces[i]).get_nonmanifold_adjacent_faces(neighbours);
    for (int j = 0; j < neighbours.Count(); ++j) {
      const QVFACE n(neighbours.GetAt(j));
      if (!own.Find(n)) out.AddUnique(n);
    }
  }
}

void ZQVUtil::GetFeaturesOfFace(const MOD_FACE& face, FeatureList& out) {
  if (face.IsNull()) return;
  const ZQVFeatureAttrib* attrib = ZQVFeatureAttrib::Find(face);
  if (!attrib) return;
  // The features are read into a local list first so that they can be merged into out without
  // repeats. GetFeaturesOfFaces relies on this when several faces record the same feature.
  FeatureList recorded;
  attrib->GetFeatures(recorded);
  out.AppendUnique(recorded);
}

void ZQVUtil::GetFeaturesOfFaces(const FaceList& faces, FeatureList& out) {
  for (int i = 0; i < faces.Count(); ++i) GetFeaturesOfFace(faces[i], out);
}

// Keeps the features that own at least one of the given faces; one common face is enough. The
// early return spares fetching the faces of each feature when nothing could match.
void ZQVUtil::CollectFeaturesWithFaces(const FaceList& faces, const FeatureList& features,
                                       FeatureList& out) {
  if (faces.Count() == 0) return;
  CollectPassing(features, out, [&faces](const ZQVFeatureData* f) {
    const FaceList own = f->GetAllFaces();
    for (int i = 0; i < own.Count(); ++i)
      if (faces.Find(own[i])) return true;
    return false;
  });
}

void ZQVUtil::CollectFeaturesOfKind(const int& type, const FeatureList& features,
                                    FeatureList& out) {
  CollectPassing(features, out, [type](const ZQVFeatureData* f) { return f->IsAKindOf(type); });
}

// The two sides are not treated alike: all faces of the given feature are compared with only the
// top and bottom faces of the others. A feature that shares some other face therefore stays in the
// list.
void ZQVUtil::RemoveFeaturesSharingFaces(const ZQVFeatureData* feature, FeatureList& features) {
  const FaceList faces = feature ? feature->GetAllFaces() : FaceList();
  FeatureList sharing;
  CollectPassing(features, sharing, [&faces](const ZQVFeatureData* g) {
    const FaceList sides = TopAndBottomFaces(g);
    for (int i = 0; i < sides.Count(); ++i)
      if (faces.Find(sides[i])) return true;
    return false;
  });
  // Removal waits until the scan is over, because taking entries out during it would shift the
  // indices of the rest.
  for (int i = 0; i < sharing.Count(); ++i) features.Remove(sharing[i]);
  // The feature itself goes too, even if it has no top or bottom face and so was not found by the
  // scan. The cast only matches the element type of the list; the feature is not changed.
  features.Remove(const_cast<ZQVFeatureData*>(feature));
}

// One touching pair is enough, whichever sides the two faces are on. AreFeaturesAdjacentSameSide
// is the stricter test.
int ZQVUtil::AreFeaturesAdjacent(const ZQVFeatureData* f, const ZQVFeatureData* g) {
  if (!f || !g) return 0;
  return AnyFacesAdjacent(TopAndBottomFaces(f), TopAndBottomFaces(g));
}

int ZQVUtil::AreFeaturesAdjacentSameSide(const ZQVFeatureData* f, const ZQVFeatureData* g) {
  if (!f || !g) return 0;
  const FaceList fTop = f->GetTopFaces();
  const FaceList fBottom = f->GetBottomFaces();
  // Contact is required on both sides of the sheet, top to top and bottom to bottom, so a feature
  // lacking either side cannot pass. The same holds for g, since an empty list has no adjacent
  // pair.
  if (fTop.Count() == 0 || fBottom.Count() == 0) return 0;
  return AnyFacesAdjacent(fTop, g->GetTopFaces()) && AnyFacesAdjacent(fBottom, g->GetBottomFaces())
             ? 1
             : 0;
}

// Judges the contact by the first common coedge only, with the convexity taken at the middle of
// its edge. Features without a common coedge give 0. The range check depends on the order of the
// QV_ codes, so renumbering them would change the answer.
int ZQVUtil::IsCommonEdgeConvexity2To4(const ZQVFeatureData* f, const ZQVFeatureData* g) {
  if (!f || !g) return 0;
  LumoEntList<QVCOEDGE> common;
  GetCommonCoedges(TopAndBottomFaces(f), TopAndBottomFaces(g), common);
  if (common.Count() == 0) return 0;
  double angle = 0.0;
  const int code = QVEdgeUtil::GetMidConvexity(MOD_COEDGE(common[0]).edge(), angle);
  return code >= QV_SMOOTH_CONVEX && code <= QV_SMOOTH_NEUTRAL ? 1 : 0;
}

void ZQVUtil::CollectAdjacentFeatures(const ZQVFeatureData* f, const FeatureList& candidates,
                                      FeatureList& out) {
  // The feature itself is left out explicitly, because its own top and bottom faces can be
  // adjacent to each other.
  CollectPassing(candidates, out,
                 [f](const ZQVFeatureData* c) { return c != f && AreFeaturesAdjacent(f, c); });
}

void ZQVUtil::CollectAdjacentFeaturesSameSide(const ZQVFeatureData* f,
                                              const FeatureList& candidates, FeatureList& out) {
  CollectPassing(candidates, out,
                 [f](const ZQVFeatureData* c) { return AreFeaturesAdjacentSameSide(f, c) != 0; });
}

void ZQVUtil::CollectAdjacentFeaturesByKind(const ZQVFeatureData* f, const FeatureList& candidates,
                                            FeatureList& out) {
  CollectPassing(candidates, out, [f](const ZQVFeatureData* c) {
    if (c == f) return false;
    // Between two bends adjacency is not enough: the common edge must also have a convexity code
    // in the accepted range. For other pairs touching faces suffice.
    if (IsBend(c) && IsBend(f)) return IsCommonEdgeConvexity2To4(f, c) != 0;
    return AreFeaturesAdjacent(f, c) != 0;
  });
}

// Yields one level of growth, not the full closure. In a row of features 1-2-3, seed 2 gives 1 and
// 3. Calling again with only 1 and 3 as seeds gives 2 once more, so a caller that goes on level by
// level must keep the features already reached among the seeds.
void ZQVUtil::GrowAdjacentFeatureSet(const FeatureList& seeds, const FeatureList& candidates,
                                     FeatureList& out) {
  GrowLevel(seeds, candidates, out, CollectAdjacentFeatures);
}

void ZQVUtil::GrowAdjacentFeatureSetByKind(const FeatureList& seeds, const FeatureList& candidates,
                                           FeatureList& out) {
  GrowLevel(seeds, candidates, out, CollectAdjacentFeaturesByKind);
}

// Builds a group around each bend and keeps the distinct ones of two or more. If bends 0 and 2 of
// three are equivalent, the first pass makes {0, 2} and {2, 0} and frees the lone group of 1; the
// second pass appends {0, 2} and frees {2, 0} as the same set. The groups added belong to the
// caller, and DeleteListOfFeatureLists frees them.
void ZQVUtil::GroupEquivalentBends(const FeatureList& bends, LumoList<FeatureList*>& groups) {
  LumoList<FeatureList*> made;
  for (int i = 0; i < bends.Count(); ++i) {
    ZQVFeatureData* bend = bends[i];
    if (!IsBend(bend)) continue;
    FeatureList* group = NewFeatureList();
    group->Add(bend);
    for (int j = 0; j < bends.Count(); ++j) {
      ZQVFeatureData* other = bends[j];
      // Others are compared with the starting bend, not with each other. As the comparison has a
      // tolerance, two groups can overlap without being equal, and both are then kept.
      if (j != i && IsBend(other) && AreEquivalentBends(bend, other)) group->AddUnique(other);
    }
    if (group->Count() < 2)
      ZQVUtil::DeleteNewFeatureList(group);
    else
      made.Add(group);
  }
  for (int i = 0; i < made.Count(); ++i) {
    FeatureList* group = made[i];
    // The check runs against groups as it grows, so it catches repeats among the new groups as
    // well as groups the caller already had.
    if (HoldsSameGroup(groups, *group))
      ZQVUtil::DeleteNewFeatureList(group);
    else
      groups.AddUnique(group);
  }
}
