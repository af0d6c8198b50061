// The revolved bent profile of RevolvedBend.h.
#include "tests/bendflange/flange/RevolvedBend.h"

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <TopoDS_Face.hxx>
#include <cmath>
#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>

#include "tests/fixtures/FixtureUtil.h"

namespace rb {
namespace {

constexpr double kDeg = M_PI / 180.0;

// The profile point at angle phi into the bend at distance radius from the bend axis.
gp_Pnt BendPoint(const Revolved& s, double radius, double phi) {
  // Phi is in radians and starts straight below the bend centre (outer, t + r), so phi 0 gives z =
  // 0 for radius r + t and z = t for radius r, where the base leg's lines end. With the defaults,
  // radius 3 at 90 degrees gives (33, 0, 3).
  return gp_Pnt(s.outer + radius * std::sin(phi), 0.0, s.t + s.r - radius * std::cos(phi));
}

// Moves the arc's end by leg along (cos a, sin a), the arc's tangent there, so the leg leaves the
// bend without a kink: (33, 0, 3) becomes (33, 0, 11) with the defaults.
gp_Pnt LegEnd(const Revolved& s, double radius) {
  const double a = s.angleDeg * kDeg;
  const gp_Pnt p = BendPoint(s, radius, a);
  return gp_Pnt(p.X() + s.leg * std::cos(a), 0.0, p.Z() + s.leg * std::sin(a));
}

// The middle point at a / 2 decides which way round the circle the arc runs. The radius must be
// above zero, or the three points coincide.
TopoDS_Edge Arc(const Revolved& s, double radius) {
  const double a = s.angleDeg * kDeg;
  return BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(BendPoint(s, radius, 0.0),
                                                    BendPoint(s, radius, a / 2),
                                                    BendPoint(s, radius, a))
                                     .Value())
      .Edge();
}

TopoDS_Edge Line(const gp_Pnt& a, const gp_Pnt& b) { return BRepBuilderAPI_MakeEdge(a, b).Edge(); }

// Edges are added in order around the outline because each one must meet the wire built so far.
TopoDS_Face ProfileFace(const Revolved& s) {
  const double rIn = s.r;
  const double rOut = s.r + s.t;
  BRepBuilderAPI_MakeWire wire;
  wire.Add(Line(gp_Pnt(s.inner, 0, 0), gp_Pnt(s.outer, 0, 0)));
  wire.Add(Arc(s, rOut));
  wire.Add(Line(BendPoint(s, rOut, s.angleDeg * kDeg), LegEnd(s, rOut)));
  wire.Add(Line(LegEnd(s, rOut), LegEnd(s, rIn)));
  wire.Add(Line(LegEnd(s, rIn), BendPoint(s, rIn, s.angleDeg * kDeg)));
  // At r = 0 BendPoint gives (outer, 0, t) for every angle, so the leg's inner line already ends
  // where the top line starts and the wire closes without an arc.
  if (rIn > 0.0) wire.Add(Arc(s, rIn));
  wire.Add(Line(gp_Pnt(s.outer, 0, s.t), gp_Pnt(s.inner, 0, s.t)));
  wire.Add(Line(gp_Pnt(s.inner, 0, s.t), gp_Pnt(s.inner, 0, 0)));
  return BRepBuilderAPI_MakeFace(wire.Wire(), true).Face();
}

}  // namespace

gp_Pnt Swept(double x, double z, double deg) {
  return gp_Pnt(x * std::cos(deg * kDeg), x * std::sin(deg * kDeg), z);
}

gp_Pnt OnBend(const Revolved& s, double radius, double phiDeg, double deg) {
  const gp_Pnt p = BendPoint(s, radius, phiDeg * kDeg);
  return Swept(p.X(), p.Z(), deg);
}

// The offset is added to r before the half leg is applied; offset 0 with the defaults gives (32,
// 0, 7) before the sweep.
gp_Pnt OnLeg(const Revolved& s, double offset, double deg) {
  const double a = s.angleDeg * kDeg;
  const gp_Pnt p = BendPoint(s, s.r + offset, a);
  return Swept(p.X() + 0.5 * s.leg * std::cos(a), p.Z() + 0.5 * s.leg * std::sin(a), deg);
}

TopoDS_Shape RevolvedBend(const Revolved& s) {
  return BRepPrimAPI_MakeRevol(ProfileFace(s), gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)),
                               s.sweepDeg * kDeg)
      .Shape();
}

namespace {

// The profile run straight for `length` from the plane of the sweep at deg, along the
// tangent of the sweep there (backwards at the start, forwards at the end).
TopoDS_Shape StraightRun(const Revolved& s, double deg, double length) {
  gp_Trsf turn;
  turn.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), deg * kDeg);
  const TopoDS_Shape profile = BRepBuilderAPI_Transform(ProfileFace(s), turn, true).Shape();
  // Only a positive deg counts as the end of the sweep: 0 runs along -Y, while 90 runs along -X.
  const double sign = deg > 0.0 ? 1.0 : -1.0;
  const gp_Vec tangent(-std::sin(deg * kDeg), std::cos(deg * kDeg), 0.0);
  return BRepPrimAPI_MakePrism(profile, sign * length * tangent).Shape();
}

}  // namespace

TopoDS_Shape CornerFlange(const Revolved& s, double straight) {
  return fx::Unified(BRepAlgoAPI_Fuse(RevolvedBend(s), StraightRun(s, 0.0, straight)).Shape());
}

TopoDS_Shape LineArcLine(const Revolved& s, double straight) {
  const TopoDS_Shape corner = CornerFlange(s, straight);
  return fx::Unified(BRepAlgoAPI_Fuse(corner, StraightRun(s, s.sweepDeg, straight)).Shape());
}

TopoDS_Shape SplitRing(const Revolved& s) {
  Revolved half = s;
  // Overrides the caller's sweepDeg, which therefore has no effect here.
  half.sweepDeg = 180.0;
  const TopoDS_Shape first = RevolvedBend(half);
  gp_Trsf turn;
  turn.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), M_PI);
  const TopoDS_Shape second = BRepBuilderAPI_Transform(first, turn, true).Shape();
  // Returned without fx::Unified, unlike the other fused shapes, so the seams between the halves
  // stay.
  return BRepAlgoAPI_Fuse(first, second).Shape();
}

}  // namespace rb
