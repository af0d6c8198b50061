// The vertex, edge and face maps of a shape, filled in one walk, hold what TopExp::MapShapes
// finds for each kind, in its order and with the orientation of the first use: on shapes that
// share faces and edges at one location and at others, with free wires, edges and vertices, on
// a face, an edge or a vertex alone, and on corpus parts.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Trsf.hxx>
#include <string>

#include "framework/mil/BodyContext_occt.h"
#include "framework/mil/QVHandles_occt.h"
#include "framework/mil/SubShapeMaps_occt.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/framework/mil/topology/TopologyTestUtil.h"

namespace {

void ExpectSameMap(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind,
                   const TopTools_IndexedMapOfShape& map) {
  TopTools_IndexedMapOfShape expected;
  TopExp::MapShapes(shape, kind, expected);
  ASSERT_EQ(map.Extent(), expected.Extent()) << "kind " << kind;
  for (int i = 1; i <= map.Extent(); ++i)
    EXPECT_TRUE(map(i).IsEqual(expected(i))) << "kind " << kind << " entry " << i;
}

void ExpectExplorerMaps(const TopoDS_Shape& shape) {
  TopTools_IndexedMapOfShape vertices, edges, faces;
  qv::MapSubShapes(shape, vertices, edges, faces);
  ExpectSameMap(shape, TopAbs_VERTEX, vertices);
  ExpectSameMap(shape, TopAbs_EDGE, edges);
  ExpectSameMap(shape, TopAbs_FACE, faces);
}

TopoDS_Shape Moved(const TopoDS_Shape& s, double dx) {
  gp_Trsf t;
  t.SetTranslation(gp_Vec(dx, 0.0, 0.0));
  return s.Moved(TopLoc_Location(t));
}

// A box twice at one place (the second reversed), once moved, one of its faces reversed and
// moved, one of its edges, a free wire and a free vertex.
TopoDS_Shape SharingCompound() {
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(2.0, 3.0, 4.0).Shape();
  const TopoDS_Shape face = TopExp_Explorer(box, TopAbs_FACE).Current();
  const TopoDS_Shape edge = TopExp_Explorer(box, TopAbs_EDGE).Current();
  BRep_Builder b;
  TopoDS_Compound c;
  b.MakeCompound(c);
  b.Add(c, BRepBuilderAPI_MakePolygon(gp_Pnt(9, 0, 0), gp_Pnt(9, 1, 0), gp_Pnt(9, 1, 1)).Wire());
  b.Add(c, box);
  b.Add(c, box.Reversed());
  b.Add(c, Moved(box, 5.0));
  b.Add(c, Moved(face.Reversed(), 5.0));
  b.Add(c, edge.Reversed());
  b.Add(c, BRepBuilderAPI_MakeVertex(gp_Pnt(-1, -1, -1)).Vertex());
  return c;
}

TEST(SubShapeMaps, HoldTheExplorerOrderOnSharedFreeAndSingleShapes) {
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape();
  const struct {
    const char* name;
    TopoDS_Shape shape;
  } cases[] = {
      {"plate with hole and cutout", fx::PlateWithHoleAndCutout()},
      {"L profile", fx::LProfile()},
      {"cylinder (seam)", BRepPrimAPI_MakeCylinder(2.0, 5.0).Shape()},
      {"glued cubes (non-manifold)", tt::GluedCubes()},
      {"shared and free shapes", SharingCompound()},
      {"reversed face", TopExp_Explorer(box, TopAbs_FACE).Current().Reversed()},
      {"edge", TopExp_Explorer(box, TopAbs_EDGE).Current()},
      {"vertex", TopExp_Explorer(box, TopAbs_VERTEX).Current()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectExplorerMaps(c.shape);
  }
}

TEST(SubShapeMaps, EmptyForANullShape) {
  TopTools_IndexedMapOfShape vertices, edges, faces;
  qv::MapSubShapes(TopoDS_Shape(), vertices, edges, faces);
  EXPECT_EQ(vertices.Extent() + edges.Extent() + faces.Extent(), 0);
}

// Parts read from STEP assemblies place their shapes by locations.
TEST(SubShapeMaps, HoldTheExplorerOrderOnCorpusParts) {
  for (const char* name : {"thelio-side2-two-solids.step", "ender3-z-motor-bracket.step",
                           "as-sheet-metal-54-shell.brep"}) {
    SCOPED_TRACE(name);
    const QVHostBody body((std::string(ZQV_CORPUS_DIR) + "/" + name).c_str());
    if (!body) continue;
    ExpectExplorerMaps(qv::BodyRecOf(body.get())->ctx->Shape());
  }
}

}  // namespace
