#pragma once
// The vertex, edge and face maps of a shape in TopExp::MapShapes order, the three worked out
// side by side: on a large body each is a full walk of its topology. Layer-internal.
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Shape.hxx>

namespace qv {

void MapSubShapes(const TopoDS_Shape& shape, TopTools_IndexedMapOfShape& vertices,
                  TopTools_IndexedMapOfShape& edges, TopTools_IndexedMapOfShape& faces);

}  // namespace qv
