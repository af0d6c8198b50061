// Face queries evaluated on the real bounded face: normals, points on and near the face, UV
// box, area and box; and the feet on the unbounded surface.
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <cmath>
#include <gp_Ax2.hxx>

#include "framework/mil/MODFace.h"
#include "framework/mil/geometry/GeomQuery_occt.h"
#include "framework/util/QVGeom_occt.h"

namespace {

using qv::CanonicalSurface;
using qv::FaceGeomCache;
using qv::SurfaceKind;

// Unit vector from the axis (o, a) towards p, perpendicular to the axis; any perpendicular
// direction when p is on the axis.
gp_Dir RadialDirection(const gp_Pnt& p, const gp_Pnt& o, const gp_Dir& a) {
  const gp_Vec radial(qv::AxisFoot(p, o, a), p);
  return radial.Magnitude() > QV_KERN_RESNOR ? gp_Dir(radial) : gp_Ax2(o, a).XDirection();
}

gp_Pnt TowardsAtDistance(const gp_Pnt& from, const gp_Pnt& p, double d) {
  const gp_Vec v(from, p);
  const gp_Dir dir = v.Magnitude() > QV_KERN_RESNOR ? gp_Dir(v) : gp::DZ();
  return from.Translated(gp_Vec(dir) * d);
}

// Foot of p on the generator of the cone through p's half plane (the apex when p is beyond it).
gp_Pnt ConeFoot(const CanonicalSurface& c, const gp_Pnt& p) {
  const gp_Dir e = RadialDirection(p, c.origin, c.axis);
  const gp_Vec a(c.axis);
  const double sign = c.halfAngle >= 0.0 ? 1.0 : -1.0;
  const gp_Vec generator =
      a * (sign * std::cos(c.halfAngle)) + gp_Vec(e) * std::abs(std::sin(c.halfAngle));
  const double s = std::max(0.0, gp_Vec(c.apex, p).Dot(generator));
  return c.apex.Translated(generator * s);
}

// Foot of p on the unbounded canonical surface; nullopt for free-form surfaces.
std::optional<gp_Pnt> CanonicalFoot(const CanonicalSurface& c, const gp_Pnt& p) {
  switch (c.kind) {
    case SurfaceKind::Plane:
      return p.Translated(gp_Vec(c.axis) * -gp_Vec(c.origin, p).Dot(gp_Vec(c.axis)));
    case SurfaceKind::Cylinder:
      return qv::AxisFoot(p, c.origin, c.axis)
          .Translated(gp_Vec(RadialDirection(p, c.origin, c.axis)) * c.radius);
    case SurfaceKind::Cone:
      return ConeFoot(c, p);
    case SurfaceKind::Sphere:
      return TowardsAtDistance(c.origin, p, c.radius);
    case SurfaceKind::Torus: {
      const gp_Pnt tube =
          c.origin.Translated(gp_Vec(RadialDirection(p, c.origin, c.axis)) * c.radius);
      return TowardsAtDistance(tube, p, c.minor);
    }
    case SurfaceKind::FreeForm:
    case SurfaceKind::Swept:
      break;
  }
  return std::nullopt;
}

bool InsideOrOn(TopAbs_State s) { return s == TopAbs_IN || s == TopAbs_ON; }

// Nearest point of the bounded face: the foot on the surface when it classifies inside, else
// the exact distance to the face (the foot of a point beside a bend face lies outside it).
gp_Pnt ClosestOnFace(FaceGeomCache& g, const gp_Pnt& p) {
  double distance = 0.0;
  gp_Pnt2d uv;
  if (InsideOrOn(g.ProjectOnFace(p, uv, distance))) return g.surface.Value(uv.X(), uv.Y());
  BRepExtrema_DistShapeShape dist(BRepBuilderAPI_MakeVertex(p).Vertex(), g.face);
  if (dist.IsDone() && dist.NbSolution() > 0) return dist.PointOnShape2(1);
  return g.surface.Value(uv.X(), uv.Y());
}

}  // namespace

QVUnitVector MOD_FACE::normal(const QVPosition& p) const {
  return qv::WithFace(h_, QVNullVector, [&](FaceGeomCache& g) {
    double distance = 0.0;
    const gp_Pnt2d uv = g.Project(qv::ToPnt(p), distance);
    gp_Dir n;
    return g.OutwardNormal(uv.X(), uv.Y(), n) ? qv::ToUnit(n) : QVNullVector;
  });
}

QVPosition MOD_FACE::getPointOnFace() const {
  return qv::WithFace(h_, QVPosition(),
                      [](FaceGeomCache& g) { return qv::ToPosition(g.PointOnFace()); });
}

int MOD_FACE::isOnFace(const QVPosition& p, int /*mode*/) const {
  return qv::WithFace(h_, 0, [&](FaceGeomCache& g) {
    double distance = 0.0;
    gp_Pnt2d uv;
    const TopAbs_State state = g.ProjectOnFace(qv::ToPnt(p), uv, distance);
    return distance <= g.tol && InsideOrOn(state) ? 1 : 0;
  });
}

QVPosition MOD_FACE::get_closest_point(const QVPosition& p) const {
  return qv::WithFace(h_, QVPosition(), [&](FaceGeomCache& g) {
    return qv::ToPosition(ClosestOnFace(g, qv::ToPnt(p)));
  });
}

void MOD_FACE::GetUVBounds(double& uLo, double& uHi, double& vLo, double& vHi) const {
  qv::WithFace(h_, 0, [&](FaceGeomCache& g) {
    const double* b = g.UVBounds();
    uLo = b[0], uHi = b[1], vLo = b[2], vHi = b[3];
    return 1;
  });
}

double MOD_FACE::area(double /*tol*/) const {
  return qv::WithFace(h_, 0.0, [](FaceGeomCache& g) { return g.Area(); });
}

QVBox MILFace::GetBox() const {
  return qv::WithFace(h_, QVBox(), [](FaceGeomCache& g) { return g.Box(); });
}

// A free-form surface answers the foot near the face (within its UV box grown by a quarter):
// a STEP B-spline reaches far beyond its face, and the offset tests ask where a point lands on
// the face's own sheet, not on the surface's far extension.
QVPosition MOD_SURFACE::GetClosestPoint(const QVPosition& p) const {
  return qv::WithFace(f_, QVPosition(), [&](FaceGeomCache& g) {
    const gp_Pnt q = qv::ToPnt(p);
    if (const auto foot = CanonicalFoot(g.Canonical(), q)) return qv::ToPosition(*foot);
    double distance = 0.0;
    const gp_Pnt2d uv = g.Project(q, distance, FaceGeomCache::Reach::Face);
    return qv::ToPosition(g.surface.Value(uv.X(), uv.Y()));
  });
}

QVPosition MILSurface::EvalAtUVParam(double u, double v) const {
  return qv::WithFace(f_, QVPosition(),
                      [&](FaceGeomCache& g) { return qv::ToPosition(g.surface.Value(u, v)); });
}
