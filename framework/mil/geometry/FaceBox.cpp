// The box of a face: exact (BRepBndLib::AddOptimal) on planes and free-form faces, the cheap
// conservative one elsewhere. Where AddOptimal bounds a face by the union of its edges' boxes,
// the same union is made from the edge boxes kept per edge, so that the dear search on a
// B-spline edge runs once for the two faces it bounds and the box stays the one AddOptimal gives.
// The boxes of a list of faces can have those edge boxes worked out side by side first.
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <optional>
#include <vector>

#include "framework/mil/geometry/EdgeGeomCache_occt.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/geometry/FaceGeomCache_occt.h"
#include "framework/mil/geometry/GeomQuery_occt.h"
#include "framework/mil/geometry/SideBySide_occt.h"

namespace qv {
namespace {

// The surfaces that AddOptimal bounds by their edges, among those it is used on: planes and
// B-splines of degree 1 over a single span in u or in v.
bool BoundedByEdges(const BRepAdaptor_Surface& s) {
  if (s.GetType() == GeomAbs_Plane) return true;
  if (s.GetType() != GeomAbs_BSplineSurface) return false;
  const Handle(Geom_BSplineSurface) b = s.BSpline();
  return (b->UDegree() == 1 && b->NbUKnots() == 2) || (b->VDegree() == 1 && b->NbVKnots() == 2);
}

const Bnd_Box& EdgeBox(const FaceRec& rec, const TopoDS_Edge& edge, Bnd_Box& unkept) {
  if (EdgeRec* e = rec.ctx ? rec.ctx->FindEdge(edge) : nullptr)
    return EdgeGeomCache::Of(*e).OptimalBox();
  unkept = OptimalEdgeBox(edge);
  return unkept;
}

// Whether Box() makes the face's box from AddOptimal, rather than from the cheap bounds.
bool OptimalKind(FaceGeomCache& g) {
  return g.Canonical().kind == SurfaceKind::Plane || IsFreeForm(g.surface.GetType());
}

// AddOptimal's box of the face, without triangulation or tolerance.
Bnd_Box OptimalFaceBox(const FaceGeomCache& g) {
  Bnd_Box box;
  TopExp_Explorer edges(g.face, TopAbs_EDGE);
  if (!BoundedByEdges(g.surface) || !edges.More()) {
    BRepBndLib::AddOptimal(g.face, box, Standard_False, Standard_False);
    return box;
  }
  Bnd_Box unkept;
  for (; edges.More(); edges.Next()) box.Add(EdgeBox(g.rec, TopoDS::Edge(edges.Current()), unkept));
  return box;
}

}  // namespace

const QVBox& FaceGeomCache::Box() {
  if (!box_) {
    // AddOptimal is exact, cheap on planes and free-form faces but far too slow on other
    // curved faces (seconds on tori); Add bounds a free-form face by its surface's poles,
    // which for a STEP B-spline strip span hundreds of times the face.
    Bnd_Box b;
    if (OptimalKind(*this))
      b = OptimalFaceBox(*this);
    else
      BRepBndLib::Add(face, b);
    QVBox box;
    if (!b.IsVoid()) {
      double x0, y0, z0, x1, y1, z1;
      b.Get(x0, y0, z0, x1, y1, z1);
      box = QVBox(QVPosition(x0, y0, z0), QVPosition(x1, y1, z1));
    }
    box_ = box;
  }
  return *box_;
}

void FaceGeomCache::CollectUnboxedEdges(std::vector<EdgeGeomCache*>& out) {
  if (box_ || !OptimalKind(*this) || !BoundedByEdges(surface)) return;
  for (TopExp_Explorer edges(face, TopAbs_EDGE); edges.More(); edges.Next())
    if (EdgeRec* e = rec.ctx ? rec.ctx->FindEdge(TopoDS::Edge(edges.Current())) : nullptr) {
      EdgeGeomCache& cache = EdgeGeomCache::Of(*e);
      if (!cache.HasOptimalBox()) out.push_back(&cache);
    }
}

// Each box is the one the edge computes alone (a fresh adaptor, no shared state); an edge whose
// search fails keeps none and fails again, as before, when its face's box is asked.
void KeepEdgeBoxes(std::vector<EdgeGeomCache*>& edges) {
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::vector<std::optional<Bnd_Box>> boxes(edges.size());
  ForEachSideBySide(static_cast<int>(edges.size()),
                    [&](int i) { boxes[i] = OptimalEdgeBox(edges[i]->edge); });
  for (size_t i = 0; i < edges.size(); ++i)
    if (boxes[i]) edges[i]->KeepOptimalBox(*boxes[i]);
}

}  // namespace qv

void MILFace::PrepareBoxes(const std::vector<QVFACE>& faces) {
  std::vector<qv::EdgeGeomCache*> edges;
  for (const QVFACE& face : faces)
    qv::WithFace(face, 0, [&](qv::FaceGeomCache& g) {
      g.CollectUnboxedEdges(edges);
      return 0;
    });
  qv::KeepEdgeBoxes(edges);
}
