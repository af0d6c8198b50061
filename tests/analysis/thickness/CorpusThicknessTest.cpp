// The thickness of real parts whose sheet thickness is known from their geometry, measured at
// the largest planar face of each part (a wall side). The answers were checked by eye first.
#include <cstdio>
#include <string>

#include "tests/analysis/thickness/ThicknessTestUtil.h"
#include "tests/fixtures/FaceLists.h"

namespace {

struct CorpusCase {
  const char* file;
  double thickness;  // known from the part's geometry
};

// The walls of these parts are exact planes: the thickness comes out to the modelling
// precision (the shell part's to about 2e-8).
const double kTolerance = 1e-6;


class CorpusThickness : public ::testing::TestWithParam<CorpusCase> {};

TEST_P(CorpusThickness, IsTheSheetThicknessOfThePart) {
  const CorpusCase& c = GetParam();
  const std::string path = std::string(ZQV_CORPUS_DIR) + "/" + c.file;
  const QVHostBody body(path.c_str());
  ASSERT_TRUE(body) << path;
  const QVFACE reference = fx::LargestPlanarFace(body.get());
  ASSERT_FALSE(reference.IsNull()) << c.file;
  LumoEntList<QVFACE> opposite;
  double thickness = -1.0;
  const int found = ZQVThicknessRecognizer::ComputeThickness(MOD_BODY(body.get()), reference,
                                                             opposite, thickness);
  std::printf("%-40s face %u: found %d thickness %.9g, %d opposite faces\n", c.file,
              MOD_FACE(reference).GetPersistentTag(), found, thickness, opposite.Count());
  ASSERT_EQ(found, 1) << c.file;
  EXPECT_NEAR(thickness, c.thickness, kTolerance) << c.file;
  EXPECT_GE(opposite.Count(), 1) << c.file;
}

INSTANTIATE_TEST_SUITE_P(Parts, CorpusThickness,
                         ::testing::Values(CorpusCase{"thelio-major-internal.step", 1.6},
                                           CorpusCase{"thelio-bottom-tray.step", 1.6},
                                           CorpusCase{"thelio-cage.step", 1.6},
                                           CorpusCase{"thelio-gpu-brace.step", 1.6},
                                           CorpusCase{"thelio-pci-bracket.step", 1.6},
                                           CorpusCase{"thelio-psu-bracket.step", 1.6},
                                           CorpusCase{"macad-ImportedBracket_Source.brep", 10.0},
                                           CorpusCase{"as-sheet-metal-54-shell.brep", 1.2}),
                         [](const auto& info) { return "part" + std::to_string(info.index); });

}  // namespace
