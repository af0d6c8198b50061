// The chamfer feature and its data: lengths from the first chamfer's angles and width, faces
// and supports from the chain, and the handle's answers without data.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "chamfer/SMChamferData.h"
#include "chamfer/SMChamferFeature.h"
#include "framework/lib/QVSession.h"
#include "framework/lib/cfl/Cfl.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/util/QVConstants.h"
#include "tests/chamfer/ChamferTestUtil.h"
#include "tests/fixtures/ChamferBodies.h"
#include "tests/fixtures/Fixtures.h"

namespace {
const double kDeg = QV_PI / 180.0;

struct LengthCase {
  std::string name;
  // Angles are in radians. The width is the side of the triangle between the two angles, and the
  // lengths are its other two sides.
  double angle1, angle2, width;
  double length1, length2;
};

// The legs of the cross-section: length 1 faces angle 2, length 2 faces angle 1.
TEST(ChamferLengths, LegsOfTheCrossSection) {
  const double a = std::atan(2.0);  // 1 x 2 chamfer: 63.435 and 26.565 degrees
  // The expected legs follow the sine rule: length 1 = width * sin(angle 2) / sin(angle 1 + angle
  // 2), and length 2 likewise with sin(angle 1). For 30 / 30 and width sqrt 3 that is 1.732 * 0.5
  // / 0.866 = 1. The guarded cases sit 1e-8 to either side of 90 degrees, where the tangent is
  // huge and changes sign; both lengths are then expected to be 0.
  const LengthCase cases[] = {
      {"45 / 45, width 0.5 sqrt 2", 45 * kDeg, 45 * kDeg, 0.5 * std::sqrt(2.0), 0.5, 0.5},
      {"1 x 2, width sqrt 5", a, 0.5 * QV_PI - a, std::sqrt(5.0), 1.0, 2.0},
      {"on an obtuse edge, 30 / 30, width sqrt 3", 30 * kDeg, 30 * kDeg, std::sqrt(3.0), 1.0, 1.0},
      {"angle 2 at 90 degrees: guarded", 30 * kDeg, 0.5 * QV_PI - 1e-8, 1.0, 0.0, 0.0},
      {"angle 1 at 90 degrees: guarded", 0.5 * QV_PI + 1e-8, 30 * kDeg, 1.0, 0.0, 0.0},
      {"tangents adding up to 0: no triangle", 0.3, -0.3, 1.0, 0.0, 0.0},
  };
  for (const LengthCase& c : cases) {
    // Starting at -1 makes a call that leaves its outputs unwritten fail, even in the cases that
    // expect 0.
    double l1 = -1.0, l2 = -1.0;
    SMChamferData::ComputeLengths(c.angle1, c.angle2, c.width, l1, l2);
    EXPECT_NEAR(l1, c.length1, 1e-9) << c.name;
    EXPECT_NEAR(l2, c.length2, 1e-9) << c.name;
  }
}

// A chain of one chamfer made by hand: no face, only a shape.
class HandMadeChain : public testing::Test {
 protected:
  // The chain goes first, since it was given pointers to the features that are deleted next.
  void TearDown() override {
    chain.reset();
    CflDeleteFeatures(chamfers);
  }
  // The fixture keeps ownership of the returned chain. Call it once per test: a second call would
  // destroy the first chain and put chamfers[0], the earlier chamfer, into the new one.
  CflChain* ChainOf(double angle1, double angle2, double width) {
    chamfers.Add(new CflFeature(new CflFeatureData, new CflChamferShape(angle1, angle2, width)));
    chain = std::make_unique<CflLeafChain>();
    chain->AddFeature(chamfers[0]);
    return chain.get();
  }
  LumoList<CflFeature*> chamfers;
  std::unique_ptr<CflChain> chain;
};

TEST_F(HandMadeChain, LengthsStayFiniteWithoutATriangle) {
  // tan(0.3) + tan(-0.3) is 0, so a quotient over that sum would be infinite or NaN; the exact
  // comparison with 0 rules out both.
  const SMChamferData data(ChainOf(0.3, -0.3, 1.0));
  EXPECT_EQ(data.GetLength1(), 0.0);
  EXPECT_EQ(data.GetLength2(), 0.0);
}

TEST_F(HandMadeChain, LengthsOfTheFirstChamfer) {
  // sqrt 2 * sin 45 / sin 90 = 1 for each leg.
  const SMChamferData data(ChainOf(45 * kDeg, 45 * kDeg, std::sqrt(2.0)));
  EXPECT_NEAR(data.GetLength1(), 1.0, 1e-12);
  EXPECT_NEAR(data.GetLength2(), 1.0, 1e-12);
  EXPECT_EQ(data.GetFeatureType(), ZQV_FEATURE_CHAMFER);
  EXPECT_TRUE(data.IsAKindOf(ZQV_FEATURE_CHAMFER));
  // The kind test accepts the general kind as well as the chamfer's own, while the type test below
  // rejects the general one.
  EXPECT_TRUE(data.IsAKindOf(ZQV_FEATURE_ANY));
  EXPECT_FALSE(data.IsATypeOf(ZQV_FEATURE_ANY));
}

// A chain of a single chamfer: its faces, and its supports exactly the chamfer's own lists.
TEST(SingleChamferChain, SupportsAreTheChamfersOwn) {
  const QVHostBody body = fx::Body(fx::PlateWithEdgeChamfer(fx::PlateSize(), 0.5, 0.5));
  CflInitializeSession();
  LumoList<CflFeature*> chamfers;
  LumoList<CflChain*> chains;
  ASSERT_EQ(CflRecognizeChamfers(body.get(), chamfers, CflChamferControls()).code(), 0);
  ASSERT_EQ(CflChainChamfils(chamfers, chains).code(), 0);
  ASSERT_EQ(chains.Count(), 1);
  {
    // The data refers to the chain, so the inner block ends its life before the chains are
    // deleted.
    const SMChamferData data(chains[0]);
    const CflFeatureData& chamfer = *chamfers[0]->GetData();
    EXPECT_EQ(data.GetChain(), chains[0]);
    ASSERT_EQ(ct::Faces(data.GetFaces()).Count(), 1);
    EXPECT_EQ(ct::Faces(data.GetFaces())[0], chamfer.GetFace());
    const LumoEntList<QVFACE> side1 = ct::Faces(data.GetSupportFaces1());
    const LumoEntList<QVFACE> side2 = ct::Faces(data.GetSupportFaces2());
    // Equal counts are asserted first because the loops below index both lists; they also require
    // the same order.
    ASSERT_EQ(side1.Count(), chamfer.support1.Count());
    ASSERT_EQ(side2.Count(), chamfer.support2.Count());
    for (int i = 0; i < side1.Count(); ++i) EXPECT_EQ(side1[i], chamfer.support1[i]);
    for (int i = 0; i < side2.Count(); ++i) EXPECT_EQ(side2[i], chamfer.support2[i]);
    for (int i = 0; i < data.GetFaces().Count(); ++i)
      EXPECT_EQ(data.GetFaces()[i]->type, 1) << "face records";
  }
  // Teardown runs in reverse of construction: chains, then the chamfers they link, then the
  // session.
  CflDeleteChains(chains);
  CflDeleteFeatures(chamfers);
  CflTerminateSession();
}

TEST(FeatureWithoutData, AnswersEmptyListsAndZeroLengths) {
  const SMChamferFeature feature;
  EXPECT_EQ(feature.GetData(), nullptr);
  EXPECT_EQ(feature.GetEdges().Count(), 0);
  EXPECT_EQ(feature.GetFaces().Count(), 0);
  EXPECT_EQ(feature.GetSupportFaces1().Count(), 0);
  EXPECT_EQ(feature.GetSupportFaces2().Count(), 0);
  EXPECT_EQ(feature.GetLength1(), 0.0);
  EXPECT_EQ(feature.GetLength2(), 0.0);
}

// A list from a getter is the caller's: adding to it changes nothing in the data.
TEST(FeatureLists, AreNewLists) {
  // Data built on a null chain must still answer with empty lists.
  const SMChamferFeature feature(new SMChamferData(nullptr));
  LumoList<ZQVEntity*> faces = feature.GetFaces();
  ZQVEntity extra;
  faces.Add(&extra);
  EXPECT_EQ(feature.GetFaces().Count(), 0);
}

// Copies share one data object, destroyed once, whichever goes last.
TEST(FeatureCopies, ShareTheDataWhicheverGoesFirst) {
  for (const bool originalFirst : {true, false}) {
    auto original = std::make_unique<SMChamferFeature>(new SMChamferData(nullptr));
    // This copy starts without data and gets it by assignment, while the next one uses the copy
    // constructor, so both ways of sharing are exercised.
    auto copy = std::make_unique<SMChamferFeature>();
    *copy = *original;
    SMChamferFeature another(*copy);
    EXPECT_EQ(another.GetData(), original->GetData());
    (originalFirst ? original : copy).reset();
    // One handle is gone here and two remain. At the end of the pass this one is destroyed first,
    // and the survivor of the first pair releases the data last.
    EXPECT_NE(another.GetData(), nullptr);
  }
}

}  // namespace
