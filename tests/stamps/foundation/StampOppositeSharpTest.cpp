// The faces across the sheet from a stamp's faces, and the sharpness of a stamp.
#include <gtest/gtest.h>

#include "features/ZQVStampData.h"
#include "stamps/ZQVStampUtil.h"
#include "tests/fixtures/StampFoundation.h"
#include "tests/stamps/foundation/FixturePoints.h"
#include "tests/stamps/foundation/SharpEdges.h"
#include "tests/stamps/services/StampScope.h"

namespace {

using namespace sp;

using st::FaceList;
using EdgeList = LumoEntList<QVEDGE>;

// The L bent sharp inside and round outside: the leg's inner face and the inner corner edge.
const gp_Pnt kSharpLegInner(20, 5, 10), kSharpCorner(20, 5, 1);

// Opposites are added behind what the output list already holds, and only once each: the cone is
// passed twice, but the list grows from one face to three.
TEST(StampOppositeFaces, PairedFacesGiveTheirOppositesAFaceWithoutAnyFails) {
  st::StampScope scope(fx::DimpledPlate(), kPlateTop);
  ZQVStampUtil util;
  FaceList out = scope.Faces({kPlateSide});
  EXPECT_EQ(1,
            util.GetStampOppositeFaces(scope.Faces({kDimpleCone, kDimpleFloor, kDimpleCone}), out));
  EXPECT_TRUE(st::SameFaces(scope.Faces({kPlateSide, kBumpCone, kBumpFloor}), out));
  // The floor has an opposite and comes first, but the plate's side face after it has none. The
  // failure must leave the list at its one starting face, without the opposite already found for
  // the floor.
  FaceList untouched = scope.Faces({kPlateSide});
  EXPECT_EQ(0, util.GetStampOppositeFaces(scope.Faces({kDimpleFloor, kPlateSide}), untouched));
  EXPECT_EQ(1, untouched.Count());
}

// The outer round is an arc of radius 1 about the sharp inner corner (20, 5, 1). Its middle is at
// x = 20 + 0.7071 and z = 1 - 0.7071, which gives the point used here. Inside, the radius has
// shrunk to nothing, so there is no face to pair it with.
TEST(StampOppositeFaces, ANullRadiusFaceHasNoOtherSideAndIsPassedOver) {
  const gp_Pnt outerRound(20.70710678, 5, 0.29289322), legOuter(21, 5, 10);
  st::StampScope scope(fx::NullRadiusL(), kBaseTop);
  // This guards the premise: unless the classification marks the round as a null-radius face, the
  // call below would be testing an ordinary face without an opposite.
  ASSERT_EQ(1, scope.classification()->IsNullRadiusFace(scope.At(outerRound)));
  FaceList out;
  // The round is passed over and does not count as a failure, as the plate's side face does in the
  // test before. The result is just the leg's outer face at x = 21, one thickness from the inner
  // face at x = 20.
  EXPECT_EQ(1,
            ZQVStampUtil().GetStampOppositeFaces(scope.Faces({outerRound, kSharpLegInner}), out));
  EXPECT_TRUE(st::SameFaces(scope.Faces({legOuter}), out));
}

// A result of 1 with an empty list is success on a sheet body, where there is no other side to
// find. Callers must therefore not take an empty list for a failure.
TEST(StampOppositeFaces, SheetBodyAnswersAtOnceAndNoClassificationFails) {
  {
    st::StampScope scope(fx::SlicedPlate(2, true), gp_Pnt(10, 10, 1));
    FaceList out;
    EXPECT_EQ(1, ZQVStampUtil().GetStampOppositeFaces(scope.Faces({gp_Pnt(10, 10, 1)}), out));
    EXPECT_EQ(0, out.Count());
  }
  // This body is built without a StampScope, so it is never classified. The dimple floor that has
  // an opposite in the tests above now makes the call fail.
  QVHostBody holder = fx::Body(fx::DimpledPlate());
  FaceList out;
  EXPECT_EQ(0, ZQVStampUtil().GetStampOppositeFaces(mt::Faces(holder.get(), {kDimpleFloor}), out));
}

TEST(StampOppositeFaces, FilletAcrossTheSheetAndConfirmedCandidates) {
  st::StampScope scope(fx::LProfile(), kBaseTop);
  ZQVStampUtil util;
  FaceList across;
  util.GetOppositeCflFaces(scope.At(kInnerBend), across);
  EXPECT_TRUE(st::SameFaces(scope.Faces({kOuterBend}), across));
  // The base bottom touches the outer bend, the opposite face of the base top's bend; the leg's
  // inner face does not.
  FaceList confirmed;
  // One confirmed candidate is enough for success. The others are dropped from the result without
  // making the call fail, which happens only when no candidate is left.
  EXPECT_EQ(1, util.ConfirmOppositeFaces(scope.At(kBaseTop), scope.Faces({kLegInner, kBaseBottom}),
                                         confirmed));
  EXPECT_TRUE(st::SameFaces(scope.Faces({kBaseBottom}), confirmed));
  FaceList none;
  EXPECT_EQ(0, util.ConfirmOppositeFaces(scope.At(kBaseTop), scope.Faces({kLegInner}), none));
}

struct SharpCase {
  const char* name;
  std::vector<gp_Pnt> stamp, support;
  int sharp;
  std::vector<gp_Pnt> top, bottom;  // points on the expected sharp edges
};

void ExpectSharpness(const st::StampScope& scope, const SharpCase& c) {
  SCOPED_TRACE(c.name);
  ZQVUserStampData stamp;
  ZQVFeatureData* data = &stamp;
  // A value that is neither 0 nor 1 shows that SetStampSharpness writes the flag in every case,
  // including those where it finds no edges.
  stamp.SetIsSharp(7);
  ZQVStampUtil().SetStampSharpness(scope.Faces(c.stamp), scope.Faces(c.support), &data);
  ExpectSharpEdges(scope, stamp, c.sharp, c.top, c.bottom);
}

// The two edge lists follow the sides of the sheet, not the side the stamp faces came from.
// Passing the bump's faces with the plate's bottom still puts the top rim in the first list and
// the bottom rim in the second. Without support faces, or without an opposite face, both lists
// stay empty and the flag is 0.
TEST(StampSharpness, SharpDimpleHasRimEdgesOnBothSides) {
  st::StampScope scope(fx::DimpledPlate(), kPlateTop);
  const SharpCase cases[] = {
      {"top-side stamp faces",
       {kDimpleCone, kDimpleFloor},
       {kPlateTop},
       1,
       {kTopRim},
       {kBottomRim}},
      {"bottom-side stamp and support faces",
       {kBumpCone, kBumpFloor},
       {kPlateBottom},
       1,
       {kTopRim},
       {kBottomRim}},
      {"no support faces", {kDimpleCone}, {}, 0, {}, {}},
      {"a stamp face without opposite face", {kPlateSide}, {kPlateTop}, 0, {}, {}},
  };
  for (const SharpCase& c : cases) ExpectSharpness(scope, c);
}

// The flag needs sharp edges on both sides, while each list is filled for its own side. In the
// first body the inner corner is listed and the outer side has nothing, so the flag is 0 beside a
// list that is not empty.
TEST(StampSharpness, OneSideBentRoundIsNotSharpButKeepsTheOtherSidesEdges) {
  {
    st::StampScope scope(fx::NullRadiusL(), kBaseTop);
    ExpectSharpness(
        scope,
        {"sharp inside, round outside", {kSharpLegInner}, {kBaseTop}, 0, {kSharpCorner}, {}});
  }
  st::StampScope scope(fx::LProfile(), kBaseTop);
  ExpectSharpness(scope, {"bent round on both sides", {kLegInner}, {kBaseTop}, 0, {}, {}});
}

TEST(StampSharpness, EdgesWithASmoothCoedgeAreNotSharp) {
  st::StampScope scope(fx::LProfile(), kBaseTop);
  EdgeList edges, sharp;
  ZQVUtil::GetEdgesOfFaces(scope.Faces({kInnerBend}), edges);
  ZQVStampUtil().GetSharpEdges(edges, sharp);
  // The inner bend meets the base and the leg smoothly and the two side faces at right angles.
  EXPECT_EQ(4, edges.Count());
  // Of the four edges the two straight ones, shared with the base and the leg, are smooth and drop
  // out. The two left are the arcs in the side faces at y = 0 and y = 10.
  ASSERT_EQ(2, sharp.Count());
  EXPECT_TRUE(sharp.Find(scope.EdgeAt(gp_Pnt(kInnerBend.X(), 0, kInnerBend.Z()))));
  EXPECT_TRUE(sharp.Find(scope.EdgeAt(gp_Pnt(kInnerBend.X(), 10, kInnerBend.Z()))));
}

}  // namespace
