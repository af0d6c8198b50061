// The exact boxes of faces bounded by B-spline edges, made from the edge boxes kept per edge:
// the same to the bit as BRepBndLib::AddOptimal's, whichever face asks first.
#include <gtest/gtest.h>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <Bnd_Box.hxx>
#include <TopoDS.hxx>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "framework/mil/MODFace.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/framework/mil/geometry/GeomTestUtil.h"

namespace {

bool OnExactBox(const QVFACE& f) {
  const GeomAbs_SurfaceType t = BRepAdaptor_Surface(TopoDS::Face(qv::ShapeOf(f))).GetType();
  return t == GeomAbs_Plane || t == GeomAbs_BSplineSurface || t == GeomAbs_BezierSurface;
}

// How many of the faces on the exact box (counted in `exact`) have a box that differs from
// AddOptimal's in any bit.
int Mismatches(const std::vector<QVFACE>& faces, int& exact) {
  int bad = 0;
  exact = 0;
  for (const QVFACE& f : faces) {
    if (!OnExactBox(f)) continue;
    ++exact;
    Bnd_Box b;
    BRepBndLib::AddOptimal(qv::ShapeOf(f), b, Standard_False, Standard_False);
    double want[6], got[6];
    b.Get(want[0], want[1], want[2], want[3], want[4], want[5]);
    const QVBox box = MILFace(f).GetBox();
    for (int c = 0; c < 3; ++c) {
      got[c] = box.low().coordinate(c);
      got[c + 3] = box.high().coordinate(c);
    }
    bad += std::memcmp(want, got, sizeof want) != 0;
  }
  return bad;
}

TEST(FaceBox, SplineBoundedFacesGetAddOptimalsBoxInEitherOrder) {
  // L profile t=1 r=2 turned into B-splines: planes of degree 1 and a rational bend, all bounded
  // by B-spline edges, the curved ones searched by AddOptimal. Asked in face order, then in the
  // reverse order on a second body, so that each shared edge box is first made for the other
  // face.
  const TopoDS_Shape nurbs = BRepBuilderAPI_NurbsConvert(fx::LProfile()).Shape();
  const QVHostBody forward = fx::Body(nurbs), backward = fx::Body(nurbs);
  std::vector<QVFACE> faces = gt::FacesOf(forward.get());
  int exact = 0;
  EXPECT_EQ(Mismatches(faces, exact), 0);
  EXPECT_EQ(exact, static_cast<int>(faces.size()));
  faces = gt::FacesOf(backward.get());
  EXPECT_EQ(Mismatches({faces.rbegin(), faces.rend()}, exact), 0);
}

TEST(FaceBox, CorpusPlanesWithSplineEdgesGetAddOptimalsBox) {
  // as-sketched-bend4.stp: planar side faces bounded by the B-spline arcs of the bends, shared
  // with the bends' B-spline strips.
  const std::string path = std::string(ZQV_CORPUS_DIR) + "/as-sketched-bend4.stp";
  if (!std::ifstream(path)) GTEST_SKIP() << "corpus part missing: " << path;
  const QVHostBody part(path.c_str());
  ASSERT_TRUE(part);
  int exact = 0;
  EXPECT_EQ(Mismatches(gt::FacesOf(part.get()), exact), 0);
  EXPECT_GT(exact, 100);
}

}  // namespace
