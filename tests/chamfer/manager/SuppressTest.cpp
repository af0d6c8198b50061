// Suppression by the chamfer manager: the chamfers removed from the body in place, its sharp
// edges back, the features standing for those edges; a second suppression and a failed one.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "chamfer/SMChamferData.h"
#include "chamfer/ZQVChamferManager.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/MODEdge.h"
#include "tests/chamfer/ChamferTestUtil.h"
#include "tests/fixtures/ChamferBodies.h"
#include "tests/fixtures/Fixtures.h"

namespace {
const fx::PlateSize kPlate;          // 100 x 60 x 2
constexpr double kVolumeTol = 1e-6;  // relative

int FaceCount(const QVBODY& body) {
  LumoEntList<QVFACE> faces;
  MOD_BODY(body).all_faces(faces);
  return faces.Count();
}

struct SuppressionCase {
  std::string name;
  std::function<TopoDS_Shape()> build;
  double wallThickness;
  double volume;  // of the plate without its chamfers
  int faces;
};

std::vector<SuppressionCase> Cases() {
  const fx::PlateSize p = kPlate;
  const double rounded = p.Volume() - (4.0 - M_PI) * 25.0 * p.t;
  return {
      {"one edge 0.5 x 0.5", [=] { return fx::PlateWithEdgeChamfer(p, 0.5, 0.5); }, 2, p.Volume(),
       6},
      {"one edge 1 x 2",
       [] {
         return fx::PlateWithEdgeChamfer({100, 60, 5}, 1.0, 2.0);
       },
       5, 30000.0, 6},
      {"four top edges, mitred", [=] { return fx::PlateWithOutlineChamfer(p, 0.5); }, 2, p.Volume(),
       6},
      {"rounded outline", [=] { return fx::RoundedPlateWithOutlineChamfer(p, 5.0, 0.5); }, 2,
       rounded, 10},
      {"four countersunk holes",
       [] { return fx::PlateWithCountersunkHoles(2, 20.0, 2.0, 3.0, 1.0); }, 2,
       1600.0 * 2.0 - 4.0 * M_PI * 9.0 * 2.0, 10},
  };
}

class Suppression : public testing::TestWithParam<SuppressionCase> {};

// Recognition then suppression, or both in one call.
TEST_P(Suppression, GivesTheSharpPlateBackInPlace) {
  const SuppressionCase& c = GetParam();
  for (const bool inOneCall : {false, true}) {
    const QVHostBody body = fx::Body(c.build());
    ZQVChamferManager manager(body.get());
    manager.SetWallThickness(c.wallThickness);
    if (inOneCall) {
      ASSERT_EQ(manager.RecognizeAndSuppressChamfer(), 1);
    } else {
      ASSERT_EQ(manager.RecognizeChamfer(), 1);
      EXPECT_TRUE(manager.GetSupressedBody().IsNull());
      ASSERT_EQ(manager.SuppressChamfer(), 1);
    }
    EXPECT_GT(manager.GetSMChamferList().Count(), 0);
    EXPECT_EQ(manager.GetSupressedBody(), body.get());
    EXPECT_NEAR(ct::Volume(body.get()), c.volume, kVolumeTol * c.volume) << inOneCall;
    EXPECT_EQ(FaceCount(body.get()), c.faces) << inOneCall;
  }
}

INSTANTIATE_TEST_SUITE_P(Plates, Suppression, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<SuppressionCase>& i) {
                           return "case" + std::to_string(i.index);
                         });

