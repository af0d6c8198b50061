// The stamped plates of StampKinds.h are valid shells whose thickened solids are valid and
// hold their area times the thickness 1.
#include <gtest/gtest.h>

#include <BRepCheck_Analyzer.hxx>
#include <cmath>
#include <functional>
#include <string>

#include "framework/util/QVConstants.h"
#include "tests/fixtures/ShapeMeasures.h"
#include "tests/fixtures/StampBodies.h"
#include "tests/fixtures/StampKinds.h"

namespace {

struct Case {
  std::string name;
  std::function<TopoDS_Shape()> build;
};

TEST(StampKindsCheck, ShellsAndSolidsAreValidAndOfTheirThickness) {
  const Case cases[] = {{"square punch 12x12 d4", fx::SquarePunchShell},
                        {"bridge with legs of 20.6 and 30 degrees", fx::UnequalLegBridgeShell},
                        {"louver without corner blends", fx::LouverWithoutBlendsShell},
                        {"sharp louver", fx::SharpLouverShell},
                        {"louver with one side wall", fx::OneSideLouverShell}};
  for (const Case& c : cases) {
    const TopoDS_Shape sheet = c.build();
    const TopoDS_Shape solid = fx::ThickenedStamp(sheet);
    EXPECT_TRUE(BRepCheck_Analyzer(sheet).IsValid()) << c.name;
    EXPECT_TRUE(BRepCheck_Analyzer(solid).IsValid()) << c.name;
    // The shell's area times the thickness, up to the curvature of the fillets.
    EXPECT_NEAR(fx::VolumeOf(solid), fx::AreaOf(sheet), 0.01 * fx::AreaOf(sheet)) << c.name;
    EXPECT_GT(fx::AreaOf(sheet), 100.0 * 100.0) << c.name;
  }
}

TEST(StampKindsCheck, SheetOnlyStampsAreValidOpenShells) {
  // Quarter arc band: the plate with the floor for the opening, the two arc walls and the two
  // end walls 4 high; the rim fillets r 2 take 4 - pi off per unit length of the rim.
  const TopoDS_Shape band = fx::ArcBandShell();
  EXPECT_TRUE(BRepCheck_Analyzer(band).IsValid());
  const double arcs = 0.5 * QV_PI * (27.0 + 33.0);
  EXPECT_NEAR(fx::AreaOf(band),
              10000.0 + 4.0 * arcs + 2 * 4.0 * 6.0 - (4.0 - QV_PI) * (arcs + 12.0), 5.0);
  const TopoDS_Shape sheet = fx::StraightVGrooveShell();
  EXPECT_TRUE(BRepCheck_Analyzer(sheet).IsValid());
  // Two top strips, two flanks of 4 * sqrt(2) less the fillet bands, the bottom fillet and two
  // rim fillets, 100 long: more than the flat plate, less than the flanks without fillets.
  EXPECT_GT(fx::AreaOf(sheet), 100.0 * 100.0);
  EXPECT_LT(fx::AreaOf(sheet), 100.0 * (92.0 + 8.0 * std::sqrt(2.0)));
}

}  // namespace
