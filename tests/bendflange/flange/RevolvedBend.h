#pragma once
// A bent sheet profile revolved about the Z axis: a flange bent up along a curved edge. The
// profile lies in the XZ plane: the base leg x in [inner, outer], z in [0, t] (top face z = t);
// at x = outer the sheet bends up by angleDeg with inner radius r on the top side (bend axis
// circle of radius outer at height t + r), then a leg of length `leg` follows. The profile is
// swept from the XZ plane by sweepDeg about +Z, so the bend faces are tori, a 90 degree leg is
// a pair of cylinders and the two ends of the sweep are planar lateral faces. With r = 0 the
// bend is a null-radius bend: the top face meets the leg's inner face at a sharp circular edge,
// and the outer side turns about it with radius t.
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>

namespace rb {

struct Revolved {
  double t = 1.0;
  double r = 2.0;
  double inner = 10.0;
  double outer = 30.0;
  double leg = 8.0;
  double angleDeg = 90.0;
  double sweepDeg = 90.0;
};

TopoDS_Shape RevolvedBend(const Revolved& s = {});
// The revolved bend continued at its start (the XZ plane) by the same profile run straight
// along -Y for `straight`: a flange along a straight edge that turns tangentially into the
// curved one. Coplanar faces of the two parts are merged.
TopoDS_Shape CornerFlange(const Revolved& s, double straight);
// The revolved bend continued tangentially at both ends of its sweep by the profile run
// straight for `straight`: a flange along a line-arc-line edge.
TopoDS_Shape LineArcLine(const Revolved& s, double straight);
// The full ring of the revolved bend made of two half turns: every face of the ring is split in
// two where the halves meet (in the XZ plane), and no lateral face touches the bend.
TopoDS_Shape SplitRing(const Revolved& s);

// The point of the profile (x, z) swept by deg degrees about +Z.
gp_Pnt Swept(double x, double z, double deg);
// A point on the bend face of the radius (r inner, r + t outer), phiDeg into the bend, swept
// by deg.
gp_Pnt OnBend(const Revolved& s, double radius, double phiDeg, double deg = 45.0);
// A point on the leg's inner (offset 0) or outer (offset t) face, halfway along the leg.
gp_Pnt OnLeg(const Revolved& s, double offset, double deg = 45.0);

}  // namespace rb
