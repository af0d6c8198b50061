#pragma once
// The curves on their planes of the edges of a body's planar faces. Open CASCADE projects such a
// curve anew at every call that needs it (classifiers, UV bounds, curve adaptors) unless the edge
// stores one; the store puts the projected curves in the edges for the life of a body context
// and takes them out again, so that the shape goes back (and is written) as it came.
// Layer-internal.
#include <Geom2d_Curve.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <vector>

namespace qv {

class PlaneCurveStore {
 public:
  PlaneCurveStore() = default;
  PlaneCurveStore(const PlaneCurveStore&) = delete;
  PlaneCurveStore& operator=(const PlaneCurveStore&) = delete;
  ~PlaneCurveStore() { Release(); }

  // Stores in each edge of the planar faces that holds no curve on the face's plane the one
  // Open CASCADE projects, over the same range: no answer changes.
  void Store(const TopTools_IndexedMapOfShape& faces);
  // Takes the stored curves out of their edges again, those still as stored.
  void Release();

 private:
  struct Stored {
    TopoDS_Edge edge;
    TopoDS_Face face;
    Handle(Geom2d_Curve) curve;
  };
  template <class F>
  void ForEachByEdge(F fn) const;
  std::vector<Stored> stored_;      // the entries of each edge one after the other
  std::vector<size_t> edgeStarts_;  // where in stored_ the entries of each edge start
};

}  // namespace qv
