// Every real part of the corpus is recognised without a crash, from its largest planar face at
// the thickness measured there, and every face of it ends in exactly one output: a feature, the
// non-recognised faces or the set-apart faces. Files that do not load are passed over.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/fixtures/Corpus.h"
#include "tests/main/recognizer/InvariantCheck.h"
#include "tests/main/recognizer/RecognitionRun.h"

namespace {

class CorpusInvariant : public ::testing::TestWithParam<std::string> {};

TEST_P(CorpusInvariant, EveryFaceEndsInExactlyOneOutput) {
  const fx::CorpusPart part(GetParam());
  if (!part.holder) GTEST_SKIP() << GetParam() << " does not load";
  ASSERT_FALSE(part.reference.IsNull()) << GetParam();
  const QVBODY body = part.body();
  const double thickness = part.thickness;
  const mt::RunResult r = mt::Recognize(body, part.reference, thickness);
  ASSERT_EQ(r.code, 0) << GetParam();
  std::printf("%-44s t %-8.4g faces %4d: %3d walls, %4d non-recognised, %4d set apart\n",
              GetParam().c_str(), thickness, mt::AllFaces(body).Count(), r.Count(ZQV_FEATURE_WALL),
              r.nonRecognised.Count(), r.setApart.Count());
  mt::ExpectEachFaceInOneOutput(body, r);
}

INSTANTIATE_TEST_SUITE_P(Parts, CorpusInvariant, ::testing::ValuesIn(fx::CorpusFiles()),
                         [](const auto& info) { return fx::TestNameOf(info.param); });

}  // namespace
