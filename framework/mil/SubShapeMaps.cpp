#include <TopoDS_Iterator.hxx>

#include "framework/mil/SubShapeMaps_occt.h"

namespace qv {
namespace {

struct Maps {
  TopTools_IndexedMapOfShape& vertices;
  TopTools_IndexedMapOfShape& edges;
  TopTools_IndexedMapOfShape& faces;
};

// True when the map did not hold the shape yet.
bool AddNew(TopTools_IndexedMapOfShape& map, const TopoDS_Shape& s) {
  const int before = map.Extent();
  return map.Add(s) > before;
}

// Depth first, children in iterator order with orientation and location composed, as the
// explorer goes. A face or an edge met again (IsSame) is not entered a second time: everything
// below it is the same (same TShape, same location) and in the maps already, so the order of
// first occurrences is the explorer's.
void Walk(const TopoDS_Shape& s, Maps& maps) {
  switch (s.ShapeType()) {
    case TopAbs_VERTEX:
      maps.vertices.Add(s);
      return;
    case TopAbs_EDGE:
      if (!AddNew(maps.edges, s)) return;
      break;
    case TopAbs_FACE:
      if (!AddNew(maps.faces, s)) return;
      break;
    default:
      break;
  }
  for (TopoDS_Iterator it(s); it.More(); it.Next()) Walk(it.Value(), maps);
}

// The faces below the shape, each use counted.
int FaceUses(const TopoDS_Shape& s) {
  if (s.ShapeType() == TopAbs_FACE) return 1;
  if (s.ShapeType() > TopAbs_FACE) return 0;  // wires, edges and vertices hold no face
  int n = 0;
  for (TopoDS_Iterator it(s); it.More(); it.Next()) n += FaceUses(it.Value());
  return n;
}

// Room in the maps for a body of that many face uses (a closed sheet has about three edges and
// two vertices a face), so that they do not grow and rehash step by step.
void MakeRoom(const TopoDS_Shape& shape, Maps& maps) {
  const int faces = FaceUses(shape);
  maps.faces.ReSize(faces);
  maps.edges.ReSize(3 * faces);
  maps.vertices.ReSize(2 * faces);
}

}  // namespace

void MapSubShapes(const TopoDS_Shape& shape, TopTools_IndexedMapOfShape& vertices,
                  TopTools_IndexedMapOfShape& edges, TopTools_IndexedMapOfShape& faces) {
  if (shape.IsNull()) return;
  Maps maps{vertices, edges, faces};
  MakeRoom(shape, maps);
  Walk(shape, maps);
}

}  // namespace qv
