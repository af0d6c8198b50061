// Bends judged by their two sides, through ZQVRecogManager3: a bend whose base is slotted up to
// its tangent line, or that a window cuts short over part of its length, is still one bend; a
// bead whose two coaxial arcs lie the sheet thickness apart but turn through different angles
// is no bend.
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepFilletAPI_MakeFillet2d.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include "tests/bendflange/bend/BendTestSupport.h"
#include "tests/fixtures/CutProfile.h"

namespace {

// A plate t 1, x in [-10, 10], with a bead along y: the underside rises over an arc of radius
// 2 and the top over an arc of radius 3, both about the axis (0, y, 0), joined to the flat by
// fillets of radius 0.5. Before the fillets the arcs span 180 and 141 degrees. Extruded over y
// in [0, 10].
TopoDS_Shape BeadPlate() {
  const double c = std::sqrt(8.0);
  const auto line = [](double x0, double z0, double x1, double z1) {
    return BRepBuilderAPI_MakeEdge(gp_Pnt(x0, 0, z0), gp_Pnt(x1, 0, z1)).Edge();
  };
  const auto arc = [](double x0, double z0, double zTop, double x1, double z1) {
    return BRepBuilderAPI_MakeEdge(
               GC_MakeArcOfCircle(gp_Pnt(x0, 0, z0), gp_Pnt(0, 0, zTop), gp_Pnt(x1, 0, z1)).Value())
        .Edge();
  };
  BRepBuilderAPI_MakeWire wire;
  for (const TopoDS_Edge& e :
       {line(-10, 0, -2, 0), arc(-2, 0, 2, 2, 0), line(2, 0, 10, 0), line(10, 0, 10, 1),
        line(10, 1, c, 1), arc(c, 1, 3, -c, 1), line(-c, 1, -10, 1), line(-10, 1, -10, 0)})
    wire.Add(e);
  const TopoDS_Face face = BRepBuilderAPI_MakeFace(wire.Wire(), true).Face();
  BRepFilletAPI_MakeFillet2d fillet(face);
  TopTools_IndexedMapOfShape vertices;
  TopExp::MapShapes(face, TopAbs_VERTEX, vertices);
  for (int i = 1; i <= vertices.Extent(); ++i) {
    const TopoDS_Vertex& v = TopoDS::Vertex(vertices(i));
    if (std::fabs(BRep_Tool::Pnt(v).X()) < 9.0) fillet.AddFillet(v, 0.5);
  }
  return BRepPrimAPI_MakePrism(fillet.Shape(), gp_Vec(0, 10, 0)).Shape();
}

TEST(BendSides, CutsMeetingTheBendAtSharpEdgesLeaveOneBend) {
  const struct {
    const char* name;
    TopoDS_Shape shape;
    int supports;  // the base and the leg, or the two pieces of the leg the window leaves
  } cases[] = {
      {"slot through the base up to the tangent line",
       fx::LProfileLess(gp_Pnt(15, 4, -1), gp_Pnt(20, 6, 2)), 2},
      {"window through the bend and the leg",
       fx::LProfileLess(gp_Pnt(21.2, 3, -1), gp_Pnt(30, 7, 30)), 3},
  };
  const fx::Sheet s;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QVHostBody body = fx::Body(c.shape);
    const std::vector<bendtest::BendView> bends =
        bendtest::RecognizeBends(body.get(), gp_Pnt(5, 5, 1), s.t);
    ASSERT_EQ(bends.size(), 1u);
    EXPECT_NEAR(bends[0].radius, s.r, 1e-9);
    EXPECT_NEAR(bends[0].angleDeg, 90.0, 1e-6);
    EXPECT_EQ(bends[0].supports, c.supports);
    // Both bend faces, seen at y = 1 away from the cuts, near the base.
    for (const double rho : {s.r, s.r + s.t}) {
      const gp_Pnt onBend(20 + rho * 0.2, 1, 3 - rho * std::sqrt(0.96));
      const QVFACE face = fx::FaceAt(body.get(), onBend);
      EXPECT_TRUE(bends[0].top.Find(face) || bends[0].bottom.Find(face)) << rho;
    }
  }
}

TEST(BendSides, BeadWhoseArcsTurnUnequallyIsNoBend) {
  const QVHostBody body = fx::Body(BeadPlate());
  ASSERT_TRUE(body);
  EXPECT_TRUE(bendtest::RecognizeBends(body.get(), gp_Pnt(-6, 5, 1), 1.0).empty());
}

}  // namespace
