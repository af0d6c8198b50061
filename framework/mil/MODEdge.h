#pragma once
// Edge queries of the modeler interface. Positions and parameters follow the edge's own
// (forward) parameter direction.
#include "framework/mil/MODWrapper.h"
#include "framework/util/QVGeom.h"

class MOD_COEDGE;
class MOD_FACE;
class MOD_VERTEX;

// Curve of an edge. Kinds: 0 line, 1 circle or arc, 2 ellipse, 5 B-spline or Bezier, 8 other.
class MOD_CURVE {
public:
  MOD_CURVE() = default;
  explicit MOD_CURVE(const QVEDGE& e) : e_(e) {}
  // Canonical line: root at the start parameter, unit direction along the parameter; 0 for
  // other curves (outputs untouched).
  int getLineParams(QVPosition& p, QVUnitVector& d) const;

protected:
  QVEDGE e_;
};

class MILCurve : public MOD_CURVE {
public:
  using MOD_CURVE::MOD_CURVE;
  int GetType() const;
};

class MOD_EDGE : public MODWrapper<QVEDGE> {
public:
  using MODWrapper::MODWrapper;
  unsigned GetPersistentTag() const;
  // Kind of the canonical curve (see MOD_CURVE); degenerated edges answer 8.
  int analytic_type() const;
  MOD_CURVE geometry() const { return MOD_CURVE(h_); }
  int getAnalyticLineParams(QVPosition& p, QVUnitVector& d) const;
  // Canonical circle: centre, axis (first component above QV_RESABS positive), radius.
  int getAnalyticCircleParams(QVPosition& c, QVUnitVector& n, double& r) const;
  QVPosition start_pos() const;
  QVPosition end_pos() const;
  QVPosition mid_pos() const;
  double start_param() const;
  double end_param() const;
  void end_points(QVPosition& p1, QVPosition& p2) const;
  MOD_VERTEX start_vertex() const;
  MOD_VERTEX end_vertex() const;
  // First coedge of the edge's first face; null for a null edge.
  MOD_COEDGE coedge() const;
  // The first two distinct faces; (f, null) for a free edge, (f, f) for a seam.
  void adjacent_faces(MOD_FACE& f1, MOD_FACE& f2) const;
  // Distinct faces; 0 for a null edge, else 1.
  int GetAdjacentFaces(QVEntSink out) const;
  int is_on_edge(const QVPosition& p) const;
  QVPosition getClosestPointOn(const QVPosition& p) const;
};

class MILEdge : public MOD_EDGE {
public:
  using MOD_EDGE::MOD_EDGE;
  int GetAllCoEdges(QVEntSink out) const;
  // 1 when more than two distinct faces use the edge.
  int IsNonManifold() const;
  int IsOnEdge(const QVPosition& p) const { return is_on_edge(p); }
  QVPosition GetClosestPointOn(const QVPosition& p) const { return getClosestPointOn(p); }
  int GetSimplifiedCircleParams(QVPosition& c, QVUnitVector& n, double& r) const {
    return getAnalyticCircleParams(c, n, r);
  }
  double GetLength() const;
};
