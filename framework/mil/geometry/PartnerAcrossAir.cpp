// The face across an edge. On a non-manifold edge, with the partner-across-air switch on, it is
// the first face met rotating about the edge from the owner face towards its outward normal:
// the face that bounds the same air region.
#include <cmath>
#include <limits>

#include "framework/mil/MILControls.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/geometry/EdgeSides_occt.h"
#include "framework/mil/geometry/GeomQuery_occt.h"

namespace qv {
namespace {

// Rotation angles at or below this count as a full turn (a face lying on the owner face).
constexpr double kSameDirection = 1e-9;

CoedgeRec* FirstAcrossAir(CoedgeRec& c) {
  EdgeMiddle mid;
  EdgeSide own;
  if (!MiddleOf(*c.edge, mid) || !SideOf(c, mid, own)) return c.partner;
  CoedgeRec* best = nullptr;
  double bestAngle = std::numeric_limits<double>::max();
  for (CoedgeRec* u : c.edge->coedges) {
    EdgeSide side;
    if (u == &c || !SideOf(*u, mid, side)) continue;
    double angle = std::atan2(side.inward.Dot(gp_Vec(own.normal)), side.inward.Dot(own.inward));
    if (angle <= kSameDirection) angle += 2.0 * QV_PI;
    if (angle < bestAngle) bestAngle = angle, best = u;
  }
  return best ? best : c.partner;
}

}  // namespace

CoedgeRec* PartnerUse(CoedgeRec& c) {
  if (!c.partner || !c.nonManifold || !MILControls::getPartnerAcrossAirFlag()) return c.partner;
  return FirstAcrossAir(c);
}

}  // namespace qv

MOD_FACE MOD_COEDGE::owner_face_partner() const {
  return qv::Guarded(MOD_FACE(), [&]() {
    qv::CoedgeRec* c = qv::CoedgeRecOf(h_);
    qv::CoedgeRec* across = c ? qv::PartnerUse(*c) : nullptr;
    qv::FaceRec* f = across ? across->face() : nullptr;
    return MOD_FACE(f ? QVFACE(f) : QVFACE());
  });
}
