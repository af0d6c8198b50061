// The answers of a face that walk its boundary or search its UV box: the point on face, the
// boundary points and the axial extents of a cone-family face.
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Lin.hxx>
#include <limits>

#include "framework/mil/geometry/EdgeGeomCache_occt.h"
#include "framework/mil/geometry/FaceGeomCache_occt.h"

namespace qv {
namespace {

// Every coedge of the face, outer loop first.
template <class F>
void ForEachCoedge(const FaceRec& rec, F&& f) {
  for (const LoopRec* loop : rec.loops) {
    for (CoedgeRec* c : loop->coedges) f(*c);
  }
}

}  // namespace

// UV-box centre when inside; else the first inside point of an 8x8, then a 32x32 grid of cell
// centres, row by row.
const std::optional<gp_Pnt2d>& FaceGeomCache::InsideUV() {
  if (insideUV_) return *insideUV_;
  std::optional<gp_Pnt2d> inside;
  if (Classify(AtBoxFraction(0.5, 0.5)) == TopAbs_IN) inside = AtBoxFraction(0.5, 0.5);
  for (int n : {8, 32}) {
    for (int j = 0; j < n && !inside; ++j) {
      for (int i = 0; i < n && !inside; ++i) {
        const gp_Pnt2d p = AtBoxFraction((i + 0.5) / n, (j + 0.5) / n);
        if (Classify(p) == TopAbs_IN) inside = p;
      }
    }
  }
  insideUV_ = inside;
  return *insideUV_;
}

// The inside point; else the middle of the first outer edge that has a curve; else the point
// at the UV-box centre.
const gp_Pnt& FaceGeomCache::PointOnFace() {
  if (pointOnFace_) return *pointOnFace_;
  if (const std::optional<gp_Pnt2d>& inside = InsideUV()) {
    pointOnFace_ = surface.Value(inside->X(), inside->Y());
    return *pointOnFace_;
  }
  ForEachCoedge(rec, [&](CoedgeRec& c) {
    EdgeGeomCache& e = EdgeGeomCache::Of(*c.edge);
    if (!pointOnFace_ && e.hasCurve) pointOnFace_ = e.curve.Value(0.5 * (e.first + e.last));
  });
  const gp_Pnt2d centre = AtBoxFraction(0.5, 0.5);
  if (!pointOnFace_) pointOnFace_ = surface.Value(centre.X(), centre.Y());
  return *pointOnFace_;
}

void ForEachBoundaryPoint(const FaceRec& rec, bool curvedOnly,
                          const std::function<void(const gp_Pnt&, double)>& f) {
  ForEachCoedge(rec, [&](CoedgeRec& co) {
    const TopoDS_Edge& e = co.edge->shape;
    for (const TopoDS_Vertex& v : {TopExp::FirstVertex(e), TopExp::LastVertex(e)})
      if (!v.IsNull()) f(BRep_Tool::Pnt(v), BRep_Tool::Tolerance(v));
    EdgeGeomCache& g = EdgeGeomCache::Of(*co.edge);
    if (!g.hasCurve || (curvedOnly && g.Canonical().kind == CurveKind::Line)) return;
    for (int i = 1; i <= 9; ++i) f(g.curve.Value(g.first + i * (g.last - g.first) / 10.0), g.tol);
  });
}

// Axial coordinates of the vertices (exactly) and of 9 inner samples of each curved edge; the
// radii are the distances to the axis of the extreme points (the cone's own radius depends on
// its frame), a cylinder's radius for both ends.
AxialExtents AxialExtentsOf(const FaceRec& rec, const CanonicalSurface& c) {
  const gp_Vec a(c.axis);
  double hLo = std::numeric_limits<double>::max(), hHi = -hLo;
  gp_Pnt pLo = c.origin, pHi = c.origin;
  ForEachBoundaryPoint(rec, true, [&](const gp_Pnt& p, double) {
    const double h = gp_Vec(c.origin, p).Dot(a);
    if (h < hLo) hLo = h, pLo = p;
    if (h > hHi) hHi = h, pHi = p;
  });
  AxialExtents x;
  if (hLo > hHi) hLo = hHi = 0.0;
  x.p1 = c.origin.Translated(a * hLo);
  x.p2 = c.origin.Translated(a * hHi);
  const gp_Lin axis(c.origin, c.axis);
  x.r1 = c.kind == SurfaceKind::Cylinder ? c.radius : axis.Distance(pLo);
  x.r2 = c.kind == SurfaceKind::Cylinder ? c.radius : axis.Distance(pHi);
  return x;
}

const AxialExtents& FaceGeomCache::Axial() {
  if (!axial_) axial_ = AxialExtentsOf(rec, Canonical());
  return *axial_;
}

}  // namespace qv
