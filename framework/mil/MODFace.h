#pragma once
// Face queries of the modeler interface. Topology answers follow this face's coedge order and
// never list the face itself; geometry answers use the outward normal (the face normal as the
// face occurs in its shell).
#include <vector>

#include "framework/mil/MODWrapper.h"
#include "framework/util/QVGeom.h"

class MOD_BODY;
class MOD_COEDGE;
class MOD_LOOP;

// The unbounded surface of a face.
class MOD_SURFACE {
public:
  MOD_SURFACE() = default;
  explicit MOD_SURFACE(const QVFACE& f) : f_(f) {}
  // Foot of p on the unbounded canonical surface; for free-form faces, on the surface near the
  // face (its parameter box grown by a quarter on each side).
  QVPosition GetClosestPoint(const QVPosition& p) const;

protected:
  QVFACE f_;
};

class MILSurface : public MOD_SURFACE {
public:
  using MOD_SURFACE::MOD_SURFACE;
  // Point at (u, v) in body coordinates.
  QVPosition EvalAtUVParam(double u, double v) const;
};

class MOD_FACE : public MODWrapper<QVFACE> {
public:
  using MODWrapper::MODWrapper;

  // --- identity
  QVBODY body() const;
  unsigned GetPersistentTag() const;

  // --- topology
  // Distinct faces sharing an edge with this one (every face use of every non-degenerated edge);
  // the first and second outputs get the same faces; the third gets, for each face, the first
  // shared edge. get_nonmanifold_adjacent_faces answers the same.
  void get_adjacent_faces(QVEntSink first, QVEntSink second = {}, QVEntSink third = {}) const;
  void get_nonmanifold_adjacent_faces(QVEntSink first, QVEntSink second = {}, QVEntSink third = {}) const;
  // The faces get_adjacent_faces gives, in its order, as the body keeps them: empty for a null
  // face; valid until the body is modified or deleted.
  const std::vector<QVFACE>& adjacent_face_list() const;
  // Edge neighbours, then the faces that touch this face only at a vertex.
  void get_edge_and_vertex_adjacent_faces(QVEntSink out) const;
  // 1 when the faces share an edge; kind is 0 when the first common coedge of this face is
  // convex (code 0 or 2), 1 when concave (1 or 3), untouched otherwise.
  int IsAdjacent(const MOD_FACE& other) const;
  int IsAdjacent(const MOD_FACE& other, int& kind) const;
  // mode 0: share an edge or are the same face; mode 1: share an edge or a vertex.
  int AreConnected(const MOD_FACE& other, int mode) const;
  // First coedge of this face (outer loop first, or only in loop) whose edge other also uses;
  // null when none or when other is this face.
  MOD_COEDGE find_common_coedge(const MOD_FACE& other) const;
  MOD_COEDGE find_common_coedge(const MOD_FACE& other, const MOD_LOOP& loop) const;
  void find_common_coedge_list(const MOD_FACE& other, QVEntSink out) const;
  // Distinct non-degenerated edges, loop order, outer loop first.
  void all_edges(QVEntSink out) const;
  void all_vertices(QVEntSink out) const;
  // first: every coedge of every loop (outer first, seams twice, degenerated included);
  // second: nothing.
  void all_coedges(QVEntSink first, QVEntSink second = {}) const;
  void GetAllCoedges(QVEntSink out) const { all_coedges(out); }
  // first: the outer loop; second: the inner loops.
  void all_loops(QVEntSink first, QVEntSink second = {}) const;
  // 1 when a solid of the body holds the face.
  int IsOwnedByVolume() const;

  // --- surface kind and parameters (canonical surface)
  // 0 plane, 1 cylinder or cone, 2 sphere, 3 torus, 4 free-form, 6 swept.
  int analytic_type() const;
  // The same code written to code; 1 on success, 0 (code untouched) for a null face.
  int surf_type(int& code) const;
  MILReturn<int> is_planar() const;
  // 1 for a plane, 0 for another surface, -1 for a null face.
  int IsPlanar() const;
  // Outward unit normal of a plane; the null vector for other surfaces.
  QVUnitVector planar_normal() const;
  // Cylinder: axis point O, radius, 0, axis. Cone: O, mean end radius, half-angle, axis.
  // 0 for other kinds (outputs untouched).
  int get_analytic_cyl_params(QVPosition& o, double& r, double& r2, QVUnitVector& a) const;
  // Cone family only: the axis points at the lowest and highest axial coordinate of the face
  // and the radii there; a cylinder gives r1 == r2 == its radius.
  int getConeParamsAxialExtents(QVPosition& p1, double& r1, QVPosition& p2, double& r2) const;
  // Cone family (O, a, radius, half-angle); torus (centre, axis, major, minor); sphere
  // (centre, axis, radius, 0); plane (root, normal, 0, 0). 0 for free-form faces.
  int surf_params(QVPosition& c, QVUnitVector& a, double& r1, double& r2) const;
  // Same canonical surface with the same sense of the outward normal.
  int geometry_is_same(const MOD_FACE& other) const;
  // Same canonical surface in either sense.
  int geometry_is_same2(const MOD_FACE& other) const;
  MOD_SURFACE geometry() const { return MOD_SURFACE(h_); }

