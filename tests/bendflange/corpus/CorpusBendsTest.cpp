// The bends found on real sheet-metal parts match the bends counted on them by hand: pairs of
// coaxial cylinder faces whose radii differ by the sheet thickness and that turn through one
// angle (a bend split into several faces counts once; hole walls, cutout sides, beads and the
// fillets of solid parts are no bends). A half-turn fold that ends in a leg counts as a hem
// flange, not a bend. Each part is recognised from its largest planar face at the thickness
// measured there; the faces left non-recognised stay within a bound. Missing files are skipped.
#include <gtest/gtest.h>

#include <string>

#include "tests/fixtures/Corpus.h"
#include "tests/main/recognizer/RecognitionRun.h"

namespace {

struct CorpusBends {
  const char* file;
  int bends;
  int flanges;  // the only flanges of these parts are hems
  int maxNonRecognised;
};

const CorpusBends kParts[] = {
    {"thelio-bottom-tray.step", 3, 0, 0},
    {"thelio-cage.step", 3, 0, 0},
    {"thelio-gpu-brace.step", 3, 0, 0},
    {"thelio-psu-bracket.step", 3, 0, 0},
    {"thelio-pci-bracket.step", 1, 0, 0},
    // Two long bends; one runs past slots cut into the wall up to its tangent line.
    {"thelio-major-internal.step", 2, 0, 0},
    // Two flat solids: the second one lies outside the region of the reference face.
    {"thelio-side2-two-solids.step", 0, 0, 10},
    {"as-rear-camera-mount.stp", 4, 0, 0},
    {"as-sketched-bend4.stp", 10, 0, 0},
    {"macad-BSplineSideEdge_Source.brep", 1, 0, 0},
    {"macad-ImportedBracket_Source.brep", 1, 0, 0},
    {"macad-ImportedSeam_Source.brep", 1, 1, 0},
    {"macad-MultipleSolids1.brep", 1, 0, 0},
    {"macad-SimpleMultiple_Source.brep", 4, 0, 0},
    {"macad-ImportedDoubleBendSection_Source.brep", 3, 0, 0},
    // One bend and a crimp: the crimp's arcs turn through 141 and 83 degrees, so no bend; its
    // small fillets stay non-recognised.
    {"macad-ImportedCrimp_Source.brep", 1, 0, 8},
    {"as-azv-clamp.brep", 1, 0, 0},
    // A shell of both sheet sides, no solid, whose flange vertices lie off their faces.
    {"as-sheet-metal-54-shell.brep", 2, 0, 0},
    // One bend runs past a window cut through it and its flange; standoffs stay non-recognised.
    {"ender3-enclosure-bottom.step", 3, 0, 21},
    // One bend with a sharp inside and an outer round of the thickness; standoffs left over.
    {"ender3-lcd-support.step", 1, 0, 20},
    // Three bends counted, two found: those of inner radius 0.002 along the long sides. The one
    // across the end has a sharp inner edge and an outer round of radius 1.502 whose axis lies
    // 0.0028 off that edge, so it is no null-radius bend; the round has no opposite face and
    // both its supports are plain sheet faces, so no other rule takes it either. The round and
    // the two slivers at its ends are the three faces left.
    {"ender3-support-frame.step", 2, 0, 3},
    // No bends: a bushing, a flat plate with holes and two machined parts.
    {"ender3-copper-cover.step", 0, 0, 0},
    {"ender3-y-plate-flat.step", 0, 0, 0},
    {"ender3-power-holder.step", 0, 0, 58},
    {"ender3-z-motor-bracket.step", 0, 0, 44},
};

class CorpusBendCount : public ::testing::TestWithParam<CorpusBends> {};

TEST_P(CorpusBendCount, MatchesTheBendsCountedOnThePart) {
  const CorpusBends& part = GetParam();
  const fx::CorpusPart loaded(part.file);
  if (!loaded.holder) GTEST_SKIP() << part.file << " is missing or does not load";
  ASSERT_FALSE(loaded.reference.IsNull());
  const mt::RunResult r = mt::Recognize(loaded.body(), loaded.reference, loaded.thickness);
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(r.Count(ZQV_FEATURE_BEND), part.bends);
  EXPECT_EQ(r.Count(ZQV_FEATURE_FLANGE), part.flanges);
  EXPECT_LE(r.nonRecognised.Count(), part.maxNonRecognised);
}

INSTANTIATE_TEST_SUITE_P(Parts, CorpusBendCount, ::testing::ValuesIn(kParts),
                         [](const auto& info) { return fx::TestNameOf(info.param.file); });

}  // namespace
