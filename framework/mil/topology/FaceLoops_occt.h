#pragma once
// The loops of the faces of a body context, found before their records are made: each wire of
// a face with its edges in loop order and the records of those edges and of their vertices.
// Layer-internal.
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>
#include <vector>

#include "framework/mil/BodyContext_occt.h"

namespace qv {

// A wire of a face, its edges in loop order, their records (null for an edge the body's map
// does not hold) and the vertex records of the held ones: those of edge k end at vertexEnds[k].
struct FaceLoop {
  TopoDS_Wire wire;
  std::vector<TopoDS_Edge> edges;
  std::vector<EdgeRec*> records;
  std::vector<VertexRec*> vertices;
  std::vector<size_t> vertexEnds;
};

// The loops of each face of the context, in the order of its faces; those of a face with the
// outer wire first (BRepTools::OuterWire), then the others in iterator order. Worked out wire by
// wire in parallel: the wire explorer, which orders the edges, the bounds of the wires and the
// lookups of the records only read.
std::vector<std::vector<FaceLoop>> LoopsOfFaces(const BodyContext& ctx);

// Appends the vertex records of the edge in iterator order (a closed edge meets its vertex
// twice), those the body's map holds.
void AppendVertices(const BodyContext& ctx, const TopoDS_Shape& edge, std::vector<VertexRec*>& out);

}  // namespace qv
