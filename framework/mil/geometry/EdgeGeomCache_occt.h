#pragma once
// Per-edge geometric cache, filled lazily: the 3D curve, the canonical curve, the length, the
// exact box and the convexity of a manifold edge. EdgeRec::geom holds it; the body context drops it
// when it rebuilds its records. Layer-internal.
#include <BRepAdaptor_Curve.hxx>
#include <Bnd_Box.hxx>
#include <TopoDS_Edge.hxx>
#include <optional>

#include "framework/mil/BodyContext_occt.h"
#include "framework/mil/geometry/CanonicalCurve_occt.h"

namespace qv {

struct Convexity {
  int code = 8;
  double angle = 0.0;
};

struct EdgeGeomCache {
  explicit EdgeGeomCache(const EdgeRec& rec);
  // The cache of an edge record, made on first use.
  static EdgeGeomCache& Of(EdgeRec& rec);

  TopoDS_Edge edge;         // forward
  bool hasCurve;            // a 3D curve exists and the edge is not degenerated
  BRepAdaptor_Curve curve;  // set when hasCurve
  double first = 0.0, last = 0.0;
  double tol;

  const CanonicalCurve& Canonical();
  double Length();
  // OptimalEdgeBox(edge), kept: the faces that AddOptimal bounds by their edges share it.
  const Bnd_Box& OptimalBox();
  bool HasOptimalBox() const { return box_.has_value(); }
  // Keeps a box computed by OptimalEdgeBox(edge) elsewhere (on another thread).
  void KeepOptimalBox(const Bnd_Box& box) { box_ = box; }
  // Convexity of the two faces of a manifold edge, computed once by the caller's function.
  template <class F>
  const Convexity& ManifoldConvexity(F&& compute) {
    if (!convexity_) convexity_ = compute();
    return *convexity_;
  }

 private:
  std::optional<CanonicalCurve> canonical_;
  std::optional<double> length_;
  std::optional<Bnd_Box> box_;
  std::optional<Convexity> convexity_;
};

// The box BndLib_Add3dCurve::AddOptimal gives the edge without tolerance, from a fresh adaptor as
// BRepBndLib::AddOptimal makes one per edge; void for an edge without geometry.
Bnd_Box OptimalEdgeBox(const TopoDS_Edge& edge);

}  // namespace qv