  // --- evaluations on the real face
  // Outward unit normal at the foot of p on the surface.
  QVUnitVector normal(const QVPosition& p) const;
  // One fixed interior point of the face.
  QVPosition getPointOnFace() const;
  QVPosition get_point_on_face() const { return getPointOnFace(); }
  // 1 when p lies on the bounded face (within the face tolerance); modes 0 and 1 alike.
  int isOnFace(const QVPosition& p, int mode = 0) const;
  // Nearest point of the bounded face.
  QVPosition get_closest_point(const QVPosition& p) const;
  void GetUVBounds(double& uLo, double& uHi, double& vLo, double& vHi) const;
  double area(double tol = 0.0) const;
};

class MILFace : public MOD_FACE {
public:
  using MOD_FACE::MOD_FACE;
  void GetAdjFaces(QVEntSink out) const { get_adjacent_faces(out); }
  // out1: neighbours across the outer loop; out2: the others (across inner loops only).
  void GetAdjFaces(QVEntSink out1, QVEntSink out2) const;
  MOD_COEDGE FindCommonCoEdge(const MOD_FACE& other) const;
  void GetAllEdges(QVEntSink out) const { all_edges(out); }
  // Distinct edges of the outer loop.
  void GetAllExternalEdges(QVEntSink out) const;
  // 0 plane, 1 cylinder or cone, 2 sphere, 3 free-form, 4 torus.
  int GetSimplifiedSurfaceType2() const;
  int GetSimplifiedPlaneParams(QVPosition& root, QVUnitVector& n) const;
  // Cylinder (O, R, 0, a); cone (O, signed radius at O, signed half-angle, a); else 0.
  int GetSimplifiedConeParams(QVPosition& root, double& s1, double& s2, QVUnitVector& a) const;
  int GetConeParamsAxialExtents(QVPosition& p1, double& r1, QVPosition& p2, double& r2) const {
    return getConeParamsAxialExtents(p1, r1, p2, r2);
  }
  int GetSimplifiedTorusParams(QVPosition& c, double& major, double& minor, QVUnitVector& a) const;
  QVUnitVector GetNormal(const QVPosition& p) const { return normal(p); }
  QVPosition GetPointOnFace() const { return getPointOnFace(); }
  int IsOnFace(const QVPosition& p, int mode = 0) const { return isOnFace(p, mode); }
  QVPosition GetClosestPointOn(const QVPosition& p) const { return get_closest_point(p); }
  MILSurface GetSurface() const { return MILSurface(h_); }
  QVBox GetBox() const;
  // Works out, side by side, what GetBox of these faces will need of their edges, so that the
  // boxes asked next cost little; every box stays the one GetBox gives alone.
  static void PrepareBoxes(const std::vector<QVFACE>& faces);
  // Works out, side by side, the classifiers, points on face and free-form projectors of the
  // body's faces that have none yet, so that the queries asked next cost little; every answer
  // stays the one the face gives alone.
  static void PrepareClassifiers(const QVBODY& body);
  // The face record, for MDLFace.
  void* GetKernelData() const;
  // A new private body holding a copy of the face; delete it with MILBody::DeleteBody.
  static QVBODY CreateSheetBody(const QVFACE& face);
};

// Orientation of a face inside a body, from kernel records.
class MDLFace {
public:
  explicit MDLFace(void* faceKernelData) : face_(faceKernelData) {}
  // orient: 0 forward, 1 reversed, 2 internal/external or met in both senses (also when the
  // face is not in the body). Answers 0 on success, 1 when the face is not in the body.
  int GetGlobalOrientation(void* bodyKernelData, int& orient) const;

private:
  void* face_;
};
