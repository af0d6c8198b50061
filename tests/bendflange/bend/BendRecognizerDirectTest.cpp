// The bend recogniser called directly inside one region of a fixture (fillets recognised, face
// classification built): the paths of RecognizeBend, CreateBend in either list order, the bend
// direction and the angular span of bend faces.
#include <gtest/gtest.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <GProp_GProps.hxx>
#include <cmath>
#include <memory>

#include "bendflange/ZQVBendRecognizer.h"
#include "features/ZQVBendData.h"
#include "tests/bendflange/bend/BendTestSupport.h"
#include "tests/bendflange/flange/RegionScope.h"

namespace bendtest {
namespace {

using Features = LumoList<ZQVFeatureData*>;

struct OwnedFeatures {
  Features list;
  ~OwnedFeatures() {
    for (int i = 0; i < list.Count(); ++i) delete list[i];
  }
};

LumoList<ZQVEntity*> EntitiesOf(const FaceList& faces) {
  LumoList<ZQVEntity*> out;
  ZQVUtil::FacesToEntities(faces, out);
  return out;
}

// The second bend of the Z profile turns the other way about the axis through
// (base + t + 2r, y, t + r + leg); side A (the far side from the reference face) is its inside.
gp_Pnt SecondZBendPoint(const fx::Sheet& s, double offset) {
  const double rho = s.r + offset, c = std::sqrt(0.5);
  return gp_Pnt(s.base + s.t + 2.0 * s.r - rho * c, 0.5 * s.width, s.t + s.r + s.leg + rho * c);
}

TEST(BendRecognizerOutsideRegion, RecognisesNothing) {
  const fx::Sheet s;
  const QVHostBody body = fx::Body(fx::LProfile(s));
  const MOD_FACE inner(fx::FaceAt(body.get(), FirstBendPoint(s, 90.0, 0.0)));
  ASSERT_FALSE(inner.IsNull());
  ZQVBendRecognizer recognizer;
  OwnedFeatures made;
  EXPECT_EQ(recognizer.RecognizeBend(inner, MOD_FACE(), made.list), 0);
  EXPECT_EQ(recognizer.IsCylindricalBendFace(inner), 0);
  EXPECT_EQ(made.list.Count(), 0);
  EXPECT_EQ(recognizer.GetBendDirection(MOD_FACE(), nullptr), 0);
}

TEST(BendRecognizerInRegion, PlaneFaceIsNoBendFaceAndEitherCylinderGivesTheBend) {
  const fx::Sheet s;
  flangetest::RegionScope region(fx::LProfile(s), ReferencePoint(s), s.t);
  const QVFACE inner = region.At(FirstBendPoint(s, 90.0, 0.0));
  const QVFACE outer = region.At(FirstBendPoint(s, 90.0, s.t));
  ZQVBendRecognizer recognizer;
  OwnedFeatures made;
  EXPECT_EQ(recognizer.RecognizeBend(MOD_FACE(region.At(ReferencePoint(s))), MOD_FACE(),
                                     made.list),
            0);
  EXPECT_EQ(made.list.Count(), 0);
  for (const QVFACE& face : {inner, outer}) {
    OwnedFeatures bends;
    ASSERT_EQ(recognizer.RecognizeBend(MOD_FACE(face), MOD_FACE(), bends.list), 1);
    ASSERT_EQ(bends.list.Count(), 1);
    auto* bend = dynamic_cast<ZQVCylindricalBendData*>(bends.list[0]);
    ASSERT_NE(bend, nullptr);
    EXPECT_TRUE(bend->GetTopFaces().Find(inner));
    EXPECT_TRUE(bend->GetBottomFaces().Find(outer));
    EXPECT_NEAR(bend->GetBendRadius(), s.r, 1e-6);
    EXPECT_NEAR(bend->GetBendAngle(), 0.5 * QV_PI, 1e-6);
    QVVector axis;
    bend->GetBendAxis(axis);
    EXPECT_NEAR(std::fabs(axis.y()), 1.0, 1e-9);
    EXPECT_EQ(bend->GetClueCheckFlag(), 0);
  }
}

TEST(BendRecognizerInRegion, CreateBendPutsTheReferenceSideOnTopInEitherOrder) {
  const fx::Sheet s;
  flangetest::RegionScope region(fx::LProfile(s), ReferencePoint(s), s.t);
  const FaceList inner = flangetest::ListOf({region.At(FirstBendPoint(s, 90.0, 0.0))});
  const FaceList outer = flangetest::ListOf({region.At(FirstBendPoint(s, 90.0, s.t))});
  ZQVBendRecognizer recognizer;
  for (int swap = 0; swap < 2; ++swap) {
    ZQVFeatureData* made = nullptr;
    recognizer.CreateBend(swap ? outer : inner, swap ? inner : outer, &made);
    std::unique_ptr<ZQVFeatureData> owned(made);
    auto* bend = dynamic_cast<ZQVCylindricalBendData*>(made);
    ASSERT_NE(bend, nullptr);
    EXPECT_TRUE(bend->GetTopFaces().Find(inner[0]));
    EXPECT_TRUE(bend->GetBottomFaces().Find(outer[0]));
    EXPECT_NEAR(bend->GetBendRadius(), s.r, 1e-6);
    EXPECT_EQ(recognizer.GetBendDirection(MOD_FACE(), bend), 1);
  }
  ZQVFeatureData* none = nullptr;
  const FaceList planes = flangetest::ListOf({region.At(ReferencePoint(s))});
  recognizer.CreateBend(planes, planes, &none);
  EXPECT_EQ(none, nullptr);
}

// The L (t 1, r 2) with a groove 0.3 deep across the outside of its bend, y in [4, 6]: the inner
// face stays whole, the outer face is two pieces of one cylinder that do not meet.
TopoDS_Shape LWithGroovedBend(const fx::Sheet& s) {
  const gp_Ax2 axis(gp_Pnt(s.base, 6.0, s.t + s.r), -gp::DY(), -gp::DZ());
  const TopoDS_Shape tube =
      BRepAlgoAPI_Cut(BRepPrimAPI_MakeCylinder(axis, s.r + s.t + 1.0, 2.0, 0.5 * QV_PI).Shape(),
                      BRepPrimAPI_MakeCylinder(axis, s.r + s.t - 0.3, 2.0, 0.5 * QV_PI).Shape())
          .Shape();
  return BRepAlgoAPI_Cut(fx::LProfile(s), tube).Shape();
}

// A top bend face whose opposite faces form two bend surfaces gives a bend with each, both on
// the whole inner face.
TEST(BendRecognizerInRegion, EachGroupOfOppositeFacesGivesItsBend) {
  const fx::Sheet s;
  const TopoDS_Shape shape = LWithGroovedBend(s);
  ASSERT_TRUE(BRepCheck_Analyzer(shape).IsValid());
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape, props);
  const auto quarterRing = [](double r1, double r2) { return 0.25 * QV_PI * (r2 * r2 - r1 * r1); };
  const double outer = s.r + s.t;
  const double volume = s.width * (35.0 * s.t + quarterRing(s.r, outer)) -
                        2.0 * quarterRing(outer - 0.3, outer);
  EXPECT_NEAR(props.Mass(), volume, 1e-6);
  flangetest::RegionScope region(shape, ReferencePoint(s), s.t);
  const QVFACE inner = region.At(FirstBendPoint(s, 90.0, 0.0));
  const gp_Pnt mid = FirstBendPoint(s, 90.0, s.t);
  const QVFACE near = region.At(gp_Pnt(mid.X(), 2.0, mid.Z()));
  const QVFACE far = region.At(gp_Pnt(mid.X(), 8.0, mid.Z()));
  ASSERT_FALSE(inner.IsNull() || near.IsNull() || far.IsNull());
  ASSERT_NE(near, far);
  OwnedFeatures made;
  ASSERT_EQ(ZQVBendRecognizer().RecognizeBend(MOD_FACE(inner), MOD_FACE(), made.list), 1);
  ASSERT_EQ(made.list.Count(), 2);
  const QVFACE pieces[] = {near, far};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const FaceList top = made.list[i]->GetTopFaces(), bottom = made.list[i]->GetBottomFaces();
    EXPECT_EQ(top.Count(), 1);
    EXPECT_TRUE(top.Find(inner));
    EXPECT_EQ(bottom.Count(), 1);
    EXPECT_TRUE(bottom.Find(pieces[0]) || bottom.Find(pieces[1]));
  }
  EXPECT_NE(made.list[0]->GetBottomFaces()[0], made.list[1]->GetBottomFaces()[0]);
}

