// Regrouping of the features of one type that share faces: each group gives way to one new
// feature built from the union of its top and bottom faces, which takes over the supports and
// children of the features it replaces; and the merging of the walls under one stamp.
#include "bendflange/ZQVBendRecognizer.h"
#include "features/ZQVBendData.h"
#include "features/ZQVStampData.h"
#include "features/ZQVWallData.h"
#include "foundation/ZQVFeatureAttrib.h"
#include "foundation/ZQVHandOver.h"
#include "foundation/ZQVUtil.h"
#include "main/ZQVMainRecognizer.h"
#include "main/ZQVOrientedSets.h"
#include "main/ZQVWallRecognizer.h"

namespace {

using FeatureList = LumoList<ZQVFeatureData*>;

// 1 when every feature of part is in whole and whole is at least as large.
bool Contains(const FeatureList& whole, const FeatureList& part) {
  // The count test comes first, so a part that lists a feature twice can fail against a whole that
  // lists it once: [a, a] is not in [a]. An empty part is in every whole.
  if (whole.Count() < part.Count()) return false;
  for (int i = 0; i < part.Count(); ++i)
    if (!whole.Find(part[i])) return false;
  return true;
}

// 1 when another non-null group of the list contains the one at index.
bool IsContainedInOtherGroup(const LumoList<FeatureList*>& groups, int index) {
  // Two equal groups contain each other, so both would be reported here if both stayed in the
  // list. GroupFeaturesSharingFaces prevents that by dropping the later one as soon as it is
  // added.
  for (int i = 0; i < groups.Count(); ++i)
    if (i != index && groups[i] && Contains(*groups[i], *groups[index])) return true;
  return false;
}

// An empty part counts as covered, so a feature without bottom faces passes the bottom test
// against any other feature.
bool CoversFaces(const LumoEntList<QVFACE>& whole, const LumoEntList<QVFACE>& part) {
  if (whole.Count() < part.Count()) return false;
  for (int i = 0; i < part.Count(); ++i)
    if (!whole.Find(part[i])) return false;
  return true;
}

// One common face is enough, and an empty list on either side gives false.
bool SharesFace(const LumoEntList<QVFACE>& a, const LumoEntList<QVFACE>& b) {
  for (int i = 0; i < a.Count(); ++i)
    if (b.Find(a[i])) return true;
  return false;
}

// The feature that took the place of the feature among the new ones, or the feature itself.
ZQVFeatureData* Successor(ZQVFeatureData* feature, const FeatureList& newFeatures) {
  // The search takes the first new feature with a common face, so the order of newFeatures decides
  // when several match.
  ZQVFeatureData* successor = ZQVMainRecognizer::FindFeatureSharingFaces(feature, newFeatures);
  return successor ? successor : feature;
}

}  // namespace

// Works in rounds. The first round groups every feature of the type, and each later one only the
// features that the round before created, until a round creates none. Example: walls A and B share
// a face and become X; the second round sees X alone, finds no group of two and ends the loop. X
// then joins the lists, takes over the links of A and B, and A and B are deleted.
void ZQVMainRecognizer::PostProcessFeaturesOfType(int type) {
  FeatureList working;
  if (type == ZQV_FEATURE_BEND)
    ZQVUtil::CollectFeaturesOfKind(type, result_, working);
  else
    working = walls_;
  FeatureList input = working;
  FeatureList replacedOld, allCreated;
  for (;;) {
    FeatureList created, replaced;
    MergeFeatureGroups(type, input, created, replaced);
    // Grouping looks features up by their faces, so the new ones are attached before the next
    // round runs on them.
    ZQVFeatureAttrib::AttachFeatures(created);
    // During the loop working holds only features that were there at the start, so replacedOld
    // gathers those alone. A feature made in one round and replaced in a later one is caught
    // through allCreated further down.
    for (int i = 0; i < replaced.Count(); ++i)
      if (working.Find(replaced[i])) replacedOld.AddUnique(replaced[i]);
    for (int i = 0; i < created.Count(); ++i)
      if (created[i]) allCreated.AddUnique(created[i]);
    working.RemoveAll(replaced);
    // Leaving before the assignment below keeps in input the last batch that was not empty, or the
    // starting features when the first round created nothing.
    if (created.Count() == 0) break;
    input = created;
  }
  working.AppendUnique(input);
  result_.AppendUnique(input);
  // This has to run before the deletion, because it still reads the faces, supports and children
  // of the replaced features.
  ReconcileReplacedFeatures(type, input, replacedOld);
  FeatureList dead = replacedOld;
  // A created feature that did not reach working was only a step on the way to a later one, so it
  // goes with the replaced features.
  for (int i = 0; i < allCreated.Count(); ++i)
    if (!working.Find(allCreated[i])) dead.AddUnique(allCreated[i]);
  // Each leaves every list (all its occurrences in the result too) before it is deleted.
  DeleteEach(dead);
  // Only walls have a list of their own to update; bends were collected from the result, which
  // already has the new ones.
  if (type == ZQV_FEATURE_WALL) walls_.AppendUnique(working);
}

