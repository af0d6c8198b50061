#include <OSD_Parallel.hxx>
#include <TopExp.hxx>

#include "framework/mil/SubShapeMaps_occt.h"

namespace qv {

void MapSubShapes(const TopoDS_Shape& shape, TopTools_IndexedMapOfShape& vertices,
                  TopTools_IndexedMapOfShape& edges, TopTools_IndexedMapOfShape& faces) {
  TopTools_IndexedMapOfShape* const maps[] = {&vertices, &edges, &faces};
  const TopAbs_ShapeEnum kinds[] = {TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE};
  OSD_Parallel::For(0, 3, [&](int i) { TopExp::MapShapes(shape, kinds[i], *maps[i]); });
}

}  // namespace qv
