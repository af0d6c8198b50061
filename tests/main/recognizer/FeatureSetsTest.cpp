// Feature adjacency, feature sets and the main recogniser's face and feature queries, on
// features built by hand over the faces of an L profile (t = 1, r = 2, base 20, leg 15).
#include <gtest/gtest.h>

#include <utility>

#include "features/ZQVStampData.h"
#include "features/ZQVWallData.h"
#include "foundation/ZQVFeatureAttrib.h"
#include "interface/ZQVRecogOptions.h"
#include "main/ZQVMainRecognizer.h"
#include "tests/main/recognizer/MainTestUtil.h"

namespace {

using mt::FaceList;
using mt::FeatureList;

// Builds three features by hand over six faces of the L: base wall, bend and leg wall, each with
// one top and one bottom face. They form a chain in which the bend touches both walls and the
// walls do not touch each other, and the expected counts below rest on that. The tests add further
// features over the same faces, and no recognition runs.
class LFeatures : public ::testing::Test {
 protected:
  LFeatures() : holder(fx::Body(fx::LProfile())), body(holder.get()) {
    baseTop = mt::Faces(body, {gp_Pnt(10, 5, 1)});
    baseBottom = mt::Faces(body, {gp_Pnt(10, 5, 0)});
    // The bend arcs are centred at x = 20, z = 3, and each face is looked up at 45 degrees. The
    // inner radius 2 gives 20 + 1.41421356 and 3 - 1.41421356; the outer radius 3 on the next line
    // gives 20 + 2.12132034 and 3 - 2.12132034.
    bendTop = mt::Faces(body, {gp_Pnt(21.41421356, 5, 1.58578644)});
    bendBottom = mt::Faces(body, {gp_Pnt(22.12132034, 5, 0.87867966)});
    legTop = mt::Faces(body, {gp_Pnt(22, 5, 10)});
    legBottom = mt::Faces(body, {gp_Pnt(23, 5, 10)});
    base = own(mt::Make<ZQVWallData>(baseTop, baseBottom));
    bend = own(mt::Make<ZQVCylindricalBendData>(bendTop, bendBottom));
    leg = own(mt::Make<ZQVWallData>(legTop, legBottom));
    // The attribute type has to exist before a test attaches features to faces. The destructor
    // deletes it again, so each test starts with its own definition.
    ZQVFeatureAttrib::DefineType(MOD_FACE(baseTop[0]).entity());
  }
  // This body runs before the members are destroyed, so the type goes first and the features in
  // own after it. Tests that attach features therefore detach them before they end.
  ~LFeatures() override { ZQVFeatureAttrib::DeleteType(); }

