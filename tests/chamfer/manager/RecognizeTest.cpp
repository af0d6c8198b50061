// Recognition by the chamfer manager on chamfered plates: which chamfers the wall-thickness
// filter keeps, how they chain, the faces each feature joins on its two sides and its lengths.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "chamfer/ZQVChamferManager.h"
#include "framework/mil/MODFace.h"
#include "framework/util/QVConstants.h"
#include "tests/chamfer/ChamferTestUtil.h"
#include "tests/fixtures/ChamferBodies.h"
#include "tests/fixtures/Fixtures.h"

namespace {
const fx::PlateSize kPlate;                // 100 x 60 x 2
const fx::PlateSize kThick{100, 60, 5.0};  // for the 1 x 2 chamfer
const fx::PlateSize kBar{100, 2, 2};       // a square bar along X

// What one plate gives: the answer, its features (0 or 1) with their chamfer faces, the side
// faces (planes or the rounded corners) joined on the side that is not the top face, and the
// legs of the chamfer on the top face and on the side.
struct Expected {
  int answer, features, chamferFaces, sideFaces;
  double topLeg, sideLeg;
};

struct RecognitionCase {
  std::string name;
  std::function<TopoDS_Shape()> build;
  gp_Pnt onTop;          // a point of the top face
  double wallThickness;  // set on the manager; 0.0 leaves it unset
  Expected expected;
};

std::vector<RecognitionCase> Cases() {
  const fx::PlateSize p = kPlate;
  const gp_Pnt top(50, 45, 2);
  return {
      {"one edge 0.5 x 0.5",
       [=] { return fx::PlateWithEdgeChamfer(p, 0.5, 0.5); },
       top,
       2,
       {1, 1, 1, 1, 0.5, 0.5}},
      {"one edge 1 (top) x 2 (side)",
       [] { return fx::PlateWithEdgeChamfer(kThick, 1.0, 2.0); },
       {50, 45, 5},
       5,
       {1, 1, 1, 1, 1.0, 2.0}},
      {"one edge nearly flush with the top, 10 x 0.2",
       [=] { return fx::PlateWithEdgeChamfer(p, 10.0, 0.2); },
       top,
       2,
       {1, 1, 1, 1, 10.0, 0.2}},
      {"four top edges, mitred",
       [=] { return fx::PlateWithOutlineChamfer(p, 0.5); },
       top,
       2,
       {1, 1, 4, 4, 0.5, 0.5}},
      {"rounded outline, four lines and four arcs",
       [=] { return fx::RoundedPlateWithOutlineChamfer(p, 5.0, 0.5); },
       top,
       2,
       {1, 1, 8, 8, 0.5, 0.5}},
      {"long edge of a 2 x 2 bar",
       [] { return fx::PlateWithEdgeChamfer(kBar, 0.5, 0.5); },
       {50, 1.5, 2},
       2,
       {1, 1, 1, 1, 0.5, 0.5}},
      {"vertical corner: dropped, no side at the wall thickness",
       [=] { return fx::PlateWithCornerChamfer(p, 1.0); },
       top,
       2,
       {1, 0, 0, 0, 0, 0}},
      {"end corner of a 2 x 2 bar: dropped, it reaches across the wall from top to bottom",
       [] { return fx::PlateWithCornerChamfer(kBar, 0.5); },
       {50, 1.5, 2},
       2,
       {1, 0, 0, 0, 0, 0}},
      {"no wall thickness set: dropped, its face has no thickness either",
       [=] { return fx::PlateWithEdgeChamfer(p, 0.5, 0.5); },
       top,
       0,
       {1, 0, 0, 0, 0, 0}},
      {"fillets only: nothing to recognise",
       [=] { return fx::PlateWithEdgeFillet(p, 0.5); },
       top,
       2,
       {0, 0, 0, 0, 0, 0}},
  };
}

class Recognition : public testing::TestWithParam<RecognitionCase> {};

TEST_P(Recognition, KeepsChainsAndMeasuresThem) {
  const RecognitionCase& c = GetParam();
  const QVHostBody body = fx::Body(c.build());
  const QVFACE top = fx::FaceAt(body.get(), c.onTop);
  ASSERT_FALSE(top.IsNull());
  ZQVChamferManager manager(body.get());
  if (c.wallThickness > 0.0) manager.SetWallThickness(c.wallThickness);
  EXPECT_EQ(manager.RecognizeChamfer(), c.expected.answer);
  const LumoList<SMChamferFeature*> features = manager.GetSMChamferList();
  ASSERT_EQ(features.Count(), c.expected.features);
  if (c.expected.features == 0) return;
  const SMChamferFeature& f = *features[0];
  const LumoEntList<QVFACE> faces = ct::Faces(f.GetFaces());
  const LumoEntList<QVFACE> side1 = ct::Faces(f.GetSupportFaces1());
  const LumoEntList<QVFACE> side2 = ct::Faces(f.GetSupportFaces2());
  EXPECT_EQ(faces.Count(), c.expected.chamferFaces);
  ASSERT_TRUE(side1.Find(top) || side2.Find(top)) << "the top face is a support";
  const bool topFirst = side1.Find(top);
  const LumoEntList<QVFACE>& topSide = topFirst ? side1 : side2;
  const LumoEntList<QVFACE>& sides = topFirst ? side2 : side1;
  EXPECT_EQ(topSide.Count(), 1) << "the top face alone on its side";
  EXPECT_EQ(sides.Count(), c.expected.sideFaces);
  for (int i = 0; i < sides.Count(); ++i) {
    EXPECT_FALSE(faces.Find(sides[i]));
    const QVPosition point = MOD_FACE(sides[i]).getPointOnFace();
    EXPECT_NEAR(MOD_FACE(sides[i]).normal(point).z(), 0.0, QV_RESABS) << "a side face";
  }
  EXPECT_NEAR(topFirst ? f.GetLength1() : f.GetLength2(), c.expected.topLeg, 1e-9);
  EXPECT_NEAR(topFirst ? f.GetLength2() : f.GetLength1(), c.expected.sideLeg, 1e-9);
  EXPECT_EQ(ct::Edges(f.GetEdges()).Count(), 2 * c.expected.chamferFaces) << "the spring edges";
}

INSTANTIATE_TEST_SUITE_P(Plates, Recognition, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<RecognitionCase>& i) {
                           return "case" + std::to_string(i.index);
                         });

