#pragma once
// The vertex, edge and face maps of a shape in TopExp::MapShapes order, the three filled in one
// walk that enters each face and edge once (TopExp::MapShapes walks every use of them again for
// each kind). Layer-internal.
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Shape.hxx>

namespace qv {

// The maps are empty when called.
void MapSubShapes(const TopoDS_Shape& shape, TopTools_IndexedMapOfShape& vertices,
                  TopTools_IndexedMapOfShape& edges, TopTools_IndexedMapOfShape& faces);

}  // namespace qv
