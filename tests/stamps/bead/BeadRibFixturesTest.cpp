// The bead and rib fixtures are valid bodies of the volume their construction gives.
#include <gtest/gtest.h>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopAbs.hxx>
#include <TopoDS_Shape.hxx>
#include <functional>
#include <string>

#include "tests/fixtures/BeadRibFixtures.h"
#include "tests/fixtures/Fixtures.h"

namespace {

double Volume(const TopoDS_Shape& s) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(s, props);
  return props.Mass();
}

double Area(const TopoDS_Shape& s) {
  GProp_GProps props;
  BRepGProp::SurfaceProperties(s, props);
  return props.Mass();
}

struct SolidCase {
  std::string name;
  std::function<TopoDS_Shape()> build;
  // Exact volume, or 0 for a sheet of thickness 1 whose volume is checked against the mean of
  // its two skins: half the area of all faces less the faces across the thickness (-1: the
  // plate's two long sides and its two ends, which are sections of the sheet).
  double volume;
  double thicknessFaceArea;
};

TEST(BeadRibFixtures, SolidsAreValidAndOfTheirVolume) {
  const double strip = 60.0 + 0.25 * 3.14159265358979323846 * (9.0 - 4.0);  // L cross-section
  const std::vector<SolidCase> cases = {
      {"filleted capsule", [] { return fx::CapsuleBeadPlate(fx::CapsuleBead::kFilleted); }, 0.0,
       320.0},
      {"sharp capsule", [] { return fx::CapsuleBeadPlate(fx::CapsuleBead::kSharp); },
       fx::SharpCapsuleBeadVolume(), 0.0},
      {"trough", fx::TroughPlate, 0.0, -1.0},
      {"ribbed L", fx::RibbedL, 0.0, 2.0 * strip + 2.0 * 40.0},
      {"grooved plate", fx::GroovedPlate, fx::GroovedPlateVolume(), 0.0},
  };
  for (const SolidCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TopoDS_Shape s = c.build();
    ASSERT_FALSE(s.IsNull());
    EXPECT_TRUE(BRepCheck_Analyzer(s).IsValid());
    if (c.volume > 0.0) {
      EXPECT_NEAR(Volume(s), c.volume, 1e-6 * c.volume);
    } else {
      const double across =
          c.thicknessFaceArea < 0.0 ? 200.0 + 0.02 * Volume(s) : c.thicknessFaceArea;
      EXPECT_NEAR(Volume(s), 0.5 * (Area(s) - across), 1e-3 * Volume(s));
    }
  }
}

TEST(BeadRibFixtures, SheetIsTheValidTurnedOverTopSideOfTheFilleted) {
  const TopoDS_Shape sheet = fx::CapsuleBeadSheet();
  EXPECT_TRUE(BRepCheck_Analyzer(sheet).IsValid());
  EXPECT_EQ(sheet.ShapeType(), TopAbs_SHELL);
  EXPECT_EQ(sheet.Orientation(), TopAbs_REVERSED);
  // Its skin is the solid's top side, whose area times the thickness of 1 is near the volume.
  const double volume = Volume(fx::CapsuleBeadPlate(fx::CapsuleBead::kFilleted));
  EXPECT_NEAR(Area(sheet), volume, 0.01 * volume);
}

}  // namespace
