// The geometric opposite-face tests: planar pairs with their strict and relaxed tolerances,
// coaxial cylinders, kind-1 and free-form offset tests and the sampled overlap.
#include <gtest/gtest.h>

#include <cmath>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>

#include "tests/fixtures/FixtureUtil.h"
#include "tests/analysis/topface/TopFaceTestSupport.h"

namespace {

using fx::Compound;

// A tube of inner radius 5 and outer radius 7 about the Z axis (z in [0, 10]), a solid
// cylinder of radius 7 on the parallel axis through (20, 0), and a cone on the axis through
// (-20, 0).
TopoDS_Shape TubeCylinderAndCone() {
  const TopoDS_Shape tube = BRepAlgoAPI_Cut(BRepPrimAPI_MakeCylinder(7.0, 10.0).Shape(),
                                            BRepPrimAPI_MakeCylinder(5.0, 10.0).Shape())
                                .Shape();
  const gp_Ax2 shifted(gp_Pnt(20, 0, 0), gp_Dir(0, 0, 1));
  const gp_Ax2 coneAxis(gp_Pnt(-20, 0, 0), gp_Dir(0, 0, 1));
  return Compound({tube, BRepPrimAPI_MakeCylinder(shifted, 7.0, 10.0).Shape(),
                   BRepPrimAPI_MakeCone(coneAxis, 3.0, 1.0, 4.0).Shape()});
}

class OppositeFaceTests : public ::testing::Test {
protected:
  void TearDown() override { tf::ResetStaticState(); }
};

TEST_F(OppositeFaceTests, PlanarPairsAtTheThicknessWithStrictAndRelaxedTolerances) {
  // The plate is 0.005 thicker than the recogniser's thickness: within the relaxed distance
  // tolerance (0.01) only.
  QVHostBody body = fx::Body(fx::Plate(40, 30, 1.005));
  const QVFACE top = fx::FaceAt(body.get(), gp_Pnt(20, 15, 1.005));
  const QVFACE bottom = fx::FaceAt(body.get(), gp_Pnt(20, 15, 0));
  const QVFACE side = fx::FaceAt(body.get(), gp_Pnt(0, 15, 0.5));
  {
    tf::Region region(body.get(), top, 1.0, false);
    EXPECT_EQ(region->ArePlanarFacesOffset(top, bottom, 1.0), 0);
    EXPECT_EQ(region->ArePlanarFacesOffsetRelaxed(top, bottom, 1.0), 1);
    EXPECT_EQ(region->IsPlanarOppositePair(top, bottom), 0);
    EXPECT_EQ(region->IsPlanarOppositePairRelaxed(top, bottom), 1);
    EXPECT_EQ(region->ArePlanarFacesOffset(top, bottom, 1.005), 1);
  }
  tf::Region region(body.get(), top, 1.005, false);
  EXPECT_EQ(region->IsPlanarOppositePair(top, bottom), 1);
  EXPECT_EQ(region->IsPlanarOppositePair(bottom, top), 1);
  // Not anti-parallel: refused before any point is tested.
  EXPECT_EQ(region->IsPlanarOppositePair(top, side), 0);
  EXPECT_EQ(region->IsPlanarOppositePairRelaxed(top, top), 0);
}

TEST_F(OppositeFaceTests, FacesOfOneSurfaceAreNeverOffset) {
  // Two boxes on each other: the side plane x = 0 is split into two faces of one surface.
  const TopoDS_Shape stacked = BRepAlgoAPI_Fuse(BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 10, 10, 1).Shape(),
                                                BRepPrimAPI_MakeBox(gp_Pnt(0, 0, -5), 10, 10, 5).Shape())
                                   .Shape();
  QVHostBody body = fx::Body(stacked);
  const QVFACE upper = fx::FaceAt(body.get(), gp_Pnt(0, 5, 0.5));
  const QVFACE lower = fx::FaceAt(body.get(), gp_Pnt(0, 5, -2.5));
  ASSERT_FALSE(upper.IsNull());
  ASSERT_FALSE(lower.IsNull());
  ASSERT_NE(upper, lower);
  tf::Region region(body.get(), upper, 1.0, false);
  for (double t : {0.0, 1.0, 3.0}) {
    EXPECT_EQ(region->ArePlanarFacesOffset(upper, lower, t), 0) << t;
    EXPECT_EQ(region->ArePlanarFacesOffsetRelaxed(upper, lower, t), 0) << t;
  }
}

