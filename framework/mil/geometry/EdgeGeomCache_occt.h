#pragma once
// Per-edge geometric cache, filled lazily: the 3D curve, the canonical curve, the length and the
// convexity of a manifold edge. EdgeRec::geom holds it; the body context drops it when it
// rebuilds its records. Layer-internal.
#include <BRepAdaptor_Curve.hxx>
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
  // Convexity of the two faces of a manifold edge, computed once by the caller's function.
  template <class F>
  const Convexity& ManifoldConvexity(F&& compute) {
    if (!convexity_) convexity_ = compute();
    return *convexity_;
  }

 private:
  std::optional<CanonicalCurve> canonical_;
  std::optional<double> length_;
  std::optional<Convexity> convexity_;
};

}  // namespace qv