// Spreads out from each face not yet visited, from its features to their faces and on to the
// features of those faces, until nothing new turns up. Features linked only through a chain
// therefore land in one group: if A shares a face with B and B with C, then A, B and C are grouped
// although A and C have no common face. The caller frees the lists added to groups.
void ZQVMainRecognizer::GroupFeaturesSharingFaces(int type, const FeatureList& features,
                                                  FeatureLevels& groups) {
  FaceList candidates;
  ZQVUtil::GetTopAndBottomFacesOfFeatures(features, candidates);
  FaceList visited;
  for (int i = 0; i < candidates.Count(); ++i) {
    if (visited.Find(candidates[i])) continue;
    FeatureList linked;
    ZQVUtil::GetFeaturesOfFace(candidates[i], linked);
    // Starting at -1 forces at least one pass; the loop ends when a pass leaves the number of
    // linked features unchanged.
    for (int before = -1; before != linked.Count();) {
      before = linked.Count();
      FaceList gathered;
      ZQVUtil::GetTopAndBottomFacesOfFeatures(linked, gathered);
      ZQVUtil::GetFeaturesOfFaces(gathered, linked);
      // Marking the gathered faces keeps the other faces of this cluster from starting the same
      // search again.
      visited.AppendUnique(gathered);
    }
    FeatureList ofKind;
    ZQVUtil::CollectFeaturesOfKind(type, linked, ofKind);
    ZQVHeldFeatureList group(ZQVUtil::NewFeatureList());
    // The search also passes through features of other types and through replaced ones that are
    // still attached to the faces. Only those of the given type that are in the input list may
    // enter the group.
    for (int j = 0; j < ofKind.Count(); ++j)
      if (features.Find(ofKind[j])) group->AddUnique(ofKind[j]);
    // The holder gives up the list only after groups has it, so a failure while adding does not
    // leak it.
    groups.Add(group.get());
    FeatureList* added = group.release();
    // A single feature has nothing to merge with, and a group inside an earlier one adds nothing.
    // The containment test works by index, which is why the group is added first and taken out
    // again.
    if (added->Count() < 2 || IsContainedInOtherGroup(groups, groups.Count() - 1))
      ZQVUtil::DeleteNewFeatureList(groups.RemoveLast());
  }
}

void ZQVMainRecognizer::MergeFeatureGroups(int type, const FeatureList& features,
                                           FeatureList& created, FeatureList& replaced) {
  FeatureLevels groups;
  try {
    GroupFeaturesSharingFaces(type, features, groups);
    for (int i = 0; i < groups.Count(); ++i) {
      // Grouping compares each group only with those before it, so a small group followed by a
      // larger one that contains it is still in the list and is skipped here.
      if (!groups[i] || IsContainedInOtherGroup(groups, i)) continue;
      ZQVFeatureData* feature = nullptr;
      CreateFeatureFromGroup(type, *groups[i], feature);
      if (feature) HandOver(feature, created);
      replaced.AppendUnique(*groups[i]);
    }
  } catch (...) {
    // The group lists belong to this method, so they are freed on the failing path as well as on
    // the normal one. The features in them are still needed by the caller.
    ZQVUtil::DeleteListOfFeatureLists(groups);
    throw;
  }
  ZQVUtil::DeleteListOfFeatureLists(groups);
}

// Builds only walls and bends. For any other type out keeps its value, so callers set it to null
// beforehand and test it afterwards.
void ZQVMainRecognizer::CreateFeatureFromGroup(int type, const FeatureList& group,
                                               ZQVFeatureData*& out) {
  FaceList top, bottom;
  for (int i = 0; i < group.Count(); ++i) {
    if (!group[i]) continue;
    // The members of a group share faces, and adding them uniquely puts each shared face into the
    // new feature's input once.
    top.AppendUnique(group[i]->GetTopFaces());
    bottom.AppendUnique(group[i]->GetBottomFaces());
  }
  if (type == ZQV_FEATURE_WALL) ZQVWallRecognizer().CreateWall(top, bottom, &out);
  if (type == ZQV_FEATURE_BEND) ZQVBendRecognizer().CreateBend(top, bottom, &out);
}

