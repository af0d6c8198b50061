#pragma once
// Bodies of several pieces of sheet, for the region tests.
#include <BRepAlgoAPI_BuilderAlgo.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Trsf.hxx>
#include <utility>
#include <vector>

#include "tests/fixtures/Fixtures.h"

namespace regions {

// Plate 40 x 30 x 1 at the origin and plate 40 x 30 x 2 moved 100 along X, not touching.
inline TopoDS_Shape TwoPlates() {
  gp_Trsf away;
  away.SetTranslation(gp_Vec(100, 0, 0));
  TopoDS_Compound both;
  BRep_Builder builder;
  builder.MakeCompound(both);
  builder.Add(both, fx::Plate(40, 30, 1));
  builder.Add(both, BRepBuilderAPI_Transform(fx::Plate(40, 30, 2), away, true).Shape());
  return both;
}

// Seven sheet faces y in [0, 10], each the extrusion of one segment (x, z) of the XZ plane.
// They meet three at a time at non-manifold edges: A, B, C at x = 0; C, D, G at x = 10; D, E, F
// at x = 20. Every face is a framework region of its own.
inline const std::vector<std::pair<gp_Pnt, gp_Pnt>>& JunctionSegments() {
  static const std::vector<std::pair<gp_Pnt, gp_Pnt>> segments = {{{-5, 0, 0}, {0, 0, 0}},    // A
                                                                  {{0, 0, 0}, {0, 0, 5}},     // B
                                                                  {{0, 0, 0}, {10, 0, 0}},    // C
                                                                  {{10, 0, 0}, {20, 0, 0}},   // D
                                                                  {{20, 0, 0}, {20, 0, 5}},   // E
                                                                  {{20, 0, 0}, {25, 0, 0}},   // F
                                                                  {{10, 0, 0}, {10, 0, 5}}};  // G
  return segments;
}

inline TopoDS_Shape Junctions() {
  TopTools_ListOfShape faces;
  for (const auto& s : JunctionSegments())
    faces.Append(
        BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeEdge(s.first, s.second).Edge(), gp_Vec(0, 10, 0))
            .Shape());
  BRepAlgoAPI_BuilderAlgo fuse;
  fuse.SetArguments(faces);
  fuse.Build();
  return fuse.Shape();
}

// The middle of junction face i (0 = A ... 6 = G).
inline gp_Pnt JunctionFacePoint(int i) {
  const auto& s = JunctionSegments()[i];
  return gp_Pnt((s.first.X() + s.second.X()) / 2, 5, (s.first.Z() + s.second.Z()) / 2);
}

}  // namespace regions
