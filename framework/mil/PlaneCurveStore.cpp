#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <functional>

#include "framework/mil/ParallelFor_occt.h"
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

// Runs fn on the stored entries, those of one edge in order by one task and the edges side by
// side: the curves of an edge are kept in its TShape, which no other task touches.
template <class F>
void PlaneCurveStore::ForEachByEdge(F fn) const {
  const int edges = static_cast<int>(edgeStarts_.size());
  ForEachInRuns(edges, 16, [&](int i) {
    const size_t end = i + 1 < edges ? edgeStarts_[i + 1] : stored_.size();
    for (size_t k = edgeStarts_[i]; k < end; ++k) fn(stored_[k]);
  });
}

// The curves are projected face by face in parallel, then taken edge by edge (edges by TShape,
// the uses of one in face and explorer order). A curve is stored only where the edge does not
// hold one yet in that place: an edge shared by two faces of one plane, or met twice in one
// face, takes the first curve, as it did when each was projected just before it was stored.
// What is stored depends on the projected curves alone (a stored curve changes neither the
// edge's 3D curve nor its range), so the curves are put in their edges after, edge by edge in
// parallel.
void PlaneCurveStore::Store(const TopTools_IndexedMapOfShape& faces) {
  std::vector<std::vector<Projected>> found(static_cast<size_t>(faces.Extent()));
  ForEachInRuns(faces.Extent(), 4,
                [&](int i) { found[i] = ProjectedCurves(TopoDS::Face(faces(i + 1))); });
  struct Use {
    const TopoDS_TShape* edge;
    int face;  // map index
    const Projected* curve;
  };
  std::vector<Use> uses;
  for (int i = 1; i <= faces.Extent(); ++i)
    for (const Projected& p : found[i - 1]) uses.push_back({p.edge.TShape().get(), i, &p});
  // Stable: the uses of one edge stay in face and explorer order.
  std::stable_sort(uses.begin(), uses.end(), [](const Use& a, const Use& b) {
    return std::less<const TopoDS_TShape*>()(a.edge, b.edge);
  });
  stored_.reserve(uses.size());
  for (size_t k = 0; k < uses.size(); ++k) {
    if (k == 0 || uses[k].edge != uses[k - 1].edge) edgeStarts_.push_back(stored_.size());
    const Projected& p = *uses[k].curve;
    const TopoDS_Face& face = TopoDS::Face(faces(uses[k].face));
    const auto held = stored_.begin() + static_cast<long>(edgeStarts_.back());
    if (std::none_of(held, stored_.end(),
                     [&](const Stored& s) { return SamePlace(p.edge, face, s.edge, s.face); }))
      stored_.push_back({p.edge, face, p.curve});
  }
  ForEachByEdge([](const Stored& s) {
    BRep_Builder().UpdateEdge(s.edge, s.curve, s.face, BRep_Tool::Tolerance(s.edge));
  });
}

// A curve that cannot be read or taken out stays; the others are taken out all the same.
void PlaneCurveStore::Release() {
  ForEachByEdge([](const Stored& s) {
    Guarded(0, [&] {
      double first = 0.0, last = 0.0;
      Standard_Boolean stored = Standard_False;
      if (BRep_Tool::CurveOnSurface(s.edge, s.face, first, last, &stored) == s.curve && stored)
        BRep_Builder().UpdateEdge(s.edge, Handle(Geom2d_Curve)(), s.face,
                                  BRep_Tool::Tolerance(s.edge));
      return 0;
    });
  });
  stored_.clear();
  edgeStarts_.clear();
}

}  // namespace qv
