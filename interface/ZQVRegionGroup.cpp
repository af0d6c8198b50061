/*
 * Holds the regions of one group and gathers their faces.
 */
#include "interface/ZQVRegionGroup.h"

ZQVRegionGroup::ZQVRegionGroup(const LumoList<QVRegion*>& regions, int sharedEdges)
    : regions_(regions), sharedEdges_(sharedEdges) {}

LumoEntList<QVFACE> ZQVRegionGroup::GetFaces() const {
  LumoEntList<QVFACE> faces;
  // Null entries are skipped, so a group without regions gives an empty list.
  for (int i = 0; i < regions_.Count(); ++i)
    if (const QVRegion* region = regions_[i]) faces.AppendUnique(region->GetFaces());
  return faces;
}
