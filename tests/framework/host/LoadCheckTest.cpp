// What the loader checks in a body before it becomes one: unsound curves of edges on faces and
// an invalid solid are refused with what is wrong, an invalid solid unless the repair asked for
// makes it valid; the full check adds the wires of a face against each other.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Plane.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>
#include <string>

#include "framework/host/QVHost.h"
#include "framework/mil/QVHandles_occt.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/fixtures/ScratchFiles.h"
#include "tests/framework/host/HostTestUtil.h"

namespace {

// A solid on the plate's faces: without its face `skipped` (>= 0), or with its face `reversed`
// (>= 0) turned the wrong way.
TopoDS_Shape PlateSolid(int skipped, int reversed) {
  BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  int index = 0;
  for (TopExp_Explorer f(fx::Plate(), TopAbs_FACE); f.More(); f.Next(), ++index)
    if (index != skipped)
      builder.Add(shell, index == reversed ? f.Current().Reversed() : f.Current());
  TopoDS_Solid solid;
  builder.MakeSolid(solid);
  builder.Add(solid, shell);
  return solid;
}

// A 1 mm plate, 40 x 30, whose top and bottom faces hold two through holes of radius 4 that
// overlap: each wire is sound, the two cross each other.
TopoDS_Shape PlateWithCrossingHoles() {
  BRepBuilderAPI_MakeFace face(gp_Pln(gp::XOY()),
                               BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(40, 0, 0),
                                                          gp_Pnt(40, 30, 0), gp_Pnt(0, 30, 0), true)
                                   .Wire());
  for (const double x : {15.0, 20.0}) {
    const gp_Circ circle(gp_Ax2(gp_Pnt(x, 15, 0), gp_Dir(0, 0, -1)), 4.0);
    face.Add(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(circle).Edge()).Wire());
  }
  return BRepPrimAPI_MakePrism(face.Face(), gp_Vec(0, 0, 1)).Shape();
}

// A cylinder of radius 5 whose lateral face has the curve of its bottom circle on it dropped
// (`drop`), or kept with the range given.
TopoDS_Shape CylinderWithPcurve(bool drop, double first, double last) {
  const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(5.0, 10.0).Shape();
  for (TopExp_Explorer f(cylinder, TopAbs_FACE); f.More(); f.Next()) {
    const TopoDS_Face& face = TopoDS::Face(f.Current());
    if (BRep_Tool::Surface(face)->IsKind(STANDARD_TYPE(Geom_Plane))) continue;
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
      const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
      if (BRep_Tool::IsClosed(edge, face) || BRep_Tool::Pnt(TopExp::FirstVertex(edge)).Z() > 0.0)
        continue;
      BRep_Builder builder;
      if (drop)
        builder.UpdateEdge(edge, Handle(Geom2d_Curve)(), face, BRep_Tool::Tolerance(edge));
      else
        builder.Range(edge, face, first, last);
      return cylinder;
    }
  }
  return TopoDS_Shape();
}

class LoadCheck : public testing::Test {
 protected:
  // Loads the shape written to a BREP file with the options; the message when refused.
  std::string Refusal(const TopoDS_Shape& shape, const QVHostLoadOptions& options = {}) {
    const std::string path = dir_.File("part.brep");
    hosttest::WriteBrep(shape, path);
    QVOutcome status;
    const QVHostBody body(path.c_str(), &status, options);
    if (body) return {};
    EXPECT_NE(status.code(), 0);
    EXPECT_NE(QVHostLastMessage().find("'" + path + "'"), std::string::npos) << QVHostLastMessage();
    return QVHostLastMessage();
  }

  fx::ScratchDir dir_;
};

// The curve of an edge on a face, missing or with a range beyond the model space, is named with
// the face and the edge before any check of the kernel sees it.
TEST_F(LoadCheck, RefusesACurveOfAnEdgeOnAFaceMissingOrOutOfRange) {
  const struct {
    bool drop;
    double last;
    const char* said;
  } cases[] = {{true, 0.0, "no curve of edge "},
               {false, 1e9, "parameter range of edge "},
               {false, 2.0 * M_PI, nullptr}};
  for (const auto& c : cases) {
    const TopoDS_Shape cylinder = CylinderWithPcurve(c.drop, 0.0, c.last);
    ASSERT_FALSE(cylinder.IsNull());
    const std::string refused = Refusal(cylinder);
    if (!c.said) {
      EXPECT_EQ(refused, "");
      continue;
    }
    EXPECT_NE(refused.find("holds an unsound body (face "), std::string::npos) << refused;
    EXPECT_NE(refused.find(c.said), std::string::npos) << refused;
  }
}

TEST_F(LoadCheck, RefusesASolidWithAMissingFace) {
  const std::string refused = Refusal(PlateSolid(5, -1));
  EXPECT_NE(refused.find("holds an invalid body (shell 1: "), std::string::npos) << refused;
}

// The shells are checked beside the faces; an error of a face still comes before theirs.
TEST_F(LoadCheck, NamesAFaultOfAFaceBeforeOneOfItsShell) {
  const TopoDS_Shape solid = PlateSolid(5, -1);
  const TopoDS_Vertex vertex = TopoDS::Vertex(TopExp_Explorer(solid, TopAbs_VERTEX).Current());
  BRep_Builder().UpdateVertex(vertex, BRep_Tool::Pnt(vertex).Translated(gp_Vec(0, 0, 0.5)), 1e-7);
  const std::string refused = Refusal(solid);
  EXPECT_NE(refused.find("holds an invalid body (vertex "), std::string::npos) << refused;
  EXPECT_NE(refused.find("BRepCheck_InvalidPointOnCurve"), std::string::npos) << refused;
}

TEST_F(LoadCheck, LoadsASolidWithAFaceTurnedWrongOnlyWhenRepairMendsIt) {
  const TopoDS_Shape solid = PlateSolid(-1, 2);
  ASSERT_FALSE(BRepCheck_Analyzer(solid).IsValid());
  const std::string refused = Refusal(solid);
  EXPECT_NE(refused.find("holds an invalid body (shell 1: "), std::string::npos) << refused;
  const std::string path = dir_.File("turned.brep");
  hosttest::WriteBrep(solid, path);
  QVHostLoadOptions repair;
  repair.fixShape = true;
  const QVHostBody body(path.c_str(), nullptr, repair);
  ASSERT_TRUE(body) << QVHostLastMessage();
  EXPECT_TRUE(BRepCheck_Analyzer(qv::ShapeOf(body.get())).IsValid());
  GProp_GProps props;
  BRepGProp::VolumeProperties(qv::ShapeOf(body.get()), props);
  EXPECT_NEAR(props.Mass(), 1200.0, 1e-6 * 1200.0);
}

// The default check leaves out the wires of a face against each other; the full one has them,
// and the repair does not separate them.
TEST_F(LoadCheck, TheFullCheckAlsoFindsWiresCrossingInAFace) {
  const TopoDS_Shape plate = PlateWithCrossingHoles();
  EXPECT_EQ(Refusal(plate), "");
  QVHostLoadOptions full;
  full.fullCheck = true;
  const std::string refused = Refusal(plate, full);
  EXPECT_NE(refused.find("holds an invalid body (face "), std::string::npos) << refused;
  full.fixShape = true;
  const std::string unrepaired = Refusal(plate, full);
  EXPECT_NE(unrepaired.find("holds an invalid body, also after repair (face "), std::string::npos)
      << unrepaired;
}

}  // namespace