  // Declaration order matters here: body is initialised from holder, and members are destroyed in
  // reverse, so own deletes the features while the body is still held.
  QVHostBody holder;
  QVBODY body;
  FaceList baseTop, baseBottom, bendTop, bendBottom, legTop, legBottom;
  mt::Owned own;
  ZQVFeatureData* base;
  ZQVFeatureData* bend;
  ZQVFeatureData* leg;
};

TEST_F(LFeatures, AdjacencyOfFeatures) {
  EXPECT_EQ(ZQVUtil::AreFeaturesAdjacent(base, bend), 1);
  EXPECT_EQ(ZQVUtil::AreFeaturesAdjacent(base, leg), 0);
  // Both pairs have to touch: base top meets bend top and base bottom meets bend bottom. A feature
  // with an empty bottom list cannot meet the second condition, so noBottom below gives 0.
  EXPECT_EQ(ZQVUtil::AreFeaturesAdjacentSameSide(base, bend), 1);
  // Top faces of the one touch only the other's top faces: one side is not enough.
  ZQVFeatureData* topsOnly = own(mt::Make<ZQVWallData>(bendTop, legBottom));
  EXPECT_EQ(ZQVUtil::AreFeaturesAdjacentSameSide(base, topsOnly), 0);
  ZQVFeatureData* noBottom = own(mt::Make<ZQVWallData>(baseTop, FaceList()));
  EXPECT_EQ(ZQVUtil::AreFeaturesAdjacentSameSide(noBottom, bend), 0);
  EXPECT_EQ(ZQVUtil::AreFeaturesAdjacent(base, nullptr), 0);
}

TEST_F(LFeatures, CollectorsAndGrowthLevelByLevel) {
  // The null entry checks that the candidate lists may have gaps.
  const FeatureList all = mt::List({base, bend, leg, nullptr});
  FeatureList out;
  ZQVUtil::CollectAdjacentFeatures(base, all, out);
  EXPECT_EQ(out.Count(), 1);
  EXPECT_EQ(out[0], bend);
  FeatureList level1;
  ZQVUtil::GrowAdjacentFeatureSet(mt::List({base}), all, level1);
  ASSERT_EQ(level1.Count(), 1);
  EXPECT_EQ(level1[0], bend);
  FeatureList level2;
  // Growth returns only the neighbours of the set passed in, not a running total. From the bend it
  // yields base and leg, so the base of the level before comes back while the bend itself is left
  // out.
  ZQVUtil::GrowAdjacentFeatureSet(level1, all, level2);
  EXPECT_EQ(level2.Count(), 2) << "the base and the leg touch the bend";
  EXPECT_TRUE(level2.Find(leg));
  FeatureList walls;
  ZQVUtil::CollectFeaturesOfKind(ZQV_FEATURE_WALL, all, walls);
  EXPECT_EQ(walls.Count(), 2);
}

TEST_F(LFeatures, FeaturesOwningFacesAndFacesAroundAFeature) {
  const FeatureList all = mt::List({base, bend, leg});
  FeatureList out;
  ZQVUtil::CollectFeaturesWithFaces(FaceList(), all, out);
  EXPECT_EQ(out.Count(), 0);
  ZQVUtil::CollectFeaturesWithFaces(bendBottom, all, out);
  ASSERT_EQ(out.Count(), 1);
  EXPECT_EQ(out[0], bend);
  FaceList around;
  ZQVUtil::GetFeatureNeighbourFaces(bend, around);
  EXPECT_TRUE(around.Find(baseTop[0]));
  EXPECT_TRUE(around.Find(legBottom[0]));
  EXPECT_FALSE(around.Find(bendTop[0]));
  FaceList sides;
  // Null entries are skipped and the repeated base adds its faces once, giving 2 faces and not 4.
  ZQVUtil::GetTopAndBottomFacesOfFeatures(mt::List({base, nullptr, base}), sides);
  EXPECT_EQ(sides.Count(), 2);
}

TEST_F(LFeatures, RemovingFeaturesSharingTopOrBottomFaces) {
  ZQVFeatureData* twin = own(mt::Make<ZQVWallData>(baseTop, FaceList()));
  // Lateral faces do not count: only top and bottom faces of the listed features are compared.
  ZQVFeatureData* lateralOnly = own(mt::Make<ZQVWallData>(legTop, FaceList()));
  LumoList<ZQVEntity*> lateral;
  ZQVUtil::FacesToEntities(baseBottom, lateral);
  lateralOnly->SetLateralEntities(lateral);
  FeatureList list = mt::List({twin, lateralOnly, base, bend});
  // The reference feature gets no exemption: base shares faces with itself and leaves the list
  // along with twin. Removal only shortens the list and keeps the order of the rest; the features
  // still belong to own.
  ZQVUtil::RemoveFeaturesSharingFaces(base, list);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list[0], lateralOnly);
  EXPECT_EQ(list[1], bend);
}

