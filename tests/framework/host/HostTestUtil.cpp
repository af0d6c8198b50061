/*
 * Counts sub-shapes through an indexed map, so an edge shared by two faces counts once, and writes
 * text BREP files that the loader tests then read back.
 */
#include "tests/framework/host/HostTestUtil.h"

#include <BRepTools.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include "framework/mil/QVHandles_occt.h"

namespace hosttest {

int CountIn(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind) {
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(shape, kind, map);
  return map.Extent();
}

int CountIn(const QVBODY& body, TopAbs_ShapeEnum kind) { return CountIn(qv::ShapeOf(body), kind); }

void WriteBrep(const TopoDS_Shape& shape, const std::string& path) {
  BRepTools::Write(shape, path.c_str());
}

}  // namespace hosttest