// The user's clue faces of walls, flanges and stamps are no bend faces: a bend face that is one
// of them is still taken (1) but yields no bend. A checked bend needs a fillet record on every
// face of its first list, and a fillet face whose supports on both sides are sheet sides passes
// only where both sides hold a multiple-thickness face (none on an L).
TEST(BendRecognizerInRegion, ClueFacesAndFacesWithoutFilletGiveNoBend) {
  const fx::Sheet s;
  flangetest::RegionScope region(fx::LProfile(s), ReferencePoint(s), s.t);
  const QVFACE inner = region.At(FirstBendPoint(s, 90.0, 0.0));
  const QVFACE outer = region.At(FirstBendPoint(s, 90.0, s.t));
  ZQVBendRecognizer recognizer;
  for (int kind : {1, 6, 7}) {
    ZQVTopFaceRecognizer::SetClueFaces(kind, flangetest::ListOf({inner}));
    OwnedFeatures made;
    EXPECT_EQ(recognizer.RecognizeBend(MOD_FACE(inner), MOD_FACE(), made.list), 1) << kind;
    EXPECT_EQ(made.list.Count(), 0) << kind;
    ZQVTopFaceRecognizer::SetClueFaces(kind, FaceList());
  }
  OwnedFeatures made;
  EXPECT_EQ(recognizer.CreateCheckedBend(flangetest::ListOf({inner, region.At(ReferencePoint(s))}),
                                         flangetest::ListOf({outer}), made.list),
            0);
  EXPECT_EQ(recognizer.CreateCheckedBend(flangetest::ListOf({inner}), flangetest::ListOf({outer}),
                                         made.list),
            0);
  EXPECT_EQ(made.list.Count(), 0);
}

