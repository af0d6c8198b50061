// The sliced and joggled plates are valid bodies of the volume or area their dimensions give.
#include <gtest/gtest.h>

#include <BRepCheck_Analyzer.hxx>
#include <cmath>

#include "tests/fixtures/ShapeMeasures.h"
#include "tests/fixtures/StampFoundation.h"

namespace {

TEST(StampFoundationFixtures, ValidWithTheirVolumes) {
  const TopoDS_Shape two = fx::SlicedPlate(2), three = fx::SlicedPlate(3);
  const TopoDS_Shape sheet = fx::SlicedPlate(2, true), joggle = fx::JoggledPlate();
  const TopoDS_Shape bent = fx::NullRadiusL(), pocket = fx::SharpLoftedPocket({3, 0, 3, 1});
  const TopoDS_Shape tab = fx::LancedTab();
  for (const TopoDS_Shape* s : {&two, &three, &sheet, &joggle, &bent, &pocket, &tab})
    EXPECT_TRUE(BRepCheck_Analyzer(*s).IsValid());
  EXPECT_NEAR(2700.0 - 90.0, fx::VolumeOf(two), 1e-6);
  EXPECT_NEAR(2700.0 - 180.0, fx::VolumeOf(three), 1e-6);
  EXPECT_NEAR(30.0 * 87.0, fx::AreaOf(sheet), 1e-6);
  EXPECT_NEAR(100.0 * (37.0 + 3.0 * std::sqrt(2.0)), fx::VolumeOf(joggle), 1e-6);
  EXPECT_NEAR(10.0 * (35.0 + std::atan(1.0)), fx::VolumeOf(bent), 1e-6);
  // The tab's section: the flat 16 x 1, the slope 3 sqrt 2 x 1 and the bend's corner.
  EXPECT_NEAR(10000.0 - 400.0 + 19.0 * (16.0 + 3.0 * std::sqrt(2.0)), fx::VolumeOf(tab), 1e-6);
  // The pocket is a prismatoid of depth 3 between the floor 30 x 20 and the opening 36 x 21.
  EXPECT_NEAR(100000.0 - 3.0 / 6.0 * (600.0 + 4.0 * 33.0 * 20.5 + 36.0 * 21.0),
              fx::VolumeOf(pocket), 1e-6);
}

}  // namespace
