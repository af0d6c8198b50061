// Stamps out of a whole recognition: each stamped plate gives its plate's wall and one stamp
// of the right kind holding every other face, seated on the plate's top face and resting on
// the wall; an L gives a stamp on each leg, each resting on its own leg's wall, and a groove
// across an L's bend a rib.
#include <gtest/gtest.h>

#include <BRepCheck_Analyzer.hxx>
#include <functional>

#include "tests/fixtures/BeadRibFixtures.h"
#include "tests/fixtures/ShapeMeasures.h"
#include "tests/fixtures/StampBodies.h"
#include "tests/fixtures/StampKinds.h"
#include "tests/fixtures/StampedL.h"
#include "tests/stamps/pipeline/PipelineRun.h"

namespace {

using pl::FaceList;

const gp_Pnt kPlateTop(10, 10, 0);

struct KindCase {
  const char* name;
  std::function<TopoDS_Shape()> body;
  bool solid;
  ZQVFeatureType type;
  int topFaces;    // by construction: the stamp's faces on the top side; 0 when not counted
  gp_Pnt inStamp;  // a point on a face of the stamp
  int sharp = 0;
  gp_Pnt seat = kPlateTop;
};

std::function<TopoDS_Shape()> Thick(TopoDS_Shape (*shell)()) {
  return [shell] { return fx::ThickenedStamp(shell()); };
}

TEST(StampKindsRun, EachStampedPlateGivesItsWallAndOneStampOfItsKind) {
  const gp_Pnt dimpleFloor(50, 50, -4), emboss(50, 50, -3), louverFloor(50, 52, -3);
  const gp_Pnt trough(50, 30, -2), bead(5, 5, 0);
  const KindCase cases[] = {
      // floor, floor fillet, wall, rim fillet
      {"round dimple", Thick(fx::RoundDimpleShell), true, ZQV_FEATURE_POINT_STAMP, 4, dimpleFloor},
      {"round dimple", fx::RoundDimpleShell, false, ZQV_FEATURE_POINT_STAMP, 4, dimpleFloor},
      // sphere, wall, rim fillet
      {"ball punch", Thick(fx::BallPunchShell), true, ZQV_FEATURE_POINT_STAMP, 3,
       gp_Pnt(50, 50, -8)},
      // floor; two long walls and two half-cylinder ends; their rim and floor fillets
      {"obround groove", Thick(fx::ObroundGrooveShell), true, ZQV_FEATURE_CURVE_STAMP, 13,
       dimpleFloor},
      {"obround groove", fx::ObroundGrooveShell, false, ZQV_FEATURE_CURVE_STAMP, 13, dimpleFloor},
      // floor, back and two side walls, three rim and three floor fillets
      {"louver", fx::LouverWithoutBlendsShell, false, ZQV_FEATURE_LOUVER_STAMP, 10, louverFloor},
      // floor; four walls and four corner blends; their rim and floor fillets and patches
      {"square punch", Thick(fx::SquarePunchShell), true, ZQV_FEATURE_SURFACE_STAMP, 25,
       dimpleFloor},
      // floor, two legs, their rim and floor fillets
      {"bridge", Thick(fx::BridgeShell), true, ZQV_FEATURE_BRIDGE_STAMP, 7, gp_Pnt(50, 30, -3)},
      {"bridge", fx::BridgeShell, false, ZQV_FEATURE_BRIDGE_STAMP, 7, gp_Pnt(50, 30, -3)},
      // floor, two legs of unequal inclination, their rim and floor fillets
      {"unequal legs", Thick(fx::UnequalLegBridgeShell), true, ZQV_FEATURE_SURFACE_STAMP, 7,
       gp_Pnt(50, 30, -3)},
      // floor, back and one side wall: the walls of a sharp louver
      {"sharp louver", fx::SharpLouverShell, false, ZQV_FEATURE_SURFACE_STAMP, 4, louverFloor, 1},
      {"sharp capsule bead", [] { return fx::CapsuleBeadPlate(fx::CapsuleBead::kSharp); }, true,
       ZQV_FEATURE_BEAD_STAMP, 0, trough, 1, bead},
      {"filleted capsule bead", [] { return fx::CapsuleBeadPlate(fx::CapsuleBead::kFilleted); },
       true, ZQV_FEATURE_BEAD_STAMP, 0, trough, 0, bead},
      {"capsule bead", fx::CapsuleBeadSheet, false, ZQV_FEATURE_BEAD_STAMP, 0, trough, 0, bead},
      // collar cylinder, rim fillet
      {"flanged hole", Thick(fx::FlangedHoleShell), true, ZQV_FEATURE_FLANGED_HOLE, 2,
       gp_Pnt(55, 50, -4)},
      {"flanged hole", fx::FlangedHoleShell, false, ZQV_FEATURE_FLANGED_HOLE, 2,
       gp_Pnt(55, 50, -4)},
      // four walls, four corner blends, their four rim fillets and four rim corner blends
      {"flanged cutout", Thick(fx::FlangedCutoutShell), true, ZQV_FEATURE_FLANGED_CUTOUT, 16,
       gp_Pnt(60, 50, -4)},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.solid ? ", solid" : ", sheet"));
    QVHostBody holder = fx::Body(c.body());
    const QVBODY body = holder.get();
    const QVFACE seat = fx::FaceAt(body, c.seat);
    const st::StampRun r = st::Recognize(body, seat, 1.0);
    ASSERT_EQ(0, r.run.code);
    const std::vector<int> walls = pl::PlacesOf(r.run, ZQV_FEATURE_WALL);
    const std::vector<int> stamps = pl::PlacesOf(r.run, ZQV_FEATURE_STAMP);
    ASSERT_EQ(1u, walls.size());
    ASSERT_EQ(1u, stamps.size());
    EXPECT_EQ(2u, r.run.features.size()) << "no bend or flange is left";
    const mt::FeatureView& stamp = r.run.features[stamps[0]];
    EXPECT_EQ(c.type, stamp.type);
    if (c.topFaces) {
      EXPECT_EQ(c.topFaces, stamp.top.Count());
    }
    EXPECT_EQ(c.solid ? stamp.top.Count() : 0, stamp.bottom.Count());
    EXPECT_TRUE(stamp.top.Find(fx::FaceAt(body, c.inStamp)));
    EXPECT_TRUE(r.run.features[walls[0]].top.Find(seat));
    pl::ExpectSeatedOn(r, stamps[0], seat, walls[0]);
    EXPECT_EQ(c.sharp, r.stamps.at(stamps[0]).sharp);
    EXPECT_EQ(0, r.run.nonRecognised.Count());
    EXPECT_EQ(0, r.run.setApart.Count()) << "the stamp holds all but the plate";
    pl::ExpectFacesAccountedFor(body, r.run);
  }
}

