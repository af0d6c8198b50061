#include <BRepAdaptor_Surface.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <cmath>
#include <gp_Lin.hxx>

#include "framework/mil/MILControls.h"
#include "framework/mil/geometry/CanonicalSurface_occt.h"
#include "framework/mil/geometry/FaceGeomCache_occt.h"
#include "framework/mil/geometry/SurfaceEval_occt.h"
#include "framework/mil/geometry/SurfaceFit_occt.h"
#include "framework/util/QVConstants.h"

namespace qv {

gp_Dir CanonicalDirection(const gp_Dir& d) {
  for (int i = 1; i <= 3; ++i) {
    const double c = d.Coord(i);
    if (std::abs(c) > QV_RESABS) return c > 0.0 ? d : d.Reversed();
  }
  return d;
}

gp_Pnt OriginFoot(const gp_Pnt& p, const gp_Dir& d) { return AxisFoot(gp_Pnt(0, 0, 0), p, d); }

gp_Pnt AxisFoot(const gp_Pnt& p, const gp_Pnt& o, const gp_Dir& d) {
  const double h = gp_Vec(o, p).Dot(gp_Vec(d));
  return o.Translated(gp_Vec(d) * h);
}

CanonicalSurface RawCanonical(SurfaceKind kind, const gp_Pnt& origin, const gp_Dir& axis,
                              double radius) {
  CanonicalSurface c;
  c.kind = kind;
  c.origin = origin;
  c.apex = origin;
  c.axis = axis;
  c.radius = radius;
  return c;
}

namespace {

// Distances and sines below these are zero in the geometric reductions.
constexpr double kDistTol = QV_RESABS;
constexpr double kSinTol = 1e-9;
// Chords of swept isolines must be parallel within this angle.
constexpr double kParallelAngle = 1e-3;

Handle(Geom_Curve) BasisOf(Handle(Geom_Curve) c) {
  while (auto t = Handle(Geom_TrimmedCurve)::DownCast(c)) c = t->BasisCurve();
  return c;
}

CanonicalSurface FromElementary(const Handle(Geom_Surface) & s) {
  if (auto pl = Handle(Geom_Plane)::DownCast(s))
    return RawCanonical(SurfaceKind::Plane, pl->Location(), pl->Axis().Direction());
  if (auto cy = Handle(Geom_CylindricalSurface)::DownCast(s)) {
    return RawCanonical(SurfaceKind::Cylinder, cy->Location(), cy->Axis().Direction(),
                        cy->Radius());
  }
  if (auto co = Handle(Geom_ConicalSurface)::DownCast(s)) {
    CanonicalSurface c = RawCanonical(SurfaceKind::Cone, co->Apex(), co->Axis().Direction());
    c.halfAngle = std::abs(co->SemiAngle());
    return c;
  }
  if (auto sp = Handle(Geom_SphericalSurface)::DownCast(s)) {
    return RawCanonical(SurfaceKind::Sphere, sp->Location(), gp::DZ(), sp->Radius());
  }
  if (auto to = Handle(Geom_ToroidalSurface)::DownCast(s)) {
    CanonicalSurface c =
        RawCanonical(SurfaceKind::Torus, to->Location(), to->Axis().Direction(), to->MajorRadius());
    c.minor = to->MinorRadius();
    return c;
  }
  return CanonicalSurface();
}

// A line revolved: parallel to the axis a cylinder, perpendicular a plane, meeting the axis a
// cone; a line skew to the axis gives a hyperboloid (free-form).
CanonicalSurface RevolvedLine(const gp_Lin& l, const gp_Ax1& ax) {
  const gp_Dir& d = l.Direction();
  const gp_Dir& a = ax.Direction();
  const gp_Vec cross = gp_Vec(d).Crossed(gp_Vec(a));
  if (cross.Magnitude() < kSinTol) {
    const double rho = gp_Lin(ax).Distance(l.Location());
    return rho < kDistTol ? CanonicalSurface()
                          : RawCanonical(SurfaceKind::Cylinder, ax.Location(), a, rho);
  }
  if (std::abs(d.Dot(a)) < kSinTol) return RawCanonical(SurfaceKind::Plane, l.Location(), a);
  const gp_Vec w(l.Location(), ax.Location());
  if (std::abs(w.Dot(cross.Normalized())) > kDistTol) return CanonicalSurface();
  // The apex is the point of the axis nearest to the line.
  const double b = gp_Vec(a).Dot(gp_Vec(d));
  const double s = (b * w.Dot(gp_Vec(d)) - w.Dot(gp_Vec(a))) / (1.0 - b * b);
  CanonicalSurface c = RawCanonical(SurfaceKind::Cone, ax.Location().Translated(gp_Vec(a) * s), a);
  c.halfAngle = std::acos(std::min(1.0, std::abs(b)));
  return c;
}

// A circle revolved in a plane holding the axis: a sphere when its centre is on the axis, else
// a torus.
CanonicalSurface RevolvedCircle(const gp_Circ& circ, const gp_Ax1& ax) {
  const gp_Dir& a = ax.Direction();
  if (std::abs(circ.Axis().Direction().Dot(a)) > kSinTol) return CanonicalSurface();
  if (std::abs(gp_Vec(ax.Location(), circ.Location()).Dot(gp_Vec(circ.Axis().Direction()))) >
      kDistTol) {
    return CanonicalSurface();
  }
  const double rho = gp_Lin(ax).Distance(circ.Location());
  if (rho < kDistTol)
    return RawCanonical(SurfaceKind::Sphere, circ.Location(), gp::DZ(), circ.Radius());
  CanonicalSurface c =
      RawCanonical(SurfaceKind::Torus, AxisFoot(circ.Location(), ax.Location(), a), a, rho);
  c.minor = circ.Radius();
  return c;
}

CanonicalSurface FromRevolution(const Handle(Geom_SurfaceOfRevolution) & rev) {
  const Handle(Geom_Curve) basis = BasisOf(rev->BasisCurve());
  if (auto l = Handle(Geom_Line)::DownCast(basis)) return RevolvedLine(l->Lin(), rev->Axis());
  if (auto c = Handle(Geom_Circle)::DownCast(basis)) return RevolvedCircle(c->Circ(), rev->Axis());
  return CanonicalSurface();
}

// A line extruded gives a plane, a circle extruded along its axis a cylinder; other extrusions
// are swept.
CanonicalSurface FromExtrusion(const Handle(Geom_SurfaceOfLinearExtrusion) & ext) {
  const Handle(Geom_Curve) basis = BasisOf(ext->BasisCurve());
  const gp_Vec dx(ext->Direction());
  if (auto l = Handle(Geom_Line)::DownCast(basis)) {
    const gp_Vec n = gp_Vec(l->Lin().Direction()).Crossed(dx);
    if (n.Magnitude() > kSinTol)
      return RawCanonical(SurfaceKind::Plane, l->Lin().Location(), gp_Dir(n));
  }
  if (auto c = Handle(Geom_Circle)::DownCast(basis)) {
    const gp_Circ& circ = c->Circ();
    if (gp_Vec(circ.Axis().Direction()).Crossed(dx).Magnitude() < kSinTol) {
      return RawCanonical(SurfaceKind::Cylinder, circ.Location(), circ.Axis().Direction(),
                          circ.Radius());
    }
  }
  CanonicalSurface swept;
  swept.kind = SurfaceKind::Swept;
  return swept;
}

// The canonical equivalent of a Geom surface, without sense; free-form when none is known.
CanonicalSurface Unwrap(const Handle(Geom_Surface) & s) {
  if (auto t = Handle(Geom_RectangularTrimmedSurface)::DownCast(s))
    return Unwrap(t->BasisSurface());
  if (auto off = Handle(Geom_OffsetSurface)::DownCast(s)) {
    const Handle(Geom_Surface) equivalent = off->Surface();
    return equivalent.IsNull() ? CanonicalSurface() : Unwrap(equivalent);
  }
  if (auto rev = Handle(Geom_SurfaceOfRevolution)::DownCast(s)) return FromRevolution(rev);
  if (auto ext = Handle(Geom_SurfaceOfLinearExtrusion)::DownCast(s)) return FromExtrusion(ext);
  return FromElementary(s);
}

// Whether the isolines of one parameter (v fixed when alongU) are straight and parallel over
// the UV box, on 5 isolines of 5 samples each.
bool HasStraightParallelIsolines(const BRepAdaptor_Surface& s, const double uv[4], bool alongU) {
  constexpr int kN = 5;
  const double fitTol = MILControls::GetFitTolerance();
  gp_Dir first;
  for (int i = 0; i < kN; ++i) {
    gp_Pnt pts[kN];
    for (int j = 0; j < kN; ++j) {
      const double fu = alongU ? j / (kN - 1.0) : i / (kN - 1.0);
      const double fv = alongU ? i / (kN - 1.0) : j / (kN - 1.0);
      pts[j] = s.Value(uv[0] + fu * (uv[1] - uv[0]), uv[2] + fv * (uv[3] - uv[2]));
    }
    const gp_Vec chord(pts[0], pts[kN - 1]);
    if (chord.Magnitude() <= fitTol) return false;
    const gp_Lin line(pts[0], gp_Dir(chord));
    for (const gp_Pnt& p : pts) {
      if (line.Distance(p) > fitTol) return false;
    }
    if (i == 0)
      first = line.Direction();
    else if (first.IsParallel(line.Direction(), kParallelAngle) == Standard_False)
      return false;
  }
  return true;
}

// A point of the face and the outward normal there: the UV-box centre, else inner grid points.
bool SampleNormal(const BRepAdaptor_Surface& s, bool reversed, const double uv[4], gp_Pnt& p,
                  gp_Dir& n) {
  static const double kFractions[][2] = {
      {0.5, 0.5}, {0.25, 0.25}, {0.75, 0.75}, {0.25, 0.75}, {0.75, 0.25}};
  for (const auto& f : kFractions) {
    const double u = uv[0] + f[0] * (uv[1] - uv[0]);
    const double v = uv[2] + f[1] * (uv[3] - uv[2]);
    if (OutwardNormalAt(s, reversed, u, v, n)) {
      p = s.Value(u, v);
      return true;
    }
  }
  return false;
}

// Outward normal n at p of the face decides the sense of the raw surface c; the axis gets the
// sign rule and its point the origin foot.
void Orient(CanonicalSurface& c, const gp_Pnt& p, const gp_Dir& n) {
  const gp_Vec nv(n);
  switch (c.kind) {
    case SurfaceKind::Plane: {
      if (c.axis.Dot(n) < 0.0) c.axis.Reverse();
      const double h = gp_Vec(c.origin.XYZ()).Dot(gp_Vec(c.axis));
      c.origin = gp_Pnt(c.axis.XYZ() * h);
      return;
    }
    case SurfaceKind::Cylinder:
    case SurfaceKind::Cone: {
      c.axis = CanonicalDirection(c.axis);
      c.origin = OriginFoot(c.origin, c.axis);
      const gp_Pnt foot = AxisFoot(p, c.origin, c.axis);
      c.concave = gp_Vec(foot, p).Dot(nv) < 0.0;
      if (c.kind == SurfaceKind::Cone) {
        const double hApex = gp_Vec(c.origin, c.apex).Dot(gp_Vec(c.axis));
        const double hP = gp_Vec(c.origin, p).Dot(gp_Vec(c.axis));
        c.halfAngle = hP >= hApex ? c.halfAngle : -c.halfAngle;
        c.radius = -hApex * std::tan(c.halfAngle);
      }
      return;
    }
    case SurfaceKind::Sphere:
      c.concave = gp_Vec(c.origin, p).Dot(nv) < 0.0;
      return;
    case SurfaceKind::Torus: {
      c.axis = CanonicalDirection(c.axis);
      const gp_Vec radial(AxisFoot(p, c.origin, c.axis), p);
      const gp_Pnt tube = radial.Magnitude() > kDistTol
                              ? c.origin.Translated(radial.Normalized() * c.radius)
                              : c.origin;
      c.concave = gp_Vec(tube, p).Dot(nv) < 0.0;
      return;
    }
    case SurfaceKind::FreeForm:
    case SurfaceKind::Swept:
      return;
  }
}

// The face lies on no canonical surface: swept when it is an extrusion or one family of its
// isolines is straight.
CanonicalSurface NotCanonical(FaceGeomCache& g, bool extrusion) {
  CanonicalSurface c;
  if (extrusion || HasStraightParallelIsolines(g.surface, g.UVBounds(), true) ||
      HasStraightParallelIsolines(g.surface, g.UVBounds(), false))
    c.kind = SurfaceKind::Swept;
  return c;
}

}  // namespace

bool NeedsFit(const FaceGeomCache& g) {
  const SurfaceKind kind = Unwrap(BRep_Tool::Surface(g.face)).kind;
  return kind == SurfaceKind::FreeForm || kind == SurfaceKind::Swept;
}

CanonicalSurface DecideCanonicalSurface(FaceGeomCache& g, FitChecks* checks,
                                        const FitProposals* proposals) {
  CanonicalSurface c = Unwrap(BRep_Tool::Surface(g.face));
  gp_Pnt p;
  gp_Dir n;
  if (c.kind == SurfaceKind::FreeForm || c.kind == SurfaceKind::Swept) {
    FitChecks ownChecks;
    const std::optional<SurfaceFit> fit =
        FitAnalyticSurface(g, checks ? *checks : ownChecks, proposals);
    if (!fit || !g.OutwardNormal(fit->uv.X(), fit->uv.Y(), n))
      return NotCanonical(g, c.kind == SurfaceKind::Swept);
    c = fit->surface;
    p = g.surface.Value(fit->uv.X(), fit->uv.Y());
  } else if (!SampleNormal(g.surface, g.reversed, g.UVBounds(), p, n)) {
    return CanonicalSurface();
  }
  Orient(c, p, n);
  return c;
}

}  // namespace qv
