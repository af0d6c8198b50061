// The rejection tests of new stamps and the features a new stamp overlaps.
#include <gtest/gtest.h>

#include "features/ZQVBendData.h"
#include "features/ZQVFlangeData.h"
#include "stamps/ZQVStampRecognizer.h"
#include "tests/fixtures/StampFoundation.h"
#include "tests/stamps/foundation/FixturePoints.h"
#include "tests/stamps/services/StampScope.h"

namespace {

using namespace sp;

using st::FaceList;
using st::FeatureList;

using Rejection = void (ZQVStampRecognizer::*)(FeatureList&, FeatureList&);

// Runs the rejection on a list holding the stamp and answers whether the stamp went from the
// list to the trash (once) or stayed.
bool Rejects(ZQVStampRecognizer& recognizer, Rejection rejection, ZQVFeatureData* stamp) {
  // The null entry in front checks that a rejection copes with nulls in the list and leaves them
  // there.
  FeatureList stamps = mt::List({nullptr, stamp});
  FeatureList trash = mt::List({stamp});  // already there: not added twice
  trash.RemoveAt(0);
  (recognizer.*rejection)(stamps, trash);
  const bool rejected = trash.Find(stamp);
  // Since the null stays either way, the list drops from two entries to one only by losing the
  // stamp. Checking both counts also catches a stamp that is in both lists, or in neither.
  EXPECT_EQ(rejected ? 1 : 2, stamps.Count());
  EXPECT_EQ(rejected ? 1 : 0, trash.Count());
  return rejected;
}

// The stamp is made with false, unlike the features that the tests put on the faces for the
// recognizer to find. It is a candidate that has not taken its faces yet.
ZQVPointStampData* Dimple(st::StampScope& scope) {
  return scope.Make<ZQVPointStampData>({kDimpleCone, kDimpleFloor}, {kBumpCone, kBumpFloor}, false);
}

// The first part runs the same stamp twice, before and after a second stamp takes the dimple's
// floor, so only that second stamp can change the answer. One shared face out of two is enough.
TEST(StampRejection, AnotherStampOnATopFaceRejectsUnlessTheFaceIsAFillet) {
  {
    st::StampScope scope(fx::DimpledPlate(), kPlateTop);
    ZQVStampRecognizer recognizer{ZQVRecogOptions()};
    ZQVPointStampData* stamp = Dimple(scope);
    EXPECT_FALSE(Rejects(recognizer, &ZQVStampRecognizer::RejectStampIfAnotherStampExists, stamp));
    scope.Make<ZQVUserStampData>({kDimpleFloor}, {}, true);
    EXPECT_TRUE(Rejects(recognizer, &ZQVStampRecognizer::RejectStampIfAnotherStampExists, stamp));
  }
  st::StampScope scope(fx::LProfile(), kBaseTop);
  ZQVStampRecognizer recognizer{ZQVRecogOptions()};
  // The stamp below has two faces. The leg's face is held by a wall, which is no stamp and does
  // not count, and the bend's face is held by a stamp but is a fillet. Neither gives a reason to
  // reject.
  scope.Make<ZQVWallData>({kLegInner}, {kLegOuter}, true);
  scope.Make<ZQVUserStampData>({kInnerBend}, {kOuterBend}, true);
  ZQVUserStampData* stamp = scope.Make<ZQVUserStampData>({kInnerBend, kLegInner}, {}, false);
  EXPECT_FALSE(Rejects(recognizer, &ZQVStampRecognizer::RejectStampIfAnotherStampExists, stamp));
}

// The two tests are independent. The reference face rejects a stamp that has it on either side of
// the sheet. A clue face rejects only if a feature of the clue's own kind took it, so a wall on a
// bend clue face changes nothing.
TEST(StampRejection, ReferenceFaceAndClueFacesTakenByTheirKind) {
  st::StampScope scope(fx::DimpledPlate(), kPlateTop);
  struct Case {
    const char* name;
    gp_Pnt reference;
    ZQVFeatureType clueKind;
    std::vector<gp_Pnt> clueFaces;
    bool wallOnCone;
    bool rejected;
  };
  const Case cases[] = {
      {"the reference face elsewhere", kPlateTop, ZQV_FEATURE_WALL, {}, false, false},
      {"the reference face is a stamp face", kDimpleFloor, ZQV_FEATURE_WALL, {}, false, true},
      {"the reference face is opposite a stamp face",
       kBumpFloor,
       ZQV_FEATURE_WALL,
       {},
       false,
       true},
      {"a wall clue face a wall took", kPlateTop, ZQV_FEATURE_WALL, {kDimpleCone}, true, true},
      {"a wall clue face no wall took", kPlateTop, ZQV_FEATURE_WALL, {kDimpleCone}, false, false},
      {"a bend clue face a wall took", kPlateTop, ZQV_FEATURE_BEND, {kDimpleCone}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZQVRecogOptions options;
    // The clue faces go into the options first, because the recognizer is given the options when
    // it is constructed.
    options.SetClueFaces(c.clueKind, scope.Faces(c.clueFaces), FaceList());
    ZQVStampRecognizer recognizer(options);
    recognizer.referenceFace = scope.At(c.reference);
    // The wall is put on the cone only for the cases that need a clue face already taken.
    ZQVWallData* wall = c.wallOnCone ? scope.Make<ZQVWallData>({kDimpleCone}, {}, true) : nullptr;
    EXPECT_EQ(c.rejected,
              Rejects(recognizer, &ZQVStampRecognizer::RejectUndesiredStamps, Dimple(scope)));
    // All cases share one body, so the wall has to come off again. Left on the cone by the fourth
    // case, it would make the fifth, which expects no wall there, reject the stamp.
    if (wall) ZQVFeatureAttrib::DetachFeature(wall);
  }
}

// A single face is enough, on either side: the face to remove is in the stamp's bottom list and
// the excluded face in its top list. The first case names only the plate's own faces, which the
// dimple does not hold.
TEST(StampRejection, FacesToRemoveAndStampExcludedFaces) {
  st::StampScope scope(fx::DimpledPlate(), kPlateTop);
  struct Case {
    const char* name;
    std::vector<gp_Pnt> excluded, toRemove;
    bool rejected;
  };
  const Case cases[] = {
      {"neither on the stamp", {kPlateTop}, {kPlateBottom}, false},
      {"a face to remove", {}, {kBumpFloor}, true},
      {"a stamp excluded face", {kDimpleCone}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZQVStampRecognizer recognizer{ZQVRecogOptions()};
    // The last two lists are both face lists and easy to swap: the stamp's excluded faces come
    // first, then the faces to remove.
    recognizer.SetInputs(1, FaceList(), scope.Faces(c.excluded), scope.Faces(c.toRemove));
    EXPECT_EQ(c.rejected, Rejects(recognizer, &ZQVStampRecognizer::RejectStampsWithExcludedFaces,
                                  Dimple(scope)));
  }
}

// The three faces lie on separate pieces of a solid, which makes three regions and is enough to
// reject. With the middle one named as a stamp clue face, the whole stamp is exempt from the
// region test.
TEST(StampRejection, RegionTestUnlessTheStampHoldsAStampClueFace) {
  const gp_Pnt pieces[] = {{10, 10, 1}, {40, 10, 1}, {70, 10, 1}};
  st::StampScope scope(fx::SlicedPlate(3), pieces[0]);
  ZQVUserStampData* stamp =
      scope.Make<ZQVUserStampData>({pieces[0], pieces[1], pieces[2]}, {}, false);
  ZQVStampRecognizer plain{ZQVRecogOptions()};
  EXPECT_TRUE(Rejects(plain, &ZQVStampRecognizer::RejectStampsByRegions, stamp));
  ZQVRecogOptions options;
  options.SetClueFaces(ZQV_FEATURE_STAMP, scope.Faces({pieces[1]}), FaceList());
  ZQVStampRecognizer withClue(options);
  // This is the test on which the exemption rests. It needs just one of the three faces to be a
  // clue face, and answers 0 for a null feature.
  EXPECT_EQ(1, withClue.ContainsClueFace(stamp, ZQV_FEATURE_STAMP));
  EXPECT_EQ(0, withClue.ContainsClueFace(nullptr, ZQV_FEATURE_STAMP));
  EXPECT_FALSE(Rejects(withClue, &ZQVStampRecognizer::RejectStampsByRegions, stamp));
}

// A flange on part of the stamp's faces does not reject it: the first one covers the bend but not
// the leg.
TEST(StampRejection, AFlangeOfExactlyTheStampsFaces) {
  st::StampScope scope(fx::LProfile(), kBaseTop);
  ZQVStampRecognizer recognizer{ZQVRecogOptions()};
  ZQVUserStampData* stamp =
      scope.Make<ZQVUserStampData>({kInnerBend, kLegInner}, {kOuterBend, kLegOuter}, false);
  auto* part = scope.Make<ZQVOpenHemFlangeData>({kInnerBend}, {kOuterBend}, true);
  EXPECT_FALSE(Rejects(recognizer, &ZQVStampRecognizer::RejectStampsEqualToFlanges, stamp));
  // The partial flange is taken off first, so that the next one is the only flange on the bend's
  // faces.
  ZQVFeatureAttrib::DetachFeature(part);
  // The faces are given leg first, while the stamp has the bend first. The comparison must go by
  // which faces there are, not by their order.
  scope.Make<ZQVOpenHemFlangeData>({kLegInner, kInnerBend}, {kLegOuter, kOuterBend}, true);
  EXPECT_TRUE(Rejects(recognizer, &ZQVStampRecognizer::RejectStampsEqualToFlanges, stamp));
}

// Every feature here shares a face with the stamp, and what decides is its kind and the face it
// shares. The two user stamps differ only in that: one lies on the bend's fillet and is spared,
// the other on the leg's plane and goes to the trash.
TEST(StampRejection, OverlappedFeaturesGoToTheTrashPropagatedFlangesAndFilletStampsDoNot) {
  st::StampScope scope(fx::LProfile(), kBaseTop);
  ZQVStampRecognizer recognizer{ZQVRecogOptions()};
  auto* wall = scope.Make<ZQVWallData>({kLegInner}, {kLegOuter}, true);
  auto* bend = scope.Make<ZQVCylindricalBendData>({kInnerBend}, {kOuterBend}, true);
  auto* hem = scope.Make<ZQVOpenHemFlangeData>({kLegInner}, {}, true);
  auto* propagated = scope.Make<ZQVPropagatedFlangeData>({kLegInner}, {}, true);
  auto* filletStamp = scope.Make<ZQVUserStampData>({kInnerBend}, {}, true);
  auto* planeStamp = scope.Make<ZQVUserStampData>({kLegInner}, {}, true);
  // This wall lies on a face from the stamp's bottom list. It must stay out of the trash, since
  // only features on the stamp's top faces count as overlapped.
  auto* bottomWall = scope.Make<ZQVWallData>({kBaseBottom}, {}, true);
  ZQVUserStampData* stamp =
      scope.Make<ZQVUserStampData>({kInnerBend, kLegInner}, {kBaseBottom}, true);
  const FeatureList stamps = mt::List({stamp, nullptr});
  // The bend is in the trash beforehand and also overlaps the stamp, so it must keep its first
  // place and not come up a second time.
  FeatureList trash = mt::List({bend});
  recognizer.FindFeaturesOverlappingStamp(stamps, trash);
  // The new entries follow in a fixed order: the wall, the hem, then the stamp on the plane. The
  // stamp being tested holds the same faces but must not be put in the trash itself.
  const FeatureList expected = mt::List({bend, wall, hem, planeStamp});
  ASSERT_EQ(expected.Count(), trash.Count());
  for (int i = 0; i < expected.Count(); ++i) EXPECT_EQ(expected[i], trash[i]) << i;
  EXPECT_FALSE(trash.Find(propagated) || trash.Find(filletStamp) || trash.Find(bottomWall));
}

}  // namespace
