#pragma once
// Least-squares pieces of the surface fitting: the best plane through points, the best circle of
// points seen along a direction, and the point nearest to a family of lines. Layer-internal.
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <vector>

namespace qv {

// Centroid and unit normal (smallest principal direction) of the best plane through the points;
// false for fewer than three points.
bool FitPlane(const std::vector<gp_Pnt>& points, gp_Pnt& centroid, gp_Dir& normal);

// Best circle, in the geometric least-squares sense, of the points projected along the
// direction a onto the plane through the centre guess: refined from the better of the guess and
// the algebraic circle, the centre (in that plane) and the radius. False when the points give
// no circle.
bool FitCircle(const std::vector<gp_Pnt>& points, const gp_Dir& a, gp_Pnt& centre, double& radius);

// Least-squares point nearest to the lines through points[i] along dirs[i]; false when the
// lines are parallel.
bool NearestPointToLines(const std::vector<gp_Pnt>& points, const std::vector<gp_Dir>& dirs,
                         gp_Pnt& out);

}  // namespace qv
