// The top support faces of stamps and the supports found on them.
#include <gtest/gtest.h>

#include "features/ZQVBendData.h"
#include "features/ZQVStampData.h"
#include "stamps/ZQVStampRecognizer.h"
#include "tests/stamps/services/StampScope.h"

namespace {

using st::FaceList;
using st::FeatureList;

// The pressed dimple of rim radius 5 and depth 2 at (30, 30) in the plate 60 x 60 x 1.
const gp_Pnt kPlateTop(10, 10, 1), kPlateBottom(10, 10, 0), kPlateSide(0, 30, 0.5),
    kDimpleCone(33.58578644, 30, 0), kDimpleFloor(30, 30, -1), kBumpCone(34, 30, -1),
    kBumpFloor(30, 30, -2);
// The L of Fixtures.h (t 1, inner radius 2, base 20, leg 15, width 10).
const gp_Pnt kBaseTop(10, 5, 1), kBaseBottom(10, 5, 0), kInnerBend(21.41421356, 5, 1.58578644),
    kOuterBend(22.12132034, 5, 0.87867966), kLegInner(22, 5, 10), kLegOuter(23, 5, 10);

ZQVStampRecognizer Recognizer() { return ZQVStampRecognizer(ZQVRecogOptions()); }

// SetStampTopSupportFaces runs on one classified plate with a new stamp for each row. A planar top
// candidate is taken as it is with tag -1; a bottom candidate is replaced by its opposite top face
// with tag 1, provided that face touches the stamp. The stamps are unrecorded, so no row leaves
// ownership on faces a later row uses.
TEST(StampTopSupportFaces, TopCandidatesTagMinusOneBottomCandidatesGiveTheirTouchingOpposites) {
  st::StampScope scope(fx::DimpledPlate(), kPlateTop);
  struct Case {
    const char* name;
    std::vector<gp_Pnt> stampTop, stampBottom, candidates;
    std::vector<gp_Pnt> faces;
    std::vector<int> tags;
  };
  const std::vector<gp_Pnt> dimpleTop{kDimpleCone, kDimpleFloor},
      dimpleBottom{kBumpCone, kBumpFloor};
  // The second and third rows differ only in the stamp. The plate's top meets the dimple cone at
  // the rim, so with the cone in the stamp the plate's bottom yields the top face. With only the
  // two floors in the stamp, the same candidate yields nothing.
  const Case cases[] = {
      {"a top face", dimpleTop, dimpleBottom, {kPlateTop}, {kPlateTop}, {-1}},
      {"a bottom face", dimpleTop, dimpleBottom, {kPlateBottom}, {kPlateTop}, {1}},
      {"a bottom face whose opposite face does not touch the stamp",
       {kDimpleFloor},
       {kBumpFloor},
       {kPlateBottom},
       {},
       {}},
      {"a side face", dimpleTop, dimpleBottom, {kPlateSide}, {}, {}},
      {"a top face that is not planar", dimpleTop, dimpleBottom, {kDimpleCone}, {}, {}},
      {"one face reached twice keeps its first tag",
       dimpleTop,
       dimpleBottom,
       {kPlateTop, kPlateBottom},
       {kPlateTop},
       {-1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZQVUserStampData* stamp = scope.Make<ZQVUserStampData>(c.stampTop, c.stampBottom, false);
    // The seeded side face is in no expected list, so the rows that expect nothing also prove that
    // old entries are cleared.
    st::SetTopSupports(stamp, scope.Faces({kPlateSide}), {7});  // replaced by the call
    Recognizer().SetStampTopSupportFaces(stamp, scope.Faces(c.candidates));
    FaceList faces;
    EXPECT_EQ(c.tags, st::TopSupports(stamp, faces));
    EXPECT_TRUE(st::SameFaces(scope.Faces(c.faces), faces));
  }
}

// The three stamps hold no faces of their own, so the kind alone decides: bead and rib take the
// cylindrical bend face, the user stamp does not.
TEST(StampTopSupportFaces, FilletFacesSupportOnlyBeadsAndRibs) {
  st::StampScope scope(fx::LProfile(), kBaseTop);
  const FaceList bend = scope.Faces({kInnerBend});
  ZQVBeadStampData bead;
  ZQVRibData rib;
  ZQVUserStampData user;
  for (ZQVStampData* stamp : {static_cast<ZQVStampData*>(&bead), static_cast<ZQVStampData*>(&rib),
                              static_cast<ZQVStampData*>(&user)}) {
    Recognizer().SetStampTopSupportFaces(stamp, bend);
    FaceList faces;
    const std::vector<int> tags = st::TopSupports(stamp, faces);
    EXPECT_EQ(stamp == &user ? 0 : 1, faces.Count()) << "kind " << stamp->GetFeatureType();
  }
}

// The body is made without a StampScope, so no region is classified for it. The calls with a
// stamp, a wall and a null pointer must all return, and the stamp's list stays empty.
TEST(StampTopSupportFaces, NothingForNoStampOrNoClassification) {
  QVHostBody holder = fx::Body(fx::DimpledPlate());
  const FaceList top = mt::Faces(holder.get(), {kPlateTop});
  ZQVUserStampData stamp;
  ZQVWallData wall;
  Recognizer().SetStampTopSupportFaces(&stamp, top);
  Recognizer().SetStampTopSupportFaces(&wall, top);
  Recognizer().SetStampTopSupportFaces(nullptr, top);
  FaceList faces;
  EXPECT_TRUE(st::TopSupports(&stamp, faces).empty());
  EXPECT_EQ(0, Recognizer().IsFaceAdjacentToStamp(nullptr, top[0]));
}

// Both walls are recorded because supports are found through the features a face carries. Each
// feature is taken once, in the order of the top support faces, with the tag of the first face
// that led to it as its orientation.
TEST(StampSupports, FeaturesOnTheTopSupportFacesBecomeSupportsOnceUnlessTrashed) {
  st::StampScope scope(fx::LProfile(), kBaseTop);
  ZQVWallData* wall = scope.Make<ZQVWallData>({kBaseTop}, {kBaseBottom}, true);
  ZQVWallData* leg = scope.Make<ZQVWallData>({kLegInner}, {kLegOuter}, true);
  struct Case {
    const char* name;
    std::vector<gp_Pnt> faces;
    std::vector<int> tags;
    FeatureList trash;
    FeatureList supports;
    std::vector<int> orientations;
  };
  // The wall owns both base faces. Tags -1 then 1 give one support with orientation -1; the same
  // faces reversed give 1.
  const Case cases[] = {
      {"one wall through two faces", {kBaseTop, kBaseBottom}, {-1, 1}, {}, mt::List({wall}), {-1}},
      {"the orientation is the tag", {kBaseBottom, kBaseTop}, {1, -1}, {}, mt::List({wall}), {1}},
      {"two walls in face order",
       {kLegInner, kBaseTop},
       {-1, -1},
       {},
       mt::List({leg, wall}),
       {-1, -1}},
      {"a trashed wall", {kLegInner, kBaseTop}, {-1, -1}, mt::List({leg}), mt::List({wall}), {-1}},
      {"a face without features", {kOuterBend}, {1}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The stamp stays unrecorded because the last row uses the outer bend, one of the stamp's own
    // faces, and expects no feature there.
    ZQVUserStampData* stamp = scope.Make<ZQVUserStampData>({kInnerBend}, {kOuterBend}, false);
    st::SetTopSupports(stamp, scope.Faces(c.faces), c.tags);
    Recognizer().SetStampSupports(mt::List({stamp}), c.trash);
    FeatureList supports;
    EXPECT_EQ(c.orientations, st::Supports(stamp, supports));
    EXPECT_EQ(c.supports.Count(), supports.Count());
    for (int i = 0; i < c.supports.Count(); ++i) EXPECT_EQ(c.supports[i], supports[i]);
    FaceList faces;
    EXPECT_EQ(c.tags, st::TopSupports(stamp, faces)) << "no face dropped";
  }
}

TEST(StampSupports, AnotherStampOnAFilletTopSupportFaceIsASupportOnlyBesideAPlanarOne) {
  st::StampScope scope(fx::LProfile(), kBaseTop);
  ZQVWallData* wall = scope.Make<ZQVWallData>({kBaseTop}, {kBaseBottom}, true);
  enum Other { kStampSharingAFace, kStampApart, kBend };
  struct Case {
    const char* name;
    Other other;
    std::vector<gp_Pnt> faces;  // the top support faces, each tagged -1
    std::vector<gp_Pnt> keptFaces;
    int supports;  // 0 none, 1 the wall, 2 the other feature, 3 both in that order
  };
  // The stamp under test holds the leg's two faces. In the first row the other stamp also holds
  // the inner leg face, so the bend face is dropped despite the planar base top beside it. In the
  // second they share no face and the base top lets the bend face stay; in the third there is no
  // planar face to do so. A bend feature is no stamp, so the last row keeps its face without one.
  const Case cases[] = {
      {"a stamp sharing a face drops the fillet",
       kStampSharingAFace,
       {kInnerBend, kBaseTop},
       {kBaseTop},
       1},
      {"a stamp beside a planar top support face",
       kStampApart,
       {kInnerBend, kBaseTop},
       {kInnerBend, kBaseTop},
       3},
      {"a stamp on a fillet alone drops it", kStampApart, {kInnerBend}, {}, 0},
      {"a feature that is no stamp", kBend, {kInnerBend}, {kInnerBend}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZQVFeatureData* other =
        c.other == kBend ? static_cast<ZQVFeatureData*>(
                               scope.Make<ZQVCylindricalBendData>({kInnerBend}, {kOuterBend}, true))
        : c.other == kStampApart
            ? static_cast<ZQVFeatureData*>(
                  scope.Make<ZQVUserStampData>({kInnerBend}, {kOuterBend}, true))
            : scope.Make<ZQVUserStampData>({kInnerBend, kLegInner}, {kOuterBend}, true);
    ZQVUserStampData* stamp = scope.Make<ZQVUserStampData>({kLegInner}, {kLegOuter}, false);
    st::SetTopSupports(stamp, scope.Faces(c.faces), std::vector<int>(c.faces.size(), -1));
    Recognizer().SetStampSupports(mt::List({stamp}), FeatureList());

    FaceList faces;
    EXPECT_EQ(std::vector<int>(c.keptFaces.size(), -1), st::TopSupports(stamp, faces));
    EXPECT_TRUE(st::SameFaces(scope.Faces(c.keptFaces), faces));
    FeatureList expected, supports;
    if (c.supports & 2) expected.Add(other);
    if (c.supports & 1) expected.Add(wall);
    st::Supports(stamp, supports);
    ASSERT_EQ(expected.Count(), supports.Count());
    for (int i = 0; i < expected.Count(); ++i) EXPECT_EQ(expected[i], supports[i]);
    // The scope deletes features only when it ends, so the recorded one is taken off its faces
    // here; otherwise the next row would still find it on the inner bend.
    ZQVFeatureAttrib::DetachFeature(other);
  }
}

TEST(StampSupports, PassesOverFeaturesThatAreNoStampsAndStopsAtTheFirstNullEntry) {
  st::StampScope scope(fx::LProfile(), kBaseTop);
  ZQVWallData* wall = scope.Make<ZQVWallData>({kBaseTop}, {kBaseBottom}, true);
  ZQVUserStampData* first = scope.Make<ZQVUserStampData>({kLegInner}, {kLegOuter}, false);
  ZQVUserStampData* last = scope.Make<ZQVUserStampData>({kLegInner}, {kLegOuter}, false);
  for (ZQVStampData* stamp : {first, last})
    st::SetTopSupports(stamp, scope.Faces({kBaseTop}), {-1});
  // The wall is skipped, the first stamp gets its support, and the null entry ends the walk before
  // the last stamp, which has the same top support face. A null must therefore not stand before
  // stamps that still need supports.
  Recognizer().SetStampSupports(mt::List({wall, first, nullptr, last}), FeatureList());
  FeatureList supports;
  EXPECT_EQ(std::vector<int>{-1}, st::Supports(first, supports));
  EXPECT_EQ(std::vector<int>{}, st::Supports(last, supports));
  FeatureList walls;
  wall->GetSupportFeatures(walls);
  EXPECT_EQ(0, walls.Count());
}

TEST(StampSupports, PlanarFacesComeFromTheClassification) {
  st::StampScope scope(fx::LProfile(), kBaseTop);
  // The output starts with a face that is also among the inputs, and the base top is passed twice.
  // The expected list names each once and leaves out the cylindrical bend face.
  FaceList out = scope.Faces({kLegInner});
  Recognizer().GetPlanarFaces(scope.Faces({kInnerBend, kBaseTop, kLegInner, kBaseTop}), out);
  EXPECT_TRUE(st::SameFaces(scope.Faces({kLegInner, kBaseTop}), out));
}

}  // namespace