// Each countersunk hole of a plate is a closed ring of one conical chamfer: one feature each.
TEST(RecognitionOfHoles, OneFeaturePerCountersink) {
  const QVHostBody body = fx::Body(fx::PlateWithCountersunkHoles(2, 20.0, 2.0, 3.0, 1.0));
  ZQVChamferManager manager(body.get());
  manager.SetWallThickness(2.0);
  ASSERT_EQ(manager.RecognizeChamfer(), 1);
  const LumoList<SMChamferFeature*> features = manager.GetSMChamferList();
  ASSERT_EQ(features.Count(), 4);
  for (int i = 0; i < features.Count(); ++i) {
    const LumoEntList<QVFACE> faces = ct::Faces(features[i]->GetFaces());
    ASSERT_EQ(faces.Count(), 1);
    EXPECT_EQ(MOD_FACE(faces[0]).analytic_type(), 1) << "a cone";
    EXPECT_NEAR(features[i]->GetLength1(), 1.0, 1e-9);
    EXPECT_NEAR(features[i]->GetLength2(), 1.0, 1e-9);
  }
}

// A second recognition appends a second set of features for the same chamfers.
TEST(RecognitionTwice, AppendsASecondSet) {
  const QVHostBody body = fx::Body(fx::PlateWithOutlineChamfer(kPlate, 0.5));
  ZQVChamferManager manager(body.get());
  manager.SetWallThickness(2.0);
  ASSERT_EQ(manager.RecognizeChamfer(), 1);
  ASSERT_EQ(manager.RecognizeChamfer(), 1);
  const LumoList<SMChamferFeature*> features = manager.GetSMChamferList();
  ASSERT_EQ(features.Count(), 2);
  EXPECT_EQ(ct::Faces(features[1]->GetFaces()).Count(), 4);
}

// Without a body there is nothing to recognise or suppress.
TEST(RecognitionWithoutBody, AnswersZero) {
  ZQVChamferManager manager;
  EXPECT_EQ(manager.RecognizeChamfer(), 0);
  EXPECT_EQ(manager.RecognizeAndSuppressChamfer(), 0);
  EXPECT_EQ(manager.GetSMChamferList().Count(), 0);
  EXPECT_TRUE(manager.GetSupressedBody().IsNull());
}

}  // namespace
