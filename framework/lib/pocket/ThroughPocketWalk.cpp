/*
 * Floods from the faces across the given coedges of f0, breadth first over shared edges, sorting
 * each new face by its normal at one sample point against f0's. Only the loops of passed faces are
 * followed; far-end and stopping faces end the flood where they lie. A floor or too many faces
 * fails the walk, with the lists left as filled so far.
 */
#include <cmath>

#include "framework/lib/pocket/PocketGeometry_occt.h"
#include "framework/lib/pocket/ThroughPocketWalk_occt.h"
#include "framework/mil/MODFace.h"
#include "framework/util/QVConstants.h"
#include "framework/util/QVGeom_occt.h"

namespace qv {
namespace {

constexpr int kWalkCap = 2000;
const double kCosPass = std::cos(QV_PI / 180.0);
const double kCosEnd = std::cos(QV_PI / 6.0);

gp_Pnt PointOn(FaceRec* f) { return ToPnt(MOD_FACE(HandleOf(f)).getPointOnFace()); }

gp_Vec NormalAtPoint(FaceRec* f) {
  const MOD_FACE face(HandleOf(f));
  return ToVec(face.normal(face.getPointOnFace()));
}

enum class Step { Pass, FarEnd, Stop, Floor };

}  // namespace

bool WalkThrough(FaceRec* f0, const std::vector<CoedgeRec*>& coedges, ThroughWalk& walk) {
  const gp_Vec u = NormalAtPoint(f0);
  if (u.Magnitude() < QV_KERN_RESNOR) return false;
  const gp_Pnt origin = PointOn(f0);
  FaceSet seen{f0};
  const auto classify = [&](FaceRec* g) {
    const double d = NormalAtPoint(g).Dot(u);
    if (d < -kCosEnd) return Step::FarEnd;
    // A face turned the way f0 is, off f0's level, closes the opening: below f0 the floor of a
    // depression, above it the floor of a dimple rising towards f0's side.
    if (d > kCosEnd &&
        std::abs(gp_Vec(origin, PointOn(g)).Dot(u)) > std::max(FaceTol(*f0), FaceTol(*g)))
      return Step::Floor;
    // With d above 0.866 only faces level with f0 get here: a coplanar one with d = 1 stops the
    // walk, one with d = 0.9 is passed.
    return d > kCosPass ? Step::Stop : Step::Pass;
  };
  // Returns false at a floor.
  const auto visit = [&](CoedgeRec* c) {
    FaceRec* g = FaceAcross(c);
    if (!g || !seen.insert(g).second) return true;
    switch (classify(g)) {
      case Step::Pass:
        walk.walked.push_back(g);
        break;
      case Step::FarEnd:
        walk.farEnd.push_back(g);
        break;
      case Step::Floor:
        return false;
      case Step::Stop:
        break;
    }
    return true;
  };
  for (CoedgeRec* c : coedges)
    if (!visit(c)) return false;
  // The list is also the queue: visit appends to it during the loop, so it is read by index, as
  // iterators would be invalidated.
  for (size_t i = 0; i < walk.walked.size(); ++i) {
    if (static_cast<int>(seen.size()) > kWalkCap) return false;
    for (const LoopRec* loop : walk.walked[i]->loops)
      for (CoedgeRec* c : loop->coedges)
        if (!visit(c)) return false;
  }
  // Checked again for faces added by the last step; f0, far-end and stopping faces count too.
  return static_cast<int>(seen.size()) <= kWalkCap;
}

}  // namespace qv