TEST_F(LFeatures, EquivalentBendsGroupOnce) {
  const QVUnitVector y(0, 1, 0);
  ZQVFeatureData* a = own(mt::Bend(y, 2.0, 1.5));
  // The opposite axis direction still counts as equivalent when radius and angle agree, so a, b
  // and c form one group. The bend of radius 3 has no partner, and a single bend makes no group.
  ZQVFeatureData* b = own(mt::Bend(QVUnitVector(0, -1, 0), 2.0, 1.5));
  ZQVFeatureData* c = own(mt::Bend(y, 2.0, 1.5));
  ZQVFeatureData* other = own(mt::Bend(y, 3.0, 1.5));
  LumoList<FeatureList*> groups;
  ZQVUtil::GroupEquivalentBends(mt::List({a, other, b, c}), groups);
  ASSERT_EQ(groups.Count(), 1);
  EXPECT_EQ(groups[0]->Count(), 3);
  ZQVUtil::GroupEquivalentBends(mt::List({a, b, c}), groups);
  EXPECT_EQ(groups.Count(), 1) << "a group already held is not added again";
  ZQVUtil::GroupEquivalentBends(mt::List({other}), groups);
  EXPECT_EQ(groups.Count(), 1);
  // The groups are separate list objects that have to be freed here; the bends in them are deleted
  // by own.
  ZQVUtil::DeleteListOfFeatureLists(groups);
}

TEST_F(LFeatures, FeaturesOnAFaceByKind) {
  FeatureList attached = mt::List({bend, base});
  ZQVFeatureAttrib::AttachFeatures(attached);
  FeatureList out;
  EXPECT_EQ(ZQVMainRecognizer::GetFeaturesOnFace(bendTop[0], ZQV_FEATURE_WALL, out), 0);
  // A cylindrical bend matches the general bend kind, so the kind test works by family and not by
  // exact type.
  EXPECT_EQ(ZQVMainRecognizer::GetFeaturesOnFace(bendTop[0], ZQV_FEATURE_BEND, out), 1);
  EXPECT_EQ(ZQVMainRecognizer::GetFeaturesOnFace(bendTop[0], ZQV_FEATURE_ANY, out), 1);
  EXPECT_EQ(out.Count(), 2) << "no repeat test: the bend is appended twice";
  // With a non-empty list, any face with the attribute answers 1.
  EXPECT_EQ(ZQVMainRecognizer::GetFeaturesOnFace(baseTop[0], ZQV_FEATURE_STAMP, out), 1);
  // The leg was never attached, so its face has no record and the answer is 0 even though the list
  // already holds entries.
  EXPECT_EQ(ZQVMainRecognizer::GetFeaturesOnFace(legTop[0], ZQV_FEATURE_ANY, out), 0);
  FeatureList fromUtil;
  // The same point twice gives the same face twice, yet base is listed once, unlike the plain
  // appending above.
  ZQVUtil::GetFeaturesOfFaces(mt::Faces(body, {gp_Pnt(10, 5, 1), gp_Pnt(10, 5, 1)}), fromUtil);
  EXPECT_EQ(fromUtil.Count(), 1);
  ZQVFeatureAttrib::DetachFeatures(attached);
}

