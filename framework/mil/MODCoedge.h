#pragma once
// Coedge, loop and vertex queries of the modeler interface. Coedge positions and directions
// follow the coedge's sense in its face.
#include "framework/mil/MODWrapper.h"
#include "framework/util/QVGeom.h"

class MOD_EDGE;
class MOD_FACE;
class MOD_LOOP;

class MOD_COEDGE : public MODWrapper<QVCOEDGE> {
public:
  using MODWrapper::MODWrapper;
  MOD_EDGE edge() const;
  MOD_FACE owner_face() const;
  MOD_LOOP loop() const;
  // Next and previous coedge of the loop (wrapping).
  MOD_COEDGE next() const;
  MOD_COEDGE previous() const;
  // The other use of the edge: the other coedge of a manifold edge or seam, the next use on a
  // non-manifold edge, null on a free edge.
  MOD_COEDGE partner() const;
  // The face across the edge: null on a free edge, the same face for a seam. On a non-manifold
  // edge, with the partner-across-air switch on, the first face met rotating about the edge
  // from this face through the air; otherwise the face of partner().
  MOD_FACE owner_face_partner() const;
  // 1 when this coedge runs against its edge's parameter direction.
  int is_reversed() const;
  // Convexity code at the middle of the edge (0 sharp convex, 1 sharp concave, 2 smooth convex,
  // 3 smooth concave, 4 smooth neutral, 8 undetermined) and the angle between the outward
  // normals there. The three-argument form asks between faces g and c of a non-manifold edge.
  int edge_mid_convexity() const;
  int edge_mid_convexity(double& angle) const;
  int edge_mid_convexity(double& angle, const MOD_FACE& g, const MOD_FACE& c) const;
  // Kind of the edge's canonical curve; the output forms give line root and direction, or
  // circle centre and axis.
  int curve_type() const;
  int analytic_curve_type() const { return curve_type(); }
  int analytic_curve_type(QVPosition& p, QVUnitVector& d) const;
  QVPosition start_pos() const;
  QVPosition mid_pos() const;
  QVPosition end_pos() const;
  QVUnitVector start_dir() const;
  QVUnitVector end_dir() const;
  QVUnitVector mid_tangent() const;
  // Start and end parameter in the coedge's sense (t0 > t1 for a reversed coedge).
  void start_end_params_pos(double& t0, double& t1) const;
  void start_end_params_pos(double& t0, double& t1, QVPosition& p0, QVPosition& p1) const;
  QVPosition param_pos(double t) const;
  double length() const;
  // 1 when the two edges share a vertex at which their tangent lines are parallel.
  int is_coedge_tangential(const MOD_COEDGE& other) const;
};

class MILCoEdge : public MOD_COEDGE {
public:
  using MOD_COEDGE::MOD_COEDGE;
  double GetMidParam() const;
  QVPosition GetMidPos() const { return mid_pos(); }
  MOD_EDGE GetEdge() const;
  MOD_COEDGE GetPartner() const { return partner(); }
  // Point and unit tangent (in the coedge's sense) at parameter t; 1 on success.
  int GetParamInfo(double t, QVPosition& pos, QVUnitVector& tangent) const;
};

class MOD_LOOP : public MODWrapper<QVLOOP> {
public:
  using MODWrapper::MODWrapper;
  MOD_COEDGE start() const;
  MOD_FACE face() const;
  void all_coedges(QVEntSink out) const;
};

class MILLoop : public MOD_LOOP {
public:
  using MOD_LOOP::MOD_LOOP;
  // 1 for the outer loop of its face.
  int IsExternal() const;
};

class MOD_VERTEX : public MODWrapper<QVVERTEX> {
public:
  using MODWrapper::MODWrapper;
  void all_edges(QVEntSink out) const;
  void all_faces(QVEntSink out) const;
  QVPosition position() const;
};
