#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <algorithm>
#include <utility>

#include "framework/mil/ParallelFor_occt.h"
#include "framework/mil/QVGuard_occt.h"
#include "framework/mil/topology/FaceLoops_occt.h"

namespace qv {
namespace {

// The edges of the wire in connection order (wire explorer); edges the explorer skips follow
// in iterator order so that every use of an edge gets its coedge.
std::vector<TopoDS_Edge> LoopEdges(const TopoDS_Wire& wire, const TopoDS_Face& face) {
  std::vector<TopoDS_Edge> all, ordered;
  for (TopoDS_Iterator it(wire); it.More(); it.Next())
    if (it.Value().ShapeType() == TopAbs_EDGE) all.push_back(TopoDS::Edge(it.Value()));
  Guarded(0, [&] {
    for (BRepTools_WireExplorer wx(wire, face); wx.More(); wx.Next())
      ordered.push_back(wx.Current());
    return 0;
  });
  if (ordered.size() == all.size()) return ordered;
  std::vector<bool> used(all.size(), false);
  for (const TopoDS_Edge& e : ordered)
    for (size_t i = 0; i < all.size(); ++i)
      if (!used[i] && all[i].IsEqual(e)) {
        used[i] = true;
        break;
      }
  for (size_t i = 0; i < all.size(); ++i)
    if (!used[i]) ordered.push_back(all[i]);
  return ordered;
}

// The bounds of a wire on its face, as BRepTools::UVBounds gives them; not found when that fails.
struct Bounds {
  bool found = false;
  double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
};

Bounds BoundsOf(const TopoDS_Face& face, const TopoDS_Wire& wire) {
  Bounds b;
  b.found = Guarded(false, [&] {
    BRepTools::UVBounds(face, wire, b.u0, b.u1, b.v0, b.v1);
    return true;
  });
  return b;
}

// The wire BRepTools::OuterWire takes among the loops (in iterator order), from their bounds:
// the first, replaced in turn by each later one whose bounds hold those of the one taken; a null
// wire when a bound was not found, where OuterWire fails.
TopoDS_Wire OuterOf(const std::vector<FaceLoop>& loops, const Bounds* bounds) {
  for (size_t i = 0; i < loops.size(); ++i)
    if (!bounds[i].found) return TopoDS_Wire();
  size_t outer = 0;
  for (size_t i = 1; i < loops.size(); ++i) {
    const Bounds& b = bounds[i];
    const Bounds& o = bounds[outer];
    if (b.u0 <= o.u0 && b.u1 >= o.u1 && b.v0 <= o.v0 && b.v1 >= o.v1) outer = i;
  }
  return loops[outer].wire;
}

// Moves the first loop after the first one whose wire is the outer wire to the front.
void PutOuterFirst(std::vector<FaceLoop>& loops, const TopoDS_Wire& outer) {
  for (size_t i = 1; i < loops.size(); ++i)
    if (loops[i].wire.IsSame(outer)) {
      std::rotate(loops.begin(), loops.begin() + i, loops.begin() + i + 1);
      return;
    }
}

void FillLoop(const BodyContext& ctx, const TopoDS_Face& face, FaceLoop& l) {
  l.edges = LoopEdges(l.wire, face);
  l.records.reserve(l.edges.size());
  l.vertexEnds.reserve(l.edges.size());
  for (const TopoDS_Edge& e : l.edges) {
    EdgeRec* rec = ctx.FindEdge(e);
    l.records.push_back(rec);
    if (rec) AppendVertices(ctx, rec->shape, l.vertices);
    l.vertexEnds.push_back(l.vertices.size());
  }
}

}  // namespace

void AppendVertices(const BodyContext& ctx, const TopoDS_Shape& edge,
                    std::vector<VertexRec*>& out) {
  for (TopoDS_Iterator it(edge); it.More(); it.Next())
    if (VertexRec* v = ctx.FindVertex(it.Value())) out.push_back(v);
}

// The wires of each face first (face by face), then each wire (one face with many holes is
// spread over the threads too), then the outer wire of each face with more than one.
std::vector<std::vector<FaceLoop>> LoopsOfFaces(const BodyContext& ctx) {
  const std::vector<FaceRec*>& faces = ctx.Faces();
  const int n = static_cast<int>(faces.size());
  std::vector<std::vector<FaceLoop>> loops(faces.size());
  ForEachInRuns(n, 16, [&](int i) {
    for (TopoDS_Iterator it(faces[i]->shape); it.More(); it.Next())
      if (it.Value().ShapeType() == TopAbs_WIRE) {
        loops[i].emplace_back();
        loops[i].back().wire = TopoDS::Wire(it.Value());
      }
  });
  std::vector<std::pair<int, size_t>> wires;  // (face, loop) of every wire
  std::vector<size_t> first(faces.size());    // position in `wires` of the first loop of a face
  for (int i = 0; i < n; ++i) {
    first[i] = wires.size();
    for (size_t k = 0; k < loops[i].size(); ++k) wires.emplace_back(i, k);
  }
  std::vector<Bounds> bounds(wires.size());
  ForEachInRuns(static_cast<int>(wires.size()), 2, [&](int w) {
    const int i = wires[w].first;
    const TopoDS_Face& face = faces[i]->shape;
    FaceLoop& l = loops[i][wires[w].second];
    FillLoop(ctx, face, l);
    if (loops[i].size() > 1) bounds[w] = BoundsOf(face, l.wire);
  });
  for (int i = 0; i < n; ++i)
    if (loops[i].size() > 1) PutOuterFirst(loops[i], OuterOf(loops[i], &bounds[first[i]]));
  return loops;
}

}  // namespace qv
