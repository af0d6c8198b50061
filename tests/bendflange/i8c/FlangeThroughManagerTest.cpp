// Hem flanges found by a whole recognition: the main recogniser offers the fold from the base
// and keeps the flange the flange recogniser builds.
#include <gtest/gtest.h>

#include "features/ZQVFlange.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/main/i7a/RecognitionRun.h"

namespace {

struct HemCase {
  const char* name;
  bool closed;
  ZQVFeatureType kind;
};

class FlangeThroughManager : public ::testing::TestWithParam<HemCase> {};

TEST_P(FlangeThroughManager, FoldBecomesOneHemFlange) {
  const HemCase& c = GetParam();
  const fx::Sheet sheet;
  const QVHostBody body = fx::Body(c.closed ? fx::ClosedHem(sheet) : fx::OpenHem(sheet));
  const double inner = c.closed ? 0.01 * sheet.t : sheet.r;
  const QVFACE fold = fx::FaceAt(body.get(), gp_Pnt(20 + inner, 5, sheet.t + inner));
  ASSERT_FALSE(MOD_FACE(fold).IsNull());

  ZQVRecogManager3 manager(body.get(), fx::FaceAt(body.get(), gp_Pnt(10, 5, 1)));
  ASSERT_EQ(manager.RecognizeFeatures(sheet.t).code(), 0);
  LumoList<ZQVFeature*> features;
  manager.GetRecognizedFeatures(features);
  int hems = 0;
  for (int i = 0; i < features.Count(); ++i) {
    if (!features[i]->IsAKindOf(c.kind)) continue;
    ++hems;
    EXPECT_EQ(features[i]->GetFeatureType(), ZQV_FEATURE_FLANGE);
    EXPECT_TRUE(mt::View(*features[i]).all.Find(fold));
  }
  EXPECT_EQ(hems, 1);
  manager.Terminate(body.get());
}

INSTANTIATE_TEST_SUITE_P(
    Hems, FlangeThroughManager,
    ::testing::Values(HemCase{"Open", false, ZQV_FEATURE_OPEN_HEM_FLANGE},
                      // Which hem kind the nearly closed fold is, is the hem recogniser's
                      // business; here it must be one flange.
                      HemCase{"Closed", true, ZQV_FEATURE_FLANGE}),
    [](const ::testing::TestParamInfo<HemCase>& info) { return info.param.name; });

}  // namespace
