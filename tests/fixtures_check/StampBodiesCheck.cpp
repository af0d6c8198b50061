// The stamped plates of StampBodies.h are valid shells and solids; a thickened shell holds the
// material of its area times the thickness (up to the curvature of its fillets), the sharp
// plates their exact volume.
#include <gtest/gtest.h>

#include <BRepCheck_Analyzer.hxx>
#include <TopExp_Explorer.hxx>
#include <functional>
#include <string>
#include <vector>

#include "framework/util/QVConstants.h"
#include "tests/fixtures/ShapeMeasures.h"
#include "tests/fixtures/StampBodies.h"

namespace {

int Faces(const TopoDS_Shape& s) {
  int n = 0;
  for (TopExp_Explorer x(s, TopAbs_FACE); x.More(); x.Next()) ++n;
  return n;
}

struct ShellCase {
  std::string name;
  std::function<TopoDS_Shape()> build;
  int faces;          // of the shell
  bool solid = true;  // thickened too
};

// The fillets bend the offset surface; over a 100 x 100 plate their share of the volume stays
// within this fraction of area times thickness.
constexpr double kCurvatureShare = 0.01;

TEST(StampBodies, ShellsAndTheirThickenedSolidsAreValid) {
  const std::vector<ShellCase> cases = {
      {"round dimple r6 d4 rim r2 floor r1", fx::RoundDimpleShell, 5},
      {"ball punch r5", fx::BallPunchShell, 4},
      {"ring groove r10..16 d4", fx::RingGrooveShell, 9},
      {"obround groove 40x6 d4", fx::ObroundGrooveShell, 14},
      {"louver 20x5 d3", fx::LouverShell, 17},
      {"bridge 24x10 d3", fx::BridgeShell, 8},
      {"drafted emboss 30x20 d3", fx::DraftedEmbossShell, 26},
      {"V groove ring", fx::VGrooveShell, 7, false},
      {"flanged hole r5", fx::FlangedHoleShell, 3},
      {"flanged cutout 20x10", fx::FlangedCutoutShell, 17},
  };
  for (const ShellCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TopoDS_Shape shell = c.build();
    EXPECT_TRUE(BRepCheck_Analyzer(shell).IsValid());
    EXPECT_EQ(Faces(shell), c.faces);
    if (!c.solid) continue;
    const TopoDS_Shape solid = fx::ThickenedStamp(shell);
    EXPECT_TRUE(BRepCheck_Analyzer(solid).IsValid());
    const double expected = fx::AreaOf(shell) * fx::kStampSheetT;
    EXPECT_NEAR(fx::VolumeOf(solid, 1e-7), expected, kCurvatureShare * expected);
  }
}

TEST(StampBodies, SharpPlatesHoldTheirExactVolume) {
  const TopoDS_Shape dimple = fx::SharpRoundDimple(), hole = fx::PlainHolePlate();
  EXPECT_TRUE(BRepCheck_Analyzer(dimple).IsValid());
  EXPECT_TRUE(BRepCheck_Analyzer(hole).IsValid());
  EXPECT_NEAR(fx::VolumeOf(dimple, 1e-7), 10000.0 + 52.0 * QV_PI, 1e-6 * 10000.0);
  EXPECT_NEAR(fx::VolumeOf(hole, 1e-7), 10000.0 - 25.0 * QV_PI, 1e-6 * 10000.0);
  EXPECT_EQ(Faces(dimple), 10);
  EXPECT_EQ(Faces(hole), 7);
}

}  // namespace