// An old feature hands its links to every new feature that covers it on both sides, top against
// top and bottom against bottom. The inner loop does not stop at the first match, so several new
// features can receive the same links.
void ZQVMainRecognizer::ReconcileReplacedFeatures(int type, const FeatureList& newFeatures,
                                                  const FeatureList& oldFeatures) {
  const int oldCount = oldFeatures.Count();
  const int newCount = newFeatures.Count();
  for (int i = 0; i < oldCount; ++i) {
    ZQVFeatureData* oldFeature = oldFeatures[i];
    if (!oldFeature) continue;
    for (int j = 0; j < newCount; ++j) {
      ZQVFeatureData* newFeature = newFeatures[j];
      if (newFeature && CoversFaces(newFeature->GetTopFaces(), oldFeature->GetTopFaces()) &&
          CoversFaces(newFeature->GetBottomFaces(), oldFeature->GetBottomFaces()))
        TransferFeatureLinks(type, newFeature, oldFeature, newFeatures);
    }
  }
}

// Adds the old feature's supports and children to those the new one already has, then makes the
// children point to the new feature. Both directions must be changed before the old feature is
// deleted, or a child would keep a pointer to it.
void ZQVMainRecognizer::TransferFeatureLinks(int type, ZQVFeatureData*& newFeature,
                                             ZQVFeatureData*& oldFeature,
                                             const FeatureList& newFeatures) {
  if (!newFeature || !oldFeature) return;
  auto* newWall = dynamic_cast<ZQVWallData*>(newFeature);
  auto* oldWall = dynamic_cast<ZQVWallData*>(oldFeature);
  if (type == ZQV_FEATURE_WALL && newWall && oldWall) {
    FeatureList supports, oldSupports;
    newWall->GetSupportFeatures(supports);
    oldWall->GetSupportFeatures(oldSupports);
    // A support that is one of the new features is skipped. Any other one joins as the new feature
    // that shares faces with it or, failing that, as itself.
    for (int i = 0; i < oldSupports.Count(); ++i)
      if (oldSupports[i] && !newFeatures.Find(oldSupports[i]))
        supports.AddUnique(Successor(oldSupports[i], newFeatures));
    newWall->SetSupportFeatures(supports);
  }
  // Bends keep their supports in two sets with orientations, one per side, so the plain list used
  // for walls does not fit them.
  if (type == ZQV_FEATURE_BEND) TransferBendSupports(newFeature, oldFeature);

  FeatureList children, oldChildren;
  newFeature->GetChildFeatures(children);
  oldFeature->GetChildFeatures(oldChildren);
  for (int i = 0; i < oldChildren.Count(); ++i)
    if (oldChildren[i] && !newFeatures.Find(oldChildren[i]))
      children.AddUnique(Successor(oldChildren[i], newFeatures));
  newFeature->SetChildFeatures(children);
  MoveChildSupports(oldFeature, newFeature, oldChildren, newFeatures);
}

// Moves supports set by set: those in set k of the old bend can only enter set k of the new one.
// Nothing changes unless both bends deliver two sets.
void ZQVMainRecognizer::TransferBendSupports(ZQVFeatureData* newBend, ZQVFeatureData* oldBend) {
  ZQVOrientedSet oldSets[2], newSets[2];
  if (GetOrientedSets(oldBend, oldSets) != 2 || GetOrientedSets(newBend, newSets) != 2) return;
  EdgeList edges;
  GetMergedFaceExternalEdges(newBend, edges, 1);
  FaceList faces = newBend->GetTopFaces();
  faces.AppendList(newBend->GetBottomFaces());
  FaceList sides[2];
  SplitSideFaces(faces, edges, sides[0], sides[1]);
  for (int k = 0; k < 2; ++k) {
    ZQVOrientedSet& set = newSets[k];
    // The first orientation of the old set is used for all supports moved from it; without one,
    // none is moved.
    int* orientation = oldSets[k].orientations[0];
    for (int i = 0; i < oldSets[k].features.Count(); ++i) {
      ZQVFeatureData* support = oldSets[k].features[i];
      if (!support || set.features.Find(support) || !orientation) continue;
      // The first support to enter an empty set has nothing to be compared with and is accepted as
      // it is.
      if (set.features.Count() > 0) {
        // A support joins only when it lies on side k exactly when the supports there do.
        FaceList setFaces, supportFaces;
        ZQVUtil::GetTopAndBottomFacesOfFeatures(set.features, setFaces);
        ZQVUtil::GetFeatureTopAndBottomFaces(support, supportFaces);
        if (SharesFace(sides[k], setFaces) != SharesFace(sides[k], supportFaces)) continue;
      }
      set.features.Add(support);
      // The new bend gets its own copy of the int, because a bend's orientation ints are deleted
      // when its supports are replaced, as in SetBendSupports.
      HandOver(new int(*orientation), set.orientations);
    }
    SetOrientedSet(newBend, k, set);
  }
}

