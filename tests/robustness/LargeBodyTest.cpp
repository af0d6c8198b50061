// A body of about 10,000 faces (a plate with a 100 x 100 grid of through holes, cut in one
// boolean) is recognised in process with every face in exactly one output. Debug builds, where
// the sanitizers run, take a plate of about 2,000 faces (45 x 45 holes) to keep the run short;
// bench_scaling measures the growth of the cost.
#include <gtest/gtest.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>

#include "tests/fixtures/Fixtures.h"
#include "tests/robustness/RobustnessRun.h"

namespace {

#ifdef NDEBUG
constexpr int kHolesPerRow = 100;
#else
constexpr int kHolesPerRow = 45;
#endif

// A 1 mm plate with k x k through holes of diameter 2 at 4 mm pitch.
TopoDS_Shape PlateWithHoles(int k) {
  TopoDS_Compound cutters;
  BRep_Builder builder;
  builder.MakeCompound(cutters);
  for (int i = 0; i < k; ++i)
    for (int j = 0; j < k; ++j)
      builder.Add(cutters, BRepPrimAPI_MakeCylinder(
                               gp_Ax2(gp_Pnt(4.0 * i + 2, 4.0 * j + 2, -1), gp_Dir(0, 0, 1)), 1.0, 3.0)
                               .Shape());
  return BRepAlgoAPI_Cut(BRepPrimAPI_MakeBox(4.0 * k, 4.0 * k, 1.0).Shape(), cutters).Shape();
}

TEST(LargeBody, IsRecognisedWithEveryFaceInOneOutput) {
  const QVHostBody body = fx::Body(PlateWithHoles(kHolesPerRow));
  ASSERT_TRUE(body);
  ASSERT_EQ(mt::AllFaces(body.get()).Count(), kHolesPerRow * kHolesPerRow + 6);
  EXPECT_EQ(rb::RecognizeAndCheck(body.get(), "plate with holes"), 0);
}

}  // namespace
