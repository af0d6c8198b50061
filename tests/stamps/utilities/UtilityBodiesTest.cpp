// The bodies of the stamp utility tests are valid solids of the volume their dimensions give.
#include <gtest/gtest.h>

#include <BRepCheck_Analyzer.hxx>
#include <functional>

#include "framework/util/QVConstants.h"
#include "tests/fixtures/ShapeMeasures.h"
#include "tests/fixtures/StampUtilBodies.h"

namespace {

// Builds each body in turn, checks its topology and compares its measured volume with one worked
// out by hand.
TEST(StampUtilBodies, AreValidSolidsOfTheirVolume) {
  struct Case {
    const char* name;
    std::function<TopoDS_Shape()> build;
    double volume;
  };
  // The strip's bend angles sum to 3/4 pi, giving 10 * (50 + 5.89), about 558.9.
  const Case cases[] = {
      {"two-bend strip", fx::TwoBendStrip, 10.0 * (50.0 + 2.5 * (QV_PI / 2 + QV_PI / 4))},
      {"drafted block", fx::DraftedBlock, 1458.0},
      {"split plate with split hole", fx::SplitPlateWithSplitHole, 1200.0 - 9.0 * QV_PI},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TopoDS_Shape shape = c.build();
    // A null shape ends the whole test here, before the analyzer or the volume uses it.
    ASSERT_FALSE(shape.IsNull());
    EXPECT_TRUE(BRepCheck_Analyzer(shape).IsValid());
    EXPECT_NEAR(c.volume, fx::VolumeOf(shape), 1e-6 * c.volume);
  }
}

}  // namespace
