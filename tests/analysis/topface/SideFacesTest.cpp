// The faces between two face sets: common neighbours, non-right-angle and right-angle sides,
// and sides found by the walk to an offset edge.
#include <gtest/gtest.h>

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakePrism.hxx>

#include "foundation/ZQVSideFaceSearch.h"
#include "foundation/ZQVUtil.h"
#include "framework/mil/MILControls.h"
#include "tests/analysis/topface/TopFaceTestSupport.h"

namespace {

using FaceList = LumoEntList<QVFACE>;
using tf::ListOf;

// A prism along Y (y in [0, 10]) over the profile (0, 0), (20, -2), (20, 1), (0, 1) in XZ:
// a flat top, a tilted bottom, two upright sides that meet the top at right angles and the
// bottom at other angles, and two end caps square to both.
TopoDS_Shape Wedge() {
  BRepBuilderAPI_MakePolygon profile(gp_Pnt(0, 0, 0), gp_Pnt(20, 0, -2), gp_Pnt(20, 0, 1),
                                     gp_Pnt(0, 0, 1), true);
  const TopoDS_Face face = BRepBuilderAPI_MakeFace(profile.Wire(), true).Face();
  return BRepPrimAPI_MakePrism(face, gp_Vec(0, 10, 0)).Shape();
}

struct WedgeFaces {
  QVHostBody body = fx::Body(Wedge());
  QVFACE top = fx::FaceAt(body.get(), gp_Pnt(10, 5, 1));
  QVFACE bottom = fx::FaceAt(body.get(), gp_Pnt(10, 5, -1));
  QVFACE left = fx::FaceAt(body.get(), gp_Pnt(0, 5, 0.5));
  QVFACE right = fx::FaceAt(body.get(), gp_Pnt(20, 5, 0));
  QVFACE front = fx::FaceAt(body.get(), gp_Pnt(10, 0, 0));
  QVFACE back = fx::FaceAt(body.get(), gp_Pnt(10, 10, 0));
};

TEST(SideFaces, FacesBetweenAreTheCommonNeighbours) {
  QVHostBody body = fx::Body(fx::PlateWithHoleAndCutout());
  const QVFACE top = fx::FaceAt(body.get(), gp_Pnt(5, 5, 1));
  const QVFACE bottom = fx::FaceAt(body.get(), gp_Pnt(5, 5, 0));
  const QVFACE left = fx::FaceAt(body.get(), gp_Pnt(0, 15, 0.5));
  const FaceList faces = tf::FacesOf(body.get());

  FaceList between;
  ZQVUtil::GetFacesBetween(ListOf({top}), ListOf({bottom}), between);
  EXPECT_EQ(between.Count(), faces.Count() - 2);  // every side, the hole and cutout walls too
  EXPECT_FALSE(between.Find(top));

  FaceList withoutLeft;
  ZQVUtil::GetFacesBetween(ListOf({top, left}), ListOf({bottom}), withoutLeft);
  EXPECT_EQ(withoutLeft.Count(), faces.Count() - 3);  // a face of a is never added
  EXPECT_FALSE(withoutLeft.Find(left));

  FaceList nonmanifold;
  ZQVUtil::GetNonmanifoldFacesBetween(ListOf({top}), ListOf({left}), nonmanifold);
  EXPECT_TRUE(nonmanifold.Find(top));  // added back as a neighbour of b
  EXPECT_FALSE(nonmanifold.Find(left));
  EXPECT_TRUE(nonmanifold.Find(bottom));
}

TEST(SideFaces, RightAngleAndOtherSidesOfAWedge) {
  WedgeFaces w;
  for (const QVFACE& f : {w.top, w.bottom, w.left, w.right, w.front, w.back})
    ASSERT_FALSE(f.IsNull());
  const FaceList a = ListOf({w.top}), b = ListOf({w.bottom});
  {
    FaceList across, angled;
    ZQVUtil::GetSideFacesAcrossAir(a, b, across);
    ZQVUtil::GetRightAngleSideFaces(a, b, angled);
    EXPECT_EQ(across.Count(), 0);  // no region: no tolerance to judge angles with
    EXPECT_EQ(angled.Count(), 0);
  }
  tf::Region region(w.body.get(), w.top, 1.0, false);
  FaceList across, angled;
  ZQVUtil::GetSideFacesAcrossAir(a, b, across);
  ZQVUtil::GetRightAngleSideFaces(a, b, angled);
  // The end caps meet both lists at right angles; the upright sides only the top.
  ASSERT_EQ(across.Count(), 2);
  EXPECT_TRUE(across.Find(w.front));
  EXPECT_TRUE(across.Find(w.back));
  ASSERT_EQ(angled.Count(), 2);
  EXPECT_TRUE(angled.Find(w.left));
  EXPECT_TRUE(angled.Find(w.right));
}

TEST(SideFaces, SidesOfAPlateMeetBothSidesAtRightAngles) {
  QVHostBody body = fx::Body(fx::PlateWithHoleAndCutout());
  const QVFACE top = fx::FaceAt(body.get(), gp_Pnt(5, 5, 1));
  const QVFACE bottom = fx::FaceAt(body.get(), gp_Pnt(5, 5, 0));
  tf::Region region(body.get(), top, 1.0, false);
  for (int flag : {0, 1}) {
    MILControls::setPartnerAcrossAirFlag(flag);
    FaceList across, angled;
    ZQVUtil::GetSideFacesAcrossAir(ListOf({top}), ListOf({bottom}), across);
    EXPECT_EQ(MILControls::getPartnerAcrossAirFlag(), flag);  // the switch is put back
    ZQVUtil::GetRightAngleSideFaces(ListOf({top}), ListOf({bottom}), angled);
    EXPECT_EQ(across.Count(), tf::FacesOf(body.get()).Count() - 2);
    EXPECT_EQ(angled.Count(), 0);
  }
  MILControls::setPartnerAcrossAirFlag(1);
}

TEST(SideFaces, CoedgeWalkFindsStripsOfTheThicknessContinuedByACoplanarFace) {
  // A plate of thickness 1 on a block of the same footprint: each side strip of the plate is
  // continued below its far edge by the block's coplanar side face.
  QVHostBody body = fx::Body(BRepAlgoAPI_Fuse(BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 10, 10, 1).Shape(),
                                              BRepPrimAPI_MakeBox(gp_Pnt(0, 0, -5), 10, 10, 5).Shape())
                                 .Shape());
  const QVFACE top = fx::FaceAt(body.get(), gp_Pnt(5, 5, 1));
  const QVFACE strip = fx::FaceAt(body.get(), gp_Pnt(0, 5, 0.5));
  FaceList out;
  ZQVUtil::GetSideFacesByCoedgeWalk(ListOf({top}), FaceList(), out);
  EXPECT_EQ(out.Count(), 0);  // no region
  struct Case {
    double thickness;
    int strips;
  };
  for (const Case& c : {Case{1.0, 4}, Case{0.5, 0}, Case{1.0005, 0}}) {
    tf::Region region(body.get(), top, c.thickness, false);
    FaceList found;
    ZQVUtil::GetSideFacesByCoedgeWalk(ListOf({top}), FaceList(), found);
    EXPECT_EQ(found.Count(), c.strips) << c.thickness;
    if (c.strips) {
      EXPECT_TRUE(found.Find(strip));
    }
  }
}