TEST(BendRecognizerInRegion, DirectionFollowsTheShapeValueOfTheTopSide) {
  const fx::Sheet s;
  flangetest::RegionScope region(fx::ZProfile(s), ReferencePoint(s), s.t);
  const QVFACE inner = region.At(SecondZBendPoint(s, 0.0));
  const QVFACE outer = region.At(SecondZBendPoint(s, s.t));
  const QVFACE plane = region.At(ReferencePoint(s));
  ASSERT_FALSE(inner.IsNull());
  ASSERT_FALSE(outer.IsNull());
  ZQVBendRecognizer recognizer;
  OwnedFeatures bends;
  ASSERT_EQ(recognizer.RecognizeBend(MOD_FACE(inner), MOD_FACE(), bends.list), 1);
  ASSERT_EQ(bends.list.Count(), 1);
  auto* second = dynamic_cast<ZQVCylindricalBendData*>(bends.list[0]);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->GetTopFaces().Find(outer));
  EXPECT_NEAR(second->GetBendRadius(), s.r, 1e-6);  // the inner side's radius
  EXPECT_EQ(recognizer.GetBendDirection(MOD_FACE(), second), -1);

  // Hand-made records: a plane on top has no shape value (0); edges on top (a null-radius bend
  // seen from its bottom face) give -1 without a shape value, +1 over a convex bend face.
  struct Case {
    bool edgesOnTop;
    QVFACE face;
    int expected;
  } cases[] = {{false, plane, 0}, {true, plane, -1}, {true, outer, 1}};
  for (const Case& c : cases) {
    ZQVCylindricalBendData bend;
    const LumoList<ZQVEntity*> faces = EntitiesOf(flangetest::ListOf({c.face}));
    if (c.edgesOnTop) {
      LumoEntList<QVEDGE> edges;
      MOD_FACE(plane).all_edges(edges);
      LumoList<ZQVEntity*> edgeEntities;
      ZQVUtil::EdgesToEntities(edges, edgeEntities);
      bend.SetTopEntities(edgeEntities);
      bend.SetBottomEntities(faces);
    } else {
      bend.SetTopEntities(faces);
    }
    EXPECT_EQ(recognizer.GetBendDirection(MOD_FACE(), &bend), c.expected);
  }
}

TEST(AngularSpan, BendFacesSweepTheAngleTheSheetTurns) {
  for (double angle : {30.0, 45.0, 90.0, 135.0, 180.0}) {
    const fx::Sheet s;
    const QVHostBody body = fx::Body(fx::BentProfile(s, angle));
    for (double offset : {0.0, s.t}) {
      const MOD_FACE face(fx::FaceAt(body.get(), FirstBendPoint(s, angle, offset)));
      ASSERT_FALSE(face.IsNull()) << angle;
      EXPECT_NEAR(ZQVBendRecognizer().ComputeAngularSpan(face) * 180.0 / QV_PI, angle, 1e-6);
    }
  }
  EXPECT_EQ(ZQVBendRecognizer().ComputeAngularSpan(MOD_FACE()), 0.0);
}

}  // namespace
}  // namespace bendtest
