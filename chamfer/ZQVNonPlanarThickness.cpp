/*
 * Measures a non-planar face against a preselection of the body's faces. Compute goes through
 * Candidates, which takes the reference face's first sample point, gets the index for its surface
 * kind from KindOf and keeps the faces hit by the ray running against the normal. The constructor
 * fills faces_ once; the positions cached in kinds_ are valid only while that list stays
 * unchanged.
 */
#include "chamfer/ZQVNonPlanarThickness.h"

#include <optional>

#include "analysis/ZQVThicknessRecognizer.h"
#include "framework/lib/cfl/CflFaceReach.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/MODFace.h"

namespace {
// The first of the sample points the sampling method takes on face, or none.
std::optional<QVPosition> FirstSamplePoint(const MOD_FACE& face) {
  // The destructor frees the sampled points on either return; the position handed back is copied
  // out before that.
  struct Points {
    ~Points() { ZQVThicknessRecognizer::DeleteSamplePoints(list); }
    LumoList<QVPosition*> list;
  } points;
  ZQVThicknessRecognizer::GetSamplePoints(points.list, face);
  for (int i = 0; i < points.list.Count(); ++i)
    if (points.list[i]) return *points.list[i];
  return std::nullopt;
}
}  // namespace

ZQVNonPlanarThickness::ZQVNonPlanarThickness(const QVBODY& body) {
  MOD_BODY(body).all_faces(faces_);
}

int ZQVNonPlanarThickness::Compute(const QVFACE& reference, LumoEntList<QVFACE>& opposite,
                                   double& thickness) {
  return ZQVThicknessRecognizer::ComputeThicknessForNonPlanarFace(Candidates(reference), reference,
                                                                  opposite, thickness);
}

const ZQVNonPlanarThickness::Kind& ZQVNonPlanarThickness::KindOf(int kind) {
  const auto known = kinds_.find(kind);
  if (known != kinds_.end()) return known->second;
  std::vector<int> positions;
  std::vector<QVBox> reaches;
  for (int i = 0; i < faces_.Count(); ++i) {
    if (MILFace(faces_[i]).GetSimplifiedSurfaceType2() != kind) continue;
    // positions and reaches grow in step, so a hit number is also a subscript of positions: with
    // faces 1 and 4 matching, hit 1 means face 4.
    positions.push_back(i);
    reaches.push_back(CflFaceReach(faces_[i]));
  }
  // A std::map does not move its nodes, so the returned reference survives later insertions.
  return kinds_.emplace(kind, Kind(std::move(positions), reaches)).first->second;
}

LumoEntList<QVFACE> ZQVNonPlanarThickness::Candidates(const QVFACE& reference) {
  LumoEntList<QVFACE> candidates;
  const MILFace ref(reference);
  if (ref.IsNull()) return candidates;
  const std::optional<QVPosition> first = FirstSamplePoint(ref);
  if (!first) return candidates;
  const Kind& kind = KindOf(ref.GetSimplifiedSurfaceType2());
  std::vector<int> hits;
  kind.index.Hits(*first, -ref.normal(*first), hits);
  for (int hit : hits) candidates.Add(faces_[kind.positions[hit]]);
  return candidates;
}
