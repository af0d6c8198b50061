/*
 * Judges each candidate chamfer by the thickness measured at its face, its supports and its other
 * neighbours, and deletes the rejected ones. Apply asks IsDropped, which leaves the decision to
 * ReachesAcrossWall once a support qualifies. The measurements go through ThicknessOf, whose
 * stored results serve the later chamfers too.
 */
#include "chamfer/ZQVChamferThicknessFilter.h"

#include <cmath>

#include "analysis/ZQVThicknessRecognizer.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/cfl/Cfl.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/MODFace.h"
#include "framework/util/QVCodes.h"
#include "framework/util/QVConstants.h"

ZQVChamferThicknessFilter::ZQVChamferThicknessFilter(const QVBODY& body, double wallThickness)
    : body_(body), wall_(wallThickness), nonPlanar_(body) {}

int ZQVChamferThicknessFilter::Apply(LumoList<CflFeature*>& chamfers) {
  // Collected first, because removing inside the loop would shift the positions still to be
  // visited.
  LumoList<CflFeature*> dropped;
  for (int i = 0; i < chamfers.Count(); ++i)
    if (chamfers[i] && IsDropped(*chamfers[i])) dropped.AddUnique(chamfers[i]);
  for (int i = 0; i < dropped.Count(); ++i) chamfers.Remove(dropped[i]);
  CflDeleteFeatures(dropped);
  return 1;
}

const ZQVChamferThicknessFilter::Thickness& ZQVChamferThicknessFilter::ThicknessOf(
    const QVFACE& face) {
  const auto known = thickness_.find(face);
  if (known != thickness_.end()) return known->second;
  // The entry is made before measuring and filled in place, so a face without a result is not
  // measured again.
  Thickness& t = thickness_[face];
  if (MILFace(face).is_planar())
    ZQVThicknessRecognizer::ComputeThickness(MOD_BODY(body_), face, t.opposite, t.value);
  else
    nonPlanar_.Compute(face, t.opposite, t.value);
  return t;
}

// With a wall thickness of 0.0, a face for which no thickness was found also counts as at the
// wall.
bool ZQVChamferThicknessFilter::AtWall(const QVFACE& face) {
  return std::fabs(ThicknessOf(face).value - wall_) < QV_RESABS;
}

bool ZQVChamferThicknessFilter::IsDropped(const CflFeature& chamfer) {
  const CflFeatureData* data = chamfer.GetData();
  if (!data) return false;
  const QVFACE face = data->GetFace();
  if (AtWall(face)) return true;
  LumoEntList<QVFACE> supports;
  supports.AppendUnique(data->support1);
  supports.AppendUnique(data->support2);
  for (int i = 0; i < supports.Count(); ++i) {
    const bool curvedWithout = std::fabs(ThicknessOf(supports[i]).value) < QV_RESABS &&
                               MOD_FACE(supports[i]).analytic_type() != QV_SURFACE_PLANE;
    // The first qualifying support decides. With wall 2.0 and supports measuring 5.0 and 2.0, the
    // first is passed over and the second leads to the check across the wall.
    if (AtWall(supports[i]) || curvedWithout) return ReachesAcrossWall(face, supports);
  }
  return true;
}

bool ZQVChamferThicknessFilter::ReachesAcrossWall(const QVFACE& face,
                                                  const LumoEntList<QVFACE>& supports) {
  LumoEntList<QVFACE> neighbours;
  ZQVUtil::GetNonmanifoldAdjacentFaces(MOD_FACE(face), neighbours);
  for (int i = 0; i < supports.Count(); ++i) neighbours.Remove(supports[i]);
  for (int i = 0; i < neighbours.Count(); ++i) {
    if (!AtWall(neighbours[i])) continue;
    // With wall 2.0, a neighbour measuring 2.0 whose opposite faces include another neighbour
    // gives true, and the chamfer is dropped.
    const LumoEntList<QVFACE>& opposite = ThicknessOf(neighbours[i]).opposite;
    for (int j = 0; j < neighbours.Count(); ++j)
      if (opposite.Find(neighbours[j])) return true;
  }
  return false;
}
