// The bead and rib fixtures are valid bodies of the volume their construction gives.
#include <gtest/gtest.h>

#include <BRepCheck_Analyzer.hxx>
#include <TopAbs.hxx>
#include <TopoDS_Shape.hxx>
#include <cmath>
#include <functional>
#include <string>

#include "tests/fixtures/BeadRibFixtures.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/fixtures/ShapeMeasures.h"

namespace {

using fx::AreaOf;
using fx::VolumeOf;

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
      {"split trough", [] { return fx::CapsuleBeadPlate(fx::CapsuleBead::kSplitTrough); }, 0.0,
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
      EXPECT_NEAR(VolumeOf(s), c.volume, 1e-6 * c.volume);
    } else {
      const double across =
          c.thicknessFaceArea < 0.0 ? 200.0 + 0.02 * VolumeOf(s) : c.thicknessFaceArea;
      EXPECT_NEAR(VolumeOf(s), 0.5 * (AreaOf(s) - across), 1e-3 * VolumeOf(s));
    }
  }
}

TEST(BeadRibFixtures, SheetIsTheValidTurnedOverTopSideOfTheFilleted) {
  const TopoDS_Shape sheet = fx::CapsuleBeadSheet();
  EXPECT_TRUE(BRepCheck_Analyzer(sheet).IsValid());
  EXPECT_EQ(sheet.ShapeType(), TopAbs_SHELL);
  EXPECT_EQ(sheet.Orientation(), TopAbs_REVERSED);
  // Its skin is the solid's top side, whose area times the thickness of 1 is near the volume.
  const double volume = VolumeOf(fx::CapsuleBeadPlate(fx::CapsuleBead::kFilleted));
  EXPECT_NEAR(AreaOf(sheet), volume, 0.01 * volume);
}

TEST(BeadRibFixtures, GroovedSheetIsTheTopSideOfTheGroovedPlate) {
  const TopoDS_Shape sheet = fx::GroovedSheet();
  EXPECT_TRUE(BRepCheck_Analyzer(sheet).IsValid());
  EXPECT_EQ(sheet.ShapeType(), TopAbs_SHELL);
  // The top less the groove's chord, plus the groove's arc (radius 2, 0.5 from its axis).
  const double area = 40.0 * (60.0 - 2.0 * std::sqrt(3.75) + 4.0 * std::acos(0.25));
  EXPECT_NEAR(AreaOf(sheet), area, 1e-6 * area);
}

TEST(BeadRibFixtures, SplitTroughIsTwoFacesWhereTheOtherIsOne) {
  const gp_Pnt first(40, 30, -2), second(60, 30, -2);
  const QVHostBody split = fx::Body(fx::CapsuleBeadPlate(fx::CapsuleBead::kSplitTrough));
  const QVHostBody whole = fx::Body(fx::CapsuleBeadPlate(fx::CapsuleBead::kFilleted));
  EXPECT_NE(fx::FaceAt(split.get(), first), fx::FaceAt(split.get(), second));
  EXPECT_EQ(fx::FaceAt(whole.get(), first), fx::FaceAt(whole.get(), second));
  EXPECT_FALSE(fx::FaceAt(split.get(), first).IsNull());
}

}  // namespace
