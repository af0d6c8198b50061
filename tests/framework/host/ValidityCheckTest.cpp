// The default validity check piece by piece: a face of several wires is checked wire by wire
// in a face of that wire alone, and a shell whose walk shows it closed and oriented skips the
// kernel's shell check. The answers, and the order of the first error, stay those of the
// kernel's checks of whole faces and shells.
#include <gtest/gtest.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepCheck_Shell.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <gp_Ax2.hxx>
#include <string>
#include <vector>

#include "framework/host/QVBodyCheck_occt.h"
#include "framework/host/QVPlainShell_occt.h"

namespace {

// A 40 x 30 x 1 plate with three holes of radius 3 along its middle: its top and bottom faces
// hold four wires each.
TopoDS_Shape PlateWithThreeHoles() {
  TopoDS_Shape plate = BRepPrimAPI_MakeBox(40.0, 30.0, 1.0).Shape();
  for (double x : {10.0, 20.0, 30.0})
    plate = BRepAlgoAPI_Cut(
                plate, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(x, 15.0, -1.0), gp::DZ()), 3.0, 3.0)
                           .Shape())
                .Shape();
  return plate;
}

// The edges of the holes' circles on the top face, in the order of that face.
std::vector<TopoDS_Edge> TopHoleEdges(const TopoDS_Shape& plate) {
  std::vector<TopoDS_Edge> edges;
  for (TopExp_Explorer f(plate, TopAbs_FACE); f.More(); f.Next()) {
    int wires = 0;
    for (TopExp_Explorer w(f.Current(), TopAbs_WIRE); w.More(); w.Next()) ++wires;
    if (wires != 4) continue;
    for (TopExp_Explorer e(f.Current(), TopAbs_EDGE); e.More(); e.Next())
      if (BRep_Tool::IsClosed(TopoDS::Edge(e.Current())))
        edges.push_back(TopoDS::Edge(e.Current()));
    break;
  }
  return edges;
}

// The index of the edge of `shape` among `damaged` (in `shape` or a moved copy of it) that the
// check meets first: faces in their map order, the edges of each face in its order.
int FirstInCheckOrder(const TopoDS_Shape& shape, const std::vector<TopoDS_Edge>& damaged) {
  TopTools_IndexedMapOfShape faces, edges;
  TopExp::MapShapes(shape, TopAbs_FACE, faces);
  TopExp::MapShapes(shape, TopAbs_EDGE, edges);
  for (int f = 1; f <= faces.Extent(); ++f)
    for (TopExp_Explorer e(faces(f), TopAbs_EDGE); e.More(); e.Next())
      for (const TopoDS_Edge& d : damaged)
        if (d.TShape() == e.Current().TShape()) return edges.FindIndex(e.Current());
  return 0;
}

// An edge whose curves lost their same-parameter flag fails the check of the edge in its
// faces; of two such edges in wires of one face, the one first in the face's order is named,
// also on a located copy of the part.
TEST(ValidityCheck, NamesTheFirstDamagedEdgeOfAFaceOfManyWires) {
  const TopoDS_Shape plate = PlateWithThreeHoles();
  ASSERT_EQ(qv::FirstInvalidity(plate, false), "");
  const std::vector<TopoDS_Edge> holes = TopHoleEdges(plate);
  ASSERT_EQ(holes.size(), 3u);
  const std::vector<TopoDS_Edge> damaged = {holes[2], holes[1]};
  for (const TopoDS_Edge& edge : damaged) BRep_Builder().SameParameter(edge, Standard_False);
  gp_Trsf move;
  move.SetTranslation(gp_Vec(5.0, -2.0, 7.0));
  for (const TopoDS_Shape& shape : {plate, plate.Moved(TopLoc_Location(move))}) {
    const std::string expected = "edge " + std::to_string(FirstInCheckOrder(shape, damaged)) +
                                 ": BRepCheck_InvalidSameParameterFlag";
    EXPECT_EQ(qv::FirstInvalidity(shape, false), expected);
  }
}

// A shell of the faces of `shapes`, `reversed` (>= 0) turned the wrong way and `repeated`
// (>= 0) added twice.
TopoDS_Shell ShellOf(const std::vector<TopoDS_Shape>& shapes, int reversed = -1,
                     int repeated = -1) {
  BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  int index = 0;
  for (const TopoDS_Shape& shape : shapes)
    for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next(), ++index) {
      builder.Add(shell, index == reversed ? f.Current().Reversed() : f.Current());
      if (index == repeated) builder.Add(shell, f.Current());
    }
  return shell;
}

// Whether the kernel's check of the shell in a solid of it finds an error.
bool KernelFindsAnError(const TopoDS_Shell& shell) {
  TopoDS_Solid solid;
  BRep_Builder().MakeSolid(solid);
  BRep_Builder().Add(solid, shell);
  Handle(BRepCheck_Shell) check = new BRepCheck_Shell(shell);
  check->InContext(solid);
  for (check->InitContextIterator(); check->MoreShapeInContext(); check->NextShapeInContext())
    for (const BRepCheck_Status status : check->StatusOnShape())
      if (status != BRepCheck_NoError) return true;
  for (const BRepCheck_Status status : check->Status())
    if (status != BRepCheck_NoError) return true;
  return false;
}

// Closed shells with seams and degenerated edges are plain; a face turned, missing or added
// twice, a shell of two separate boxes are not, and the kernel finds each of them wrong.
TEST(ValidityCheck, APlainShellIsOneTheKernelPasses) {
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape();
  const TopoDS_Shape other = BRepPrimAPI_MakeBox(gp_Pnt(50.0, 0.0, 0.0), 5.0, 5.0, 5.0).Shape();
  const struct {
    const char* name;
    TopoDS_Shell shell;
    bool plain;
  } cases[] = {
      {"box", ShellOf({box}), true},
      {"cylinder", ShellOf({BRepPrimAPI_MakeCylinder(4.0, 9.0).Shape()}), true},
      {"sphere", ShellOf({BRepPrimAPI_MakeSphere(6.0).Shape()}), true},
      {"plate with holes", ShellOf({PlateWithThreeHoles()}), true},
      {"face turned", ShellOf({box}, 2), false},
      {"face added twice", ShellOf({box}, -1, 3), false},
      {"two boxes", ShellOf({box, other}), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(qv::IsPlainClosedShell(c.shell), c.plain) << c.name;
    EXPECT_EQ(KernelFindsAnError(c.shell), !c.plain) << c.name;
  }
  TopoDS_Shell open = ShellOf({box});
  BRep_Builder().Remove(open, TopExp_Explorer(open, TopAbs_FACE).Current());
  EXPECT_FALSE(qv::IsPlainClosedShell(open));
  EXPECT_TRUE(KernelFindsAnError(open));
}

}  // namespace
