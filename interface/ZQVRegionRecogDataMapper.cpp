#include "interface/ZQVRegionRecogDataMapper.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "analysis/ZQVThicknessRecognizer.h"
#include "foundation/CZQVLog.h"
#include "foundation/ZQVNear.h"
#include "foundation/ZQVUtil.h"
#include "framework/util/QVConstants.h"

namespace {
// The groups of region indices built pair by pair from the regions that share edges.
class RegionGrouping {
 public:
  explicit RegionGrouping(int count) : groupOf_(count, -1) {}

  // Regions a and b share an edge: a new group [a, b], or the one without a group joins the
  // other's; two groups are merged into the one started first, since their regions are
  // connected.
  void Join(int a, int b) {
    const int ga = groupOf_[a], gb = groupOf_[b];
    if (ga < 0 && gb < 0) {
      groups_.push_back({});
      AddTo(static_cast<int>(groups_.size()) - 1, a);
      AddTo(static_cast<int>(groups_.size()) - 1, b);
    } else if (ga < 0) {
      AddTo(gb, a);
    } else if (gb < 0) {
      AddTo(ga, b);
    } else if (ga != gb) {
      Merge(std::min(ga, gb), std::max(ga, gb));
    }
  }
  bool IsGrouped(int region) const { return groupOf_[region] >= 0; }
  // The groups in the order started; a group merged into another is empty.
  const std::vector<std::vector<int>>& Groups() const { return groups_; }

 private:
  void AddTo(int group, int region) {
    groups_[group].push_back(region);
    groupOf_[region] = group;
  }
  void Merge(int into, int from) {
    for (int region : groups_[from]) AddTo(into, region);
    groups_[from].clear();
  }

  std::vector<int> groupOf_;
  std::vector<std::vector<int>> groups_;
};

// 1 when some edge of b is an edge of a.
bool ShareAnEdge(const LumoEntList<QVEDGE>& a, const LumoEntList<QVEDGE>& b) {
  for (int i = 0; i < b.Count(); ++i)
    if (a.Find(b[i])) return true;
  return false;
}

// The pairs of non-null regions that share edges, joined in list order.
RegionGrouping GroupSharingRegions(const LumoList<QVRegion*>& regions) {
  const int count = regions.Count();
  std::vector<LumoEntList<QVEDGE>> edges(count);
  for (int i = 0; i < count; ++i)
    if (regions[i]) edges[i] = regions[i]->GetEdges();
  RegionGrouping grouping(count);
  for (int a = 0; a < count; ++a)
    for (int b = a + 1; b < count; ++b)
      if (regions[a] && regions[b] && ShareAnEdge(edges[a], edges[b])) grouping.Join(a, b);
  return grouping;
}

// A new group of the members appended to groups. When the list cannot take it, the group is
// deleted and the members stay with the caller.
void AddGroup(const LumoList<QVRegion*>& members, int sharedEdges,
              LumoList<ZQVRegionGroup*>& groups) {
  auto group = std::make_unique<ZQVRegionGroup>(members, sharedEdges);
  groups.Add(group.get());
  group.release();
}

// The groups of the regions that share edges (flag 1), then one group per other region (flag
// 0), appended to groups.
void AppendGroups(const LumoList<QVRegion*>& regions, LumoList<ZQVRegionGroup*>& groups) {
  const RegionGrouping grouping = GroupSharingRegions(regions);
  for (const std::vector<int>& members : grouping.Groups()) {
    if (members.empty()) continue;
    LumoList<QVRegion*> joined;
    for (int region : members) joined.Add(regions[region]);
    AddGroup(joined, 1, groups);
  }
  for (int i = 0; i < regions.Count(); ++i)
    if (regions[i] && !grouping.IsGrouped(i))
      AddGroup(LumoList<QVRegion*>().Add(regions[i]), 0, groups);
}

// After a failure: frees the regions that no group of the list holds.
void DeleteUngroupedRegions(const LumoList<QVRegion*>& regions,
                            const LumoList<ZQVRegionGroup*>& groups) {
  for (int i = 0; i < regions.Count(); ++i) {
    bool held = false;
    for (int g = 0; !held && g < groups.Count(); ++g)
      held = groups[g] && groups[g]->GetRegions().Find(regions[i]);
    if (!held) delete regions[i];
  }
}
}  // namespace

