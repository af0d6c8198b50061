// Tests on face sets: draft angles, parallel planes, planes sharing a normal, faces in a box and
// the planar sheet-side faces around a set.
#include <gtest/gtest.h>

#include "tests/fixtures/StampBodies.h"
#include "tests/stamps/utilities/UtilityScope.h"

namespace {

using su::FaceList;

// Points on the faces of the drafted block: its floor and top, the vertical side at x = 0 and
// the three sides leaning at 45 degrees.
const gp_Pnt kBottom(10, 10, 0), kTop(10, 10, 3), kVertical(0, 10, 1), kLeanX(28.5, 10, 1.5),
    kLeanYLow(10, 1.5, 1.5), kLeanYHigh(10, 18.5, 1.5);
// Points on the pressed dimple plate (60 x 60 x 1, dimple of rim radius 5 and depth 2 at
// (30, 30)): the plate's top and bottom, the dimple's cones and floors on both sides.
const gp_Pnt kPlateTop(10, 10, 1), kPlateBottom(10, 10, 0), kTopCone(33.58578644, 30, 0),
    kTopFloor(30, 30, -1), kBottomCone(34, 30, -1), kBottomFloor(30, 30, -2);

// Faces are judged in list order against the first one that is neither vertical nor failing. A
// vertical side ahead of that reference is passed over, while the same side after it fails the
// list, so reordering the faces of a case changes its expected result.
TEST(StampUtilFaceSets, HaveEqualDraftAnglesTakesTheReferenceFromTheFirstInclinedFace) {
  su::UtilityScope scope(fx::DraftedBlock(), kTop);
  QVHostBody strip = fx::Body(fx::TwoBendStrip());
  // The bend's axis runs through x = 20, z = 3 with inner radius 2, so the point at 45 degrees is
  // x = 20 + 1.41421356 and z = 3 - 1.41421356. The strip is a second body held by its own handle,
  // which must outlive the bend face used in the cases.
  const QVFACE bend = fx::FaceAt(strip.get(), gp_Pnt(21.41421356, 5, 1.58578644));
  ASSERT_FALSE(bend.IsNull());
  struct Case {
    const char* name;
    FaceList faces;
    double tol;
    int expected;
  };
  // The tolerance applies to the normals' parts along the up vector, not to angles: a side at 45
  // degrees has 0.7071 and the top has 1, so they are 0.293 apart and pass at 0.5. Compared as
  // angles they would be 0.785 radians apart and fail. The empty list passes because nothing in it
  // contradicts the rest.
  const Case cases[] = {
      {"vertical side first, then three at 45 degrees",
       scope.Faces({kVertical, kLeanX, kLeanYLow, kLeanYHigh}), QV_RESABS, 1},
      {"three at 45 degrees", scope.Faces({kLeanX, kLeanYLow, kLeanYHigh}), QV_RESABS, 1},
      {"a vertical side after an inclined one", scope.Faces({kLeanX, kVertical}), QV_RESABS, 0},
      {"the top after an inclined side", scope.Faces({kLeanX, kTop}), QV_RESABS, 0},
      {"the top after an inclined side, loose tolerance", scope.Faces({kLeanX, kTop}), 0.5, 1},
      {"a cylinder (of another body)", FaceList().Add(scope.At(kLeanX)).Add(bend), 0.5, 0},
      {"a null face", FaceList().Add(QVFACE()), QV_RESABS, 0},
      {"no face", FaceList(), QV_RESABS, 1},
  };
  const QVUnitVector up(0, 0, 1);
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, ZQVStampUtil().HaveEqualDraftAngles(up, c.faces, c.tol)) << c.name;
}

TEST(StampUtilFaceSets, NormalAndParallelTestsOnTheBlock) {
  su::UtilityScope scope(fx::DraftedBlock(), kTop);
  const FaceList none;
  struct Case {
    const char* name;
    FaceList faces;
    int parallel;
  };
  // Opposite senses count as parallel, so the downward normal of the bottom agrees with the upward
  // one of the top. A single face passes with nothing to compare, but a null face fails the list
  // even after a good plane.
  const Case parallelCases[] = {
      {"top and bottom, opposite senses", scope.Faces({kTop, kBottom}), 1},
      {"top, bottom and a side", scope.Faces({kTop, kBottom, kVertical}), 0},
      {"one face", scope.Faces({kLeanX}), 1},
      {"a null face after a plane", scope.Faces({kTop}).Add(QVFACE()), 0},
  };
  for (const Case& c : parallelCases)
    EXPECT_EQ(c.parallel, ZQVStampUtil::AreFaceNormalsParallel(c.faces)) << c.name;
  // An empty list gives 0 although a single face gives 1, and although the draft angle test
  // answers 1 for no face. A caller that treats "nothing to check" as success has to test for it
  // first.
  EXPECT_EQ(0, ZQVStampUtil::AreFaceNormalsParallel(none));

  ZQVStampUtil util;
  const QVFACE top = scope.At(kTop);
  // One parallel face anywhere in the list is enough: the vertical side is no match, and the
  // bottom after it decides. The leaning side fails against top and bottom alike, since its normal
  // is 45 degrees off both.
  EXPECT_EQ(1, util.HasParallelPlanarFace(top, scope.Faces({kVertical, kBottom})));
  EXPECT_EQ(0, util.HasParallelPlanarFace(top, scope.Faces({kVertical, kLeanX})));
  EXPECT_EQ(0, util.HasParallelPlanarFace(scope.At(kLeanX), scope.Faces({kTop, kBottom})));
  EXPECT_EQ(0, util.HasParallelPlanarFace(top, none));
  EXPECT_EQ(0, util.HasParallelPlanarFace(QVFACE(), scope.Faces({kTop})));
  EXPECT_EQ(0, util.HasParallelPlanarFace(top, FaceList().Add(QVFACE())));
}

