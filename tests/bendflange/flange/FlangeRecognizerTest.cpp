// The flange recogniser's entry: which recognisers its switches let run, the hem switches it
// passes on, and the connection convexity of a support.
#include <gtest/gtest.h>

#include <cmath>

#include "bendflange/ZQVFlangeRecognizer.h"
#include "bendflange/ZQVHemRecognizer.h"
#include "features/ZQVFlangeData.h"
#include "features/ZQVWallData.h"
#include "foundation/ZQVUtil.h"
#include "tests/bendflange/flange/RegionScope.h"
#include "tests/bendflange/flange/RevolvedBend.h"

namespace {

using namespace flangetest;

ZQVFeatureData* const kUntouched = reinterpret_cast<ZQVFeatureData*>(0x1);

ZQVRecogOptions WithSwitches(int openHem, int closedHem, int type14, int type15, int propagated) {
  ZQVRecogOptions options;
  options.SetTypeSwitch(12, openHem);
  options.SetTypeSwitch(13, closedHem);
  options.SetTypeSwitch(14, type14);
  options.SetTypeSwitch(15, type15);
  options.SetTypeSwitch(38, propagated);
  return options;
}

TEST(FlangeRecognizer, HemOptionsComeFromTheSwitches) {
  ZQVRecogOptions options = WithSwitches(0, 1, 1, 0, 0);
  options.SetGenerateRecreationInfoFlag(1);
  ZQVHemRecogOptions hem;
  ZQVFlangeRecognizer(options).BuildHemOptions(hem);
  EXPECT_EQ(hem.GetFaceCollectionFlag(), 1);
  EXPECT_EQ(hem.GetOpenHemFlag(), 0);
  EXPECT_EQ(hem.GetClosedHemFlag(), 1);
  EXPECT_EQ(hem.GetType14Flag(), 1);
  EXPECT_EQ(hem.GetType15Flag(), 0);
}

// The open hem and the revolved flange, each offered from its base's top face.
struct Offer {
  const char* name;
  bool hemFixture;
  ZQVRecogOptions options;
  ZQVFeatureType expected;  // 0: nothing recognised
};

class FlangeRecognizerSwitches : public ::testing::TestWithParam<Offer> {};

TEST_P(FlangeRecognizerSwitches, FirstRecogniserThatBuildsWins) {
  const Offer& c = GetParam();
  const fx::Sheet sheet;
  const rb::Revolved revolved;
  const TopoDS_Shape shape = c.hemFixture ? fx::OpenHem(sheet) : rb::RevolvedBend(revolved);
  const gp_Pnt top = c.hemFixture ? gp_Pnt(10, 5, 1) : rb::Swept(20, 1, 45);
  const gp_Pnt bend = c.hemFixture ? gp_Pnt(22, 5, 3) : rb::OnBend(revolved, 2, 45);
  RegionScope region(shape, top, 1.0);
  ZQVFeatureData* out = kUntouched;
  const int answer =
      ZQVFlangeRecognizer(c.options).RecognizeFlange(region.At(top), region.At(bend), &out);
  if (c.expected == 0) {
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(out, kUntouched);
    return;
  }
  ASSERT_NE(answer, 0);
  ASSERT_NE(out, kUntouched);
  ASSERT_NE(out, nullptr);
  EXPECT_TRUE(out->IsATypeOf(c.expected));
  delete out;
}

INSTANTIATE_TEST_SUITE_P(
    Switches, FlangeRecognizerSwitches,
    ::testing::Values(Offer{"HemByDefault", true, ZQVRecogOptions(), ZQV_FEATURE_OPEN_HEM_FLANGE},
                      Offer{"AllOff", true, WithSwitches(0, 0, 0, 0, 0), 0},
                      Offer{"PropagatedOffByDefault", false, ZQVRecogOptions(), 0},
                      Offer{"PropagatedOn", false, PropagatedOptions(1),
                            ZQV_FEATURE_PROPAGATED_FLANGE},
                      Offer{"PropagatedOnlyForOne", false, PropagatedOptions(2), 0},
                      Offer{"PropagatedAfterHemsOff", false, WithSwitches(0, 0, 0, 0, 1),
                            ZQV_FEATURE_PROPAGATED_FLANGE},
                      Offer{"HemWinsOverPropagated", true, PropagatedOptions(1),
                            ZQV_FEATURE_OPEN_HEM_FLANGE}),
    [](const ::testing::TestParamInfo<Offer>& info) { return info.param.name; });

TEST(FlangeRecognizer, NullFacesRecogniseNothing) {
  RegionScope region(fx::OpenHem(), gp_Pnt(10, 5, 1), 1.0);
  ZQVFeatureData* out = kUntouched;
  ZQVFlangeRecognizer recognizer(PropagatedOptions(1));
  EXPECT_EQ(recognizer.RecognizeFlange(MOD_FACE(), region.At(gp_Pnt(22, 5, 3)), &out), 0);
  EXPECT_EQ(recognizer.RecognizeFlange(region.At(gp_Pnt(10, 5, 1)), MOD_FACE(), &out), 0);
  EXPECT_EQ(out, kUntouched);
}

// A feature whose top face is the one at `top`, asked about the face at `face`.
struct Convexity {
  const char* name;
  double r;  // inner radius of the L
  gp_Pnt top;
  gp_Pnt face;
  int expected;
};

class ConnectionConvexity : public ::testing::TestWithParam<Convexity> {};

TEST_P(ConnectionConvexity, FollowsTheCommonEdge) {
  const Convexity& c = GetParam();
  fx::Sheet sheet;
  sheet.r = c.r;
  const QVHostBody body = fx::Body(fx::LProfile(sheet));
  ZQVWallData feature;
  LumoList<ZQVEntity*> entities;
  ZQVUtil::FacesToEntities(ListOf({fx::FaceAt(body.get(), c.top)}), entities);
  feature.SetTopEntities(entities);
  const MOD_FACE face(fx::FaceAt(body.get(), c.face));
  ASSERT_FALSE(face.IsNull());
  EXPECT_EQ(ZQVFlangeRecognizer(ZQVRecogOptions()).GetConnectionConvexity(face, &feature),
            c.expected);
}

const double kS = std::sin(M_PI / 4);

INSTANTIATE_TEST_SUITE_P(
    Codes, ConnectionConvexity,
    ::testing::Values(
        // inner bend face against the base top: smooth concave
        Convexity{"SmoothConcave", 2.0, gp_Pnt(20 + 2 * kS, 5, 3 - 2 * kS), gp_Pnt(10, 5, 1), 1},
        // outer bend face against the base bottom: smooth convex
        Convexity{"SmoothConvex", 2.0, gp_Pnt(20 + 3 * kS, 5, 3 - 3 * kS), gp_Pnt(10, 5, 0), -1},
        // sharp inner corner of a bend without radius: sharp concave
        Convexity{"SharpConcave", 0.0, gp_Pnt(10, 5, 1), gp_Pnt(20, 5, 8), 1},
        // the base top against the end face of the base: sharp convex
        Convexity{"SharpConvex", 2.0, gp_Pnt(10, 5, 1), gp_Pnt(0, 5, 0.5), -1},
        // the base bottom does not touch the base top
        Convexity{"NotTouching", 2.0, gp_Pnt(10, 5, 1), gp_Pnt(10, 5, 0), 0}),
    [](const ::testing::TestParamInfo<Convexity>& info) { return info.param.name; });

TEST(FlangeRecognizer, ConvexityOfNullFaceOrFeatureIsZero) {
  const QVHostBody body = fx::Body(fx::LProfile());
  ZQVWallData feature;
  ZQVFlangeRecognizer recognizer{ZQVRecogOptions()};
  EXPECT_EQ(recognizer.GetConnectionConvexity(fx::FaceAt(body.get(), gp_Pnt(10, 5, 1)), nullptr),
            0);
  EXPECT_EQ(recognizer.GetConnectionConvexity(MOD_FACE(), &feature), 0);
}

}  // namespace
