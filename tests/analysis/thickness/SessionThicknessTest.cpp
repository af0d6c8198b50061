// ComputeThickness of the managers: the sheet thickness and the opposite faces over the whole
// body, "ZQV_ERROR_api_failed" with the outputs untouched when there is none.
#include "foundation/ZQVError.h"
#include "interface/ZQVRecogManager.h"
#include "interface/ZQVRecogManager3.h"
#include "tests/analysis/thickness/ThicknessTestUtil.h"

namespace {

// Thickness 1.5, inner bend radius 2 and a base leg 20 long, so x = 10 at y = 5 falls in the
// middle of the flat base.
const fx::Sheet kSheet{1.5, 2.0, 20.0, 15.0, 10.0};

TEST(SessionThickness, AnswersTheThicknessAndTheOppositeFaces) {
  const QVHostBody body = fx::Body(fx::LProfile(kSheet));
  const QVFACE top = fx::FaceAt(body.get(), {10, 5, kSheet.t});
  const QVFACE bottom = fx::FaceAt(body.get(), {10, 5, 0});
  ZQVRecogManager3 manager(body.get(), top);
  LumoEntList<QVFACE> opposite;
  double thickness = -1.0;
  EXPECT_TRUE(manager.ComputeThickness(top, opposite, thickness).IsSuccess());
  EXPECT_DOUBLE_EQ(thickness, kSheet.t);
  // Compares the whole list, so an extra or repeated face fails as well as a missing one.
  EXPECT_EQ(thick::AsVector(opposite), std::vector<QVFACE>{bottom});
  // The checks above are EXPECTs, which do not return on failure, so Terminate is still reached
  // after a mismatch.
  manager.Terminate(body.get());
}

TEST(SessionThickness, FailsWithoutAnOppositeFace) {
  const QVHostBody body = fx::Body(fx::ChamferedPlate(0.5));
  // The middle of the 0.5 chamfer's slope: 0.25 in from the side x = 0 and 0.25 below the top.
  const QVFACE chamfer = fx::FaceAt(body.get(), {0.25, 15, 0.75});
  ZQVRecogManager manager(body.get(), chamfer);
  LumoEntList<QVFACE> opposite;
  // No real thickness is negative, so finding -1.0 afterwards shows that the failed call wrote
  // nothing.
  double thickness = -1.0;
  EXPECT_EQ(manager.ComputeThickness(chamfer, opposite, thickness).code(),
            ZQVError.MessageCode(ZQV_ERROR_api_failed));
  EXPECT_EQ(thickness, -1.0);
  EXPECT_EQ(opposite.Count(), 0);
  manager.Terminate(body.get());
}

}  // namespace
