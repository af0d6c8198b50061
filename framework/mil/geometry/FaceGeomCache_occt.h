#pragma once
// Per-face geometric cache, filled lazily on first use of each part and never changing an
// answer: the real surface, its UV box, classifier and point projector, the canonical surface,
// the point on face, area, box and axial extents. FaceRec::geom holds it; the body context
// drops it when it rebuilds its records. Layer-internal.
#include <BRepAdaptor_Surface.hxx>
#include <BRepTopAdaptor_FClass2d.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <TopoDS_Face.hxx>
#include <array>
#include <cstdint>
#include <functional>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "framework/mil/BodyContext_occt.h"
#include "framework/mil/geometry/CanonicalSurface_occt.h"
#include "framework/mil/geometry/PatchProjector_occt.h"
#include "framework/util/QVGeom.h"

namespace qv {

struct EdgeGeomCache;

// Axial range of a cone-family face: axis points and radii at the lowest and highest axial
// coordinate.
struct AxialExtents {
  gp_Pnt p1, p2;
  double r1 = 0.0, r2 = 0.0;
};

struct FaceGeomCache {
  explicit FaceGeomCache(const FaceRec& rec);
  // The cache of a face record, made on first use.
  static FaceGeomCache& Of(FaceRec& rec);

  const FaceRec& rec;
  TopoDS_Face face;             // as it occurs in its shell
  BRepAdaptor_Surface surface;  // the real surface, location included, unrestricted
  bool reversed;                // the outward normal is the reversed surface normal
  double tol;                   // point tolerance of the face

  // BRepTools::UVBounds: uLo, uHi, vLo, vHi.
  const double* UVBounds();
  // The canonical surface; the first call on any face of a body decides those of all its faces
  // (DecideBodySurfaces), so that no answer changes later.
  const CanonicalSurface& Canonical();
  bool HasCanonical() const { return canonical_.has_value(); }
  void SetCanonical(const CanonicalSurface& c) { canonical_ = c; }
  // The IN and ON points of an n x n grid (n >= 2) spanning the UV box inset by 2 % at each
  // side, row by row: off the box border, where the classifier falls back to its slow exact
  // test (the border is sampled through the boundary edges instead).
  std::vector<gp_Pnt2d> GridOnFace(int n);
  // UV state of a point (IN, ON or OUT) from the cached classifier.
  TopAbs_State Classify(const gp_Pnt2d& uv);
  // The point at the fractions (fu, fv) of the UV box.
  gp_Pnt2d AtBoxFraction(double fu, double fv);
  // The UV of the inside point that PointOnFace takes, or none when its search finds none; kept.
  const std::optional<gp_Pnt2d>& InsideUV();
  // Works out what the queries of the face need of the face alone: the UV box, the classifier,
  // the inside point's UV and, on a free-form face, the patch projector. It touches nothing but
  // this cache (neither `surface` nor an edge cache), so that the caches of different faces can
  // be prepared on different threads, one thread per cache.
  void Prepare();
  bool IsPrepared() const;
  // Where the caller needs the foot of a point: anywhere on the surface, or only where it lies
  // on or near the face (a foot beyond the face classifies OUT whatever it is).
  enum class Reach { Surface, Face };
  // UV of the foot of p on the real surface and the distance to it. A free-form surface
  // answers the foot near the face when there is one (PatchProjector); else, for Reach::Face,
  // a point of the patch border outside the face; else the foot on the whole surface. The feet
  // of the latest points are kept: the tests project the same points on a face again and again.
  gp_Pnt2d Project(const gp_Pnt& p, double& distance, Reach reach = Reach::Surface);
  // The foot of p with Reach::Face and its UV state, kept with the foot.
  TopAbs_State ProjectOnFace(const gp_Pnt& p, gp_Pnt2d& uv, double& distance);
  // Outward unit normal at (u, v); false where the surface has no normal.
  bool OutwardNormal(double u, double v, gp_Dir& n) const;
  const gp_Pnt& PointOnFace();
  double Area();
  const QVBox& Box();
  // Adds to out the caches of the edges whose kept boxes Box() will ask and that have none yet.
  void CollectUnboxedEdges(std::vector<EdgeGeomCache*>& out);
  // Cone family only (check Canonical() first).
  const AxialExtents& Axial();

 private:
  // The bits of a point's coordinates: a point projected again gives the same foot.
  struct PointKey {
    std::array<std::uint64_t, 3> bits;
    bool operator==(const PointKey& o) const { return bits == o.bits; }
  };
  struct PointKeyHash {
    std::size_t operator()(const PointKey& k) const;
  };
  struct Foot {
    gp_Pnt2d uv;
    double distance = 0.0;
    Reach reach = Reach::Surface;         // Face: the patch border point, not the foot
    TopAbs_State state = TopAbs_UNKNOWN;  // not classified yet
  };
  // The kept foot of p, projected first when there is none for that reach.
  Foot& FootOf(const gp_Pnt& p, Reach reach);
  Foot ProjectAnew(const gp_Pnt& p, Reach reach);
  PatchProjector& Patch();

  std::optional<std::array<double, 4>> uv_;
  std::optional<CanonicalSurface> canonical_;
  std::unique_ptr<BRepTopAdaptor_FClass2d> classifier_;
  Handle(ShapeAnalysis_Surface) projector_;
  std::unique_ptr<PatchProjector> patch_;  // free-form surfaces only
  std::unordered_map<PointKey, Foot, PointKeyHash> feet_;
  std::optional<std::optional<gp_Pnt2d>> insideUV_;  // searched, and what the search found
  std::optional<gp_Pnt> pointOnFace_;
  std::optional<double> area_;
  std::optional<QVBox> box_;
  std::optional<AxialExtents> axial_;
};

// Axial extents of the face of rec about the axis of the cone-family or torus surface c.
AxialExtents AxialExtentsOf(const FaceRec& rec, const CanonicalSurface& c);

// Calls f(point, tolerance) for both vertices of every edge of the face (with the vertex
// tolerance) and for 9 inner samples of every edge with a 3D curve (with the edge tolerance);
// of curved edges only when curvedOnly.
void ForEachBoundaryPoint(const FaceRec& rec, bool curvedOnly,
                          const std::function<void(const gp_Pnt&, double)>& f);

// B-spline or Bezier surface type.
bool IsFreeForm(GeomAbs_SurfaceType t);

// Prepares the caches of the body's faces that are not prepared yet side by side
// (FaceGeomCache::Prepare), with the convexity of the edges that can be worked out ahead
// (CanWorkOutConvexityAhead); every answer stays the one the face or edge gives alone.
void PrepareFaces(BodyContext& ctx);

// Point tolerance of a shape: max(QV_KERN_RESABS, its kernel tolerance).
double TolPt(const TopoDS_Face& f);
double TolPt(const TopoDS_Edge& e);

}  // namespace qv