TEST_F(OppositeFaceTests, CoaxialCylindersAtTheThickness) {
  QVHostBody body = fx::Body(TubeCylinderAndCone());
  const QVFACE outer = fx::FaceAt(body.get(), gp_Pnt(0, -7, 5));
  const QVFACE inner = fx::FaceAt(body.get(), gp_Pnt(0, -5, 5));
  const QVFACE shifted = fx::FaceAt(body.get(), gp_Pnt(20, -7, 5));
  const QVFACE cone = fx::FaceAt(body.get(), gp_Pnt(-20, -2, 2));
  const QVFACE annulus = fx::FaceAt(body.get(), gp_Pnt(0, -6, 10));
  for (const QVFACE& f : {outer, inner, shifted, cone, annulus}) ASSERT_FALSE(f.IsNull());
  tf::Region region(body.get(), annulus, 2.0, false);

  struct Case {
    QVFACE a, b;
    double t;
    int coaxial;
  };
  const Case cases[] = {
      {inner, outer, 2.0, 1},     {outer, inner, 2.0, 1},
      {inner, outer, 1.9995, 1},  // |7 - 5| - t = 0.0005 < 0.001
      {inner, outer, 1.998, 0},   // 0.002 off
      {outer, shifted, 0.0, 0},   // parallel, distinct axes
      {outer, cone, 2.0, 1},      {cone, cone, 5.0, 1},  // cones are not checked
      {annulus, outer, 9.0, 1},   // only kind-1 pairs are checked
      {outer, outer, 0.0, 1},     // same axis point
  };
  for (const Case& c : cases)
    EXPECT_EQ(region->AreCoaxialFaces(c.a, c.b, c.t), c.coaxial) << c.t;

  EXPECT_EQ(region->IsConicalOffsetPair(inner, outer, 2.0), 1);
  EXPECT_EQ(region->IsConicalOffsetPair(outer, inner, 2.0), 1);
  EXPECT_EQ(region->IsConicalOffsetPair(inner, outer, 1.5), 0);
  EXPECT_EQ(region->IsConicalOffsetPairRelaxed(inner, outer, 2.005), 1);
  EXPECT_EQ(region->IsConicalOffsetPair(inner, outer, 2.005), 0);
}

TEST_F(OppositeFaceTests, BendFacesPairAsCylindersAndAsFreeFormFaces) {
  fx::Sheet s;
  const double c = std::sqrt(0.5);
  const gp_Pnt innerPoint(s.base + s.r * c, 5, s.t + s.r - s.r * c);
  const gp_Pnt outerPoint(s.base + (s.r + s.t) * c, 5, s.t + s.r - (s.r + s.t) * c);
  const gp_Pnt basePoint(10, 5, s.t);
  const TopoDS_Shape l = fx::LProfile(s);
  for (const TopoDS_Shape& shape : {l, BRepBuilderAPI_NurbsConvert(l).Shape()}) {
    QVHostBody body = fx::Body(shape);
    const QVFACE inner = fx::FaceAt(body.get(), innerPoint);
    const QVFACE outer = fx::FaceAt(body.get(), outerPoint);
    const QVFACE base = fx::FaceAt(body.get(), basePoint);
    ASSERT_FALSE(inner.IsNull());
    ASSERT_FALSE(outer.IsNull());
    tf::Region region(body.get(), base, s.t, false);
    EXPECT_EQ(region->IsFreeFormOffsetPair(inner, outer, s.t), 1);
    EXPECT_EQ(region->IsFreeFormOffsetPair(outer, inner, s.t), 1);
    EXPECT_EQ(region->IsFreeFormOffsetPairRelaxed(inner, outer, s.t), 1);
    EXPECT_EQ(region->IsFreeFormOffsetPair(inner, outer, 2.0 * s.t), 0);
    EXPECT_EQ(region->IsConicalOffsetPair(inner, outer, s.t), 1);
    EXPECT_EQ(region->ConfirmOverlapBySampling(inner, outer, s.t), 1);
  }
}

TEST_F(OppositeFaceTests, SampledOverlapIsRefutedByAPointOnAnEdge) {
  // a: the top of a plate; b: the top face of a lower box whose edges x = 10 and x = 30 lie
  // under the first inner grid points of a.
  QVHostBody body = fx::Body(Compound({BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 40, 30, 1).Shape(),
                                       BRepPrimAPI_MakeBox(gp_Pnt(10, 0, -1), 20, 30, 1).Shape()}));
  const QVFACE a = fx::FaceAt(body.get(), gp_Pnt(20, 15, 1));
  const QVFACE plateBottom = fx::FaceAt(body.get(), gp_Pnt(5, 15, 0));
  QVFACE b;
  LumoEntList<QVFACE> faces = tf::FacesOf(body.get());
  for (int i = 0; i < faces.Count(); ++i)  // the lower box's face z = 0 (the plate's comes first)
    if (faces[i] != plateBottom && MOD_FACE(faces[i]).isOnFace(QVPosition(20, 15, 0)))
      b = faces[i];
  ASSERT_FALSE(b.IsNull());
  tf::Region region(body.get(), a, 1.0, false);
  EXPECT_EQ(region->TestOffsetPointOverlap(a, b, QVPosition(20, 15, 1), 1.0), 1);
  EXPECT_EQ(region->TestOffsetPointOverlap(a, b, QVPosition(10, 15, 1), 1.0), 2);
  EXPECT_EQ(region->ConfirmOverlapBySampling(a, b, 1.0), 0);
  EXPECT_EQ(region->ConfirmOverlapBySampling(a, plateBottom, 1.0), 1);
}

}  // namespace
