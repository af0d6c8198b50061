#pragma once
// The canonical description of a face's surface: the one kind and parameter set from which
// every kind and parameter query answers. Axis directions follow one sign rule (the first
// component larger than QV_RESABS in size is positive) and axis points are the feet of the
// perpendicular from the origin, so that one geometric surface always gets one description
// however its faces store it. Layer-internal.
#include <TopoDS_Face.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

namespace qv {

struct FaceGeomCache;
struct FitChecks;
struct FitProposals;

enum class SurfaceKind { Plane, Cylinder, Cone, Sphere, Torus, FreeForm, Swept };

struct CanonicalSurface {
  SurfaceKind kind = SurfaceKind::FreeForm;
  gp_Pnt origin;           // plane root, axis point O, sphere or torus centre
  gp_Dir axis;             // plane outward normal, canonical axis; global Z for a sphere
  double radius = 0.0;     // cylinder and sphere radius, signed cone radius at O, torus major
  double minor = 0.0;      // torus minor radius
  double halfAngle = 0.0;  // cone: positive when the radius grows along the axis
  gp_Pnt apex;             // cone apex
  bool concave = false;    // outward normal towards the axis, the centre or the tube centre
  bool fitted = false;     // fitted to a free-form surface
  bool IsConeFamily() const { return kind == SurfaceKind::Cylinder || kind == SurfaceKind::Cone; }
};

// Decides the canonical surface of the face of g from its real surface alone: elementary
// surfaces directly, trimmed and offset surfaces through their basis, revolutions of lines and
// circles and extrusions of lines and circles by their geometry; the rest is fitted (plane,
// cylinder or cone, sphere, torus; then fitted is set and checks, when given, receives the
// points the fit was checked at), else free-form, or swept when it is an extrusion or its
// isolines of one direction are straight and parallel. The sense (plane normal, concavity, cone
// half-angle sign) comes from the outward normal at a point of the face. The body-wide sharing
// of axes and radii (SharedAxes_occt.h) comes after. A fit starts from proposals when given.
CanonicalSurface DecideCanonicalSurface(FaceGeomCache& g, FitChecks* checks,
                                        const FitProposals* proposals = nullptr);
// Whether DecideCanonicalSurface fits the face: its surface is neither elementary nor seen
// through to an elementary one.
bool NeedsFit(const FaceGeomCache& g);

// A canonical surface before its sense is decided: any axis point (the apex for a cone) and
// any axis sign.
CanonicalSurface RawCanonical(SurfaceKind kind, const gp_Pnt& origin, const gp_Dir& axis,
                              double radius = 0.0);

// Axis direction under the sign rule.
gp_Dir CanonicalDirection(const gp_Dir& d);
// Foot of the perpendicular from the origin onto the line through p along d.
gp_Pnt OriginFoot(const gp_Pnt& p, const gp_Dir& d);
// Foot of p on the line through o along d.
gp_Pnt AxisFoot(const gp_Pnt& p, const gp_Pnt& o, const gp_Dir& d);

}  // namespace qv
