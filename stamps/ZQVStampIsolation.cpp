// The isolation test of a new stamp: a stamp whose faces fall apart into several regions, or
// whose faces all lie on walls and bends that line up with one another (a cut through a plain
// sheet, a fold seen as a stamp), stands for no stamp. Walls and bends are grouped with their
// adjacent ones; groups whose members are pairwise aligned are peeled off pass by pass, and a
// stamp none of whose groups survive is rejected.
#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVBendData.h"
#include "features/ZQVFeatureGroup.h"
#include "features/ZQVStampData.h"
#include "features/ZQVWallData.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVRegion.h"
#include "stamps/ZQVStampUtil.h"

namespace {

using FaceList = LumoEntList<QVFACE>;
using FeatureList = LumoList<ZQVFeatureData*>;
using GroupList = LumoList<ZQVFeatureGroup*>;

// The stamp's top and bottom faces and, for a stamp, its top support faces.
FaceList IsolationFaces(const ZQVFeatureData* stamp) {
  FaceList faces;
  ZQVUtil::GetFeatureTopAndBottomFaces(stamp, faces);
  // The cast below is valid only behind this kind test; a feature of another kind gives just its
  // top and bottom faces.
  if (stamp->IsAKindOf(ZQV_FEATURE_STAMP)) {
    FaceList supports;
    LumoList<int*> tags;
    static_cast<const ZQVStampData*>(stamp)->GetTopSupportFaces(supports, tags);
    faces.AppendUnique(supports);
  }
  return faces;
}

// The walls and bends owning the faces; empty as soon as one face has none.
FeatureList WallsAndBendsOfEveryFace(const FaceList& faces) {
  FeatureList owners;
  for (int i = 0; i < faces.Count(); ++i) {
    FeatureList found;
    ZQVStampUtil::GetWallsAndBendsOfFace(faces[i], found);
    // One face without a wall or bend empties the whole answer, which IsStampToReject takes as a
    // reason to keep the stamp.
    if (found.Count() == 0) return FeatureList();
    owners.AppendUnique(found);
  }
  return owners;
}

// Bends align when their angles agree within QV_RESABS and their axes have the same direction.
// Cylindrical bends must also lie on one common axis line; for conical ones the position is not
// compared.
bool AreBendsAligned(const ZQVBendData* a, const ZQVBendData* b, bool cylindrical) {
  QVVector axisA, axisB;
  a->GetBendAxis(axisA);
  b->GetBendAxis(axisB);
  const double angleA = a->GetBendAngle(), angleB = b->GetBendAngle();
  // The axes are compared as vectors, so two axes pointing opposite ways do not count as equal.
  if (!(angleB - QV_RESABS < angleA && angleA < angleB + QV_RESABS) || !(axisA == axisB))
    return false;
  if (!cylindrical) return true;
  QVPosition pointA, pointB;
  a->GetPositionOnAxis(pointA);
  b->GetPositionOnAxis(pointB);
  // Coincident points give no direction to normalise, and with equal axis directions they already
  // prove a common line.
  if (!(pointA != pointB)) return true;
  // With the axis along z, points (0,0,0) and (0,0,5) lie on one line and pass; (0,0,0) and
  // (1,0,0) belong to two parallel axes and fail.
  return parallel(QVUnitVector(pointB - pointA), axisA) != 0;
}

bool AreWallsAligned(const ZQVWallData* a, const ZQVWallData* b) {
  QVVector directionA, directionB;
  a->GetWallDirection(directionA);
  b->GetWallDirection(directionB);
  const FaceList topA = a->GetTopFaces(), topB = b->GetTopFaces();
  // The counts are tested here because the first top face of each wall is read below.
  if (!(directionA == directionB) || topA.Count() == 0 || topB.Count() == 0) return false;
  const QVPosition pointA = MILFace(topA[0]).GetPointOnFace();
  const QVPosition pointB = MILFace(topB[0]).GetPointOnFace();
  // The line between the two points must have no part along the wall direction. For direction z,
  // points (0,0,1) and (4,2,1) differ by (4,2,0) and align; with (4,2,3) the difference (4,2,2)
  // leaves the plane.
  return perpendicular(QVUnitVector(pointB - pointA), directionA) != 0;
}

}  // namespace

int ZQVStampUtil::IsStampToReject(ZQVFeatureData* stamp) {
  if (!stamp) return 0;
  const FaceList faces = IsolationFaces(stamp);
  const int regions = CountRegions(faces);
  const ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!recognizer) return 0;
  // On a solid the top and bottom faces can form a region each, so two regions still make one
  // stamp and only a third tells that it falls apart. A sheet body is allowed a single region.
  if (regions >= (recognizer->IsSheetBody() ? 2 : 3)) return 1;
  const FeatureList owners = WallsAndBendsOfEveryFace(faces);
  if (owners.Count() == 0) return 0;
  GroupList groups;
  BuildFeatureGroups(owners, groups);
  // The reduction drops groups from a list of its own, so groups still names each one, peeled or
  // not, for the deletion that follows. The count must be taken before that deletion.
  const int left = ReduceFeatureGroups(groups);
  DeleteFeatureGroups(groups);
  return left == 0;
}

