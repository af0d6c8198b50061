/*
 * Gives the local frame of each face along an edge at the edge's middle parameter. MiddleOf must
 * succeed first; SideOf then finds the surface parameters and outward normal there and orients the
 * tangent by the coedge.
 */
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>

#include "framework/mil/geometry/EdgeGeomCache_occt.h"
#include "framework/mil/geometry/EdgeSides_occt.h"
#include "framework/mil/geometry/FaceGeomCache_occt.h"

namespace qv {

bool MiddleOf(EdgeRec& edge, EdgeMiddle& mid) {
  const EdgeGeomCache& g = EdgeGeomCache::Of(edge);
  if (!g.hasCurve) return false;
  mid.t = 0.5 * (g.first + g.last);
  g.curve.D1(mid.t, mid.p, mid.tangent);
  if (mid.tangent.Magnitude() < QV_KERN_RESNOR) return false;
  mid.tangent.Normalize();
  return true;
}

bool SideOf(CoedgeRec& coedge, const EdgeMiddle& mid, EdgeSide& side, WithoutPcurve fallback) {
  FaceRec* f = coedge.face();
  if (!f) return false;
  side.face = &FaceGeomCache::Of(*f);
  Handle(Geom2d_Curve) pcurve;
  // The curve on the face may be evaluated at mid.t only when it shares the 3D curve's parameter;
  // otherwise the middle point is projected or the call fails.
  if (BRep_Tool::SameParameter(coedge.edge->shape)) {
    double first = 0.0, last = 0.0;
    pcurve = BRep_Tool::CurveOnSurface(coedge.orientedEdge, f->shape, first, last);
  }
  if (!pcurve.IsNull()) {
    side.uv = pcurve->Value(mid.t);
  } else if (fallback == WithoutPcurve::Fail) {
    return false;
  } else {
    double distance = 0.0;
    side.uv = side.face->Project(mid.p, distance);
  }
  if (!side.face->OutwardNormal(side.uv.X(), side.uv.Y(), side.normal)) return false;
  side.tangent = coedge.reversed() ? mid.tangent.Reversed() : mid.tangent;
  // Normal Z and tangent X give Y, the left of the coedge, where its face lies.
  side.inward = gp_Vec(side.normal).Crossed(side.tangent);
  return true;
}

}  // namespace qv
