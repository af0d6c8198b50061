// The wall check after a wall's stamp pass: which multi-face walls are marked for the split at
// the end of the region, on the faces of fx::UProfile() (t 1, inner radius 2, base 20, legs 15,
// width 10), and the face that already belongs to a stamp.
#include <gtest/gtest.h>

#include <gp_Pnt.hxx>

#include "features/ZQVBendData.h"
#include "features/ZQVFlangeData.h"
#include "features/ZQVStampData.h"
#include "features/ZQVWallData.h"
#include "tests/main/fromface/RegionFixture.h"

namespace {

const gp_Pnt kBaseTop(10, 5, 1), kBaseBottom(10, 5, 0);
const gp_Pnt kRightLegTop(22, 5, 10), kRightLegBottom(23, 5, 10);
const gp_Pnt kLeftLegTop(-2, 5, 10), kLeftLegBottom(-3, 5, 10);
// The same 45 degree points as on an L: axis at x 20, z 3, radii 2 and 3. The left bend mirrors
// them about x 10, so 21.41421356 becomes -1.41421356.
const gp_Pnt kRightBendInner(21.41421356, 5, 1.58578644), kRightBendOuter(22.12132034, 5, 0.87867966);
const gp_Pnt kLeftBendInner(-1.41421356, 5, 1.58578644), kLeftBendOuter(-2.12132034, 5, 0.87867966);

// Entries with the same index in top and bottom are the two sides of one wall piece.
struct WallCase {
  const char* name;
  gp_Pnt top[2], bottom[2];
  int splitFlag;
  bool rightSupportIsFlange;
  bool marked;
};

// The first case is the base line: two separate legs, each touching one bend. Each other case
// changes one condition and must stay unmarked: the base piece touches both bends, the split flag
// is 0, or one support is a flange.
TEST(WallCheckTest, WallsOnTwoBendsOfDifferentSurfacesAreMarkedUnlessOnePieceTouchesBoth) {
  const WallCase cases[] = {
      {"each piece on its own bend", {kLeftLegTop, kRightLegTop},
       {kLeftLegBottom, kRightLegBottom}, 1, false, true},
      {"one piece on both bends", {kBaseTop, kLeftLegTop}, {kBaseBottom, kLeftLegBottom}, 1,
       false, false},
      {"no split flag", {kLeftLegTop, kRightLegTop}, {kLeftLegBottom, kRightLegBottom}, 0, false,
       false},
      {"a bend and a flange", {kLeftLegTop, kRightLegTop}, {kLeftLegBottom, kRightLegBottom}, 1,
       true, false},
  };
  for (const WallCase& c : cases) {
    SCOPED_TRACE(c.name);
    RegionFixture region(fx::UProfile(), kBaseTop);
    ASSERT_TRUE(region.hasTopFace);
    auto at = [&](const gp_Pnt& p) { return region.At(p.X(), p.Y(), p.Z()); };
    // Sets the opposite face and returns the same feature, so that creation and completion fit in
    // one expression.
    auto withBottom = [&](ZQVFeatureData* f, const gp_Pnt& p) {
      LumoList<ZQVEntity*> entities;
      ZQVUtil::FacesToEntities(FaceListOf({at(p)}), entities);
      f->SetBottomEntities(entities);
      return f;
    };
    ZQVFeatureData* left =
        withBottom(RegionFixture::Make<ZQVCylindricalBendData>({at(kLeftBendInner)}),
                   kLeftBendOuter);
    // Both variants use the same inner and outer faces, so the kind of the support is the only
    // difference between the first and the last case.
    ZQVFeatureData* right =
        c.rightSupportIsFlange
            ? withBottom(RegionFixture::Make<ZQVPropagatedFlangeData>({at(kRightBendInner)}),
                         kRightBendOuter)
            : withBottom(RegionFixture::Make<ZQVCylindricalBendData>({at(kRightBendInner)}),
                         kRightBendOuter);
    ZQVWallData* wall = RegionFixture::Make<ZQVWallData>({at(c.top[0]), at(c.top[1])});
    LumoList<ZQVEntity*> bottoms;
    ZQVUtil::FacesToEntities(FaceListOf({at(c.bottom[0]), at(c.bottom[1])}), bottoms);
    wall->SetBottomEntities(bottoms);
    wall->SetSplitFlag(c.splitFlag);
    // The supports are given by hand because no propagation runs here, and the check depends on
    // them.
    LumoList<ZQVFeatureData*> supports;
    supports.Add(left).Add(right);
    wall->SetSupportFeatures(supports);

    LumoList<ZQVFeatureData*> features;
    features.Add(wall);
    region.recognizer->MarkWallsToSplit(features);
    LumoList<ZQVFeatureData*> discarded;
    // Marking shows up in the recogniser's discarded list; the wall object itself still exists and
    // is read by pointer.
    region.recognizer->GetDiscardedFeatures(discarded);
    EXPECT_EQ(discarded.Find(wall) == 1, c.marked);
    // The test attaches nothing to the faces, so a feature found here could only be one left
    // behind by the check.
    EXPECT_EQ(RegionFixture::On(at(c.top[0])).Count(), 0) << "the test pieces are gone";
    // The wall and its supports were never attached, so the fixture's sweep over the faces does
    // not reach them.
    delete wall;
    delete left;
    delete right;
  }
}

TEST(StampFaceTest, AFaceOfAStampYieldsTheStampAndNothingElse) {
  RegionFixture region(fx::UProfile(), kBaseTop);
  const QVFACE face = region.At(kRightBendInner.X(), kRightBendInner.Y(), kRightBendInner.Z());
  ZQVFeatureData* stamp = RegionFixture::Make<ZQVUserStampData>({face});
  // The stamp has to be on the face before the call, since that record is how the face is known to
  // belong to it. It also lets the fixture delete the stamp.
  ZQVFeatureAttrib::AttachFeatures(LumoList<ZQVFeatureData*>().Add(stamp));
  LumoList<ZQVFeatureData*> out, newFeatures;
  EXPECT_EQ(region.recognizer->RecognizeFeaturesFromFace(face, newFeatures, out), 1);
  ASSERT_EQ(out.Count(), 1);
  EXPECT_EQ(out[0], stamp);
  // A count of 1 means the call put no second feature on the face beside the stamp.
  EXPECT_EQ(RegionFixture::On(face).Count(), 1);
}

}  // namespace
