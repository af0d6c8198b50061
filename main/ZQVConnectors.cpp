// Connectors: every group of touching bends and stamps becomes one connector that takes over
// their faces and their wall supports; the members leave the result and become the
// connector's constituents.
#include <memory>

#include "features/ZQVConnectorData.h"
#include "features/ZQVWallData.h"
#include "foundation/ZQVHandOver.h"
#include "foundation/ZQVUtil.h"
#include "main/ZQVMainRecognizer.h"
#include "main/ZQVOrientedSets.h"

namespace {

using FeatureList = LumoList<ZQVFeatureData*>;

// Takes the feature off its supports in both directions and empties its support sets.
void DetachFromSupports(ZQVFeatureData* feature) {
  ZQVOrientedSet sets[2];
  const int count = GetOrientedSets(feature, sets);
  // Emptying both lists of every set together keeps them parallel; the former ints are
  // released here, before the unlinking below, which would otherwise release them with their
  // supports.
  LumoList<int*> ints;
  for (int k = 0; k < count; ++k) {
    SetOrientedSet(feature, k, ZQVOrientedSet());
    ints.AppendList(sets[k].orientations);
  }
  DeleteInts(ints);
  for (int k = 0; k < count; ++k) {
    for (int i = 0; i < sets[k].features.Count(); ++i) {
      if (ZQVFeatureData* support = sets[k].features[i]) {
        support->RemoveFeature(feature);
        feature->RemoveFeature(support);
      }
    }
  }
}

// Makes every wall among the connector's children rest on the connector.
void LinkChildWalls(ZQVFeatureData* connector) {
  FeatureList children;
  connector->GetChildFeatures(children);
  for (int i = 0; i < children.Count(); ++i) {
    auto* wall = dynamic_cast<ZQVWallData*>(children[i]);
    if (!wall) continue;
    FeatureList wallChildren, supports;
    wall->GetChildFeatures(wallChildren);
    wall->GetSupportFeatures(supports);
    if (wallChildren.Find(connector) || supports.Find(connector)) continue;
    supports.Add(connector);
    wall->SetSupportFeatures(supports);
  }
}

}  // namespace

void ZQVMainRecognizer::RecognizeConnectors() {
  FeatureList candidates;
  CollectConnectorCandidates(candidates);
  FeatureList placed, constituents;
  while (candidates.Count() > 0) {
    BuildConnectors(placed, candidates);
    const int before = candidates.Count();
    for (int i = 0; i < placed.Count(); ++i) {
      candidates.Remove(placed[i]);
      constituents.AddUnique(placed[i]);
      // Every occurrence: the connector owns its constituents and deletes them.
      while (result_.Remove(placed[i])) {
      }
    }
    for (int i = 0; i < candidates.Count(); ++i)
      if (!result_.Find(candidates[i])) result_.Add(candidates[i]);
    if (candidates.Count() == before) break;
  }
  for (int i = 0; i < constituents.Count(); ++i) DetachFromSupports(constituents[i]);
  const int count = result_.Count();
  for (int i = 0; i < count; ++i)
    if (result_[i] && result_[i]->IsAKindOf(ZQV_FEATURE_CONNECTOR)) LinkChildWalls(result_[i]);
}

void ZQVMainRecognizer::CollectConnectorCandidates(FeatureList& out) {
  const int count = result_.Count();
  for (int i = 0; i < count; ++i) {
    ZQVFeatureData* feature = result_[i];
    if (!feature) continue;
    const bool stamp = feature->IsAKindOf(ZQV_FEATURE_STAMP);
    if (!stamp && !feature->IsAKindOf(ZQV_FEATURE_BEND)) continue;
    FeatureList group;
    if (!stamp) {
      group.Add(feature);
      out.AppendUnique(group);
      continue;
    }
    FeatureList adjacent;
    ZQVUtil::CollectAdjacentFeatures(feature, result_, adjacent);
    bool joins = false;
    for (int j = 0; j < adjacent.Count(); ++j) {
      ZQVFeatureData* neighbour = adjacent[j];
      if (!neighbour) continue;
      if (neighbour->IsAKindOf(ZQV_FEATURE_BEND)) {
        group.AddUnique(feature);
        joins = true;
      } else if (neighbour->IsAKindOf(ZQV_FEATURE_STAMP) &&
                 (out.Find(feature) || group.Find(feature))) {
        group.AddUnique(neighbour);
        joins = true;
      }
    }
    if (joins) out.AppendUnique(group);
  }
}

