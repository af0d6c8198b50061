// The two chamfered blocks of the corpus (machined parts with one straight chamfer each): the
// chamfer recognised at the thickness of the largest planar face and suppressed, giving a valid
// block larger by the chamfer's prism, whose cross-section is the triangle of its two lengths.
#include <gtest/gtest.h>

#include <BRepCheck_Analyzer.hxx>
#include <filesystem>
#include <string>

#include "chamfer/ZQVChamferManager.h"
#include "framework/mil/MODEdge.h"
#include "framework/mil/QVHandles_occt.h"
#include "tests/chamfer/ChamferTestUtil.h"
#include "tests/fixtures/Corpus.h"

namespace {

struct CorpusCase {
  const char* file;
  double length1, length2;  // the legs of the chamfer, in mm
};

class CorpusChamfer : public testing::TestWithParam<CorpusCase> {};

TEST_P(CorpusChamfer, RecognisedAndSuppressed) {
  if (!std::filesystem::is_directory(ZQV_CORPUS_DIR))
    GTEST_SKIP() << "no corpus at " << ZQV_CORPUS_DIR;
  const CorpusCase& c = GetParam();
  const fx::CorpusPart part(c.file);
  ASSERT_TRUE(part.holder) << c.file << ": " << QVHostLastMessage();
  ZQVChamferManager manager(part.body());
  manager.SetWallThickness(part.thickness);
  ASSERT_EQ(manager.RecognizeChamfer(), 1);
  const LumoList<SMChamferFeature*> features = manager.GetSMChamferList();
  ASSERT_EQ(features.Count(), 1);
  const SMChamferFeature& f = *features[0];
  EXPECT_EQ(ct::Faces(f.GetFaces()).Count(), 1);
  EXPECT_EQ(ct::Faces(f.GetSupportFaces1()).Count(), 1);
  EXPECT_EQ(ct::Faces(f.GetSupportFaces2()).Count(), 1);
  EXPECT_NEAR(f.GetLength1(), c.length1, 1e-4);
  EXPECT_NEAR(f.GetLength2(), c.length2, 1e-4);

  const double before = ct::Volume(part.body());
  ASSERT_EQ(manager.SuppressChamfer(), 1);
  EXPECT_TRUE(BRepCheck_Analyzer(qv::ShapeOf(part.body())).IsValid());
  const LumoEntList<QVEDGE> edges = ct::Edges(f.GetEdges());
  ASSERT_EQ(edges.Count(), 1) << "the restored edge";
  const double prism = 0.5 * f.GetLength1() * f.GetLength2() * MILEdge(edges[0]).GetLength();
  const double after = ct::Volume(part.body());
  EXPECT_NEAR(after, before + prism, 1e-6 * after);
}

INSTANTIATE_TEST_SUITE_P(Blocks, CorpusChamfer,
                         testing::Values(CorpusCase{"as-chamfer-1.stp", 15.0, 3.46302},
                                         CorpusCase{"as-chamfer-3.stp", 3.0, 3.0}),
                         [](const testing::TestParamInfo<CorpusCase>& i) {
                           return fx::TestNameOf(i.param.file);
                         });

}  // namespace
