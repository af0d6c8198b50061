// Kind and parameter queries of faces, all answered from the canonical surface.
#include "framework/mil/MODFace.h"
#include "framework/mil/geometry/GeomQuery_occt.h"
#include "framework/util/QVGeom_occt.h"

namespace {

using qv::CanonicalSurface;
using qv::FaceGeomCache;
using qv::SurfaceKind;

// Answer of the kind queries for a null or dead face: matches no kind.
constexpr int kNoKind = -1;

// Cylinder and cone share code 1, so callers need the parameter queries to tell them apart. These
// codes differ from those of SimplifiedKind: a torus is 3 here and 4 there, and a swept surface
// has its own code 6 here but shares 3 with free-form there.
int AnalyticKind(SurfaceKind k) {
  switch (k) {
    case SurfaceKind::Plane:
      return 0;
    case SurfaceKind::Cylinder:
    case SurfaceKind::Cone:
      return 1;
    case SurfaceKind::Sphere:
      return 2;
    case SurfaceKind::Torus:
      return 3;
    case SurfaceKind::Swept:
      return 6;
    case SurfaceKind::FreeForm:
      break;
  }
  return 4;
}

// Plane, cylinder, cone and sphere agree with AnalyticKind; 3 means free-form or swept here, not
// torus.
int SimplifiedKind(SurfaceKind k) {
  switch (k) {
    case SurfaceKind::Plane:
      return 0;
    case SurfaceKind::Cylinder:
    case SurfaceKind::Cone:
      return 1;
    case SurfaceKind::Sphere:
      return 2;
    case SurfaceKind::Torus:
      return 4;
    case SurfaceKind::FreeForm:
    case SurfaceKind::Swept:
      break;
  }
  return 3;
}

// Runs query on the canonical surface of a live face.
template <class R, class F>
R WithCanonical(const QVFACE& f, const R& failure, F&& query) {
  // The query also gets the cache, so that it can ask for the axial extents, which not every
  // answer needs. Outputs captured by a query stay untouched when the face is null or dead, since
  // the query does not run.
  return qv::WithFace(f, failure, [&](FaceGeomCache& g) { return query(g.Canonical(), g); });
}

}  // namespace

int MOD_FACE::analytic_type() const {
  return WithCanonical(
      h_, kNoKind, [](const CanonicalSurface& c, FaceGeomCache&) { return AnalyticKind(c.kind); });
}

// Returns whether there is a face to answer for, not the kind itself: a torus returns 1 with code
// 3, while a dead face returns 0 and leaves code as it was.
int MOD_FACE::surf_type(int& code) const {
  const int kind = analytic_type();
  if (kind == kNoKind) return 0;
  code = kind;
  return 1;
}

MILReturn<int> MOD_FACE::is_planar() const {
  MILReturn<int> r;
  const int planar = IsPlanar();
  // A dead face gives ok false and value 0, so value alone cannot tell it from a curved face.
  r.ok = planar >= 0;
  r.value = planar == 1 ? 1 : 0;
  return r;
}

// Three answers: 1 for a plane, 0 for another kind, -1 for a null or dead face. As -1 converts to
// true, callers must compare with 1 rather than test the result as a condition.
int MOD_FACE::IsPlanar() const {
  const int kind = analytic_type();
  return kind == kNoKind ? -1 : (kind == 0 ? 1 : 0);
}

QVUnitVector MOD_FACE::planar_normal() const {
  return WithCanonical(h_, QVNullVector, [](const CanonicalSurface& c, FaceGeomCache&) {
    // This is the canonical axis as stored, while MOD_FACE::normal evaluates the real surface and
    // takes the face's orientation into account. The null vector stands both for a face that is
    // not planar and for a dead one.
    return c.kind == SurfaceKind::Plane ? qv::ToUnit(c.axis) : QVNullVector;
  });
}

