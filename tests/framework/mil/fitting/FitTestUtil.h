#pragma once
// Helpers of the fitting tests: the canonical answers of a face, and shapes converted or
// written to STEP and read back.
#include <gtest/gtest.h>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <TopoDS.hxx>
#include <ostream>

#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles_occt.h"
#include "framework/util/QVGeom.h"

namespace ft {

// Kind codes and the parameters of the face's canonical kind: plane root and normal, cone
// family root, signed radius, half-angle and axis, sphere centre and radius, torus centre,
// major, minor and axis.
struct Answers {
  int simplified = -1;  // GetSimplifiedSurfaceType2
  int analytic = -1;    // analytic_type
  QVPosition origin;
  QVVector axis;
  double s1 = 0.0, s2 = 0.0;
};

inline Answers AnswersOf(const MILFace& f) {
  Answers a;
  a.simplified = f.GetSimplifiedSurfaceType2();
  a.analytic = f.analytic_type();
  QVUnitVector u;
  switch (a.simplified) {
    case 0:
      f.GetSimplifiedPlaneParams(a.origin, u);
      break;
    case 1:
      f.GetSimplifiedConeParams(a.origin, a.s1, a.s2, u);
      break;
    case 2:
      f.surf_params(a.origin, u, a.s1, a.s2);
      break;
    case 4:
      f.GetSimplifiedTorusParams(a.origin, a.s1, a.s2, u);
      break;
    default:
      break;
  }
  a.axis = u;
  return a;
}

inline std::ostream& operator<<(std::ostream& os, const Answers& a) {
  return os << "kind " << a.simplified << "/" << a.analytic << " origin (" << a.origin.x() << ", "
            << a.origin.y() << ", " << a.origin.z() << ") axis (" << a.axis.x() << ", "
            << a.axis.y() << ", " << a.axis.z() << ") s1 " << a.s1 << " s2 " << a.s2;
}

// Same kinds, parameters within tol.
inline ::testing::AssertionResult SameAnswers(const Answers& a, const Answers& b, double tol) {
  const bool same = a.simplified == b.simplified && a.analytic == b.analytic &&
                    a.origin.distance(b.origin) <= tol && (a.axis - b.axis).len() <= tol &&
                    std::abs(a.s1 - b.s1) <= tol && std::abs(a.s2 - b.s2) <= tol;
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << "\n  differs from\n" << b;
}

inline TopoDS_Shape Nurbs(const TopoDS_Shape& s) {
  return BRepBuilderAPI_NurbsConvert(s, Standard_True).Shape();
}

inline GeomAbs_SurfaceType StoredType(const QVFACE& f) {
  return BRepAdaptor_Surface(TopoDS::Face(qv::ShapeOf(f))).GetType();
}

}  // namespace ft
