// User stamps on the real parts of the corpus: each part is recognised from its largest planar
// face at the thickness measured there, then again with the faces the first recognition left
// non-recognised given as stamp clue faces. The second recognition still puts every face in
// exactly one output, every user stamp holds faces that no other feature holds, and it is seated
// and rests on what it was found on with parallel tag and orientation lists. Files that do not
// load are passed over.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/fixtures/Corpus.h"
#include "tests/main/recognizer/InvariantCheck.h"
#include "tests/stamps/userstamps/StampRun.h"

namespace {

class CorpusUserStamps : public ::testing::TestWithParam<std::string> {};

TEST_P(CorpusUserStamps, LeftOverFacesGivenAsClueFacesBreakNoInvariant) {
  const fx::CorpusPart part(GetParam());
  if (!part.holder) GTEST_SKIP() << GetParam() << " does not load";
  ASSERT_FALSE(part.reference.IsNull()) << GetParam();
  const QVBODY body = part.body();
  const QVFACE reference = part.reference;
  const double thickness = part.thickness;
  const st::StampRun first = st::Recognize(body, reference, thickness);
  ASSERT_EQ(0, first.run.code);
  const LumoEntList<QVFACE> clues = first.run.nonRecognised;
  const st::StampRun r = st::Recognize(body, reference, thickness, [&](ZQVRecogManager3& m) {
    m.SetClueFaces(ZQV_FEATURE_STAMP, clues, LumoEntList<QVFACE>());
  });
  ASSERT_EQ(0, r.run.code);
  std::printf("%-44s %4d clue faces: %3d user stamps, %4d non-recognised, %4d set apart\n",
              GetParam().c_str(), clues.Count(), r.run.Count(ZQV_FEATURE_USER_STAMP),
              r.run.nonRecognised.Count(), r.run.setApart.Count());
  mt::ExpectEachFaceInOneOutput(body, r.run);
  for (const auto& [place, stamp] : r.stamps) {
    const mt::FeatureView& view = r.run.features[place];
    if (view.type != ZQV_FEATURE_USER_STAMP) continue;
    EXPECT_GT(view.all.Count(), 0) << "user stamp " << place;
    for (int i = 0; i < view.all.Count(); ++i)
      EXPECT_EQ(1, r.run.Owners(view.all[i])) << "user stamp " << place << ": a shared face";
    EXPECT_EQ(static_cast<size_t>(stamp.topSupports.Count()), stamp.tags.size());
    EXPECT_EQ(stamp.supports.places.size(), stamp.supports.orientations.size());
    for (int tag : stamp.tags) EXPECT_TRUE(tag == -1 || tag == 1) << "tag " << tag;
    for (int support : stamp.supports.places) EXPECT_GE(support, 0) << "a support in the result";
  }
}

INSTANTIATE_TEST_SUITE_P(Parts, CorpusUserStamps, ::testing::ValuesIn(fx::CorpusFiles()),
                         [](const auto& info) { return fx::TestNameOf(info.param); });

}  // namespace