TEST(StampUtilFaceSets, NoOtherPlaneWithTheSameNormal) {
  fx::DimpledPlateSize size;
  su::UtilityScope scope(fx::DimpledPlate(size), kPlateTop);
  ZQVStampUtil util;
  // The plate top at z = 1 and the dimple's upper floor at z = -1 face the same way on different
  // planes, which is what the test looks for. The plate's top and bottom have opposite normals and
  // so do not clash here, unlike in the parallel test, where the sense is ignored.
  EXPECT_EQ(0, util.HasNoOtherPlaneWithSameNormal(scope.Faces({kPlateTop, kTopFloor})));
  EXPECT_EQ(0, util.HasNoOtherPlaneWithSameNormal(scope.Faces({kPlateBottom, kBottomFloor})));
  EXPECT_EQ(1, util.HasNoOtherPlaneWithSameNormal(scope.Faces({kPlateTop, kPlateBottom})));
  EXPECT_EQ(1, util.HasNoOtherPlaneWithSameNormal(FaceList()));
  su::UtilityScope split(fx::SplitPlateWithSplitHole(), gp_Pnt(30, 15, 1));
  // Both points lie at z = 1 on separate faces, so equal normals alone do not give 0; the planes
  // must differ too.
  EXPECT_EQ(1, util.HasNoOtherPlaneWithSameNormal(split.Faces({{30, 15, 1}, {5, 5, 1}})))
      << "two faces of one plane";
}

TEST(StampUtilFaceSets, FacesOverlappingABoxKeepOrderAndRepeats) {
  su::UtilityScope scope(fx::DraftedBlock(), kTop);
  // The vertical side is listed twice and a null face follows at the end, so the results show that
  // a repeat is kept as a repeat and that the null is dropped without stopping the scan.
  FaceList all = scope.Faces({kLeanX, kBottom, kVertical, kTop, kVertical});
  all.Add(QVFACE());
  struct Case {
    const char* name;
    QVBox box;
    FaceList expected;
  };
  // The leaning side passes x = 28.5 at z = 1.5 and falls at 45 degrees, so its foot is at x = 30
  // and its upper edge at x = 27. The second box starts at x = 29 and ends at z = 0.5: it meets
  // the foot and the bottom but neither the top nor the vertical side.
  const Case cases[] = {
      {"a box around the vertical side", QVBox({-1, -1, -1}, {1, 21, 4}),
       scope.Faces({kBottom, kVertical, kTop, kVertical})},
      {"a box around the leaning side's foot", QVBox({29, 5, -1}, {31, 15, 0.5}),
       scope.Faces({kLeanX, kBottom})},
      {"a box away from the block", QVBox({50, 50, 50}, {60, 60, 60}), FaceList()},
  };
  for (const Case& c : cases) {
    FaceList out;
    ZQVStampUtil::GetFacesOverlappingBox(all, c.box, out);
    EXPECT_EQ(su::Order(c.expected), su::Order(out)) << c.name;
  }
}