TEST(StampKindsRun, SharpDimpleIsASharpPointStamp) {
  QVHostBody holder = fx::Body(fx::SharpRoundDimple());
  const QVBODY body = holder.get();
  const QVFACE plateTop = fx::FaceAt(body, kPlateTop);
  const st::StampRun r = st::Recognize(body, plateTop, 1.0);
  const std::vector<int> stamps = pl::PlacesOf(r.run, ZQV_FEATURE_STAMP);
  ASSERT_EQ(1u, stamps.size());
  const mt::FeatureView& stamp = r.run.features[stamps[0]];
  EXPECT_EQ(ZQV_FEATURE_POINT_STAMP, stamp.type);
  EXPECT_TRUE(stamp.top.Find(fx::FaceAt(body, gp_Pnt(50, 50, -4))));  // the floor
  EXPECT_TRUE(stamp.bottom.Find(fx::FaceAt(body, gp_Pnt(50, 50, -5))));
  EXPECT_EQ(1, r.stamps.at(stamps[0]).sharp);
  pl::ExpectSeatedOn(r, stamps[0], plateTop, pl::PlacesOf(r.run, ZQV_FEATURE_WALL)[0]);
  pl::ExpectFacesAccountedFor(body, r.run);
}

// With the reference on the bottom face the dimple rises towards the reference side: its hole
// in that face is closed by the floor's underside, so it is no flanged hole but a point stamp.
TEST(StampKindsRun, SharpDimpleRisingTowardsTheReferenceSideIsAPointStamp) {
  QVHostBody holder = fx::Body(fx::SharpRoundDimple());
  const QVBODY body = holder.get();
  const QVFACE plateBottom = fx::FaceAt(body, gp_Pnt(10, 10, -1));
  const st::StampRun r = st::Recognize(body, plateBottom, 1.0);
  ASSERT_EQ(0, r.run.code);
  const std::vector<int> stamps = pl::PlacesOf(r.run, ZQV_FEATURE_STAMP);
  ASSERT_EQ(1u, stamps.size());
  const mt::FeatureView& stamp = r.run.features[stamps[0]];
  EXPECT_EQ(ZQV_FEATURE_POINT_STAMP, stamp.type);
  const QVFACE floorTop = fx::FaceAt(body, gp_Pnt(50, 50, -4));
  const QVFACE floorUnder = fx::FaceAt(body, gp_Pnt(50, 50, -5));
  EXPECT_TRUE(stamp.top.Find(floorTop) || stamp.bottom.Find(floorTop));
  EXPECT_TRUE(stamp.top.Find(floorUnder) || stamp.bottom.Find(floorUnder));
  pl::ExpectFacesAccountedFor(body, r.run);
}

