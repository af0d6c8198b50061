#pragma once
// Bodies and measurements shared by the thickness tests.
#include <gtest/gtest.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "analysis/ZQVThicknessRecognizer.h"
#include "foundation/LumoList.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/MODFace.h"
#include "tests/fixtures/Fixtures.h"

namespace thick {

// A plate lx x ly x t whose bottom has a pocket 1 x 1 of the given depth at (1, 1): its ceiling
// lies t - depth below the top face, the rest of the bottom t below it.
inline TopoDS_Shape PocketedPlate(double lx, double ly, double t, double depth) {
  const TopoDS_Shape plate = BRepPrimAPI_MakeBox(lx, ly, t).Shape();
  const TopoDS_Shape pocket = BRepPrimAPI_MakeBox(gp_Pnt(1, 1, -1), gp_Pnt(2, 2, depth)).Shape();
  return BRepAlgoAPI_Cut(plate, pocket).Shape();
}

inline std::vector<QVFACE> AsVector(const LumoEntList<QVFACE>& list) {
  std::vector<QVFACE> v;
  for (int i = 0; i < list.Count(); ++i) v.push_back(list[i]);
  return v;
}

inline LumoEntList<QVFACE> AllFaces(const QVBODY& body) {
  LumoEntList<QVFACE> faces;
  MOD_BODY(body).all_faces(faces);
  return faces;
}

inline LumoEntList<QVFACE> Reversed(const LumoEntList<QVFACE>& list) {
  LumoEntList<QVFACE> out;
  for (int i = list.Count() - 1; i >= 0; --i) out.Add(list[i]);
  return out;
}

// The faces of kind 1 (cylinder or cone) of the body, smallest area first.
inline std::vector<QVFACE> CurvedFacesBySize(const QVBODY& body) {
  std::vector<QVFACE> curved;
  const LumoEntList<QVFACE> faces = AllFaces(body);
  for (int i = 0; i < faces.Count(); ++i)
    if (MILFace(faces[i]).GetSimplifiedSurfaceType2() == 1) curved.push_back(faces[i]);
  std::sort(curved.begin(), curved.end(), [](const QVFACE& a, const QVFACE& b) {
    return MOD_FACE(a).area() < MOD_FACE(b).area();
  });
  return curved;
}

// Sets NUVQV_ZQV_THICKNESS_FOR_NONPLANAR for the life of the object (null: unset), then unsets.
class NonPlanarSwitch {
 public:
  explicit NonPlanarSwitch(const char* value) {
    if (value)
      setenv(kName, value, 1);
    else
      unsetenv(kName);
  }
  ~NonPlanarSwitch() { unsetenv(kName); }

 private:
  static constexpr const char* kName = "NUVQV_ZQV_THICKNESS_FOR_NONPLANAR";
};

}  // namespace thick