int MOD_FACE::get_analytic_cyl_params(QVPosition& o, double& r, double& r2, QVUnitVector& a) const {
  return WithCanonical(h_, 0, [&](const CanonicalSurface& c, FaceGeomCache& g) {
    if (!c.IsConeFamily()) return 0;
    const bool cone = c.kind == SurfaceKind::Cone;
    // A cone has no single radius, so the mean of its two end radii is given: ends of 2 and 6 give
    // 4. That radius need not be the one at the origin returned with it. The second number is the
    // half angle, not a radius, and is 0 for a cylinder.
    const double radius = cone ? 0.5 * (g.Axial().r1 + g.Axial().r2) : c.radius;
    o = qv::ToPosition(c.origin);
    r = radius;
    r2 = cone ? c.halfAngle : 0.0;
    a = qv::ToUnit(c.axis);
    return 1;
  });
}

int MOD_FACE::getConeParamsAxialExtents(QVPosition& p1, double& r1, QVPosition& p2,
                                        double& r2) const {
  return WithCanonical(h_, 0, [&](const CanonicalSurface& c, FaceGeomCache& g) {
    if (!c.IsConeFamily()) return 0;
    // The ends are ordered by axial coordinate, not by size, so r1 may be the larger radius; on a
    // cylinder both are equal.
    const qv::AxialExtents& x = g.Axial();
    p1 = qv::ToPosition(x.p1);
    r1 = x.r1;
    p2 = qv::ToPosition(x.p2);
    r2 = x.r2;
    return 1;
  });
}

int MOD_FACE::surf_params(QVPosition& centre, QVUnitVector& a, double& r1, double& r2) const {
  return WithCanonical(h_, 0, [&](const CanonicalSurface& c, FaceGeomCache& g) {
    // The results are gathered in locals and written after the switch, so a free-form or swept
    // face returns 0 with the outputs unchanged.
    double first = c.radius, second = 0.0;
    switch (c.kind) {
      case SurfaceKind::Cone:
        // The radius at the low axial end, not the mean that get_analytic_cyl_params gives: ends
        // of 2 and 6 give 2 here and 4 there.
        first = g.Axial().r1;
        second = c.halfAngle;
        break;
      case SurfaceKind::Torus:
        second = c.minor;
        break;
      case SurfaceKind::Plane:
        first = 0.0;
        break;
      case SurfaceKind::Cylinder:
      case SurfaceKind::Sphere:
        break;
      case SurfaceKind::FreeForm:
      case SurfaceKind::Swept:
        return 0;
    }
    centre = qv::ToPosition(c.origin);
    a = qv::ToUnit(c.axis);
    r1 = first;
    r2 = second;
    return 1;
  });
}

int MILFace::GetSimplifiedSurfaceType2() const {
  return WithCanonical(h_, kNoKind, [](const CanonicalSurface& c, FaceGeomCache&) {
    return SimplifiedKind(c.kind);
  });
}

int MILFace::GetSimplifiedPlaneParams(QVPosition& root, QVUnitVector& n) const {
  return WithCanonical(h_, 0, [&](const CanonicalSurface& c, FaceGeomCache&) {
    if (c.kind != SurfaceKind::Plane) return 0;
    root = qv::ToPosition(c.origin);
    n = qv::ToUnit(c.axis);
    return 1;
  });
}

int MILFace::GetSimplifiedConeParams(QVPosition& root, double& s1, double& s2,
                                     QVUnitVector& a) const {
  return WithCanonical(h_, 0, [&](const CanonicalSurface& c, FaceGeomCache&) {
    if (!c.IsConeFamily()) return 0;
    root = qv::ToPosition(c.origin);
    // The canonical radius as stored, without the axial extents. On a cone it depends on where the
    // origin lies along the axis, so use it together with root and not as the size of an end of
    // the face.
    s1 = c.radius;
    s2 = c.kind == SurfaceKind::Cone ? c.halfAngle : 0.0;
    a = qv::ToUnit(c.axis);
    return 1;
  });
}

int MILFace::GetSimplifiedTorusParams(QVPosition& centre, double& major, double& minor,
                                      QVUnitVector& a) const {
  return WithCanonical(h_, 0, [&](const CanonicalSurface& c, FaceGeomCache&) {
    if (c.kind != SurfaceKind::Torus) return 0;
    centre = qv::ToPosition(c.origin);
    major = c.radius;
    minor = c.minor;
    a = qv::ToUnit(c.axis);
    return 1;
  });
}
