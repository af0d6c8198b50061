#pragma once
// Splits the session's body into region groups and decides, for each, whether it is recognised
// and with which reference face and thickness. The framework splits the faces into connected
// regions; regions that share edges form one group. Each group gets a record: outside lump mode
// the group holding the session's reference face is recognised with that face and the thickness
// given to RecognizeFeatures (the default input), and every other group only when one of its
// planar faces has its opposite faces at that thickness; in lump mode (ZQVRecogManager2) a group
// is recognised only when it holds the lump face of an input given through SetLumpParameters.
#include "foundation/LumoList.h"
#include "foundation/LumoMap.h"
#include "foundation/ZQVExport.h"
#include "framework/mil/MODBody.h"
#include "interface/ZQVRecogOptions.h"
#include "interface/ZQVRegionData.h"

class ZQVRegionRecogDataMapper {
 public:
  explicit ZQVRegionRecogDataMapper(const MOD_BODY& body);
  ~ZQVRegionRecogDataMapper();
  ZQVRegionRecogDataMapper(const ZQVRegionRecogDataMapper&) = delete;
  ZQVRegionRecogDataMapper& operator=(const ZQVRegionRecogDataMapper&) = delete;

  void SetLumpMode() { lumpMode_ = 1; }
  // The lump face and reference face of the default input.
  void SetReferenceFace(const MOD_FACE& face);
  // The thickness of the default input.
  void SetThickness(const double& thickness) { defaultInput_->thickness = thickness; }
  // Appends the input {lump face, reference face, thickness}.
  void AddLumpParameters(const MOD_FACE& lumpFace, const double& thickness,
                         const MOD_FACE& referenceFace);

  // Builds the region groups and their records: 1 when the framework found regions, else 0.
  int GenerateRegionData();
  // A copy of the map from group to record, in group order; the records are shared.
  LumoMap<ZQVRegionGroup*, ZQVRegionData*> GetRegionMap() const { return map_; }
  // Deletes the records and the groups (with their regions).
  void ClearRegionData();

  // Splits the faces into framework regions and appends their groups to groups: regions that
  // share edges, directly or through other regions, form one group (flag 1) in the order they
  // joined it; each other region is a group of its own (flag 0). Answers the number of regions.
  // Exported with the groups, so that a host can see a body's regions as a session does.
  ZQV_API static int CreateRegionGroups(const LumoEntList<QVFACE>& faces,
                                        LumoList<ZQVRegionGroup*>& groups);
  // Deletes every group with its regions; the list keeps the dead pointers.
  ZQV_API static void DeleteRegionGroups(LumoList<ZQVRegionGroup*>& groups);

 private:
  void BuildRegionData();
  void AssignInputs();
  const ZQVRegionInput* FindInput(const LumoEntList<QVFACE>& groupFaces) const;
  void SearchByThickness(const ZQVRegionGroup& group, ZQVRegionData& record,
                         const double& thickness) const;
  static void Apply(ZQVRegionData& record, const MOD_FACE& reference, const double& thickness);

  LumoMap<ZQVRegionGroup*, ZQVRegionData*> map_;  // owns the records
  LumoList<ZQVRegionGroup*> groups_;              // owns the groups
  MOD_BODY body_;
  ZQVRegionInput* defaultInput_;  // owned
  ZQVRecogOptions options_;       // the mapper's own record; keeps its defaults
  int lumpMode_ = 0;
  LumoList<ZQVRegionInput*> inputs_;  // owned, except the default input appended to them
};
