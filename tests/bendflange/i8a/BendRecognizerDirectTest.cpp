// The bend recogniser called directly inside one region of a fixture (fillets recognised, face
// classification built): the paths of RecognizeBend, CreateBend in either list order, the bend
// direction and the angular span of bend faces.
#include <gtest/gtest.h>

#include <memory>

#include "bendflange/ZQVBendRecognizer.h"
#include "features/ZQVBendData.h"
#include "tests/bendflange/i8a/BendTestSupport.h"
#include "tests/bendflange/i8c/RegionScope.h"

namespace i8a {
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
  i8c::RegionScope region(fx::LProfile(s), ReferencePoint(s), s.t);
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
  i8c::RegionScope region(fx::LProfile(s), ReferencePoint(s), s.t);
  const FaceList inner = i8c::ListOf({region.At(FirstBendPoint(s, 90.0, 0.0))});
  const FaceList outer = i8c::ListOf({region.At(FirstBendPoint(s, 90.0, s.t))});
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
  const FaceList planes = i8c::ListOf({region.At(ReferencePoint(s))});
  recognizer.CreateBend(planes, planes, &none);
  EXPECT_EQ(none, nullptr);
}

// The user's clue faces of walls, flanges and stamps are no bend faces: a bend face that is one
// of them is still taken (1) but yields no bend. A checked bend needs a fillet record on every
// face of its first list, and a fillet face whose supports on both sides are sheet sides passes
// only where both sides hold a multiple-thickness face (none on an L).
TEST(BendRecognizerInRegion, ClueFacesAndFacesWithoutFilletGiveNoBend) {
  const fx::Sheet s;
  i8c::RegionScope region(fx::LProfile(s), ReferencePoint(s), s.t);
  const QVFACE inner = region.At(FirstBendPoint(s, 90.0, 0.0));
  const QVFACE outer = region.At(FirstBendPoint(s, 90.0, s.t));
  ZQVBendRecognizer recognizer;
  for (int kind : {1, 6, 7}) {
    ZQVTopFaceRecognizer::SetClueFaces(kind, i8c::ListOf({inner}));
    OwnedFeatures made;
    EXPECT_EQ(recognizer.RecognizeBend(MOD_FACE(inner), MOD_FACE(), made.list), 1) << kind;
    EXPECT_EQ(made.list.Count(), 0) << kind;
    ZQVTopFaceRecognizer::SetClueFaces(kind, FaceList());
  }
  OwnedFeatures made;
  EXPECT_EQ(recognizer.CreateCheckedBend(i8c::ListOf({inner, region.At(ReferencePoint(s))}),
                                         i8c::ListOf({outer}), made.list),
            0);
  EXPECT_EQ(recognizer.CreateCheckedBend(i8c::ListOf({inner}), i8c::ListOf({outer}), made.list),
            0);
  EXPECT_EQ(made.list.Count(), 0);
}

TEST(BendRecognizerInRegion, DirectionFollowsTheShapeValueOfTheTopSide) {
  const fx::Sheet s;
  i8c::RegionScope region(fx::ZProfile(s), ReferencePoint(s), s.t);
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
    const LumoList<ZQVEntity*> faces = EntitiesOf(i8c::ListOf({c.face}));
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
}  // namespace i8a
