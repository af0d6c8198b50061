#pragma once
// Splitting of walls made of several top (or bottom) faces into one wall per face. The main
// recogniser marks such walls during propagation; at the end of the region the splitter builds
// the pieces, moves the features that rested on a marked wall onto the pieces they touch, gives
// each piece the supports of the marked wall that it touches, and names the walls it split.
// Built on the caller's stack; it deletes no feature: the caller deletes the split walls, so
// that they leave every list of its own first.
#include "foundation/LumoList.h"
#include "foundation/LumoMap.h"

class ZQVFeatureData;

class ZQVWallSplitter {
 public:
  using FeatureList = LumoList<ZQVFeatureData*>;

  ZQVWallSplitter() = default;
  ZQVWallSplitter(const ZQVWallSplitter&) = delete;
  ZQVWallSplitter& operator=(const ZQVWallSplitter&) = delete;

  // The whole split: newWalls becomes the pieces, recorded on their faces. The marked walls
  // are detached from their faces; GetSplitWalls names those that were split.
  void SplitMarkedWalls(const FeatureList& walls, const FeatureList& features,
                        const FeatureList& wallsToSplit, FeatureList& newWalls);
  // The pieces of every marked wall with the split flag, recorded in the piece map.
  void SplitWalls();
  // Appends one new wall per top face (or per bottom face of a solid wall with one top face)
  // of a wall with two or more of them; nothing outside a region.
  void SplitWall(ZQVFeatureData* wall, FeatureList& out);
  // Moves the features resting on the marked walls onto the adjacent pieces and gives every
  // piece the supports of its wall that it touches.
  void RelinkDependants();
  // In one support list of the dependant, the split wall gives way to its pieces adjacent to
  // the dependant, each with the wall's orientation value.
  void ReplaceSplitSupport(ZQVFeatureData* dependant, ZQVFeatureData* splitWall,
                           FeatureList& supports, LumoList<int*>& orientations);
  // Appends the walls of the piece map: the walls that were split, for the caller to delete.
  void GetSplitWalls(FeatureList& out) const;
  // Appends the candidates adjacent to the wall (on a solid, on the same sides of the sheet).
  void CollectAdjacentFeatures(ZQVFeatureData* wall, FeatureList candidates, FeatureList& out);

  // 1 when the features touch: any faces on a sheet body, top to top and bottom to bottom on a
  // solid; 0 outside a region.
  static int AreAdjacent(const ZQVFeatureData* a, const ZQVFeatureData* b);

 private:
  void RelinkDependant(ZQVFeatureData* splitWall, ZQVFeatureData* dependant);
  // The pieces of the split wall adjacent to the feature.
  FeatureList AdjacentPieces(ZQVFeatureData* splitWall, const ZQVFeatureData* feature);

  FeatureList walls_;
  LumoMap<ZQVFeatureData*, FeatureList> pieces_;  // split wall -> its pieces
  FeatureList newWalls_;
  FeatureList wallsToSplit_;
};
