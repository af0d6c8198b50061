// The top faces of a rib clue found beyond a bend: a U profile whose two bends are recorded as
// features on their bend faces.
#include <cmath>

#include "features/ZQVBendData.h"
#include "framework/lib/QVRegion.h"
#include "stamps/ZQVRibRecognizer.h"
#include "tests/stamps/bead/BeadScope.h"

namespace {

using bead::FaceList;

const double c = std::sqrt(0.5);
// The U profile of the default sheet: base x in [0, 20], bends of inner radius 2 up at both
// ends about the lines x = 20 and x = 0 at z = 3.
const gp_Pnt kBaseTop(10, 5, 1), kRightInner(20 + 2 * c, 5, 3 - 2 * c),
    kRightOuter(20 + 3 * c, 5, 3 - 3 * c), kLeftInner(-2 * c, 5, 3 - 2 * c),
    kLeftOuter(-3 * c, 5, 3 - 3 * c), kRightUpright(22, 5, 10), kLeftUpright(-2, 5, 10);

struct AcrossCase {
  const char* name;
  double leftRadius;  // the right bend's radius is 2
  bool bothBends;
  int found;  // faces beyond the bend
};

TEST(RibTopFaces, BeyondTheOneGroupOfEquivalentBendsNextToTheRegion) {
  for (const AcrossCase& a : {AcrossCase{"two equivalent bends", 2.0, true, 1},
                              AcrossCase{"bends of other radii", 3.0, true, 0},
                              AcrossCase{"a lone bend", 2.0, false, 0}}) {
    SCOPED_TRACE(a.name);
    st::StampScope scope(fx::UProfile(), kBaseTop);
    const QVUnitVector axis(0, 1, 0);
    struct Side {
      gp_Pnt inner, outer;
      double radius;
    };
    std::vector<Side> sides = {{kRightInner, kRightOuter, 2.0}};
    if (a.bothBends) sides.push_back({kLeftInner, kLeftOuter, a.leftRadius});
    for (const auto& [inner, outer, radius] : sides) {
      auto* bend = scope.Make<ZQVCylindricalBendData>({inner}, {outer}, true);
      bend->SetBendAxis(axis);
      bend->SetBendRadius(radius);
      bend->SetBendAngle(0.5 * 3.14159265358979323846);
    }
    ZQVRibRecognizer::FeatureList bends;
    ZQVRibRecognizer::GetBendsOfAdjacentFillets(scope.At(kBaseTop), bends);
    EXPECT_EQ(bends.Count(), a.bothBends ? 2 : 1);
    FaceList beyond;
    ZQVRibRecognizer::FindTopFacesAcrossBend(scope.At(kBaseTop), QVRegion(scope.Faces({kBaseTop})),
                                             beyond);
    ASSERT_EQ(beyond.Count(), a.found);
    if (a.found) {
      // The upright inner face beyond the group's first bend, on the base top's side.
      EXPECT_TRUE(beyond[0] == scope.At(kRightUpright) || beyond[0] == scope.At(kLeftUpright));
    }
  }
}

}  // namespace