ZQVRegionRecogDataMapper::ZQVRegionRecogDataMapper(const MOD_BODY& body)
    : body_(body), defaultInput_(new ZQVRegionInput()) {}

ZQVRegionRecogDataMapper::~ZQVRegionRecogDataMapper() {
  ClearRegionData();
  // Only the default input can be in the list more than once (once per generation).
  for (int i = 0; i < inputs_.Count(); ++i)
    if (inputs_[i] != defaultInput_) delete inputs_[i];
  delete defaultInput_;
}

void ZQVRegionRecogDataMapper::SetReferenceFace(const MOD_FACE& face) {
  defaultInput_->lumpFace = face;
  defaultInput_->referenceFace = face;
}

void ZQVRegionRecogDataMapper::AddLumpParameters(const MOD_FACE& lumpFace, const double& thickness,
                                                 const MOD_FACE& referenceFace) {
  auto input = std::make_unique<ZQVRegionInput>(ZQVRegionInput{lumpFace, referenceFace, thickness});
  inputs_.Add(input.get());
  input.release();
}

int ZQVRegionRecogDataMapper::GenerateRegionData() {
  ZQVLogLine(1, "Entered ZQVRegionRecogDataMapper::GenerateRegionData ");
  CZQVLog::IndentStreams(1);
  LumoEntList<QVFACE> faces;
  body_.all_faces(faces);
  const int count = CreateRegionGroups(faces, groups_);
  ZQVLogLine(3, "No of Regions recognized : ", groups_.Count());
  if (count) {
    if (!lumpMode_) inputs_.Add(defaultInput_);
    BuildRegionData();
    AssignInputs();
  }
  CZQVLog::UnindentStreams(1);
  ZQVLogLine(1, "Exiting ZQVRegionRecogDataMapper::GenerateRegionData ");
  return count ? 1 : 0;
}

void ZQVRegionRecogDataMapper::ClearRegionData() {
  for (auto* e = map_.First(); e; e = e->next()) delete e->value();
  DeleteRegionGroups(groups_);
  groups_.Clear();
  map_.Clear();
}

int ZQVRegionRecogDataMapper::CreateRegionGroups(const LumoEntList<QVFACE>& faces,
                                                 LumoList<ZQVRegionGroup*>& groups) {
  LumoList<QVRegion*> regions;
  int count = 0;
  try {
    count = CreateRegions(faces, regions);
    AppendGroups(regions, groups);
  } catch (...) {
    DeleteUngroupedRegions(regions, groups);
    throw;
  }
  return count;
}

void ZQVRegionRecogDataMapper::DeleteRegionGroups(LumoList<ZQVRegionGroup*>& groups) {
  for (int i = 0; i < groups.Count(); ++i) {
    if (!groups[i]) continue;
    DeleteRegions(groups[i]->GetRegions());
    delete groups[i];
  }
}

