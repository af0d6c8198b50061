#pragma once
// A group of framework regions recognised together: the regions of one piece of sheet, joined
// because they share edges (plates glued at a non-manifold edge fall into separate framework
// regions).
#include "foundation/LumoList.h"
#include "foundation/ZQVExport.h"
#include "framework/lib/QVRegion.h"
#include "framework/mil/QVHandles.h"

class ZQV_API ZQVRegionGroup {
 public:
  // The regions in the order given; they are freed by ZQVRegionRecogDataMapper::
  // DeleteRegionGroups, not by the group. sharedEdges: 1 for a group built from regions that
  // share edges, 0 for a single region.
  ZQVRegionGroup(const LumoList<QVRegion*>& regions, int sharedEdges);
  ZQVRegionGroup(const ZQVRegionGroup&) = delete;
  ZQVRegionGroup& operator=(const ZQVRegionGroup&) = delete;

  // A new list of the faces of the group's regions, region by region, each face once.
  LumoEntList<QVFACE> GetFaces() const;
  const LumoList<QVRegion*>& GetRegions() const { return regions_; }
  LumoList<QVRegion*>& GetRegions() { return regions_; }
  int GetSharedEdgeFlag() const { return sharedEdges_; }

 private:
  LumoList<QVRegion*> regions_;
  int sharedEdges_;
};
