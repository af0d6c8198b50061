#pragma once
// Handle on a wall.
#include "features/ZQVFeature.h"

class ZQVWallData;

class ZQV_API ZQVWall : public ZQVFeature {
 public:
  explicit ZQVWall(ZQVWallData* data = nullptr);

  // out becomes the handles of the features the wall rests on.
  void GetSupportFeatures(LumoList<ZQVFeature*>& out) const;
  // The wall rests on the features of the handles the library handed out (others are dropped);
  // the wall counts as having its supports set, also for an empty list.
  void SetSupportFeatures(const LumoList<ZQVFeature*>& supports);
  // The wall's direction; zero without a wall.
  void GetWallDirection(double out[3]) const;
  void SetWallDirection(const double direction[3]);
};
