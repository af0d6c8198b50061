#pragma once
// Geometric answers the pocket recogniser needs about one face or a set of faces: heights
// along a direction, the sense of the normals against it, the vector area, centroids and the
// planar region inside a face's outer loop. Layer-internal.
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>
#include <limits>
#include <vector>

#include "framework/mil/BodyContext_occt.h"

namespace qv {

// Lowest and highest height (x - origin) . u over a face; empty while lo > hi.
struct HeightRange {
  double lo = std::numeric_limits<double>::max();
  double hi = -std::numeric_limits<double>::max();
  void Add(double h) {
    if (h < lo) lo = h;
    if (h > hi) hi = h;
  }
};

// Points inside a curved face (a grid over its parameter box); none for a plane.
std::vector<gp_Pnt2d> InnerGrid(FaceRec& f);

// Heights of the face's boundary (vertices and edge samples) and of the grid points.
HeightRange HeightsAlong(FaceRec& f, const gp_Pnt& origin, const gp_Dir& u,
                         const std::vector<gp_Pnt2d>& grid);

// The smallest sense . (outward normal . u) over the face: its plane normal, or the normals at
// the grid points (at its point on face without grid).
double LeastNormalDot(FaceRec& f, const gp_Dir& u, double sense, const std::vector<gp_Pnt2d>& grid);

// Half the sum over the face's coedges of p x dp, each coedge sampled in its sense: the
// integral of the outward normal over the face (its direction is the mean normal, its length
// the projected area).
gp_Vec VectorArea(const FaceRec& f);

// Area centroid of the faces; false for faces without area.
bool Centroid(const std::vector<FaceRec*>& faces, gp_Pnt& centroid);

// True when p, projected along the normal of the planar face, falls inside its outer loop (on
// the face or in one of its openings; the loop's curves are taken as polygons).
bool OuterLoopHolds(FaceRec& f, const gp_Pnt& p);

// The parameter of the point of the edge nearest to the line (origin, d), and its distance to
// the line.
double NearestToLine(EdgeRec& e, const gp_Pnt& origin, const gp_Dir& d, double& distance);

// The point at parameter t of the coedge's edge moved by `by` (at least twice the edge's and
// the face's tolerance) across the edge into the coedge's face, back on the face's surface. Next to
// the edge's ends, where another edge bounds the face, the point first slides along the edge by 4
// `by` away from them. False where the face has no normal or the edge no tangent.
bool MovedIntoFace(CoedgeRec& c, double t, double by, gp_Pnt& out);

// Point tolerance of a face record.
double FaceTol(const FaceRec& f);

}  // namespace qv
