#pragma once
// Bodies of the utility tests beyond the shared fixtures, and a body holder that finds its faces
// by a point on them.
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeWedge.hxx>
#include <gp_Ax2.hxx>

#include "foundation/LumoList.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/framework/lib/LibTestShapes.h"

namespace ut {

// A body of the shape and its faces by a point on them (a null face when none holds it).
struct Part {
  explicit Part(const TopoDS_Shape& shape) : body(fx::Body(shape)) {}
  QVFACE At(double x, double y, double z) const { return fx::FaceAt(body.get(), gp_Pnt(x, y, z)); }
  QVEDGE EdgeAt(double x, double y, double z) const {
    return fx::EdgeAt(body.get(), gp_Pnt(x, y, z));
  }
  QVHostBody body;
};

// The default plate (40 x 30 x 1) whose top face is cut in two along x = 20.
inline TopoDS_Shape PlateWithSplitTop() {
  return lt::SplitBy(fx::Plate(),
                     {BRepBuilderAPI_MakeEdge(gp_Pnt(20, 0, 1), gp_Pnt(20, 30, 1)).Edge()});
}

// The default plate whose top face is cut into three faces that meet pairwise: along x = 20
// for y <= 15, and along y = 15.
inline TopoDS_Shape PlateWithTopInThree() {
  return lt::SplitBy(fx::Plate(),
                     {BRepBuilderAPI_MakeEdge(gp_Pnt(20, 0, 1), gp_Pnt(20, 15, 1)).Edge(),
                      BRepBuilderAPI_MakeEdge(gp_Pnt(0, 15, 1), gp_Pnt(40, 15, 1)).Edge()});
}

// Two plates 40 x 30 x 1 stacked: z in [0, 1] and z in [1, 2], separate solids of one body.
inline TopoDS_Shape StackedPlates() {
  return lt::Compound(
      {lt::Box(gp_Pnt(0, 0, 0), gp_Pnt(40, 30, 1)), lt::Box(gp_Pnt(0, 0, 1), gp_Pnt(40, 30, 2))});
}

// Cylinder of radius 5 about the Z axis, z in [0, 10].
inline TopoDS_Shape Cylinder() {
  return BRepPrimAPI_MakeCylinder(gp_Ax2(gp::Origin(), gp::DZ()), 5.0, 10.0).Shape();
}

// The cylinder whose curved face is cut along x = -5 into two halves (y > 0 and y < 0) that
// share two edges: the seam at x = 5 and the cut.
inline TopoDS_Shape CylinderWithSplitSide() {
  return lt::SplitBy(Cylinder(),
                     {BRepBuilderAPI_MakeEdge(gp_Pnt(-5, 0, 0), gp_Pnt(-5, 0, 10)).Edge()});
}

// Pyramid on the square x, z in [0, 10] at y = 0 with its apex at (5, 10, 5): each slanted face
// touches the opposite one only at the apex.
inline TopoDS_Shape Pyramid() { return BRepPrimAPI_MakeWedge(10, 10, 10, 5, 5, 5, 5).Shape(); }

}  // namespace ut
