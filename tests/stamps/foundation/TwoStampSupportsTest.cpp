// Two stamps on one plate rest on the plate's wall, not on each other.
#include <gtest/gtest.h>

#include "stamps/ZQVStampRecognizer.h"
#include "tests/stamps/services/StampScope.h"

namespace {

using st::FaceList;
using st::FeatureList;

// Plate 60 x 60 x 1 with pressed dimples (rim radius 5, depth 2) 30 mm apart at the cell
// centres (15, 15), (45, 15), (15, 45) and (45, 45).
const gp_Pnt kPlateTop(30, 30, 1), kPlateBottom(30, 30, 0);

// Builds the stamp data from one wall point and one floor point per side, top side first, then the
// underside. For the centre (15, 15) the floor points are (15, 15, -1) and (15, 15, -2), one plate
// thickness apart.
ZQVPointStampData* DimpleAt(st::StampScope& scope, double x, double y) {
  return scope.Make<ZQVPointStampData>({{x + 3.58578644, y, 0}, {x, y, -1}},
                                       {{x + 4, y, -1}, {x, y, -2}}, true);
}

TEST(StampSupports, TwoStampsThirtyApartEachRestOnTheWallOnly) {
  fx::DimpledPlateSize size;
  size.cells = 2;
  size.pitch = 30.0;
  st::StampScope scope(fx::DimpledPlate(size), kPlateTop);
  ZQVWallData* wall = scope.Make<ZQVWallData>({kPlateTop}, {kPlateBottom}, true);
  ZQVPointStampData* first = DimpleAt(scope, 15, 15);
  ZQVPointStampData* second = DimpleAt(scope, 45, 15);
  ZQVStampRecognizer recognizer{ZQVRecogOptions()};
  // Both plate faces are offered, yet each stamp must end up with the top face as its single top
  // support.
  for (ZQVStampData* stamp : {first, second})
    recognizer.SetStampTopSupportFaces(stamp, scope.Faces({kPlateBottom, kPlateTop}));
  // The stamps go in together, so a support taken from the neighbour would show in the checks
  // below.
  recognizer.SetStampSupports(mt::List({first, second}), FeatureList());
  for (ZQVStampData* stamp : {first, second}) {
    FaceList faces;
    EXPECT_EQ(std::vector<int>{1}, st::TopSupports(stamp, faces)) << "reached through the bottom";
    EXPECT_TRUE(st::SameFaces(scope.Faces({kPlateTop}), faces));
    FeatureList supports;
    EXPECT_EQ(std::vector<int>{1}, st::Supports(stamp, supports));
    ASSERT_EQ(1, supports.Count());
    EXPECT_EQ(wall, supports[0]);
  }
  // The link must also hold from wall to stamps; a count of two with both found rules out
  // duplicates and other features.
  FeatureList children;
  wall->GetChildFeatures(children);
  ASSERT_EQ(2, children.Count());
  EXPECT_TRUE(children.Find(first) && children.Find(second));
}

}  // namespace
