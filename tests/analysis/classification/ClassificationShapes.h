#pragma once
// Parts of the classification tests that the shared fixtures do not build.
#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBndLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <Bnd_Box.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <cmath>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>

#include "framework/util/QVConstants.h"
#include "tests/fixtures/Fixtures.h"

namespace cls {

// The profile face of an extruded profile (the face in the plane y = 0), revolved a quarter
// turn about the vertical line x = -5 (towards +y): a flat leg becomes a flat ring sector, a
// bend a torus and an upright leg two coaxial cylinders, each at radius x + 5 of the profile.
inline TopoDS_Shape Revolved(const TopoDS_Shape& extruded) {
  for (TopExp_Explorer ex(extruded, TopAbs_FACE); ex.More(); ex.Next()) {
    Bnd_Box box;
    BRepBndLib::Add(ex.Current(), box);
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    if (y1 - y0 < 1e-6 && std::abs(y0) < 1e-6) {
      const gp_Ax1 axis(gp_Pnt(-5.0, 0.0, 0.0), gp::DZ());
      return BRepPrimAPI_MakeRevol(ex.Current(), axis, QV_PI_by_2).Shape();
    }
  }
  return TopoDS_Shape();
}

inline TopoDS_Shape Unify(const TopoDS_Shape& shape) {
  ShapeUpgrade_UnifySameDomain unify(shape, true, true, true);
  unify.Build();
  return unify.Shape();
}

// The L of the sheet with a sharp inner corner (null inner radius) and an outer round of
// radius t: base x in [0, base], z in [0, t]; upright leg x in [base, base + t] from z = t up
// by leg; the round about the inner edge (base, *, t); width along +y.
inline TopoDS_Shape SharpL(const fx::Sheet& s) {
  const TopoDS_Shape base =
      BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), gp_Pnt(s.base, s.width, s.t)).Shape();
  const TopoDS_Shape leg =
      BRepPrimAPI_MakeBox(gp_Pnt(s.base, 0, s.t), gp_Pnt(s.base + s.t, s.width, s.t + s.leg))
          .Shape();
  const TopoDS_Shape rod =
      BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(s.base, 0, s.t), gp::DY()), s.t, s.width).Shape();
  const TopoDS_Shape quarter =
      BRepAlgoAPI_Common(
          rod,
          BRepPrimAPI_MakeBox(gp_Pnt(s.base, 0, 0), gp_Pnt(s.base + s.t, s.width, s.t)).Shape())
          .Shape();
  return Unify(BRepAlgoAPI_Fuse(BRepAlgoAPI_Fuse(base, leg).Shape(), quarter).Shape());
}

}  // namespace cls
