// What the loader checks in a body before it becomes one: an invalid solid is refused with what
// is wrong, unless the repair asked for makes it valid; the full check adds the wires of a face
// against each other.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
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

TEST_F(LoadCheck, RefusesASolidWithAMissingFace) {
  const std::string refused = Refusal(PlateSolid(5, -1));
  EXPECT_NE(refused.find("holds an invalid body (shell 1: "), std::string::npos) << refused;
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
