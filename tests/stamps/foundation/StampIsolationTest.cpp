// The isolation test of a stamp: regions of its faces, and walls and bends peeling off as
// aligned groups.
#include <gtest/gtest.h>

#include "features/ZQVBendData.h"
#include "features/ZQVFeatureGroup.h"
#include "stamps/ZQVStampUtil.h"
#include "tests/fixtures/StampFoundation.h"
#include "tests/stamps/foundation/FixturePoints.h"
#include "tests/stamps/services/StampScope.h"

namespace {

using namespace sp;

using st::FaceList;
using st::FeatureList;

// The tops of the sliced plate's pieces (2 pieces: the first two; 3 pieces: all three).
const gp_Pnt kPiece1(10, 10, 1), kPiece2(50, 10, 1), kPiece3(70, 10, 1);
// Plate 40 x 30 x 1: three faces meeting at the corner (40, 0, 1).
const gp_Pnt kBoxTop(20, 15, 1), kBoxFront(20, 0, 0.5), kBoxRight(40, 15, 0.5);

// The cone and the floor touch, so the stamp's faces form one region, and no wall or bend lies on
// them: the plate's wall holds only the plate's own two faces. A null stamp is answered with 0 as
// well, so callers need not test for it.
TEST(StampIsolation, AnIsolatedDimpleIsKept) {
  st::StampScope scope(fx::DimpledPlate(), kPlateTop);
  scope.Make<ZQVWallData>({kPlateTop}, {kPlateBottom}, true);
  ZQVPointStampData* stamp =
      scope.Make<ZQVPointStampData>({kDimpleCone, kDimpleFloor}, {kBumpCone, kBumpFloor}, false);
  st::SetTopSupports(stamp, scope.Faces({kPlateTop}), {-1});
  EXPECT_EQ(0, ZQVStampUtil::IsStampToReject(stamp));
  EXPECT_EQ(0, ZQVStampUtil::IsStampToReject(nullptr));
}

// The pieces do not touch, so each face taken from another piece is a region of its own. The limit
// depends on the body: the same two faces on pieces 1 and 2 are kept on a solid and rejected on a
// sheet.
TEST(StampIsolation, FacesSplitIntoRegionsRejectTwoOnASheetThreeOnASolid) {
  struct Case {
    const char* name;
    int pieces;
    bool sheet;
    std::vector<gp_Pnt> faces;
    int rejected;
  };
  const Case cases[] = {
      {"solid, two regions", 2, false, {kPiece1, kPiece2}, 0},
      {"solid, three regions", 3, false, {kPiece1, kPiece2, kPiece3}, 1},
      {"sheet, two regions", 2, true, {kPiece1, kPiece2}, 1},
      {"sheet, one region", 2, true, {kPiece1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    st::StampScope scope(fx::SlicedPlate(c.pieces, c.sheet), kPiece1);
    // The stamp has top faces only, so the regions counted are those of its top side.
    ZQVUserStampData* stamp = scope.Make<ZQVUserStampData>(c.faces, {}, false);
    EXPECT_EQ(c.rejected, ZQVStampUtil::IsStampToReject(stamp));
  }
}

// The three features form an open chain, base to bend to leg, and the base and the leg touch only
// the bend. With no ring to hold them together the groups come off from the ends until the stamp
// is rejected. The wall directions, z and -x, differ, so the two walls are not aligned with each
// other.
TEST(StampIsolation, WallsAndBendsInAChainPeelOffAndRejectTheStamp) {
  st::StampScope scope(fx::LProfile(), kBaseTop);
  auto* base = scope.Make<ZQVWallData>({kBaseTop}, {kBaseBottom}, true);
  auto* leg = scope.Make<ZQVWallData>({kLegInner}, {kLegOuter}, true);
  auto* bend = scope.Make<ZQVCylindricalBendData>({kInnerBend}, {kOuterBend}, true);
  base->SetWallDirection(QVUnitVector(0, 0, 1));
  leg->SetWallDirection(QVUnitVector(-1, 0, 0));
  bend->SetBendAxis(QVUnitVector(0, 1, 0));
  ZQVUserStampData* stamp =
      scope.Make<ZQVUserStampData>({kBaseTop, kInnerBend, kLegInner}, {}, false);
  EXPECT_EQ(1, ZQVStampUtil::IsStampToReject(stamp));

  // The call appends to the list and skips an owner already in it. The inner bend is asked for
  // twice, before and after the base top, yet the list ends as bend, base: two entries in the
  // order they were first found.
  FeatureList owners;
  ZQVStampUtil::GetWallsAndBendsOfFace(scope.At(kInnerBend), owners);
  ZQVStampUtil::GetWallsAndBendsOfFace(scope.At(kBaseTop), owners);
  ZQVStampUtil::GetWallsAndBendsOfFace(scope.At(kInnerBend), owners);
  ASSERT_EQ(2, owners.Count());
  EXPECT_EQ(bend, owners[0]);
  EXPECT_EQ(base, owners[1]);
}

// Each two of these faces share an edge at the corner, so every wall has two neighbours and the
// walls form a closed ring. Unlike the chain above, it has no loose end to start peeling from, and
// the stamp stays.
TEST(StampIsolation, ThreeMutuallyAdjacentWallsOfOtherDirectionsKeepTheStamp) {
  st::StampScope scope(fx::Plate(), kBoxTop);
  const std::pair<gp_Pnt, QVUnitVector> walls[] = {{kBoxTop, QVUnitVector(0, 0, 1)},
                                                   {kBoxFront, QVUnitVector(0, -1, 0)},
                                                   {kBoxRight, QVUnitVector(1, 0, 0)}};
  // The order of this list matters below, where the first group is looked at by its index.
  FeatureList made;
  for (const auto& w : walls) {
    auto* wall = scope.Make<ZQVWallData>({w.first}, {}, true);
    wall->SetWallDirection(w.second);
    made.Add(wall);
  }
  ZQVUserStampData* stamp =
      scope.Make<ZQVUserStampData>({kBoxTop, kBoxFront, kBoxRight}, {}, false);
  EXPECT_EQ(0, ZQVStampUtil::IsStampToReject(stamp));

  // The same steps run by hand: build the groups, reduce them, delete them. Three walls of three
  // directions give three groups, one for each wall. The groups come back as pointers that the
  // caller has to release with DeleteFeatureGroups, which also empties the list.
  LumoList<ZQVFeatureGroup*> groups;
  ZQVStampUtil::BuildFeatureGroups(made, groups);
  ASSERT_EQ(3, groups.Count());
  FeatureList members;
  groups[0]->GetFeatures(members);
  EXPECT_EQ(2, members.Count());
  // The reduction answers 1 on the same three walls for which the stamp above was kept.
  EXPECT_EQ(1, ZQVStampUtil::ReduceFeatureGroups(groups));
  ZQVStampUtil::DeleteFeatureGroups(groups);
  EXPECT_EQ(0, groups.Count());
}

// Each pair differs in one property where it can, so that a failing case points at the property
// that was misjudged. Most of the features have no faces: bends are compared by kind, angle, axis
// and position alone.
TEST(StampIsolation, AlignmentOfBendsAndWalls) {
  st::StampScope scope(fx::SlicedPlate(2), kPiece1);
  const QVUnitVector x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  // The casts give both branches one type, and the result is returned as the base class so that
  // bends and walls can stand in the same table.
  const auto bend = [&](bool conical, double angle, const QVUnitVector& axis, QVPosition at) {
    ZQVBendData* b = conical
                         ? static_cast<ZQVBendData*>(scope.Make<ZQVConicalBendData>({}, {}, false))
                         : scope.Make<ZQVCylindricalBendData>({}, {}, false);
    b->SetBendAngle(angle);
    b->SetBendAxis(axis);
    b->SetPositionOnAxis(at);
    return static_cast<ZQVFeatureData*>(b);
  };
  const auto wall = [&](std::vector<gp_Pnt> top, const QVUnitVector& direction) {
    auto* w = scope.Make<ZQVWallData>(top, {}, false);
    w->SetWallDirection(direction);
    return static_cast<ZQVFeatureData*>(w);
  };
  // With the axis along y through the origin, (0, 5, 0) lies on that axis, so a bend placed there
  // still turns about the same line. The point (5, 0, 0) is 5 away from it, which makes the two
  // axes parallel but distinct.
  const QVPosition o(0, 0, 0), alongY(0, 5, 0), alongX(5, 0, 0);
  struct Case {
    const char* name;
    ZQVFeatureData *a, *b;
    int aligned;
  };
  // For walls, both the direction and the plane of the top face must agree. The tops of pieces 1
  // and 2 lie at z = 1 and are aligned, while the point at z = 0 is on the underside, one
  // thickness lower. Conical bends are exempt from the position test, though not from the angle
  // test.
  const Case cases[] = {
      {"bends at one point", bend(false, 1.5, y, o), bend(false, 1.5, y, o), 1},
      {"bends offset along the axis", bend(false, 1.5, y, o), bend(false, 1.5, y, alongY), 1},
      {"bends offset across the axis", bend(false, 1.5, y, o), bend(false, 1.5, y, alongX), 0},
      {"bends of other angles", bend(false, 1.5, y, o), bend(false, 1.0, y, o), 0},
      {"bends of other axes", bend(false, 1.5, y, o), bend(false, 1.5, x, o), 0},
      {"conical bends anywhere", bend(true, 1.5, y, o), bend(true, 1.5, y, alongX), 1},
      {"conical bends of other angles", bend(true, 1.5, y, o), bend(true, 1.0, y, o), 0},
      {"a conical and a cylindrical bend", bend(true, 1.5, y, o), bend(false, 1.5, y, o), 0},
      {"walls in one plane", wall({kPiece1}, z), wall({kPiece2}, z), 1},
      {"walls in parallel planes", wall({kPiece1}, z), wall({gp_Pnt(50, 10, 0)}, z), 0},
      {"walls of other directions", wall({kPiece1}, z), wall({kPiece2}, -z), 0},
      {"a wall without top face", wall({kPiece1}, z), wall({}, z), 0},
      {"a wall and a bend", wall({kPiece1}, z), bend(false, 1.5, y, o), 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.aligned, ZQVStampUtil::AreFeaturesAligned(c.a, c.b)) << c.name;
}

}  // namespace
