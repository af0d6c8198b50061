// The non-planar thickness of the chamfer thickness filter answers, for every non-planar face
// of a body, what the sampling method answers over every face of the body: its answer, the
// thickness and the opposite faces in the same order, with one object asked about every face
// (its indexes built once and reused).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "analysis/ZQVThicknessRecognizer.h"
#include "chamfer/ZQVNonPlanarThickness.h"
#include "tests/fixtures/ChamferBodies.h"
#include "tests/fixtures/Corpus.h"
#include "tests/fixtures/FaceLists.h"
#include "tests/fixtures/Fixtures.h"

namespace {

struct Outcome {
  int answer = 0;
  double thickness = -1.0;
  LumoEntList<QVFACE> opposite;
};

// Checks every non-planar face of body; answers how many of them found a thickness.
int ExpectSameAsOverEveryFace(const QVBODY& body, const std::string& name) {
  const LumoEntList<QVFACE> faces = fx::FacesOf(body);
  ZQVNonPlanarThickness nonPlanar(body);
  int found = 0;
  for (int i = 0; i < faces.Count(); ++i) {
    if (MOD_FACE(faces[i]).IsPlanar() != 0) continue;
    Outcome all, indexed;
    all.answer = ZQVThicknessRecognizer::ComputeThicknessForNonPlanarFace(
        faces, faces[i], all.opposite, all.thickness);
    indexed.answer = nonPlanar.Compute(faces[i], indexed.opposite, indexed.thickness);
    EXPECT_EQ(indexed.answer, all.answer) << name << ", face " << i;
    EXPECT_EQ(indexed.thickness, all.thickness) << name << ", face " << i;
    EXPECT_EQ(indexed.opposite.Count(), all.opposite.Count()) << name << ", face " << i;
    for (int j = 0; j < all.opposite.Count() && j < indexed.opposite.Count(); ++j)
      EXPECT_EQ(indexed.opposite[j], all.opposite[j]) << name << ", face " << i;
    if (all.answer == 1 && all.thickness > 0.0) ++found;
  }
  return found;
}

struct FixtureCase {
  std::string name;
  std::function<TopoDS_Shape()> build;
  bool findsThickness;  // some curved face lies at the thickness from another
};

class Fixture : public testing::TestWithParam<FixtureCase> {};

TEST_P(Fixture, AnswersAsOverEveryFace) {
  const FixtureCase& c = GetParam();
  const QVHostBody body = fx::Body(c.build());
  ASSERT_TRUE(body);
  const int found = ExpectSameAsOverEveryFace(body.get(), c.name);
  EXPECT_EQ(found > 0, c.findsThickness) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, Fixture,
    testing::Values(
        FixtureCase{"L profile t=1 r=2", [] { return fx::LProfile(); }, true},
        FixtureCase{"U profile t=1 r=2", [] { return fx::UProfile(); }, true},
        FixtureCase{"open hem t=1", [] { return fx::OpenHem(); }, true},
        FixtureCase{"conical bend t=1 r 2..4", [] { return fx::ConicalBend({}, 2.0, 4.0); }, true},
        FixtureCase{"3 x 3 countersunk holes r=3 c=1 t=2",
                    [] { return fx::PlateWithCountersunkHoles(3, 20.0, 2.0, 3.0, 1.0); }, false},
        FixtureCase{"rounded outline r=5 chamfered 0.5",
                    [] { return fx::RoundedPlateWithOutlineChamfer({}, 5.0, 0.5); }, false}),
    [](const testing::TestParamInfo<FixtureCase>& i) { return "case" + std::to_string(i.index); });

// Every part of the corpus that loads.
class CorpusPart : public testing::TestWithParam<std::string> {};

TEST_P(CorpusPart, AnswersAsOverEveryFace) {
  const QVHostBody body((std::string(ZQV_CORPUS_DIR) + "/" + GetParam()).c_str());
  if (!body) GTEST_SKIP() << GetParam() << " does not load";
  ExpectSameAsOverEveryFace(body.get(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Parts, CorpusPart, testing::ValuesIn(fx::CorpusFiles()),
                         [](const testing::TestParamInfo<std::string>& i) {
                           return fx::TestNameOf(i.param);
                         });

}  // namespace