// The ring groove's floor has an inner boundary: no round punch's floor, so the groove is one
// curve stamp, not a point stamp. The island inside the ring is a wall of its own.
TEST(StampKindsRun, RingGrooveIsOneCurveStampBetweenThePlateAndItsIsland) {
  const gp_Pnt floor(63, 50, -4), innerWall(60, 50, -2.5), outerWall(66, 50, -2.5);
  const gp_Pnt island(50, 50, 0);
  for (bool solid : {true, false}) {
    SCOPED_TRACE(solid ? "solid" : "sheet");
    QVHostBody holder = fx::Body(solid ? fx::ThickenedStamp(fx::RingGrooveShell())
                                       : fx::RingGrooveShell());
    const QVBODY body = holder.get();
    const QVFACE plateTop = fx::FaceAt(body, kPlateTop);
    const st::StampRun r = st::Recognize(body, plateTop, 1.0);
    ASSERT_EQ(0, r.run.code);
    const std::vector<int> stamps = pl::PlacesOf(r.run, ZQV_FEATURE_STAMP);
    ASSERT_EQ(1u, stamps.size());
    const mt::FeatureView& stamp = r.run.features[stamps[0]];
    EXPECT_EQ(ZQV_FEATURE_CURVE_STAMP, stamp.type);
    // floor, inner and outer wall, their rim and floor fillets
    EXPECT_EQ(7, stamp.top.Count());
    EXPECT_EQ(solid ? 7 : 0, stamp.bottom.Count());
    for (const gp_Pnt& p : {floor, innerWall, outerWall})
      EXPECT_TRUE(stamp.top.Find(fx::FaceAt(body, p)));
    const std::vector<int> walls = pl::PlacesOf(r.run, ZQV_FEATURE_WALL);
    ASSERT_EQ(2u, walls.size());
    EXPECT_EQ(walls.size() + 1, r.run.features.size()) << "no bend or flange is left";
    int islandWall = 0;
    for (int w : walls) islandWall += r.run.features[w].top.Find(fx::FaceAt(body, island));
    EXPECT_EQ(1, islandWall);
    pl::ExpectFacesAccountedFor(body, r.run);
  }
}

TEST(StampKindsRun, LWithADimpleOnEachLegGivesAStampOnEachLegsWall) {
  const TopoDS_Shape shape = fx::StampedL();
  ASSERT_TRUE(BRepCheck_Analyzer(shape).IsValid());
  ASSERT_NEAR(fx::StampedLVolume(), fx::VolumeOf(shape), 1e-6 * fx::StampedLVolume());

  QVHostBody holder = fx::Body(shape);
  const QVBODY body = holder.get();
  const QVFACE baseTop = fx::FaceAt(body, gp_Pnt(5, 5, 1));
  const QVFACE legInner = fx::FaceAt(body, gp_Pnt(42, 5, 40));
  const st::StampRun r = st::Recognize(body, baseTop, 1.0);
  ASSERT_EQ(0, r.run.code);
  const std::vector<int> stamps = pl::PlacesOf(r.run, ZQV_FEATURE_STAMP);
  ASSERT_EQ(2u, stamps.size());
  ASSERT_EQ(2u, pl::PlacesOf(r.run, ZQV_FEATURE_WALL).size());
  ASSERT_EQ(1u, pl::PlacesOf(r.run, ZQV_FEATURE_BEND).size());
  // The dimples' floors on the inner side: z = -1 on the base leg, x = 44 on the upright leg.
  const QVFACE floors[2] = {fx::FaceAt(body, gp_Pnt(20, 15, -1)),
                            fx::FaceAt(body, gp_Pnt(44, 15, 23))};
  for (const QVFACE& floor : floors) {
    SCOPED_TRACE(MOD_FACE(floor).GetPersistentTag());
    int place = -1;
    for (int s : stamps)
      if (r.run.features[s].all.Find(floor)) place = s;
    ASSERT_NE(-1, place);
    EXPECT_EQ(ZQV_FEATURE_POINT_STAMP, r.run.features[place].type);
    EXPECT_EQ(2, r.run.features[place].top.Count()) << "the cone and the floor";
    const QVFACE seat = &floor == &floors[0] ? baseTop : legInner;
    int wall = -1;
    for (int w : pl::PlacesOf(r.run, ZQV_FEATURE_WALL))
      if (r.run.features[w].top.Find(seat) || r.run.features[w].bottom.Find(seat)) wall = w;
    ASSERT_NE(-1, wall);
    const st::StampView& v = r.stamps.at(place);
    EXPECT_EQ(std::vector<int>{wall}, v.supports.places);
  }
  EXPECT_EQ(0, r.run.nonRecognised.Count());
  pl::ExpectFacesAccountedFor(body, r.run);
}

TEST(StampKindsRun, GrooveAcrossTheBendOfAnLIsARibOnTheLegs) {
  QVHostBody holder = fx::Body(fx::RibbedL());
  const QVBODY body = holder.get();
  const st::StampRun r = st::Recognize(body, fx::FaceAt(body, gp_Pnt(5, 5, 1)), 1.0);
  ASSERT_EQ(0, r.run.code);
  const std::vector<int> stamps = pl::PlacesOf(r.run, ZQV_FEATURE_STAMP);
  ASSERT_EQ(1u, stamps.size());
  const mt::FeatureView& rib = r.run.features[stamps[0]];
  EXPECT_EQ(ZQV_FEATURE_RIB, rib.type);
  // The groove on the outer side of the bend and its bulge on the inner side: one face each.
  EXPECT_EQ(1, rib.top.Count());
  EXPECT_EQ(1, rib.bottom.Count());
  EXPECT_EQ(2u, pl::PlacesOf(r.run, ZQV_FEATURE_WALL).size());
  pl::ExpectFacesAccountedFor(body, r.run);
}

}  // namespace
