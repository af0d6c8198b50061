#pragma once
// Points on the faces and edges of the fixtures the stamp foundation tests share.
#include <gp_Pnt.hxx>

namespace sp {

// The pressed dimple of fx::DimpledPlate() (plate 60 x 60 x 1, rim radius 5, depth 2, 45 degree
// cone at (30, 30)): the plate, the top-side cone and floor, their bottom-side partners, and the
// two rim circles where the cones leave the plate.
const gp_Pnt kPlateTop(10, 10, 1), kPlateBottom(10, 10, 0), kPlateSide(0, 30, 0.5),
    kDimpleCone(33.58578644, 30, 0), kDimpleFloor(30, 30, -1), kBumpCone(34, 30, -1),
    kBumpFloor(30, 30, -2), kTopRim(34.58578644, 30, 1), kBottomRim(35, 30, 0);

// The L of fx::LProfile() (t 1, inner radius 2, base 20, leg 15, width 10).
const gp_Pnt kBaseTop(10, 5, 1), kBaseBottom(10, 5, 0), kInnerBend(21.41421356, 5, 1.58578644),
    kOuterBend(22.12132034, 5, 0.87867966), kLegInner(22, 5, 10), kLegOuter(23, 5, 10);

}  // namespace sp