TEST_F(LFeatures, NonWallOwnersAndClueFaceValidation) {
  ZQVMainRecognizer recognizer(nullptr, nullptr);
  ZQVRecogOptions options;
  options.SetClueFaces(ZQV_FEATURE_BEND, bendBottom, FaceList());
  recognizer.SetRecogOptions(options);
  ZQVFeatureData* stamp = own(mt::Make<ZQVBeadStampData>(legTop, FaceList()));
  FeatureList attached = mt::List({base, leg, stamp});
  ZQVFeatureAttrib::AttachFeatures(attached);
  // The three faces cover a wall alone, a wall together with a stamp, and a face with nothing
  // attached. Only the stamp makes the answer 1, and the wall beside it does not hide it.
  EXPECT_EQ(recognizer.IsNonWallFeatureRecognized(baseTop[0]), 0);
  EXPECT_EQ(recognizer.IsNonWallFeatureRecognized(legTop[0]), 1);
  EXPECT_EQ(recognizer.IsNonWallFeatureRecognized(bendTop[0]), 0);

  // The bend clue face is the bottom face, which this feature lacks and the fixture's bend holds.
  // Both are flagged for the check, so only this one is rejected; the leg, not flagged here, and
  // the null entry are passed over.
  ZQVFeatureData* unclued = own(mt::Make<ZQVCylindricalBendData>(bendTop, FaceList()));
  unclued->SetClueCheckFlag(1);
  bend->SetClueCheckFlag(1);
  FeatureList rejected;
  recognizer.GetFeaturesWithoutClueFaces(mt::List({unclued, bend, leg, nullptr}), rejected);
  ASSERT_EQ(rejected.Count(), 1);
  EXPECT_EQ(rejected[0], unclued);
  EXPECT_EQ(recognizer.HasClueFaceOfKind(bend, ZQV_FEATURE_BEND), 1);
  EXPECT_EQ(recognizer.HasClueFaceOfKind(nullptr, ZQV_FEATURE_BEND), 0);
  ZQVFeatureAttrib::DetachFeatures(attached);
}

TEST_F(LFeatures, FacesOfFlangesSharingFaces) {
  ZQVMainRecognizer recognizer(nullptr, nullptr);
  EXPECT_EQ(recognizer.GetFacesOfFeaturesSharingFaces(nullptr, ZQV_FEATURE_FLANGE).Count(), 0);
  FeatureList attached = mt::List({base, bend});
  ZQVFeatureAttrib::AttachFeatures(attached);
  EXPECT_EQ(recognizer.GetFacesOfFeaturesSharingFaces(bend, ZQV_FEATURE_FLANGE).Count(), 0);
  // It shares just the bend's top face, but the result covers the whole bend, bottom face
  // included. The leg top adds nothing, as no feature is attached there.
  ZQVFeatureData* overlapping = own(mt::Make<ZQVWallData>(bendTop, legTop));
  const FaceList faces = recognizer.GetFacesOfFeaturesSharingFaces(overlapping, ZQV_FEATURE_BEND);
  EXPECT_EQ(faces.Count(), 2) << "the bend's faces, each once";
  ZQVFeatureAttrib::DetachFeatures(attached);
}

// A bend joins the first empty support set of the bend it supports, once; two bends that
// already support each other are not linked again.
TEST_F(LFeatures, BendAsSupportOfBend) {
  ZQVMainRecognizer recognizer(nullptr, nullptr);
  auto* first = static_cast<ZQVBendData*>(bend);
  auto* second = own(mt::Make<ZQVCylindricalBendData>(legTop, legBottom));
  // Returns the sizes of both support sets, and checks that the list filled alongside the first
  // set has one entry per support.
  auto sets = [](const ZQVBendData* b) {
    FeatureList set1, set2;
    LumoList<int*> o1, o2;
    b->GetSupportFeatures1(set1, o1);
    b->GetSupportFeatures2(set2, o2);
    EXPECT_EQ(o1.Count(), set1.Count());
    return std::make_pair(set1.Count(), set2.Count());
  };
  recognizer.AddBendAsSupportOfBend(first, nullptr);
  recognizer.AddBendAsSupportOfBend(first, second);
  EXPECT_EQ(sets(second), std::make_pair(1, 0));
  // A link in one direction does not block the opposite one: second already has first as support,
  // and first still gains second.
  recognizer.AddBendAsSupportOfBend(second, first);
  // Repeating both calls must change nothing. Without the check for an existing link, a repeat
  // would fill the still empty second set and turn (1, 0) into (1, 1).
  for (int again = 0; again < 2; ++again) {
    recognizer.AddBendAsSupportOfBend(first, second);
    recognizer.AddBendAsSupportOfBend(second, first);
  }
  EXPECT_EQ(sets(second), std::make_pair(1, 0));
  EXPECT_EQ(sets(first), std::make_pair(1, 0));
}

}  // namespace
