#pragma once
// Per-edge geometric cache, filled lazily: the 3D curve, the canonical curve, the length, the
// exact box and the convexity of a manifold edge (possibly worked out ahead). EdgeRec::geom holds
// it; the body context drops it when it rebuilds its records. Layer-internal.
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

// The controls a convexity is computed under (MILControls).
struct ConvexityControls {
  double smoothAngle = 0.0;
  double zeroCurvature = 0.0;
  bool operator==(const ConvexityControls& o) const {
    return smoothAngle == o.smoothAngle && zeroCurvature == o.zeroCurvature;
  }
};

// A convexity worked out before it is first asked (on another thread), with the controls it was
// worked out under.
struct ConvexityAhead {
  Convexity value;
  ConvexityControls controls;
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
  bool HasManifoldConvexity() const { return convexity_.has_value(); }
  // The convexity worked out ahead, kept apart: the first query takes it as its own computation
  // only under the same controls.
  const std::optional<ConvexityAhead>& Ahead() const { return ahead_; }
  void KeepAhead(const ConvexityAhead& c) { ahead_ = c; }

 private:
  std::optional<CanonicalCurve> canonical_;
  std::optional<double> length_;
  std::optional<Bnd_Box> box_;
  std::optional<Convexity> convexity_;
  std::optional<ConvexityAhead> ahead_;
};

// The box BndLib_Add3dCurve::AddOptimal gives the edge without tolerance, from a fresh adaptor as
// BRepBndLib::AddOptimal makes one per edge; void for an edge without geometry.
Bnd_Box OptimalEdgeBox(const TopoDS_Edge& edge);

}  // namespace qv