// The feature of a suppressed chamfer stands for the sharp edge restored between its supports;
// kept faces keep their handles.
TEST(SuppressionOfOneEdge, TheFeatureHoldsTheRestoredEdge) {
  const QVHostBody body = fx::Body(fx::PlateWithEdgeChamfer(kPlate, 0.5, 0.5));
  const QVFACE top = fx::FaceAt(body.get(), gp_Pnt(50, 30, 2));
  ZQVChamferManager manager(body.get());
  manager.SetWallThickness(2.0);
  ASSERT_EQ(manager.RecognizeChamfer(), 1);
  const SMChamferFeature& f = *manager.GetSMChamferList()[0];
  ASSERT_EQ(manager.SuppressChamfer(), 1);
  const LumoEntList<QVEDGE> edges = ct::Edges(f.GetEdges());
  ASSERT_EQ(edges.Count(), 1);
  EXPECT_EQ(edges[0], fx::EdgeAt(body.get(), gp_Pnt(50, 0, 2)));
  EXPECT_NEAR(MILEdge(edges[0]).GetLength(), 100.0, 1e-9);
  EXPECT_EQ(fx::FaceAt(body.get(), gp_Pnt(50, 30, 2)), top);
  EXPECT_NE(manager.GetJournal(), nullptr);
}

// A suppression uses up its chains: the features forget them, and a second suppression has
// nothing left to do (answer 1, body unchanged) instead of walking deleted chains.
TEST(SuppressionTwice, TheSecondFindsNothingLeft) {
  for (const bool inOneCall : {false, true}) {
    const QVHostBody body = fx::Body(fx::PlateWithOutlineChamfer(kPlate, 0.5));
    ZQVChamferManager manager(body.get());
    manager.SetWallThickness(2.0);
    if (inOneCall) {
      ASSERT_EQ(manager.RecognizeAndSuppressChamfer(), 1);
    } else {
      ASSERT_EQ(manager.RecognizeChamfer(), 1);
      ASSERT_EQ(manager.SuppressChamfer(), 1);
    }
    const SMChamferFeature& f = *manager.GetSMChamferList()[0];
    EXPECT_EQ(f.GetData()->GetChain(), nullptr) << "the chain was deleted";
    EXPECT_EQ(manager.SuppressChamfer(), 1) << inOneCall;
    EXPECT_NEAR(ct::Volume(body.get()), kPlate.Volume(), kVolumeTol * kPlate.Volume());
    EXPECT_EQ(ct::Edges(f.GetEdges()).Count(), 4) << "the restored top edges";
  }
}

// The edge records an earlier GetEdges listed stay readable after the suppression replaced the
// feature's edges.
TEST(SuppressionOfOneEdge, EdgeRecordsHeldBeforeStayAlive) {
  const QVHostBody body = fx::Body(fx::PlateWithEdgeChamfer(kPlate, 0.5, 0.5));
  ZQVChamferManager manager(body.get());
  manager.SetWallThickness(2.0);
  ASSERT_EQ(manager.RecognizeChamfer(), 1);
  const LumoList<ZQVEntity*> held = manager.GetSMChamferList()[0]->GetEdges();
  const LumoEntList<QVEDGE> springs = ct::Edges(held);
  ASSERT_EQ(springs.Count(), 2);
  ASSERT_EQ(manager.SuppressChamfer(), 1);
  for (int i = 0; i < held.Count(); ++i) {
    EXPECT_EQ(held[i]->type, 2);
    EXPECT_EQ(QVEDGE(held[i]->entity), springs[i]);
  }
}

// On a sheet body the conical chamfers of the rounded plate, joining curved faces without a
// thickness, are kept; the kernel cannot remove them from a shell. A refused suppression answers 0
// and leaves the body and its features as they were.
TEST(SuppressionRefused, LeavesTheBodyUntouched) {
  const QVHostBody body = fx::Body(fx::OpenRoundedPlateWithOutlineChamfer(kPlate, 5.0, 0.5));
  const double area = ct::Area(body.get());
  ZQVChamferManager manager(body.get());
  manager.SetWallThickness(2.0);
  ASSERT_EQ(manager.RecognizeChamfer(), 1);
  ASSERT_EQ(manager.GetSMChamferList().Count(), 4) << "the four conical chamfers";
  EXPECT_EQ(manager.SuppressChamfer(), 0);
  EXPECT_TRUE(manager.GetSupressedBody().IsNull());
  EXPECT_EQ(FaceCount(body.get()), 17);
  EXPECT_NEAR(ct::Area(body.get()), area, 1e-9 * area);
}

}  // namespace