// One search answering its tests in any order gives each the faces its own query gives: the
// neighbour lists it keeps between them never leak one test's faces into another's.
TEST(SideFaces, OneSearchAnswersEachTestAsItsOwnQuery) {
  WedgeFaces w;
  tf::Region region(w.body.get(), w.top, 1.0, false);
  const FaceList a = ListOf({w.top}), b = ListOf({w.bottom});
  FaceList across, angled, walked, between;
  ZQVUtil::GetSideFacesAcrossAir(a, b, across);
  ZQVUtil::GetRightAngleSideFaces(a, b, angled);
  ZQVUtil::GetSideFacesByCoedgeWalk(a, b, walked);
  ZQVUtil::GetFacesBetween(a, b, between);
  ASSERT_EQ(between.Count(), 4);
  const auto same = [](const FaceList& x, const FaceList& y) {
    if (x.Count() != y.Count()) return false;
    for (int i = 0; i < x.Count(); ++i)
      if (x[i] != y[i]) return false;
    return true;
  };
  for (bool walkFirst : {false, true}) {
    ZQVSideFaceSearch search(a, b);
    FaceList sAcross, sAngled, sWalked;
    if (walkFirst) search.CoedgeWalk(sWalked);
    search.RightAngleSides(sAngled);
    search.AcrossAir(sAcross);
    if (!walkFirst) search.CoedgeWalk(sWalked);
    EXPECT_TRUE(same(sAcross, across)) << walkFirst;
    EXPECT_TRUE(same(sAngled, angled)) << walkFirst;
    EXPECT_TRUE(same(sWalked, walked)) << walkFirst;
    EXPECT_TRUE(same(search.Between(), between)) << walkFirst;
  }
}

}  // namespace
