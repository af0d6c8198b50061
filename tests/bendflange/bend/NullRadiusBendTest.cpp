// A null-radius bend: an L whose inside corner is sharp and whose outside corner is rounded with
// the sheet thickness as radius. The rounded face has no opposite face but runs along the sharp
// inside edge, so it makes a cylindrical bend with that edge as its other side.
#include <gtest/gtest.h>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <memory>

#include "bendflange/ZQVBendRecognizer.h"
#include "features/ZQVBendData.h"
#include "features/ZQVEntity.h"
#include "tests/bendflange/bend/BendTestSupport.h"
#include "tests/bendflange/flange/RegionScope.h"
#include "tests/fixtures/FixtureUtil.h"

namespace bendtest {
namespace {

// Base x in [0, 20], upright leg x in [19, 20] up to z = 16, width 10 along y, t = 1; the outer
// edge along y at (20, y, 0) is rounded with radius 1.
TopoDS_Shape SharpInsideL() {
  const TopoDS_Shape base = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), gp_Pnt(20, 10, 1)).Shape();
  const TopoDS_Shape leg = BRepPrimAPI_MakeBox(gp_Pnt(19, 0, 0), gp_Pnt(20, 10, 16)).Shape();
  const TopoDS_Shape l = fx::Unified(BRepAlgoAPI_Fuse(base, leg).Shape());
  BRepFilletAPI_MakeFillet fillet(l);
  for (TopExp_Explorer ex(l, TopAbs_EDGE); ex.More(); ex.Next()) {
    const TopoDS_Edge& e = TopoDS::Edge(ex.Current());
    BRepAdaptor_Curve c(e);
    const gp_Pnt mid = c.Value(0.5 * (c.FirstParameter() + c.LastParameter()));
    if (mid.Distance(gp_Pnt(20, 5, 0)) < 1e-6) fillet.Add(1.0, e);
  }
  return fillet.Shape();
}

const double kC = std::sqrt(0.5);
const gp_Pnt kRounded(19 + kC, 5, 1 - kC), kInside(19, 5, 1);

// With the fillet records taken off after the classification, the rounded face carries no
// fillet angle; the bend still gets the angle its face sweeps, its radius and a point of its
// axis.
TEST(NullRadiusBend, AngleOfAFaceWithoutFilletRecord) {
  const QVHostBody body = fx::Body(SharpInsideL());
  ASSERT_EQ(CflInitializeSession().code(), 0);
  LumoList<CflFeature*> fillets;
  EXPECT_EQ(CflRecognizeFilletsLocal(tf::FacesOf(body.get()), fillets, CflFilletControls()).code(),
            0);
  EXPECT_EQ(CflAddFeatureFaceAttribs(fillets).code(), 0);
  ZQVTopFaceRecognizer::CreateInstance(tf::FacesOf(body.get()),
                                       fx::FaceAt(body.get(), gp_Pnt(10, 5, 1)), 1.0);
  EXPECT_EQ(CflRemoveFeatureFaceAttribs(fillets).code(), 0);
  ASSERT_EQ(ZQVUtil::IsCflFace(MOD_FACE(fx::FaceAt(body.get(), kRounded))), 0);
  LumoList<ZQVFeatureData*> bends;
  EXPECT_EQ(ZQVBendRecognizer().RecognizeBend(MOD_FACE(fx::FaceAt(body.get(), kRounded)),
                                              MOD_FACE(), bends),
            1);
  ZQVTopFaceRecognizer::DestroyInstance();
  tf::ResetStaticState();
  CflDeleteFeatures(fillets);
  CflTerminateSession();
  ASSERT_EQ(bends.Count(), 1);
  std::unique_ptr<ZQVFeatureData> owned(bends[0]);
  auto* bend = dynamic_cast<ZQVCylindricalBendData*>(bends[0]);
  ASSERT_NE(bend, nullptr);
  EXPECT_NEAR(bend->GetBendAngle(), 0.5 * QV_PI, 1e-6);
  EXPECT_NEAR(bend->GetBendRadius(), 1.0, 1e-6);
  QVPosition onAxis;
  bend->GetPositionOnAxis(onAxis);
  EXPECT_NEAR(onAxis.x(), 19.0, 1e-6);
}

TEST(NullRadiusBend, RoundedOutsideAlongASharpInsideEdge) {
  const gp_Pnt rounded = kRounded, inside = kInside;
  flangetest::RegionScope region(SharpInsideL(), gp_Pnt(10, 5, 1), 1.0);
  ASSERT_NE(region.classification(), nullptr);
  const QVFACE face = region.At(rounded);
  ASSERT_FALSE(face.IsNull());
  ZQVBendRecognizer recognizer;
  ASSERT_EQ(recognizer.IsNullRadiusBendFace(MOD_FACE(face)), 1);
  LumoList<ZQVFeatureData*> bends;
  ASSERT_EQ(recognizer.RecognizeBend(MOD_FACE(face), MOD_FACE(), bends), 1);
  ASSERT_EQ(bends.Count(), 1);
  std::unique_ptr<ZQVFeatureData> owned(bends[0]);
  auto* bend = dynamic_cast<ZQVCylindricalBendData*>(bends[0]);
  ASSERT_NE(bend, nullptr);
  // The rounded face is on the far side from the reference face: edges on top, face below.
  LumoList<ZQVEntity*> top;
  bend->GetTopEntities(top);
  ASSERT_GT(top.Count(), 0);
  EXPECT_EQ(top[0]->type, 2);
  EXPECT_TRUE(QVEDGE(top[0]->entity) == region.EdgeAt(inside));
  EXPECT_TRUE(bend->GetBottomFaces().Find(face));
  EXPECT_NEAR(bend->GetBendRadius(), 1.0, 1e-6);
  EXPECT_NEAR(bend->GetBendAngle(), 0.5 * QV_PI, 1e-6);
  QVVector axis;
  bend->GetBendAxis(axis);
  EXPECT_NEAR(std::fabs(axis.y()), 1.0, 1e-9);
  QVPosition onAxis;
  bend->GetPositionOnAxis(onAxis);
  EXPECT_NEAR(onAxis.x(), 19.0, 1e-6);
  EXPECT_NEAR(onAxis.z(), 1.0, 1e-6);
  // Edges on top: the convex rounded face below gives +1.
  EXPECT_EQ(recognizer.GetBendDirection(MOD_FACE(), bend), 1);
}

}  // namespace
}  // namespace bendtest
