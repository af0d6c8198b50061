// Type codes and family queries of every feature kind, and the handle class the wrapper
// factory makes for it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeindex>

#include "features/ZQVBend.h"
#include "features/ZQVBendData.h"
#include "features/ZQVBridgeStampData.h"
#include "features/ZQVConnector.h"
#include "features/ZQVConnectorData.h"
#include "features/ZQVFlange.h"
#include "features/ZQVFlangeData.h"
#include "features/ZQVLouverStampData.h"
#include "features/ZQVStamp.h"
#include "features/ZQVStampData.h"
#include "features/ZQVWall.h"
#include "features/ZQVWallData.h"
#include "features/ZQVWrapperFactory.h"

namespace {

// One row of expectations for a feature kind. The exact code and the reported type differ for
// bends and flanges: a cylindrical bend has code 4 but GetFeatureType answers its family, 3, while
// a stamp such as the bead answers its own code, 18, and shows family 7 through IsAKindOf.
struct KindCase {
  const char* name;
  std::function<ZQVFeatureData*()> make;
  int code;      // the exact kind
  int reported;  // GetFeatureType
  int family;    // 3, 6, 7 or 0 for none
  std::type_index handle;
};

// Defers construction, so the static table holds no features; a call returns a new object that the
// caller must delete.
template <class D>
std::function<ZQVFeatureData*()> New() {
  return [] { return new D; };
}

const KindCase kKinds[] = {
    {"wall", New<ZQVWallData>(), 1, 1, 0, typeid(ZQVWall)},
    {"cylindrical bend", New<ZQVCylindricalBendData>(), 4, 3, 3, typeid(ZQVCylindricalBend)},
    {"conical bend", New<ZQVConicalBendData>(), 5, 3, 3, typeid(ZQVConicalBend)},
    {"open hem", New<ZQVOpenHemFlangeData>(), 12, 6, 6, typeid(ZQVOpenHemFlange)},
    {"closed hem", New<ZQVClosedHemFlangeData>(), 13, 6, 6, typeid(ZQVClosedHemFlange)},
    {"propagated flange", New<ZQVPropagatedFlangeData>(), 38, 6, 6, typeid(ZQVPropagatedFlange)},
    {"bead", New<ZQVBeadStampData>(), 18, 18, 7, typeid(ZQVBeadStamp)},
    {"bridge", New<ZQVBridgeStampData>(), 19, 19, 7, typeid(ZQVBridgeStamp)},
    {"curve", New<ZQVCurveStampData>(), 20, 20, 7, typeid(ZQVCurveStamp)},
    {"louver", New<ZQVLouverStampData>(), 21, 21, 7, typeid(ZQVLouverStamp)},
    {"point", New<ZQVPointStampData>(), 22, 22, 7, typeid(ZQVPointStamp)},
    {"surface", New<ZQVSurfaceStampData>(), 23, 23, 7, typeid(ZQVSurfaceStamp)},
    {"rib", New<ZQVRibData>(), 24, 24, 7, typeid(ZQVRib)},
    {"flanged hole", New<ZQVFlangedHoleData>(), 25, 25, 7, typeid(ZQVFlangedHole)},
    {"flanged cutout", New<ZQVFlangedCutoutData>(), 26, 26, 7, typeid(ZQVFlangedCutout)},
    {"user stamp", New<ZQVUserStampData>(), 34, 34, 7, typeid(ZQVUserStamp)},
    {"connector", New<ZQVConnectorData>(), 35, 35, 0, typeid(ZQVConnector)},
};

// A kind without a handle class, as the chamfer data of the chamfer subsystem.
class ChamferLikeData : public ZQVKindOf<ZQVFeatureData, ZQV_FEATURE_CHAMFER> {};

}  // namespace

TEST(FeatureKinds, TypeQueriesOfEveryKind) {
  for (const KindCase& kind : kKinds) {
    std::unique_ptr<ZQVFeatureData> feature(kind.make());
    EXPECT_EQ(feature->GetFeatureType(), kind.reported) << kind.name;
    // The range runs past both ends of the codes in the table, whose highest is 38, so a query
    // that says yes too widely shows up as well.
    for (int t = -1; t <= 40; ++t) {
      EXPECT_EQ(feature->IsATypeOf(t), t == kind.code) << kind.name << " IsATypeOf " << t;
      // A propagated flange, for example, must accept 38, 6 and 0 and refuse the rest; a wall,
      // with family 0, accepts 1 and 0.
      const bool kindOf = t == kind.code || t == 0 || (kind.family != 0 && t == kind.family);
      EXPECT_EQ(feature->IsAKindOf(t), kindOf) << kind.name << " IsAKindOf " << t;
    }
  }
}

TEST(FeatureKinds, FlangeTypes) {
  EXPECT_EQ(ZQVOpenHemFlangeData().GetFlangeType(), 2);
  EXPECT_EQ(ZQVClosedHemFlangeData().GetFlangeType(), 3);
  EXPECT_EQ(ZQVPropagatedFlangeData().GetFlangeType(), 11);
}

TEST(FeatureKinds, FactoryMakesTheHandleOfTheExactKind) {
  for (const KindCase& kind : kKinds) {
    std::unique_ptr<ZQVFeatureData> feature(kind.make());
    // The kind's code doubles as the id, so that an id read through the handle can't be mistaken
    // for the initial -1.
    feature->SetFeatureId(kind.code);
    // Declared after the feature, so the handle is destroyed first; the two are deleted
    // separately, as neither owns the other.
    std::unique_ptr<ZQVFeature> handle(ZQVWrapperFactory::Wrap(feature.get()));
    ASSERT_TRUE(handle) << kind.name;
    // typeid on the dereferenced pointer gives the dynamic class, so a handle of a mere base class
    // fails here; the assertion above has already ruled out null.
    EXPECT_EQ(std::type_index(typeid(*handle)), kind.handle) << kind.name;
    EXPECT_EQ(handle->GetFeatureId(), kind.code) << kind.name;
    EXPECT_EQ(handle->GetFeatureType(), kind.reported) << kind.name;
    EXPECT_EQ(handle->IsATypeOf(kind.code), 1) << kind.name;
    EXPECT_EQ(handle->IsAKindOf(0), 1) << kind.name;
  }
}

TEST(FeatureKinds, FactoryMakesNoHandleForChamfersOrNull) {
  ChamferLikeData chamfer;
  // Wrap answers null for a kind without a handle class, so callers have to test the result even
  // when they pass a real feature.
  EXPECT_EQ(ZQVWrapperFactory::Wrap(&chamfer), nullptr);
  EXPECT_EQ(ZQVWrapperFactory::Wrap(nullptr), nullptr);
}
