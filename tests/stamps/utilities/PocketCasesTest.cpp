// Pocket utilities on the cases one stamp kind relies on: drafted walls equally inclined to
// the floor, fillet lists that callers extend, fillets that touch an end only off their
// supports, fillets within the shell of a through pocket, the second end set, and what a null
// pocket or a face of another body gives.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/stamps/utilities/PocketScope.h"

namespace {

using su::FaceList;
using su::FilletList;

// The plate's upper side lies at z = 0 in all bodies built here, so this one point serves as the
// start face of every scope, for sheet bodies and thick ones alike.
const gp_Pnt kPlateTop(10, 10, 0);

// The created shell faces of the pocket that are fillet faces (corner blends), and the planar
// ones.
void SplitShell(QVMcPocketFeature* pocket, FaceList& blends, FaceList& planar) {
  // Both lists are appended to, in shell order. The two tests are independent, so a shell face
  // that is neither a fillet nor a plane, such as a free-form patch, lands in neither list and is
  // silently left out.
  const FaceList& shell = pocket->GetCreatedShellFaces();
  for (int i = 0; i < shell.Count(); ++i) {
    if (ZQVUtil::IsCflFace(shell[i])) blends.Add(shell[i]);
    if (MOD_FACE(shell[i]).IsPlanar() == 1) planar.Add(shell[i]);
  }
}

TEST(StampUtilPocketCases, DraftedWallsAreEquallyInclinedToTheFloor) {
  struct Case {
    const char* name;
    // The case stores the builder and not the finished shape, so each body is made inside the
    // loop, just before the scope that uses it.
    std::function<TopoDS_Shape()> build;
    gp_Pnt floor;
    std::vector<gp_Pnt> walls;
    int blends;  // corner blends among the shell faces
  };
  // Wall points are taken at half the depth of 3. For the emboss that is 1.5 * tan 30 = 0.8660254
  // beyond x = 65, and the same distance on the other three sides about the centre (50, 50). The
  // bridge has legs on two sides only and no corner blends.
  const Case cases[] = {
      {"drafted emboss, walls at 30 degrees",
       fx::DraftedEmbossShell,
       {50, 50, -3},
       {{65.8660254, 50, -1.5},
        {50, 60.8660254, -1.5},
        {34.1339746, 50, -1.5},
        {50, 39.1339746, -1.5}},
       4},
      {"bridge, legs at 20.6 degrees",
       fx::BridgeShell,
       {50, 30, -3},
       {{34, 30, -1.5}, {66, 30, -1.5}},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    su::UtilityScope scope(c.build(), kPlateTop);
    const FaceList walls = scope.Faces(c.walls);
    const su::Pockets pockets = su::Pockets::FromFloor(scope.Face(c.floor), 1);
    QVMcPocketFeature* pocket = pockets.first();
    ASSERT_NE(nullptr, pocket);
    FaceList blends, planar;
    SplitShell(pocket, blends, planar);
    EXPECT_EQ(c.blends, blends.Count());
    EXPECT_TRUE(st::SameFaces(walls, planar)) << "corner patches are free-form";

    ZQVStampUtil util;
    // The walls pass first on their own, so each 0 that follows is due to the single face added.
    // The floor itself is planar but not inclined like the walls, and a fillet's face is curved
    // and has no one inclination.
    EXPECT_EQ(1, util.AreFacesEquallyInclinedToPocketEnd(pocket, walls, QV_RESABS));
    // Equal inclination does not make the normals equal: each wall leans toward a different side,
    // so no two of them share a direction.
    EXPECT_EQ(1, util.HasNoOtherPlaneWithSameNormal(walls));
    FaceList withFloor = walls;
    withFloor.Add(pocket->GetCreatedEndFaces()[0]);
    EXPECT_EQ(0, util.AreFacesEquallyInclinedToPocketEnd(pocket, withFloor, QV_RESABS));
    FaceList withCurved = walls;
    withCurved.Add(su::FacesOfFillets(pocket->fillets)[0]);
    EXPECT_EQ(0, util.AreFacesEquallyInclinedToPocketEnd(pocket, withCurved, QV_RESABS));
    EXPECT_EQ(0, util.AreFacesEquallyInclinedToPocketEnd(nullptr, walls, QV_RESABS));
  }
}

TEST(StampUtilPocketCases, AFilletListExtendedByTheCallerIsSeenExtended) {
  su::UtilityScope scope(fx::ThickenedStamp(fx::RingGrooveShell()), kPlateTop);
  const QVFACE floor = scope.Face({63, 50, -4});
  // Both floor fillets have radius 1 and their centres at z = -3, at x = 61 for the inner and x =
  // 65 for the outer. Their middles are at 61 - 0.70710678 and 65 + 0.70710678, and the floor
  // point at x = 63 lies halfway between.
  const QVFACE innerFillet = scope.Face({60.29289322, 50, -3.70710678});
  const QVFACE outerFillet = scope.Face({65.70710678, 50, -3.70710678});
  const QVFACE innerWall = scope.Face({60, 50, -2.5});
  const su::Pockets pockets = su::Pockets::FromFloor(floor, 1);
  QVMcPocketFeature* pocket = pockets.first();
  ASSERT_NE(nullptr, pocket);
  const int mode = 1;
  FaceList before, next;
  ZQVStampUtil::GetPocketFeatureFaces(pocket, before);
  EXPECT_FALSE(before.Find(innerWall)) << "the island's walls stay out of the pocket";
  EXPECT_FALSE(before.Find(innerFillet));
  // The floor borders both fillets, but only the outer one is reported, since the search is
  // limited to fillets in the pocket's own list. The inner one is a neighbour the pocket does not
  // know yet.
  ZQVStampUtil::GetAdjacentPocketCflFaces(floor, pocket, &mode, next);
  EXPECT_TRUE(st::SameFaces(fx::Faces({outerFillet}), next));
  EXPECT_EQ(0, ZQVStampUtil::TouchesPocketFaces(fx::Faces({innerWall}), pocket));

  // The pocket owns the copy appended to its list.
  pocket->fillets.Add(su::CopyOfFillet(innerFillet));
  FaceList after;
  // The list still holds the outer fillet from the first search. It is emptied so that the
  // comparison below sees only what the second search finds.
  next.Clear();
  ZQVStampUtil::GetPocketFeatureFaces(pocket, after);
  EXPECT_TRUE(after.Find(innerFillet));
  ZQVStampUtil::GetAdjacentPocketCflFaces(floor, pocket, &mode, next);
  EXPECT_TRUE(st::SameFaces(fx::Faces({outerFillet, innerFillet}), next));
  FilletList atShared, atCreated;
  // Nothing is cached between the calls: the fillet appended above is read from the list again and
  // sorted like the pocket's own. Both fillets border the floor, which is the created end, so both
  // go to the second list.
  EXPECT_EQ(1, ZQVStampUtil::ArePocketFilletsAtEnds(pocket, atShared, atCreated));
  EXPECT_TRUE(st::SameFaces(fx::Faces({outerFillet, innerFillet}), su::FacesOfFillets(atCreated)));
}

TEST(StampUtilPocketCases, FilletsTouchingAnEndOffTheirSupportsPassButGoNowhere) {
  su::UtilityScope scope(fx::SharpRoundDimple(), kPlateTop);
  const QVFACE wall = scope.Face({56, 50, -2}), plateBottom = scope.Face({10, 10, -1});
  struct Case {
    const char* name;
    QVFACE face;  // the face of a fillet without supports that the caller appends
    int expected;
  };
  // The wall borders the plate top and the floor, so it touches both ends by adjacency. The
  // plate's underside at z = -1 belongs to neither end's surroundings and makes the whole check
  // fail.
  const Case cases[] = {
      {"a face next to both ends", wall, 1},
      {"a face away from both ends", plateBottom, 0},
  };
  for (const Case& c : cases) {
    // The pocket is found anew for each case because the case appends a fillet to it; a shared
    // pocket would carry the first case's fillet into the second.
    const su::Pockets pockets = su::Pockets::FromFloor(scope.Face({50, 50, -4}), 1);
    QVMcPocketFeature* pocket = pockets.first();
    ASSERT_NE(nullptr, pocket) << c.name;
    ASSERT_EQ(0, pocket->fillets.Count()) << c.name;
    // The fillet has a face but no shape and no supports. It is allocated on the heap because the
    // pocket owns what is in its list.
    pocket->fillets.Add(new CflFeature(new CflFeatureData(c.face), nullptr));
    FilletList atShared, atCreated;
    EXPECT_EQ(c.expected, ZQVStampUtil::ArePocketFilletsAtEnds(pocket, atShared, atCreated))
        << c.name;
    // A result of 1 does not mean that each fillet was sorted into a list: this one passes by
    // touching an end, yet without supports it is assigned to none. Counts cannot be negative, so
    // a sum of 0 means both lists are empty.
    EXPECT_EQ(0, atShared.Count() + atCreated.Count()) << c.name;
  }
  // The wall is next to both ends: by its neighbours it touches the shared end first.
  const su::Pockets pockets = su::Pockets::FromFloor(scope.Face({50, 50, -4}), 1);
  ASSERT_NE(nullptr, pockets.first());
  // This fillet lives on the stack, so it is handed over in a separate list and must not be added
  // to the pocket's own.
  CflFeature fillet(new CflFeatureData(wall), nullptr);
  FilletList atShared, atCreated;
  // Here the same kind of fillet is assigned, to the shared end alone, although it touches the
  // created end as well: the shared end is asked first and a match there settles it. The null
  // entry is skipped.
  ZQVStampUtil::SplitPocketFilletsByEndVertices(su::Fillets({&fillet, nullptr}), pockets.first(),
                                                atShared, atCreated);
  EXPECT_EQ(1, atShared.Count());
  EXPECT_EQ(0, atCreated.Count());
}

TEST(StampUtilPocketCases, CornerBlendsLieWithinTheShellOfAThroughPocket) {
  su::UtilityScope scope(fx::FlangedCutoutShell(), kPlateTop);
  const su::Pockets pockets = su::Pockets::Through(scope.Face(kPlateTop));
  QVMcPocketFeature* pocket = pockets.first();
  ASSERT_NE(nullptr, pocket);
  FaceList blends, planar, shell;
  SplitShell(pocket, blends, planar);
  ASSERT_EQ(4, blends.Count());
  pocket->GetShellFaces(shell);
  // The list is copied before the pocket's own is extended, so rim keeps its eight entries.
  FilletList rim = pocket->fillets, within;
  ASSERT_EQ(8, rim.Count()) << "four cylinders and four torus pieces";
  EXPECT_EQ(1, ZQVStampUtil().AreCflFeaturesCompatible(rim));
  // The return is 1 with nothing found, because valid lists are enough for success; the count on
  // the next line is the real test.
  EXPECT_EQ(1, ZQVStampUtil::GetCflFeaturesWithinFaces(rim, shell, within));
  EXPECT_EQ(0, within.Count()) << "the rim fillets are no shell fillets";

  // The copy comes after the eight rim fillets, so it has index 8. It is built on the face of a
  // corner blend, which is part of the shell, and so becomes the one fillet lying within it.
  pocket->fillets.Add(su::CopyOfFillet(blends[0]));
  EXPECT_EQ(1, ZQVStampUtil::GetCflFeaturesWithinFaces(pocket->fillets, shell, within));
  ASSERT_EQ(1, within.Count());
  EXPECT_EQ(pocket->fillets[8], within[0]) << "the copy, matched by its face";
}

TEST(StampUtilPocketCases, TheSecondEndSetReplacesWhatCameBefore) {
  su::UtilityScope scope(fx::ThickenedStamp(fx::RoundDimpleShell()), kPlateTop);
  const QVFACE floor = scope.Face({50, 50, -4}), top = scope.Face(kPlateTop);
  const su::Pockets pockets = su::Pockets::FromFloor(floor, 1);
  QVMcPocketFeature* pocket = pockets.first();
  ASSERT_NE(nullptr, pocket);
  ZQVStampUtil util;
  FaceList one = fx::Faces({floor});
  // With the end set count as found, the list keeps the floor it came with and the shared end is
  // added behind it.
  util.GetPocketEndFaces(pocket, one);
  EXPECT_EQ(su::Order(fx::Faces({floor, top})), su::Order(one)) << "appended";
  // The count is set directly on the pocket while its faces stay the same, so the differing
  // results come from the count alone. At 2 the floor passed in is lost, so a caller must not
  // expect earlier entries to survive; at 3 the list starts empty and receives the plate top.
  pocket->endSetCount = 2;
  FaceList two = fx::Faces({floor});
  util.GetPocketEndFaces(pocket, two);
  EXPECT_EQ(su::Order(fx::Faces({top})), su::Order(two)) << "replaced by the first end set";
  pocket->endSetCount = 3;
  FaceList other;
  util.GetPocketEndFaces(pocket, other);
  EXPECT_EQ(su::Order(fx::Faces({top})), su::Order(other)) << "no candidate: all shared ends";
}

TEST(StampUtilPocketCases, ANullPocketOrAFaceOfAnotherBodyGivesNothing) {
  su::UtilityScope scope(fx::RoundDimpleShell(), kPlateTop);
  // The second body has the same shape at the same coordinates, so its faces coincide with the
  // pocket's in space. They must still not match, which shows that faces are compared by identity
  // and not by position.
  QVHostBody other = fx::Body(fx::RoundDimpleShell());
  const FaceList foreign =
      fx::Faces({fx::FaceAt(other.get(), kPlateTop), fx::FaceAt(other.get(), {56, 50, -2.5})});
  const QVFACE foreignFloor = fx::FaceAt(other.get(), {50, 50, -4});
  const su::Pockets pockets = su::Pockets::FromFloor(scope.Face({50, 50, -4}), 1);
  QVMcPocketFeature* pocket = pockets.first();
  ASSERT_NE(nullptr, pocket);
  ZQVStampUtil util;
  const int mode = 1;
  FaceList out;
  FilletList atShared, atCreated;
  // Position and axis start with values that differ from a default, so the checks at the end can
  // tell an untouched output from one that was reset.
  QVPosition point(1, 2, 3);
  QVUnitVector axis(1, 0, 0);

  EXPECT_EQ(0, ZQVStampUtil::AreFacesSharedEndFaces(pocket, foreign));
  EXPECT_EQ(0, ZQVStampUtil::TouchesPocketFaces(foreign, pocket));
  ZQVStampUtil::GetAdjacentPocketCflFaces(foreignFloor, pocket, &mode, out);
  ZQVStampUtil::GetAdjacentPocketCflFaces(QVFACE(), pocket, &mode, out);
  // An empty list gives 0 in both tests although the pocket is valid: no face is not taken as all
  // faces matching.
  EXPECT_EQ(0, ZQVStampUtil::AreFacesSharedEndFaces(pocket, FaceList()));
  EXPECT_EQ(0, ZQVStampUtil::TouchesPocketFaces(FaceList(), pocket));

  ZQVStampUtil::GetPocketFeatureFaces(nullptr, out);
  EXPECT_EQ(0, ZQVStampUtil::AreFacesSharedEndFaces(nullptr, foreign));
  EXPECT_EQ(0, util.IsPocketEndPlanar(nullptr));
  EXPECT_EQ(0, ZQVStampUtil::TouchesPocketFaces(foreign, nullptr));
  EXPECT_EQ(0, util.GetPocketAxis(nullptr, &point, &axis));
  // The pocket is valid here and only the point is null. The call fails as a whole and leaves the
  // axis alone instead of filling the one output it was given.
  EXPECT_EQ(0, util.GetPocketAxis(pocket, nullptr, &axis));
  util.GetPocketEndFaces(nullptr, out);
  ZQVStampUtil::GetAdjacentPocketCflFaces(scope.Face({50, 50, -4}), nullptr, &mode, out);
  ZQVStampUtil::SplitPocketFilletsByEndFaces(nullptr, pocket->fillets, atShared, atCreated);
  ZQVStampUtil::SplitPocketFilletsByEndVertices(pocket->fillets, nullptr, atShared, atCreated);
  EXPECT_EQ(0, ZQVStampUtil::ArePocketFilletsAtEnds(nullptr, atShared, atCreated));
  // The output lists are shared by all calls above and checked once, so a single face or fillet
  // written by one of them fails here, without telling which call it was.
  EXPECT_EQ(0, out.Count());
  EXPECT_EQ(0, atShared.Count() + atCreated.Count());
  EXPECT_TRUE(point == QVPosition(1, 2, 3));
  EXPECT_TRUE(axis == QVUnitVector(1, 0, 0));
}

TEST(StampUtilPocketCases, OutsideARegionThePocketEndIsNotAsked) {
  // The body is held by a plain handle with no UtilityScope around it, which is the condition
  // under test. The pocket is still looked up from the floor, and only the questions about its end
  // depend on the scope.
  QVHostBody body = fx::Body(fx::RoundDimpleShell());
  const su::Pockets pockets = su::Pockets::FromFloor(fx::FaceAt(body.get(), {50, 50, -4}), 1);
  FaceList out;
  ZQVStampUtil().GetPocketEndFaces(pockets.first(), out);
  EXPECT_EQ(0, ZQVStampUtil().IsPocketEndPlanar(pockets.first()));
  EXPECT_EQ(0, out.Count());
}

}  // namespace