void ZQVStampUtil::GetWallsAndBendsOfFace(const QVFACE& face, LumoList<ZQVFeatureData*>& out) {
  FeatureList recorded;
  ZQVUtil::GetFeaturesOfFace(face, recorded);
  for (int i = 0; i < recorded.Count(); ++i) {
    ZQVFeatureData* feature = recorded[i];
    if (feature && (feature->IsAKindOf(ZQV_FEATURE_WALL) || feature->IsAKindOf(ZQV_FEATURE_BEND)))
      out.AddUnique(feature);
  }
}

void ZQVStampUtil::BuildFeatureGroups(const LumoList<ZQVFeatureData*>& features,
                                      LumoList<ZQVFeatureGroup*>& groups) {
  // There is one group per non-null feature, so groups overlap: a wall between two others can be a
  // member of both their groups. The groups are allocated here and the caller must release them
  // with DeleteFeatureGroups.
  for (int i = 0; i < features.Count(); ++i) {
    if (!features[i]) continue;
    FeatureList members;
    ZQVUtil::CollectAdjacentFeatures(features[i], features, members);
    groups.AddUnique(new ZQVFeatureGroup(features[i], members));
  }
}

void ZQVStampUtil::DeleteFeatureGroups(LumoList<ZQVFeatureGroup*>& groups) {
  for (int i = 0; i < groups.Count(); ++i) delete groups[i];
  groups.Clear();
}

// Only features of the same kind can align; a wall and a bend, or a cylindrical and a conical
// bend, answer 0. The kind tests also make the casts valid.
int ZQVStampUtil::AreFeaturesAligned(ZQVFeatureData* a, ZQVFeatureData* b) {
  if (!a || !b) return 0;
  if (a->IsAKindOf(ZQV_FEATURE_CYLINDRICAL_BEND) && b->IsAKindOf(ZQV_FEATURE_CYLINDRICAL_BEND))
    return AreBendsAligned(static_cast<ZQVBendData*>(a), static_cast<ZQVBendData*>(b), true);
  if (a->IsAKindOf(ZQV_FEATURE_CONICAL_BEND) && b->IsAKindOf(ZQV_FEATURE_CONICAL_BEND))
    return AreBendsAligned(static_cast<ZQVBendData*>(a), static_cast<ZQVBendData*>(b), false);
  if (a->IsAKindOf(ZQV_FEATURE_WALL) && b->IsAKindOf(ZQV_FEATURE_WALL))
    return AreWallsAligned(static_cast<ZQVWallData*>(a), static_cast<ZQVWallData*>(b));
  return 0;
}

void ZQVStampUtil::GetAlignedFeatureGroups(const LumoList<ZQVFeatureGroup*>& groups,
                                           LumoList<ZQVFeatureGroup*>& out) {
  for (int g = 0; g < groups.Count(); ++g) {
    if (!groups[g]) continue;
    FeatureList members;
    groups[g]->GetFeatures(members);
    // A group with no member or a single one has no pair to fail and counts as aligned. That lets
    // groups emptied by earlier passes be peeled off too.
    bool aligned = true;
    for (int i = 0; aligned && i < members.Count(); ++i)
      for (int j = i + 1; aligned && j < members.Count(); ++j)
        if (members[i] && members[j]) aligned = AreFeaturesAligned(members[i], members[j]);
    if (aligned) out.AddUnique(groups[g]);
  }
}

void ZQVStampUtil::RemoveGroupsAndTheirFeatures(const LumoList<ZQVFeatureGroup*>& removed,
                                                LumoList<ZQVFeatureGroup*>& groups) {
  // Of each removed group only the feature that GetFeature names is struck from the remaining
  // groups, not its other members.
  FeatureList features;
  for (int i = 0; i < removed.Count(); ++i) {
    if (!removed[i]) continue;
    ZQVFeatureData* feature = nullptr;
    removed[i]->GetFeature(feature);
    features.AddUnique(feature);
  }
  groups.RemoveAll(removed);
  for (int i = 0; i < groups.Count(); ++i)
    if (groups[i]) groups[i]->RemoveFeatures(features);
}

int ZQVStampUtil::ReduceFeatureGroups(const LumoList<ZQVFeatureGroup*>& groups) {
  // Copies the list but not the groups: striking features below changes the caller's group
  // objects.
  GroupList left = groups;
  // Striking features can leave a group aligned that was not before, for instance when one of its
  // two unlike members goes, so the test is repeated. Each further pass has removed at least one
  // group, which bounds the loop.
  for (;;) {
    GroupList aligned;
    GetAlignedFeatureGroups(left, aligned);
    if (aligned.Count() == 0) break;
    RemoveGroupsAndTheirFeatures(aligned, left);
  }
  return left.Count() > 0;
}
