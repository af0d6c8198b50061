// User stamps through a whole recognition: the faces of a dimple that no stamp kind takes, given
// as stamp clue faces, become one user stamp seated on the plate, resting on the plate's wall.
#include <gtest/gtest.h>

#include "tests/main/recognizer/InvariantCheck.h"
#include "tests/main/recognizer/MainTestUtil.h"
#include "tests/stamps/userstamps/StampRun.h"

namespace {

using FaceList = LumoEntList<QVFACE>;

// Points on the faces of the plate 60 x 60 x 1 with one dimple of rim radius 5 and depth 2 at
// (30, 30), for both directions of the dimple.
struct DimplePoints {
  gp_Pnt topCone, topFloor, bottomCone, bottomFloor;
};
const DimplePoints kPressed{{33.58578644, 30, 0}, {30, 30, -1}, {34, 30, -1}, {30, 30, -2}};
const DimplePoints kRaised{{34, 30, 2}, {30, 30, 3}, {33.58578644, 30, 1}, {30, 30, 2}};

TEST(UserStamp, DimpleGivenAsClueFacesBecomesOneUserStampOnThePlateWall) {
  struct Case {
    const char* name;
    bool pressed;
    // Which dimple faces are given as clue faces: the top side, the bottom side or both.
    bool topSide, bottomSide;
  };
  const Case cases[] = {
      {"pressed dimple, top-side faces given", true, true, false},
      {"pressed dimple, all four faces given", true, true, true},
      {"pressed dimple, bottom-side faces given", true, false, true},
      {"raised dimple, top-side faces given", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fx::DimpledPlateSize size;
    size.pressed = c.pressed;
    QVHostBody holder = fx::Body(fx::DimpledPlate(size));
    const QVBODY body = holder.get();
    const DimplePoints& p = c.pressed ? kPressed : kRaised;
    const FaceList top = mt::Faces(body, {p.topCone, p.topFloor});
    const FaceList bottom = mt::Faces(body, {p.bottomCone, p.bottomFloor});
    const QVFACE plateTop = fx::FaceAt(body, gp_Pnt(10, 10, 1));
    FaceList clues;
    if (c.topSide) clues.AppendList(top);
    if (c.bottomSide) clues.AppendList(bottom);

    // With the stamp kinds on, the stamp pass takes the dimple as a point stamp; off, its
    // faces are left over for the user-stamp pass.
    const st::StampRun r = st::Recognize(
        body, plateTop, 1.0,
        [&](ZQVRecogManager3& m) { m.SetClueFaces(ZQV_FEATURE_STAMP, clues, FaceList()); },
        st::kSwitchedStampKinds);
    ASSERT_EQ(0, r.run.code);
    ASSERT_EQ(2u, r.run.features.size());
    ASSERT_EQ(1, r.run.Count(ZQV_FEATURE_WALL));
    ASSERT_EQ(1, r.run.Count(ZQV_FEATURE_USER_STAMP));
    const int wall = r.run.features[0].type == ZQV_FEATURE_WALL ? 0 : 1;
    const int stamp = 1 - wall;
    const mt::FeatureView& s = r.run.features[stamp];
    EXPECT_TRUE(st::SameFaces(top, s.top));
    EXPECT_TRUE(st::SameFaces(bottom, s.bottom));
    EXPECT_EQ(4, s.all.Count()) << "no lateral or other faces";
    EXPECT_TRUE(r.run.features[wall].top.Find(plateTop));

    const st::StampView& v = r.stamps.at(stamp);
    EXPECT_TRUE(st::SameFaces(FaceList().Add(plateTop), v.topSupports));
    EXPECT_EQ(std::vector<int>{-1}, v.tags);
    EXPECT_EQ(std::vector<int>{wall}, v.supports.places);
    EXPECT_EQ(std::vector<int>{-1}, v.supports.orientations);

    EXPECT_EQ(0, r.run.nonRecognised.Count());
    EXPECT_EQ(0, r.run.setApart.Count());
    mt::ExpectEachFaceInOneOutput(body, r.run);
  }
}

}  // namespace