// Replaces the old feature by the new one in the supports of each child. Wall children hold a
// plain list; the others are handled through their oriented sets.
void ZQVMainRecognizer::MoveChildSupports(ZQVFeatureData* oldFeature, ZQVFeatureData* newFeature,
                                          const FeatureList& children,
                                          const FeatureList& newFeatures) {
  FeatureList replacement;
  replacement.Add(newFeature);
  for (int i = 0; i < children.Count(); ++i) {
    ZQVFeatureData* child = children[i];
    if (!child) continue;
    if (auto* wall = dynamic_cast<ZQVWallData*>(child)) {
      FeatureList supports;
      wall->GetSupportFeatures(supports);
      supports.Remove(oldFeature);
      supports.AddUnique(newFeature);
      // The child wall may itself have been replaced, so the corrected list goes to its successor,
      // which is the child itself when no new feature shares a face with it.
      if (auto* target = dynamic_cast<ZQVWallData*>(Successor(child, newFeatures)))
        target->SetSupportFeatures(supports);
      continue;
    }
    ZQVOrientedSet sets[2];
    const int count = GetOrientedSets(child, sets);
    for (int k = 0; k < count; ++k) {
      // Only the first set that names the old feature is changed; the break below ends the search
      // there.
      if (!sets[k].features.Find(oldFeature)) continue;
      if (ReplaceOrientedSupport(sets[k].features, sets[k].orientations, oldFeature, replacement))
        SetOrientedSet(child, k, sets[k]);
      break;
    }
  }
}

// Compares top faces with top faces and bottom with bottom, never across. The first feature in
// list order with one common face is returned.
ZQVFeatureData* ZQVMainRecognizer::FindFeatureSharingFaces(ZQVFeatureData* feature,
                                                           const FeatureList& features) {
  if (!feature) return nullptr;
  const FaceList top = feature->GetTopFaces();
  const FaceList bottom = feature->GetBottomFaces();
  for (int i = 0; i < features.Count(); ++i) {
    ZQVFeatureData* candidate = features[i];
    if (candidate &&
        (SharesFace(candidate->GetTopFaces(), top) || SharesFace(candidate->GetBottomFaces(), bottom)))
      return candidate;
  }
  return nullptr;
}

namespace {

// 1 when the supports are walls of one top face each, on the surface of the first one and
// parallel or opposite to it.
bool AreCoplanarSingleFaceWalls(const FeatureList& supports) {
  QVVector firstDirection;
  LumoEntList<QVFACE> firstTop;
  for (int i = 0; i < supports.Count(); ++i) {
    auto* wall = dynamic_cast<const ZQVWallData*>(supports[i]);
    if (!wall) return false;
    const LumoEntList<QVFACE> top = wall->GetTopFaces();
    if (top.Count() != 1) return false;
    QVVector direction;
    wall->GetWallDirection(direction);
    // The first wall sets the reference for the others. Direction alone is not enough, since two
    // parallel walls at different heights have the same one, so the surfaces are compared too.
    if (i == 0) {
      firstDirection = direction;
      firstTop = top;
    } else if (parallel(direction, firstDirection) == 0 ||
               !MOD_FACE(top[0]).geometry_is_same(MOD_FACE(firstTop[0]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

// For each stamp that rests on two or more coplanar walls, builds one wall from their faces and
// lets it take their place. Stamps with fewer walls, or with supports that fail the coplanar test,
// are left alone.
void ZQVMainRecognizer::MergeWallsUnderStamps() {
  FeatureList stamps;
  // The stamps are copied into a list of their own, because the loop below adds to and deletes
  // from the result.
  ZQVUtil::CollectFeaturesOfKind(ZQV_FEATURE_STAMP, result_, stamps);
  for (int i = 0; i < stamps.Count(); ++i) {
    auto* stamp = dynamic_cast<ZQVStampData*>(stamps[i]);
    if (!stamp) continue;
    FeatureList walls;
    LumoList<int*> orientations;
    stamp->GetSupportFeatures(walls, orientations);
    if (walls.Count() < 2 || !AreCoplanarSingleFaceWalls(walls)) continue;
    ZQVFeatureData* merged = nullptr;
    CreateFeatureFromGroup(ZQV_FEATURE_WALL, walls, merged);
    // When no wall could be built, the old ones stay in place with their links.
    if (!merged) continue;
    FeatureList mergedList;
    mergedList.Add(merged);
    ZQVFeatureAttrib::AttachFeatures(mergedList);
    result_.AddUnique(merged);
    // Runs while the old walls still exist, so that their supports and children can be read and
    // passed to the merged wall.
    ReconcileReplacedFeatures(ZQV_FEATURE_WALL, mergedList, walls);
    // The old walls leave every list, the wall list included, before they are deleted.
    DeleteEach(walls);
  }
}