TEST(StampUtilFaceSets, AdjacentPlanarTopBottomFacesFollowTheInputOrder) {
  fx::DimpledPlateSize size;
  su::UtilityScope scope(fx::DimpledPlate(size), kPlateTop);
  ZQVTopFaceRecognizer* recognizer = scope.classification();
  ASSERT_NE(nullptr, recognizer);
  const FaceList topSide = scope.Faces({kPlateTop, kTopFloor});
  const FaceList bottomSide = scope.Faces({kPlateBottom, kBottomFloor});
  // GetFaceProperty fills the recognizer's map, which the adjacency search reads without computing
  // what is absent. Without this loop the planar neighbours would count as not planar and the
  // lists below would come out short.
  for (const FaceList* side : {&topSide, &bottomSide})
    for (int i = 0; i < side->Count(); ++i) recognizer->GetFaceProperty((*side)[i]);

  FaceList upDown, downUp;
  ZQVStampUtil::GetAdjacentPlanarTopBottomFaces(scope.Faces({kTopCone, kBottomCone}), upDown);
  ZQVStampUtil::GetAdjacentPlanarTopBottomFaces(scope.Faces({kBottomCone, kTopCone}), downUp);
  ASSERT_EQ(4, upDown.Count());
  ASSERT_EQ(4, downUp.Count());
  // Each cone contributes two planar neighbours, so entries 0 and 1 belong to the first cone and 2
  // and 3 to the second. Only membership is checked within a pair, because the order of one cone's
  // own neighbours is not part of what is tested.
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(topSide.Find(upDown[i]) && bottomSide.Find(upDown[i + 2])) << i;
    EXPECT_TRUE(bottomSide.Find(downUp[i]) && topSide.Find(downUp[i + 2])) << i;
  }

  struct Case {
    const char* name;
    FaceList faces, before, expected;
  };
  const Case cases[] = {
      {"a face of the input is not taken", scope.Faces({kTopCone, kTopFloor}), FaceList(),
       scope.Faces({kPlateTop})},
      {"a face already out is not added again", scope.Faces({kTopCone}), scope.Faces({kPlateTop}),
       topSide},
      {"the plate's planar side faces are no sheet-side faces", scope.Faces({kPlateTop}),
       FaceList(), FaceList()},
      {"no face", FaceList(), FaceList(), FaceList()},
      {"a null face", FaceList().Add(QVFACE()), FaceList(), FaceList()},
  };
  for (const Case& c : cases) {
    // The list starts with the faces the case puts there, since the function adds to what it is
    // given. With the plate top already present, the top cone adds only its floor, and the result
    // holds two faces rather than three.
    FaceList out = c.before;
    ZQVStampUtil::GetAdjacentPlanarTopBottomFaces(c.faces, out);
    EXPECT_TRUE(st::SameFaces(c.expected, out)) << c.name;
  }

  // A planar neighbour whose property is not computed yet counts as not planar.
  recognizer->GetFacePropertyMap()[scope.At(kTopFloor)] = ZQVFaceProperty();
  // The floor's entry is emptied as the last step because the map is shared by all calls in this
  // scope. The top cone, which gave two faces before, now gives the plate top alone.
  FaceList out;
  ZQVStampUtil::GetAdjacentPlanarTopBottomFaces(scope.Faces({kTopCone}), out);
  EXPECT_EQ(su::Order(scope.Faces({kPlateTop})), su::Order(out));
}

TEST(StampUtilFaceSets, AdjacentPlanarFacesOfTheDimpleFilletsComeInTheFilletOrder) {
  // On the sheet body every face is a top face; the fillets' planar neighbours are the plate top
  // (next to the rim) and the floor (next to the floor fillet).
  su::UtilityScope scope(fx::RoundDimpleShell(), {10, 10, 0});
  // In section the rim fillet has its centre at x = 58, z = -2 with radius 2, giving x = 58 -
  // 1.41421356 for its middle. The floor fillet has its centre at x = 55, z = -3 with radius 1,
  // giving 55 + 0.70710678.
  const gp_Pnt top(10, 10, 0), rim(56.58578644, 50, -0.58578644), wall(56, 50, -2.5),
      floorFillet(55.70710678, 50, -3.70710678), floor(50, 50, -4);
  for (const gp_Pnt& p : {top, floor}) scope.classification()->GetFaceProperty(scope.Face(p));
  struct Case {
    const char* name;
    FaceList faces, expected;
  };
  const Case cases[] = {
      {"rim, then floor fillet", scope.Faces({rim, floorFillet}), scope.Faces({top, floor})},
      {"floor fillet, then rim", scope.Faces({floorFillet, rim}), scope.Faces({floor, top})},
      {"the wall has no planar neighbour", scope.Faces({wall}), FaceList()},
  };
  for (const Case& c : cases) {
    FaceList out;
    ZQVStampUtil::GetAdjacentPlanarTopBottomFaces(c.faces, out);
    EXPECT_EQ(su::Order(c.expected), su::Order(out)) << c.name;
  }
}

TEST(StampUtilFaceSets, WithoutFaceClassificationTheTestsFail) {
  QVHostBody block = fx::Body(fx::DraftedBlock());
  const FaceList faces =
      fx::Faces({fx::FaceAt(block.get(), kTop), fx::FaceAt(block.get(), kBottom)});
  ZQVStampUtil util;
  EXPECT_EQ(0, util.HaveEqualDraftAngles(QVUnitVector(0, 0, 1), faces, QV_RESABS));
  // The faces are the block's top and bottom, a pair that passes this test when a scope is open.
  // The 0 therefore comes from the absent classification and not from the geometry.
  EXPECT_EQ(0, util.HasParallelPlanarFace(faces[0], faces));
  FaceList out;
  ZQVStampUtil::GetAdjacentPlanarTopBottomFaces(faces, out);
  EXPECT_EQ(0, out.Count());
}

}  // namespace
