#pragma once
// Splits the session's body into regions and decides, for each, whether it is recognised and
// with which reference face and thickness. Outside lump mode the session's reference face and
// the thickness given to RecognizeFeatures (the default input) decide; in lump mode
// (ZQVRecogManager2) only the inputs given through SetLumpParameters do.
#include "foundation/LumoList.h"
#include "foundation/LumoMap.h"
#include "framework/mil/MODBody.h"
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
  void SetThickness(const double& thickness) { defaultInput_.thickness = thickness; }
  // Appends the input {lump face, reference face, thickness}.
  void AddLumpParameters(const MOD_FACE& lumpFace, const double& thickness,
                         const MOD_FACE& referenceFace);

  // Builds the region groups and their records: 1 when the body has regions, else 0.
  int GenerateRegionData();
  // A copy of the map from group to record, in group order; the records are shared.
  LumoMap<ZQVRegionGroup*, ZQVRegionData*> GetRegionMap() const { return map_; }
  // Deletes the records and groups.
  void ClearRegionData();

 private:
  const ZQVRegionInput* LatestInputOn(const LumoEntList<QVFACE>& faces) const;
  static void ApplyInput(const ZQVRegionInput& input, const LumoEntList<QVFACE>& faces,
                         ZQVRegionData& data);

  LumoMap<ZQVRegionGroup*, ZQVRegionData*> map_;
  LumoList<ZQVRegionGroup*> groups_;
  MOD_BODY body_;
  ZQVRegionInput defaultInput_;
  int lumpMode_ = 0;
  LumoList<ZQVRegionInput*> inputs_;
};
