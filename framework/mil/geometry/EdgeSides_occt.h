#pragma once
// The two sides of an edge at its middle, as the convexity code and the partner-across-air
// rule see them: per face use (coedge), the outward normal, the coedge tangent and the direction
// into the face. Layer-internal.
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>

#include "framework/mil/BodyContext_occt.h"

namespace qv {

struct FaceGeomCache;

// The middle of an edge: parameter, point and unit tangent along the edge.
struct EdgeMiddle {
  double t = 0.0;
  gp_Pnt p;
  gp_Vec tangent;
};

// One face use of the edge at its middle.
struct EdgeSide {
  FaceGeomCache* face = nullptr;
  gp_Pnt2d uv;
  gp_Dir normal;   // outward
  gp_Vec tangent;  // of the coedge, in its sense
  gp_Vec inward;   // normal x tangent: points into the face
};

// False for degenerated edges and curves without tangent there.
bool MiddleOf(EdgeRec& edge, EdgeMiddle& mid);
// Where the UV of a side comes from when the edge is not same-parameter or has no curve on the
// face: the foot of the middle point on the face, or nowhere (the side fails; the face's store of
// feet stays untouched).
enum class WithoutPcurve { Project, Fail };
// UV from the coedge's pcurve (else as `fallback` says); false where the face has no normal.
bool SideOf(CoedgeRec& coedge, const EdgeMiddle& mid, EdgeSide& side,
            WithoutPcurve fallback = WithoutPcurve::Project);

// The face use across the edge from coedge c, by the rule of owner_face_partner; null on a
// free edge.
CoedgeRec* PartnerUse(CoedgeRec& c);

}  // namespace qv
