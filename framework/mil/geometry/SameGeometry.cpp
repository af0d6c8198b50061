// Whether two faces lie on one surface: canonical surfaces compared by their parameters,
// free-form faces by their surface object or by samples of each on the other.
#include <BRep_Tool.hxx>
#include <algorithm>
#include <cmath>
#include <gp_Lin.hxx>
#include <vector>

#include "framework/mil/MILControls.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/geometry/GeomQuery_occt.h"

namespace {

using qv::CanonicalSurface;
using qv::FaceGeomCache;
using qv::SurfaceKind;

bool Parallel(const gp_Dir& a, const gp_Dir& b, double tol) {
  return gp_Vec(a).Crossed(gp_Vec(b)).Magnitude() <= tol;
}

bool SameAxisLine(const CanonicalSurface& a, const CanonicalSurface& b, double tol) {
  return Parallel(a.axis, b.axis, tol) && gp_Lin(a.origin, a.axis).Distance(b.origin) <= tol;
}

// Same canonical surface; sense is +1 when the outward normals agree, -1 when opposite.
bool SameCanonical(const CanonicalSurface& a, const CanonicalSurface& b, double tol, int& sense) {
  sense = a.concave == b.concave ? 1 : -1;
  switch (a.kind) {
    case SurfaceKind::Plane:
      sense = a.axis.Dot(b.axis) > 0.0 ? 1 : -1;
      return Parallel(a.axis, b.axis, tol) &&
             std::abs(gp_Vec(a.origin, b.origin).Dot(gp_Vec(a.axis))) <= tol;
    case SurfaceKind::Cylinder:
      return SameAxisLine(a, b, tol) && std::abs(a.radius - b.radius) <= tol;
    case SurfaceKind::Cone:
      return a.apex.Distance(b.apex) <= tol && Parallel(a.axis, b.axis, tol) &&
             std::abs(a.halfAngle - b.halfAngle) <= tol;
    case SurfaceKind::Sphere:
      return a.origin.Distance(b.origin) <= tol && std::abs(a.radius - b.radius) <= tol;
    case SurfaceKind::Torus:
      return a.origin.Distance(b.origin) <= tol && Parallel(a.axis, b.axis, tol) &&
             std::abs(a.radius - b.radius) <= tol && std::abs(a.minor - b.minor) <= tol;
    case SurfaceKind::FreeForm:
    case SurfaceKind::Swept:
      break;
  }
  return false;
}

// Up to 9 inner points of the face (3x3 grid of its UV box), else its point on face.
std::vector<gp_Pnt2d> InnerSamples(FaceGeomCache& g) {
  const double* uv = g.UVBounds();
  std::vector<gp_Pnt2d> out;
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      const gp_Pnt2d p(uv[0] + (i + 0.5) / 3.0 * (uv[1] - uv[0]),
                       uv[2] + (j + 0.5) / 3.0 * (uv[3] - uv[2]));
      if (g.Classify(p) == TopAbs_IN) out.push_back(p);
    }
  }
  if (out.empty()) {
    double distance = 0.0;
    out.push_back(g.Project(g.PointOnFace(), distance));
  }
  return out;
}

// Whether every sample of a lies within tol of b's surface with normals all agreeing (+1) or
// all opposite (-1), as sense says; sense 0 takes the first sample's sense.
bool SamplesOnOther(FaceGeomCache& a, FaceGeomCache& b, double tol, int& sense) {
  for (const gp_Pnt2d& uv : InnerSamples(a)) {
    double distance = 0.0;
    const gp_Pnt2d uvB = b.Project(a.surface.Value(uv.X(), uv.Y()), distance);
    gp_Dir na, nb;
    if (distance > tol || !a.OutwardNormal(uv.X(), uv.Y(), na) ||
        !b.OutwardNormal(uvB.X(), uvB.Y(), nb))
      return false;
    const int s = na.Dot(nb) > 0.0 ? 1 : -1;
    if (sense == 0) sense = s;
    if (s != sense) return false;
  }
  return true;
}

bool SameFreeForm(FaceGeomCache& a, FaceGeomCache& b, double tol, int& sense) {
  TopLoc_Location la, lb;
  if (BRep_Tool::Surface(a.face, la) == BRep_Tool::Surface(b.face, lb) && la.IsEqual(lb)) {
    sense = a.reversed == b.reversed ? 1 : -1;
    return true;
  }
  sense = 0;
  return SamplesOnOther(a, b, tol, sense) && SamplesOnOther(b, a, tol, sense);
}

// 1 when the faces lie on one surface, and with the same outward sense when sameSense.
int SameGeometry(const QVFACE& fa, const QVFACE& fb, bool sameSense) {
  qv::FaceRec* rb = qv::FaceRecOf(fb);
  if (!rb) return 0;
  return qv::WithFace(fa, 0, [&](FaceGeomCache& a) {
    FaceGeomCache& b = FaceGeomCache::Of(*rb);
    const CanonicalSurface& ca = a.Canonical();
    const CanonicalSurface& cb = b.Canonical();
    const bool freeA = ca.kind == SurfaceKind::FreeForm || ca.kind == SurfaceKind::Swept;
    const bool freeB = cb.kind == SurfaceKind::FreeForm || cb.kind == SurfaceKind::Swept;
    if (freeA != freeB || (!freeA && ca.kind != cb.kind)) return 0;
    const bool fitted = ca.fitted || cb.fitted;
    double tol =
        fitted ? std::max(10.0 * QV_RESABS, MILControls::GetFitTolerance()) : 10.0 * QV_RESABS;
    if (freeA || fitted) tol = std::max({tol, a.tol, b.tol});
    int sense = 0;
    const bool same = freeA ? SameFreeForm(a, b, tol, sense) : SameCanonical(ca, cb, tol, sense);
    return same && (!sameSense || sense > 0) ? 1 : 0;
  });
}

}  // namespace

int MOD_FACE::geometry_is_same(const MOD_FACE& other) const {
  return SameGeometry(h_, other.entity(), true);
}

int MOD_FACE::geometry_is_same2(const MOD_FACE& other) const {
  return SameGeometry(h_, other.entity(), false);
}
