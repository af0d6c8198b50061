// The stamped plates of StampKinds.h are valid: the shell a connected open shell, the solid a
// valid solid whose volume is the thickness times the mean of its two skins' areas.
#include <gtest/gtest.h>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <functional>
#include <string>

#include "tests/fixtures/StampKinds.h"

namespace {

double Area(const TopoDS_Shape& s) {
  GProp_GProps props;
  BRepGProp::SurfaceProperties(s, props);
  return props.Mass();
}

double Volume(const TopoDS_Shape& s) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(s, props);
  return props.Mass();
}

struct Case {
  std::string name;
  std::function<fx::StampPlate()> build;
};

TEST(StampKindsCheck, ShellsAndSolidsAreValidAndOfTheirThickness) {
  const Case cases[] = {{"round dimple", fx::RoundDimple},
                        {"ball punch", fx::BallPunch},
                        {"square punch", fx::SquarePunch}};
  for (const Case& c : cases) {
    const fx::StampPlate plate = c.build();
    ASSERT_FALSE(plate.solid.IsNull()) << c.name;
    EXPECT_TRUE(BRepCheck_Analyzer(plate.sheet).IsValid()) << c.name;
    EXPECT_TRUE(BRepCheck_Analyzer(plate.solid).IsValid()) << c.name;
    // Both skins together: the solid's faces less the plate's four 100 x 1 side faces.
    const double skins = Area(plate.solid) - 4 * 100.0;
    EXPECT_NEAR(Volume(plate.solid), 0.5 * skins, 5e-3 * Volume(plate.solid)) << c.name;
    EXPECT_GT(Area(plate.sheet), 100.0 * 100.0) << c.name;
  }
}

}  // namespace
