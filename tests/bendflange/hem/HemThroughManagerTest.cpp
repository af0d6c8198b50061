// Hems through the recognition manager, from either side of the sheet: the closed hem (the
// sheet folded flat on itself) gives one closed hem of the fold and the folded layer's top, with
// no inner radius, and so does a fold whose layers lie 4e-6 apart; the open hem gives one open
// hem with the fold's inner radius. All take the wall of the reference face as their support
// and a half turn as their angle.
#include <cmath>
#include <vector>

#include "features/ZQVFlange.h"
#include "features/ZQVWall.h"
#include "interface/ZQVRecogManager3.h"
#include "tests/bendflange/hem/HemTestSupport.h"

namespace {
using hemt::FaceList;
using hemt::OpenHemFaces;

// The faces of the closed hem of a sheet (ClosedHem in Fixtures.h), as points on them.
struct ClosedHemFaces {
  explicit ClosedHemFaces(const fx::Sheet& s) : s(s) {}
  gp_Pnt BaseBottom() const { return gp_Pnt(10, Mid(), 0); }
  gp_Pnt BaseTop() const { return gp_Pnt(0.5 * (s.base - s.leg), Mid(), s.t); }
  gp_Pnt Fold() const { return gp_Pnt(s.base + s.t, Mid(), s.t); }
  gp_Pnt LayerTop() const { return gp_Pnt(10, Mid(), 2 * s.t); }
  gp_Pnt LayerEnd() const { return gp_Pnt(s.base - s.leg, Mid(), 1.5 * s.t); }
  double Mid() const { return 0.5 * s.width; }
  fx::Sheet s;
};

// A point of the side face at y of a sheet of thickness 1, beside the base.
gp_Pnt Side(double y) { return gp_Pnt(10, y, 0.5); }

fx::Sheet Wide() {
  fx::Sheet s;
  s.width = 30.0;
  return s;
}

struct HemCase {
  const char* name;
  TopoDS_Shape shape;
  gp_Pnt reference;
  ZQVFeatureType kind;
  std::vector<gp_Pnt> top, bottom, lateral;
  double radius;  // the fold's inner radius
};

std::vector<HemCase> Cases() {
  const fx::Sheet narrow;
  const ClosedHemFaces n(narrow), w(Wide());
  // The hem's faces lie on the sheet side of the base bottom, where the fold starts: they are
  // its top faces when the base bottom is the reference face, its bottom faces when the base
  // top is.
  const std::vector<gp_Pnt> nHem = {n.Fold(), n.LayerTop()}, wHem = {w.Fold(), w.LayerTop()};
  const std::vector<gp_Pnt> nSides = {n.LayerEnd(), Side(0), Side(narrow.width)};
  const std::vector<gp_Pnt> wSides = {w.LayerEnd(), Side(0), Side(Wide().width)};
  const fx::Sheet sheet;
  const double rt = 2e-6;
  const fx::Sheet tight{1.0, rt, 20.0, 15.0, 10.0};
  return {
      {"closed hem from the base bottom",
       fx::ClosedHem(narrow),
       n.BaseBottom(),
       ZQV_FEATURE_CLOSED_HEM_FLANGE,
       nHem,
       {},
       nSides,
       0.0},
      {"closed hem from the base top",
       fx::ClosedHem(narrow),
       n.BaseTop(),
       ZQV_FEATURE_CLOSED_HEM_FLANGE,
       {},
       nHem,
       nSides,
       0.0},
      {"wide closed hem from the base bottom",
       fx::ClosedHem(Wide()),
       w.BaseBottom(),
       ZQV_FEATURE_CLOSED_HEM_FLANGE,
       wHem,
       {},
       wSides,
       0.0},
      {"wide closed hem from the base top",
       fx::ClosedHem(Wide()),
       w.BaseTop(),
       ZQV_FEATURE_CLOSED_HEM_FLANGE,
       {},
       wHem,
       wSides,
       0.0},
      {"open hem from the base top",
       fx::OpenHem(sheet),
       OpenHemFaces::BaseTop(),
       ZQV_FEATURE_OPEN_HEM_FLANGE,
       {OpenHemFaces::InnerFold(), OpenHemFaces::ReturnUnder()},
       {OpenHemFaces::OuterFold(), OpenHemFaces::ReturnTop()},
       {OpenHemFaces::ReturnEnd(), Side(0), Side(sheet.width)},
       sheet.r},
      // An inner radius of 2e-6 leaves the layers 4e-6 apart, too close for the fillet
      // recogniser to see the inner face of the fold: a closed hem all the same.
      {"fold of inner radius 2e-6 from the base top",
       fx::OpenHem(tight),
       OpenHemFaces::BaseTop(),
       ZQV_FEATURE_CLOSED_HEM_FLANGE,
       {gp_Pnt(20 + rt, 5, 1 + rt), gp_Pnt(10, 5, 1 + 2 * rt)},
       {gp_Pnt(21 + rt, 5, 1 + rt), gp_Pnt(10, 5, 2 + 2 * rt)},
       {gp_Pnt(5, 5, 1.5 + 2 * rt), Side(0), Side(sheet.width)},
       0.0},
  };
}

void PrintTo(const HemCase& c, std::ostream* os) { *os << c.name; }

FaceList FacesOf(const LumoList<ZQVEntity*>& entities) {
  FaceList faces;
  ZQVUtil::EntitiesToFaces(entities, faces);
  return faces;
}

class HemThroughManager : public ::testing::TestWithParam<HemCase> {};

TEST_P(HemThroughManager, FoldBecomesOneHemOnTheWallOfTheReferenceFace) {
  const HemCase& c = GetParam();
  const QVHostBody body = fx::Body(c.shape);
  const auto faces = [&](const std::vector<gp_Pnt>& points) {
    FaceList out;
    for (const gp_Pnt& p : points) out.Add(fx::FaceAt(body.get(), p));
    return out;
  };
  const QVFACE reference = fx::FaceAt(body.get(), c.reference);
  ZQVRecogManager3 manager(body.get(), reference);
  ASSERT_EQ(manager.RecognizeFeatures(1.0).code(), 0);
  LumoList<ZQVFeature*> features;
  manager.GetRecognizedFeatures(features);
  ASSERT_EQ(features.Count(), 2) << "the wall and the hem";
  const auto* hem = dynamic_cast<const ZQVFlange*>(features[1]);
  ASSERT_NE(hem, nullptr);
  EXPECT_EQ(hem->IsATypeOf(c.kind), 1);
  double radius = -1.0, angle = -1.0;
  if (const auto* closed = dynamic_cast<const ZQVClosedHemFlange*>(hem)) {
    radius = closed->GetBendRadius();
    angle = closed->GetAngle();
  } else if (const auto* open = dynamic_cast<const ZQVOpenHemFlange*>(hem)) {
    radius = open->GetBendRadius();
    angle = open->GetAngle();
  }
  EXPECT_NEAR(radius, c.radius, 1e-9);
  EXPECT_NEAR(angle, M_PI, 1e-9);
  LumoList<ZQVEntity*> entities;
  hem->GetTopEntities(entities);
  EXPECT_TRUE(hemt::SameFaces(FacesOf(entities), faces(c.top)));
  hem->GetBottomEntities(entities);
  EXPECT_TRUE(hemt::SameFaces(FacesOf(entities), faces(c.bottom)));
  hem->GetLateralEntities(entities);
  EXPECT_TRUE(hemt::SameFaces(FacesOf(entities), faces(c.lateral)));
  hem->GetOtherEntities(entities);
  EXPECT_EQ(entities.Count(), 0);

  LumoList<ZQVFeature*> supports;
  LumoList<int*> orientations;
  hem->GetSupportFeatures(supports, orientations);
  ASSERT_EQ(supports.Count(), 1);
  EXPECT_EQ(supports[0], features[0]);
  const auto* wall = dynamic_cast<const ZQVWall*>(features[0]);
  ASSERT_NE(wall, nullptr);
  wall->GetTopEntities(entities);
  EXPECT_TRUE(FacesOf(entities).Find(reference));
  FaceList left;
  manager.GetNonRecognizedFaces(left);
  EXPECT_EQ(left.Count(), 0);
  manager.Terminate(body.get());
}

INSTANTIATE_TEST_SUITE_P(Hems, HemThroughManager, ::testing::ValuesIn(Cases()));

}  // namespace
