// Bodies a user really meets that are not clean sheet solids: sheets without thickness, several
// solids, an open solid, two plates meeting only along an edge, degenerate and tiny faces, a
// body with no planar face and a compound of a solid with loose faces and edges. Each is
// recognised in process (every face then ends in exactly one output) and by the tool with each
// manager, which ends by itself with a result or a message.
#include <gtest/gtest.h>

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <cstdio>
#include <functional>
#include <gp_Pln.hxx>
#include <string>

#include "tests/fixtures/Corpus.h"
#include "tests/fixtures/FixtureUtil.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/fixtures/ScratchFiles.h"
#include "tests/robustness/RobustnessRun.h"

namespace {

TopoDS_Shape Moved(const TopoDS_Shape& shape, const gp_Vec& by) {
  gp_Trsf move;
  move.SetTranslation(by);
  return BRepBuilderAPI_Transform(shape, move, true).Shape();
}

using fx::Compound;

TopoDS_Shape Fused(const TopoDS_Shape& a, const TopoDS_Shape& b) {
  return BRepAlgoAPI_Fuse(a, b).Shape();
}

// The plate's shell, or with `skipped` >= 0, a solid on that shell without its face `skipped`.
TopoDS_Shape PlateShell(int skipped = -1) {
  BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  int index = 0;
  for (TopExp_Explorer f(fx::Plate(), TopAbs_FACE); f.More(); f.Next(), ++index)
    if (index != skipped) builder.Add(shell, f.Current());
  if (skipped < 0) return shell;
  TopoDS_Solid solid;
  builder.MakeSolid(solid);
  builder.Add(solid, shell);
  return solid;
}

// A box of the size at the corner.
TopoDS_Shape Box(const gp_Pnt& corner, double dx, double dy, double dz) {
  return BRepPrimAPI_MakeBox(corner, dx, dy, dz).Shape();
}

struct Case {
  const char* name;
  std::function<TopoDS_Shape()> make;
};

const Case kCases[] = {
    {"sheet without thickness (open shell)", [] { return fx::LSheet(); }},
    {"closed shell, no solid", [] { return PlateShell(); }},
    {"two solids",
     [] { return Compound({fx::Plate(), Moved(fx::LProfile(), gp_Vec(0, 0, 50))}); }},
    {"solid with a missing face", [] { return PlateShell(5); }},
    {"two plates glued along an edge",
     [] { return Fused(fx::Plate(), Box(gp_Pnt(40, 0, 1), 40, 30, 1)); }},
    {"plate with a cone and a dome (degenerate edges)",
     [] {
       const TopoDS_Shape cone =
           BRepPrimAPI_MakeCone(gp_Ax2(gp_Pnt(10, 15, 1), gp_Dir(0, 0, 1)), 4, 0, 3).Shape();
       const TopoDS_Shape dome = BRepPrimAPI_MakeSphere(gp_Pnt(30, 15, 1), 4).Shape();
       return Fused(Fused(fx::Plate(), cone), dome);
     }},
    {"plate with a tiny cube and a sliver step",
     [] {
       return Fused(Fused(fx::Plate(), Box(gp_Pnt(10, 10, 1), 1e-3, 1e-3, 1e-3)),
                    Box(gp_Pnt(20, 0, 1), 20, 30, 1e-4));
     }},
    {"sphere (no planar face)", [] { return BRepPrimAPI_MakeSphere(5).Shape(); }},
    {"solid with a loose face and a loose edge",
     [] {
       return Compound({fx::LProfile(),
                        BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 40), gp_Dir(0, 0, 1)), 0, 5, 0, 5)
                            .Shape(),
                        BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 60), gp_Pnt(5, 0, 60)).Shape()});
     }},
};

class BadBodies : public ::testing::TestWithParam<Case> {};

TEST_P(BadBodies, AreRecognisedOrRefusedInProcessAndByTheTool) {
  const TopoDS_Shape shape = GetParam().make();
  ASSERT_FALSE(shape.IsNull());
  {
    const QVHostBody body = fx::Body(shape);
    ASSERT_TRUE(body) << GetParam().name;
    rb::RecognizeAndCheck(body.get(), GetParam().name);
  }
  const fx::ScratchDir dir;
  const std::string path = dir.File("body.brep");
  rb::WriteBrep(shape, path);
  for (const char* manager : {"1", "2", "3"}) {
    const rb::ToolRun run = rb::RunTool(std::string("--manager ") + manager, path);
    rb::ExpectCleanEnd(run, std::string(GetParam().name) + ", manager " + manager);
    std::printf("manager %s: %s", manager, rb::Outcome(run).c_str());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BadBodies, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return fx::TestNameOf(info.param.name); });

}  // namespace
