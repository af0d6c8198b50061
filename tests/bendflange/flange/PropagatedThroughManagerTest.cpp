// Propagated flanges found by a whole recognition once their switch is on: a flange bent up
// along an arc edge of the base, and along a line-arc-line edge. With the switch off (the
// default) the curved bend is no flange.
#include <gtest/gtest.h>

#include "features/ZQVFlange.h"
#include "interface/ZQVRecogManager.h"
#include "tests/bendflange/flange/RevolvedBend.h"
#include "tests/main/recognizer/RecognitionRun.h"

namespace {

struct PropagatedCase {
  const char* name;
  double straight;  // length of the straight runs at both ends of the arc; 0: arc only
  bool switchedOn;
};

class PropagatedThroughManager : public ::testing::TestWithParam<PropagatedCase> {};

TEST_P(PropagatedThroughManager, CurvedBendBecomesOnePropagatedFlange) {
  const PropagatedCase& c = GetParam();
  const rb::Revolved s;
  const QVHostBody body =
      fx::Body(c.straight > 0 ? rb::LineArcLine(s, c.straight) : rb::RevolvedBend(s));
  const QVFACE innerBend = fx::FaceAt(body.get(), rb::OnBend(s, s.r, 45));
  const QVFACE innerLeg = fx::FaceAt(body.get(), rb::OnLeg(s, 0));
  ASSERT_FALSE(MOD_FACE(innerBend).IsNull());

  // The feature-type switches are set through the legacy manager's clue-face call.
  ZQVRecogManager manager(body.get(), fx::FaceAt(body.get(), rb::Swept(20, s.t, 45)));
  if (c.switchedOn) manager.SetClueFaces(ZQV_FEATURE_PROPAGATED_FLANGE, 1, {});
  ASSERT_EQ(manager.RecognizeFeatures(s.t).code(), 0);
  LumoList<ZQVFeature*> features;
  manager.GetRecognizedFeatures(features);
  int flanges = 0;
  for (int i = 0; i < features.Count(); ++i) {
    auto* flange = dynamic_cast<ZQVPropagatedFlange*>(features[i]);
    if (!flange) continue;
    ++flanges;
    EXPECT_EQ(flange->GetFlangeType(), ZQV_FLANGE_PROPAGATED);
    EXPECT_NEAR(flange->GetBendRadius(), s.r, 1e-6);
    EXPECT_NEAR(flange->GetAngle(), s.angleDeg * QV_PI / 180.0, 1e-6);
    const mt::FeatureView view = mt::View(*flange);
    EXPECT_TRUE(view.all.Find(innerBend));
    EXPECT_TRUE(view.all.Find(innerLeg));
  }
  EXPECT_EQ(flanges, c.switchedOn ? 1 : 0);
  manager.Terminate(body.get());
}

INSTANTIATE_TEST_SUITE_P(Edges, PropagatedThroughManager,
                         ::testing::Values(PropagatedCase{"Arc", 0.0, true},
                                           PropagatedCase{"LineArcLine", 15.0, true},
                                           PropagatedCase{"ArcSwitchedOff", 0.0, false}),
                         [](const ::testing::TestParamInfo<PropagatedCase>& info) {
                           return info.param.name;
                         });

}  // namespace
