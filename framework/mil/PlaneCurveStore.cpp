#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <OSD_Parallel.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <unordered_map>

#include "framework/mil/PlaneCurveStore_occt.h"
#include "framework/mil/QVGuard_occt.h"

namespace qv {
namespace {

// The curve Open CASCADE projects on the fly for an edge of a face: one the edge does not hold,
// over the edge's own range.
struct Projected {
  TopoDS_Edge edge;
  Handle(Geom2d_Curve) curve;
};

// The projected curves of the face's edges, in explorer order. They are found before any is
// stored: a stored curve changes neither the edge's 3D curve nor its range, from which alone
// the projection is made.
std::vector<Projected> ProjectedCurves(const TopoDS_Face& face) {
  std::vector<Projected> found;
  for (TopExp_Explorer ex(face, TopAbs_EDGE); ex.More(); ex.Next()) {
    const TopoDS_Edge& edge = TopoDS::Edge(ex.Current());
    double first = 0.0, last = 0.0, from = 0.0, to = 0.0;
    Standard_Boolean stored = Standard_True;
    const Handle(Geom2d_Curve) c = BRep_Tool::CurveOnSurface(edge, face, first, last, &stored);
    if (stored || c.IsNull()) continue;
    BRep_Tool::Range(edge, from, to);
    if (first == from && last == to) found.push_back({edge, c});
  }
  return found;
}

// True when the edge holds its curves on the two faces in one place: the same surface at the
// same location relative to the edge.
bool SamePlace(const TopoDS_Edge& edge, const TopoDS_Face& face, const TopoDS_Edge& other,
               const TopoDS_Face& otherFace) {
  TopLoc_Location at, otherAt;
  const Handle(Geom_Surface)& surface = BRep_Tool::Surface(face, at);
  const Handle(Geom_Surface)& otherSurface = BRep_Tool::Surface(otherFace, otherAt);
  return surface == otherSurface &&
         at.Predivided(edge.Location()) == otherAt.Predivided(other.Location());
}

}  // namespace

// The curves are projected face by face in parallel, then stored in face and explorer order. A
// curve is stored only where the edge does not hold one yet in that place: an edge shared by
// two faces of one plane, or met twice in one face, takes the first curve, as it did when each
// was projected just before it was stored.
void PlaneCurveStore::Store(const TopTools_IndexedMapOfShape& faces) {
  std::vector<std::vector<Projected>> found(static_cast<size_t>(faces.Extent()));
  OSD_Parallel::For(0, faces.Extent(), [&](int i) {
    found[i] = ProjectedCurves(TopoDS::Face(faces(i + 1)));
  });
  BRep_Builder builder;
  std::unordered_multimap<const TopoDS_TShape*, size_t> byEdge;  // stored_ entries of each edge
  for (int i = 1; i <= faces.Extent(); ++i) {
    const TopoDS_Face& face = TopoDS::Face(faces(i));
    for (const Projected& p : found[i - 1]) {
      const auto held = byEdge.equal_range(p.edge.TShape().get());
      bool placed = false;
      for (auto it = held.first; !placed && it != held.second; ++it)
        placed = SamePlace(p.edge, face, stored_[it->second].edge, stored_[it->second].face);
      if (placed) continue;
      builder.UpdateEdge(p.edge, p.curve, face, BRep_Tool::Tolerance(p.edge));
      byEdge.emplace(p.edge.TShape().get(), stored_.size());
      stored_.push_back({p.edge, face, p.curve});
    }
  }
}

void PlaneCurveStore::Release() {
  Guarded(0, [&] {
    BRep_Builder builder;
    for (const Stored& s : stored_) {
      double first = 0.0, last = 0.0;
      Standard_Boolean stored = Standard_False;
      if (BRep_Tool::CurveOnSurface(s.edge, s.face, first, last, &stored) == s.curve && stored)
        builder.UpdateEdge(s.edge, Handle(Geom2d_Curve)(), s.face, BRep_Tool::Tolerance(s.edge));
    }
    return 0;
  });
  stored_.clear();
}

}  // namespace qv
