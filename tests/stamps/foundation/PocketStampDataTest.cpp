// Stamps filled from the pockets of the stamp bodies: their four entity lists and their
// sharpness.
#include <gtest/gtest.h>

#include "features/ZQVLouverStampData.h"
#include "features/ZQVStampData.h"
#include "stamps/ZQVStampUtil.h"
#include "tests/fixtures/StampBodies.h"
#include "tests/stamps/foundation/PocketScope.h"
#include "tests/stamps/foundation/SharpEdges.h"

namespace {

using st::FaceList;

const gp_Pnt kTop(10, 10, 0);

struct Lists {
  std::vector<gp_Pnt> top, bottom, lateral, other;
};

void ExpectLists(const st::StampScope& scope, const ZQVFeatureData& stamp, const Lists& want) {
  EXPECT_TRUE(st::SameFaces(scope.Faces(want.top), stamp.GetTopFaces())) << "top";
  EXPECT_TRUE(st::SameFaces(scope.Faces(want.bottom), stamp.GetBottomFaces())) << "bottom";
  EXPECT_TRUE(st::SameFaces(scope.Faces(want.lateral), stamp.GetLateralFaces())) << "lateral";
  EXPECT_TRUE(st::SameFaces(scope.Faces(want.other), stamp.GetOtherFaces())) << "other";
}

// The round dimple's top-side floor, wall, rim fillet and floor fillet, and their offsets 1
// below.
const std::vector<gp_Pnt> kDimpleTop = {
    {50, 50, -4}, {56, 50, -2.5}, {56.58578644, 50, -0.58578644}, {55.70710678, 50, -3.70710678}};
const std::vector<gp_Pnt> kDimpleBottom = {
    {50, 50, -5}, {57, 50, -2.5}, {57.29289322, 50, -1.29289322}, {56.41421356, 50, -4.41421356}};

TEST(PocketStampData, RoundDimpleOnASolidAndRaisedFromASheetBody) {
  struct Case {
    const char* name;
    TopoDS_Shape body;
    int side;
    Lists lists;
  };
  const Case cases[] = {
      {"depression on a solid",
       fx::ThickenedStamp(fx::RoundDimpleShell()),
       1,
       {kDimpleTop, kDimpleBottom, {}, {}}},
      {"protrusion on a sheet body",
       fx::RoundDimpleShell().Reversed(),
       0,
       {kDimpleTop, {}, {}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sp::PocketScope scope(c.body, kTop);
    const LumoList<QVMcPocketFeature*> pockets = scope.BlindPockets(kDimpleTop[0], c.side);
    ASSERT_EQ(1, pockets.Count());
    ZQVPointStampData stamp;
    ZQVFeatureData* data = &stamp;
    EXPECT_EQ(1, ZQVStampUtil().FillStampDataFromPocket(pockets[0], scope.Faces({kTop}), &data));
    ExpectLists(scope, stamp, c.lists);
  }
}

TEST(PocketStampData, FlangedHoleThroughASolid) {
  sp::PocketScope scope(fx::ThickenedStamp(fx::FlangedHoleShell()), kTop);
  QVMcPocketFeature* pocket = scope.ThroughPocket(kTop);
  ASSERT_TRUE(pocket);
  ZQVFlangedHoleData stamp;
  ZQVFeatureData* data = &stamp;
  EXPECT_EQ(1, ZQVStampUtil().FillStampDataFromPocket(pocket, scope.Faces({kTop}), &data));
  // The collar: its inner wall and rim fillet, their offsets, and the collar's end face, which
  // meets both sides at right angles (a side face across air).
  ExpectLists(scope, stamp,
              {{{55, 50, -4}, {55.58578644, 50, -0.58578644}},
               {{56, 50, -4}, {56.29289322, 50, -1.29289322}},
               {{55.5, 50, -6}},
               {}});
}

TEST(PocketStampData, FailsAndLeavesTheDataAsItWas) {
  sp::PocketScope scope(fx::ThickenedStamp(fx::RoundDimpleShell()), kTop);
  QVMcPocketFeature* pocket = scope.BlindPockets(kDimpleTop[0], 1)[0];
  ASSERT_TRUE(pocket);
  const gp_Pnt plateSide(0, 50, -0.5);
  ZQVPointStampData stamp;
  stamp.SetFaceEntities(scope.Faces({plateSide}), FaceList(), FaceList(), FaceList());
  ZQVFeatureData* data = &stamp;
  ZQVFeatureData* none = nullptr;
  ZQVStampUtil util;
  // Clue faces on neither side of the sheet decide no sides: no stamp without faces.
  EXPECT_EQ(0, util.FillStampDataFromPocket(pocket, scope.Faces({plateSide, kTop}), &data));
  EXPECT_EQ(0, util.FillStampDataFromPocket(pocket, FaceList(), &data));
  EXPECT_EQ(0, util.FillStampDataFromPocket(pocket, scope.Faces({kTop}), &none));
  EXPECT_EQ(0, util.FillStampDataFromPocket(nullptr, scope.Faces({kTop}), &data));
  FaceList pocketFaces;
  ZQVStampUtil::GetPocketFeatureFaces(pocket, pocketFaces);
  stamp.SetExcludedFaces(pocketFaces);
  EXPECT_EQ(0, util.FillStampDataFromPocket(pocket, scope.Faces({kTop}), &data));
  EXPECT_TRUE(st::SameFaces(scope.Faces({plateSide}), stamp.GetTopFaces()));
  EXPECT_EQ(0, stamp.GetBottomFaces().Count());
}

TEST(PocketStampData, APlainHoleWallWithoutOppositeFaceFails) {
  sp::PocketScope scope(fx::PlainHolePlate(), kTop);
  QVMcPocketFeature* pocket = scope.ThroughPocket(kTop);
  ASSERT_TRUE(pocket);
  ZQVFlangedHoleData stamp;
  ZQVFeatureData* data = &stamp;
  EXPECT_EQ(0, ZQVStampUtil().FillStampDataFromPocket(pocket, scope.Faces({kTop}), &data));
  EXPECT_EQ(0, stamp.GetAllFaces().Count());
}

TEST(PocketStampData, LouverOnASolid) {
  sp::PocketScope scope(fx::ThickenedStamp(fx::LouverShell()), kTop);
  const LumoList<QVMcPocketFeature*> pockets = scope.BlindPockets({50, 52.5, -3}, 1);
  ASSERT_EQ(1, pockets.Count());
  ZQVLouverStampData stamp;
  ZQVFeatureData* data = &stamp;
  EXPECT_EQ(1, ZQVStampUtil().FillStampDataFromPocket(pockets[0], scope.Faces({kTop}), &data));
  const FaceList top = stamp.GetTopFaces(), bottom = stamp.GetBottomFaces();
  // On each side: the floor, three walls, two corner blends, three rim and three floor fillets
  // and the four torus patches where those fillets meet the blends.
  EXPECT_EQ(16, top.Count());
  EXPECT_EQ(16, bottom.Count());
  EXPECT_TRUE(top.Find(scope.At({50, 52.5, -3})) && bottom.Find(scope.At({50, 52.5, -4})));
  EXPECT_TRUE(top.Find(scope.At({40, 52, -2.25})) && bottom.Find(scope.At({39, 52, -2.25})));
  // The lance's thickness faces in the plane y = 50 (floor, side walls and their fillets) meet
  // both sides at right angles.
  const FaceList lateral = stamp.GetLateralFaces();
  EXPECT_EQ(7, lateral.Count());
  for (int i = 0; i < lateral.Count(); ++i)
    EXPECT_NEAR(50.0, MILFace(lateral[i]).GetPointOnFace().y(), 1e-9);
  EXPECT_EQ(0, stamp.GetOtherFaces().Count());
}

TEST(PocketStampData, SharpnessOfASharpAndAFilletedDimple) {
  struct Case {
    const char* name;
    TopoDS_Shape body;
    int side;
    int sharp;
    std::vector<gp_Pnt> top, bottom;  // points on the expected sharp edges
  };
  const Case cases[] = {
      {"sharp, on a solid", fx::SharpRoundDimple(), 1, 1, {{56, 50, 0}}, {{57, 50, -1}}},
      {"filleted, on a solid", fx::ThickenedStamp(fx::RoundDimpleShell()), 1, 0, {}, {}},
      {"filleted, raised from a sheet body", fx::RoundDimpleShell().Reversed(), 0, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sp::PocketScope scope(c.body, kTop);
    const LumoList<QVMcPocketFeature*> pockets = scope.BlindPockets({50, 50, -4}, c.side);
    ASSERT_EQ(1, pockets.Count());
    ZQVPointStampData stamp;
    ZQVFeatureData* data = &stamp;
    ZQVStampUtil().SetPocketStampSharpness(pockets[0], &data);
    sp::ExpectSharpEdges(scope, stamp, c.sharp, c.top, c.bottom);
  }
  LumoEntList<QVEDGE> top, bottom;
  EXPECT_EQ(0, ZQVStampUtil().ComputePocketSharpEdges(nullptr, top, bottom));
}

}  // namespace
