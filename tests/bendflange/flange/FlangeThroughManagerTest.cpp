// Hem flanges found by a whole recognition: the main recogniser offers the fold from the base
// and keeps the flange the flange recogniser builds.
#include <gtest/gtest.h>

#include "features/ZQVFlange.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/main/recognizer/RecognitionRun.h"

namespace {

struct HemCase {
  const char* name;
  bool closed;
  ZQVFeatureType kind;
  gp_Pnt reference;
  gp_Pnt fold;  // a point of the fold face that starts at the reference face
};

class FlangeThroughManager : public ::testing::TestWithParam<HemCase> {};

TEST_P(FlangeThroughManager, FoldBecomesOneHemFlange) {
  const HemCase& c = GetParam();
  const fx::Sheet sheet;
  const QVHostBody body = fx::Body(c.closed ? fx::ClosedHem(sheet) : fx::OpenHem(sheet));
  const QVFACE fold = fx::FaceAt(body.get(), c.fold);
  ASSERT_FALSE(MOD_FACE(fold).IsNull());

  ZQVRecogManager3 manager(body.get(), fx::FaceAt(body.get(), c.reference));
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

// The open hem from its base top over the inner fold face (radius r); the closed hem, whose
// base top is short, from its base bottom over the fold (its only one, radius t).
INSTANTIATE_TEST_SUITE_P(Hems, FlangeThroughManager,
                         ::testing::Values(HemCase{"Open", false, ZQV_FEATURE_OPEN_HEM_FLANGE,
                                                   gp_Pnt(10, 5, 1), gp_Pnt(22, 5, 3)},
                                           HemCase{"Closed", true, ZQV_FEATURE_CLOSED_HEM_FLANGE,
                                                   gp_Pnt(10, 5, 0), gp_Pnt(21, 5, 1)}),
                         [](const ::testing::TestParamInfo<HemCase>& info) {
                           return info.param.name;
                         });

}  // namespace