// One record per group: the legacy clue faces of walls, bends and flanges that lie in the
// group; recognised when a kind is to be recognised only from its clue faces and has some
// there. The mapper's options keep their defaults, so this sets no flag.
void ZQVRegionRecogDataMapper::BuildRegionData() {
  for (int i = 0; i < groups_.Count(); ++i) {
    ZQVRegionGroup* group = groups_[i];
    const LumoEntList<QVFACE> faces = group->GetFaces();
    auto record = std::make_unique<ZQVRegionData>();
    LumoEntList<QVFACE> clues[3];
    const ZQVFeatureType kinds[3] = {ZQV_FEATURE_WALL, ZQV_FEATURE_BEND, ZQV_FEATURE_FLANGE};
    for (int k = 0; k < 3; ++k) {
      LumoEntList<QVFACE> legacy;
      options_.GetLegacyClueFaces(kinds[k], legacy);
      clues[k] = ZQVUtil::IntersectFaceLists(legacy, faces);
      if (options_.GetRecogFlag(kinds[k]) == 1 && options_.GetFullRecogFlag(kinds[k]) == 0 &&
          clues[k].Count() > 0)
        record->SetRecognitionFlag(1);
    }
    record->SetWallClueFaces(clues[0]);
    record->SetBendClueFaces(clues[1]);
    record->SetFlangeClueFaces(clues[2]);
    ZQVRegionData*& slot = map_[group];
    slot = record.release();
  }
}

// Each group takes the latest input whose lump face it holds: its reference face, or a face
// searched by the input's thickness. Without one, outside lump mode a face is searched by the
// default input's thickness; in lump mode the group stays unrecognised.
void ZQVRegionRecogDataMapper::AssignInputs() {
  for (auto* e = map_.First(); e; e = e->next()) {
    const ZQVRegionInput* match = FindInput(e->key()->GetFaces());
    if (match && !match->referenceFace.IsNull())
      Apply(*e->value(), match->referenceFace, match->thickness);
    else if (match)
      SearchByThickness(*e->key(), *e->value(), match->thickness);
    else if (!lumpMode_)
      SearchByThickness(*e->key(), *e->value(), defaultInput_->thickness);
  }
}

// The latest input whose lump face is among the faces, or null. The input examined last (the
// match, or the first input when none matches) is dumped.
const ZQVRegionInput* ZQVRegionRecogDataMapper::FindInput(
    const LumoEntList<QVFACE>& groupFaces) const {
  for (int i = inputs_.Count() - 1; i >= 0; --i) {
    const bool match = groupFaces.Find(inputs_[i]->lumpFace);
    if (match || i == 0) {
      inputs_[i]->Dump(3);
      return match ? inputs_[i] : nullptr;
    }
  }
  return nullptr;
}

// The planar faces of the group are bucketed by the thickness measured at each (a bucket keeps
// the thickness of its first face); the first face of the first bucket at the wanted thickness
// becomes the reference face.
void ZQVRegionRecogDataMapper::SearchByThickness(const ZQVRegionGroup& group, ZQVRegionData& record,
                                                 const double& thickness) const {
  struct Bucket {
    double key;
    LumoEntList<QVFACE> faces;
  };
  std::vector<Bucket> buckets;
  const LumoEntList<QVFACE> planar = ZQVUtil::GetPlanarFacesOfRegionGroup(&group);
  for (int i = 0; i < planar.Count(); ++i) {
    LumoEntList<QVFACE> opposite;
    double measured = 0.0;
    if (!ZQVThicknessRecognizer::ComputeThickness(&group, planar[i], opposite, measured)) continue;
    auto bucket = std::find_if(buckets.begin(), buckets.end(),
                               [&](const Bucket& b) { return ZQVIsNear(b.key, measured); });
    if (bucket == buckets.end())
      buckets.push_back({measured, LumoEntList<QVFACE>().Add(planar[i])});
    else
      bucket->faces.AddUnique(planar[i]);
  }
  for (const Bucket& bucket : buckets)
    if (ZQVIsNear(bucket.key, thickness)) return Apply(record, bucket.faces[0], thickness);
}

// A record whose thickness is still unset takes the reference face and thickness and is to be
// recognised; the record is dumped either way.
void ZQVRegionRecogDataMapper::Apply(ZQVRegionData& record, const MOD_FACE& reference,
                                     const double& thickness) {
  if (ZQVIsNear(record.GetThickness(), -1.0)) {
    record.SetThickness(thickness);
    record.SetReferenceFace(reference);
    record.SetRecognitionFlag(1);
  }
  record.Dump(3, 1);
}
