// Convexity code of an edge between two face uses, at the edge middle: sharp convex (0) or
// concave (1) by the sense of N1 x N2 along the coedge tangent, knife (8) when the normals
// oppose, and for smooth edges the normal curvatures of both faces across the edge decide
// between smooth convex (2), smooth concave (3) and neutral (4). The code is a property of the
// edge and the face pair: both coedges of a manifold edge answer one cached value.
#include <algorithm>
#include <cmath>
#include <optional>

#include "framework/mil/MILControls.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/geometry/EdgeConvexity_occt.h"
#include "framework/mil/geometry/GeomQuery_occt.h"
#include "framework/mil/geometry/SurfaceEval_occt.h"

namespace qv {
namespace {

constexpr int kUndetermined = 8;

double CurvatureAcross(const EdgeSide& s) {
  return NormalCurvatureAt(s.face->surface, s.uv.X(), s.uv.Y(), s.inward, s.normal);
}

int SmoothCode(const EdgeSide& a, const EdgeSide& b) {
  const double eps = MILControls::GetZeroCurvature();
  const double k1 = CurvatureAcross(a), k2 = CurvatureAcross(b);
  const bool somePositive = k1 > eps || k2 > eps;
  const bool someNegative = k1 < -eps || k2 < -eps;
  if (someNegative && !somePositive) return 2;
  if (somePositive && !someNegative) return 3;
  return 4;
}

// c1 is the coedge asked (its tangent decides the sense), c2 the use of the other face.
Convexity Compute(CoedgeRec& c1, CoedgeRec& c2) {
  EdgeMiddle mid;
  EdgeSide s1, s2;
  if (!MiddleOf(*c1.edge, mid) || !SideOf(c1, mid, s1) || !SideOf(c2, mid, s2)) return Convexity();
  return ConvexityOfSides(s1, s2);
}

// Convexity across the coedge's partner use; cached per edge when the edge has two uses.
Convexity AcrossPartner(CoedgeRec& c) {
  if (c.edge->degenerated) return Convexity();
  CoedgeRec* other = PartnerUse(c);
  if (!other) return Convexity();
  if (c.edge->coedges.size() != 2) return Compute(c, *other);
  EdgeGeomCache& g = EdgeGeomCache::Of(*c.edge);
  return g.ManifoldConvexity([&] {
    const std::optional<ConvexityAhead>& ahead = g.Ahead();
    if (ahead && ahead->controls == CurrentConvexityControls()) return ahead->value;
    return Compute(c, *other);
  });
}

// First use of the edge in face f other than skip.
CoedgeRec* UseIn(const EdgeRec& e, const FaceRec* f, const CoedgeRec* skip) {
  for (CoedgeRec* u : e.coedges) {
    if (u != skip && u->face() == f) return u;
  }
  return nullptr;
}

int Answer(const Convexity& r, double& angle) {
  angle = r.code == kUndetermined ? 0.0 : r.angle;
  return r.code;
}

}  // namespace

Convexity ConvexityOfSides(const EdgeSide& s1, const EdgeSide& s2) {
  const double angle = std::acos(std::clamp(s1.normal.Dot(s2.normal), -1.0, 1.0));
  const double smooth = MILControls::GetSmoothAngle();
  if (angle > QV_PI - smooth) return Convexity();
  Convexity r;
  r.angle = angle;
  if (angle > smooth) {
    const double s = gp_Vec(s1.normal).Crossed(gp_Vec(s2.normal)).Dot(s1.tangent);
    r.code = s > 0.0 ? 0 : 1;
  } else {
    r.code = SmoothCode(s1, s2);
  }
  return r;
}

ConvexityControls CurrentConvexityControls() {
  return ConvexityControls{MILControls::GetSmoothAngle(), MILControls::GetZeroCurvature()};
}

}  // namespace qv

int MOD_COEDGE::edge_mid_convexity() const {
  double angle = 0.0;
  return edge_mid_convexity(angle);
}

int MOD_COEDGE::edge_mid_convexity(double& angle) const {
  const qv::Convexity r = qv::Guarded(qv::Convexity(), [&]() {
    qv::CoedgeRec* c = qv::CoedgeRecOf(h_);
    return c && c->edge ? qv::AcrossPartner(*c) : qv::Convexity();
  });
  return qv::Answer(r, angle);
}

// Between faces g and c of this coedge's edge; the tangent is that of the use in c.
int MOD_COEDGE::edge_mid_convexity(double& angle, const MOD_FACE& g, const MOD_FACE& c) const {
  const qv::Convexity r = qv::Guarded(qv::Convexity(), [&]() {
    qv::CoedgeRec* self = qv::CoedgeRecOf(h_);
    const qv::FaceRec* fg = qv::FaceRecOf(g.entity());
    const qv::FaceRec* fc = qv::FaceRecOf(c.entity());
    if (!self || !self->edge || self->edge->degenerated || !fg || !fc) return qv::Convexity();
    qv::CoedgeRec* uc = qv::UseIn(*self->edge, fc, nullptr);
    qv::CoedgeRec* ug = uc ? qv::UseIn(*self->edge, fg, uc) : nullptr;
    return ug ? qv::Compute(*uc, *ug) : qv::Convexity();
  });
  return qv::Answer(r, angle);
}
