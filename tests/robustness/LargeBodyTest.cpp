// A body of about 10,000 faces (a plate with a 100 x 100 grid of through holes) is recognised
// in process with every face in exactly one output. Debug builds, where the sanitizers run,
// take a plate of about 2,000 faces (45 x 45 holes) to keep the run short; bench_scaling
// measures the growth of the cost. The plate is the extrusion of a face with the holes as inner
// wires: a boolean cut of that many cylinders takes minutes.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include "tests/fixtures/FaceLists.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/main/recognizer/InvariantCheck.h"
#include "tests/robustness/RobustnessRun.h"

namespace {

#ifdef NDEBUG
constexpr int kHolesPerRow = 100;
#else
constexpr int kHolesPerRow = 45;
#endif

// A 1 mm plate with k x k through holes of diameter 2 at 4 mm pitch.
TopoDS_Shape PlateWithHoles(int k) {
  const double side = 4.0 * k;
  BRepBuilderAPI_MakeFace face(gp_Pln(gp::XOY()),
                               BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(side, 0, 0),
                                                          gp_Pnt(side, side, 0), gp_Pnt(0, side, 0),
                                                          true)
                                   .Wire());
  for (int i = 0; i < k; ++i)
    for (int j = 0; j < k; ++j) {
      const gp_Circ circle(gp_Ax2(gp_Pnt(4.0 * i + 2, 4.0 * j + 2, 0), gp_Dir(0, 0, -1)), 1.0);
      face.Add(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(circle).Edge()).Wire());
    }
  return BRepPrimAPI_MakePrism(face.Face(), gp_Vec(0, 0, 1)).Shape();
}

TEST(LargeBody, IsRecognisedWithEveryFaceInOneOutput) {
  const QVHostBody body = fx::Body(PlateWithHoles(kHolesPerRow));
  ASSERT_TRUE(body);
  ASSERT_EQ(mt::AllFaces(body.get()).Count(), kHolesPerRow * kHolesPerRow + 6);
  const mt::RunResult r = mt::Recognize(body.get(), fx::LargestPlanarFace(body.get()), 1.0);
  ASSERT_EQ(r.code, 0);
  // One wall holds the whole plate, its hole walls among its lateral faces.
  EXPECT_EQ(r.features.size(), 1u);
  EXPECT_EQ(r.Count(ZQV_FEATURE_WALL), 1);
  EXPECT_EQ(r.nonRecognised.Count() + r.setApart.Count(), 0);
  mt::ExpectEachFaceInOneOutput(body.get(), r);
}

}  // namespace
