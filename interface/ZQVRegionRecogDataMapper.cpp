#include "interface/ZQVRegionRecogDataMapper.h"

#include <cmath>

#include "framework/util/QVConstants.h"

namespace {
bool IsSet(double thickness) { return !(std::fabs(thickness + 1.0) < QV_RESABS); }

// The planar face of largest area (the first of equal ones), or a null face.
MOD_FACE LargestPlanarFace(const LumoEntList<QVFACE>& faces) {
  MOD_FACE best;
  double bestArea = 0.0;
  for (int i = 0; i < faces.Count(); ++i) {
    const MOD_FACE face(faces[i]);
    if (face.IsPlanar() != 1) continue;
    const double area = face.area();
    if (best.IsNull() || area > bestArea) {
      best = face;
      bestArea = area;
    }
  }
  return best;
}
}  // namespace

ZQVRegionRecogDataMapper::ZQVRegionRecogDataMapper(const MOD_BODY& body) : body_(body) {}

ZQVRegionRecogDataMapper::~ZQVRegionRecogDataMapper() {
  ClearRegionData();
  for (int i = 0; i < inputs_.Count(); ++i) delete inputs_[i];
}

void ZQVRegionRecogDataMapper::SetReferenceFace(const MOD_FACE& face) {
  defaultInput_.lumpFace = face;
  defaultInput_.referenceFace = face;
}

void ZQVRegionRecogDataMapper::AddLumpParameters(const MOD_FACE& lumpFace, const double& thickness,
                                                 const MOD_FACE& referenceFace) {
  inputs_.Add(new ZQVRegionInput{lumpFace, referenceFace, thickness});
}

// Until the body is split into framework regions, the whole body is one region. Outside lump
// mode the default input decides its reference face and thickness, in lump mode the latest
// input whose lump face is on the body; without such an input the region is not recognised.
int ZQVRegionRecogDataMapper::GenerateRegionData() {
  LumoEntList<QVFACE> faces;
  body_.all_faces(faces);
  if (faces.Count() == 0) return 0;
  ZQVRegionGroup* group = new ZQVRegionGroup(faces);
  groups_.Add(group);
  ZQVRegionData* data = new ZQVRegionData();
  map_[group] = data;
  const ZQVRegionInput* input = lumpMode_ ? LatestInputOn(faces) : &defaultInput_;
  if (input) ApplyInput(*input, faces, *data);
  return 1;
}

void ZQVRegionRecogDataMapper::ClearRegionData() {
  for (auto* e = map_.First(); e; e = e->next()) delete e->value();
  for (int i = 0; i < groups_.Count(); ++i) delete groups_[i];
  groups_.Clear();
  map_.Clear();
}

const ZQVRegionInput* ZQVRegionRecogDataMapper::LatestInputOn(
    const LumoEntList<QVFACE>& faces) const {
  for (int i = inputs_.Count() - 1; i >= 0; --i)
    if (faces.Find(inputs_[i]->lumpFace)) return inputs_[i];
  return nullptr;
}

// The input's reference face when it lies in the region, else the region's planar face of
// largest area; the region is recognised only with a reference face and a thickness.
void ZQVRegionRecogDataMapper::ApplyInput(const ZQVRegionInput& input,
                                          const LumoEntList<QVFACE>& faces, ZQVRegionData& data) {
  const MOD_FACE reference =
      faces.Find(input.referenceFace) ? input.referenceFace : LargestPlanarFace(faces);
  if (reference.IsNull() || !IsSet(input.thickness)) return;
  data.SetReferenceFace(reference);
  data.SetThickness(input.thickness);
  data.SetRecognitionFlag(1);
}