void ZQVMainRecognizer::BuildConnectors(FeatureList& placed, const FeatureList& candidates) {
  for (int i = 0; i < candidates.Count(); ++i) {
    ZQVFeatureData* seed = candidates[i];
    if (!seed || placed.Find(seed)) continue;
    FeatureList group;
    group.Add(seed);
    for (int before = -1; before != group.Count();) {
      before = group.Count();
      FeatureList next;
      ZQVUtil::GrowAdjacentFeatureSetByKind(group, candidates, next);
      group.AppendUnique(next);
    }
    placed.AppendUnique(group);
    // The connector takes its constituents only once the result holds it: deleting it after a
    // failure on the way must not delete features that the result still holds.
    std::unique_ptr<ZQVConnectorData> connector(new ZQVConnectorData);
    SetConnectorFaces(connector.get(), group);
    SetConnectorSupports(connector.get(), group);
    ZQVConnectorData* made = connector.get();
    HandOver(connector.release(), result_);
    made->AddConstituentFeatures(group);
  }
}

void ZQVMainRecognizer::SetConnectorFaces(ZQVFeatureData* connector,
                                          const FeatureList& constituents) {
  if (!connector) return;
  FaceList faces[4];
  for (int i = 0; i < constituents.Count(); ++i) {
    const ZQVFeatureData* member = constituents[i];
    if (!member) continue;
    faces[0].AppendUnique(member->GetTopFaces());
    faces[1].AppendUnique(member->GetBottomFaces());
    faces[2].AppendUnique(member->GetLateralFaces());
    faces[3].AppendUnique(member->GetOtherFaces());
  }
  connector->SetFaceEntities(faces[0], faces[1], faces[2], faces[3]);
}

void ZQVMainRecognizer::SetConnectorSupports(ZQVFeatureData* connector,
                                             const FeatureList& constituents) {
  auto* target = dynamic_cast<ZQVConnectorData*>(connector);
  if (!target) return;
  FeatureList children, supports;
  OrientationList orientations;
  for (int i = 0; i < constituents.Count(); ++i) {
    const ZQVFeatureData* member = constituents[i];
    if (!member) continue;
    FeatureList memberChildren;
    member->GetChildFeatures(memberChildren);
    children.AppendUnique(memberChildren);
    ZQVOrientedSet sets[2];
    const int count = GetOrientedSets(member, sets);
    for (int k = 0; k < count; ++k)
      for (int j = 0; j < sets[k].features.Count(); ++j)
        if (sets[k].features[j] && supports.AddUnique(sets[k].features[j]))
          orientations.Add(sets[k].orientations[j]);
  }
  FeatureList walls;
  OrientationList wallOrientations;
  for (int i = 0; i < supports.Count(); ++i) {
    if (!supports[i] || !orientations[i] || !supports[i]->IsAKindOf(ZQV_FEATURE_WALL)) continue;
    walls.Add(supports[i]);
    // A copy: the constituent keeps and deletes its own int.
    HandOver(new int(*orientations[i]), wallOrientations);
  }
  target->SetSupportFeatures(walls, wallOrientations);
  FeatureList childWalls;
  ZQVUtil::CollectFeaturesOfKind(ZQV_FEATURE_WALL, children, childWalls);
  target->SetChildFeatures(childWalls);
}
