// Surface stamps: the pockets the other kinds leave (square punch, legs of unequal inclination,
// a sharp louver) become surface stamps; a blended emboss and a lanced tab do not; the clue and
// fillet-chain tests.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "features/ZQVStampData.h"
#include "features/ZQVStampOptions.h"
#include "stamps/ZQVStampUtil.h"
#include "stamps/ZQVSurfaceStampRecognizer.h"
#include "tests/fixtures/StampBodies.h"
#include "tests/fixtures/StampFoundation.h"
#include "tests/fixtures/StampKinds.h"
#include "tests/stamps/KindTestUtil.h"
#include "tests/stamps/services/StampScope.h"

namespace {

using st::FaceList;

const gp_Pnt kTop(10, 10, 0);

struct SurfaceCase {
  const char* name;
  std::function<TopoDS_Shape()> shell;  // a top-side shell, also tried thickened
  gp_Pnt floor;
  bool stamp;
  bool sharp = false;
  // The inclined planar walls of the thickened louver (its back) and of the thickened drafted
  // emboss find no opposite face, so the stamp data cannot be filled there: tried on the sheet
  // only.
  bool sheetOnly = false;
};

TEST(SurfaceStamp, PocketsLeftByTheOtherKinds) {
  const SurfaceCase cases[] = {
      // Vertical walls of one inclination pass the formed-stamp checks.
      {"square punch", fx::SquarePunchShell, gp_Pnt(50, 50, -4), true},
      {"legs of unequal inclination: at once", fx::UnequalLegBridgeShell, gp_Pnt(50, 30, -3), true},
      {"sharp louver", fx::SharpLouverShell, gp_Pnt(50, 52, -3), true, true, true},
      // Drafted walls of one inclination meeting at sharp corners: filleted alike.
      {"drafted emboss, sharp corners", fx::DraftedEmbossSharpCornersShell, gp_Pnt(50, 50, -3),
       true, false, true},
      // Its corner blends and their patches touch none of the rim or floor fillets while the
      // planar walls do: the walls are not filleted alike.
      {"drafted emboss", fx::DraftedEmbossShell, gp_Pnt(50, 50, -3), false},
  };
  for (const SurfaceCase& c : cases) {
    for (bool solid : {false, !c.sheetOnly}) {
      SCOPED_TRACE(std::string(c.name) + (solid ? ", solid" : ", sheet"));
      st::StampScope scope(solid ? fx::ThickenedStamp(c.shell()) : c.shell(), kTop);
      st::Pockets pockets(scope.At(c.floor));
      ASSERT_EQ(1, pockets.list.Count());
      const int fillets = pockets.list[0]->fillets.Count();
      ZQVFeatureData* out = nullptr;
      const int result = ZQVSurfaceStampRecognizer().RecognizeSurfaceStamp(
          scope.At(c.floor), scope.Faces({kTop}), pockets.list, nullptr, &out);
      std::unique_ptr<ZQVFeatureData> stamp(out);
      if (!c.stamp) {
        EXPECT_EQ(0, result);
        EXPECT_EQ(nullptr, stamp);
        continue;
      }
      EXPECT_EQ(1, result);
      if (!stamp) continue;
      EXPECT_EQ(ZQV_FEATURE_SURFACE_STAMP, stamp->GetFeatureType());
      FaceList expected;
      ZQVStampUtil::GetPocketFeatureFaces(pockets.list[0], expected);
      EXPECT_TRUE(st::SameFaces(expected, stamp->GetTopFaces()));
      EXPECT_EQ(solid ? expected.Count() : 0, stamp->GetBottomFaces().Count());
      EXPECT_GE(pockets.list[0]->fillets.Count(), fillets) << "fillets are only added";
      EXPECT_EQ(c.sharp ? 1 : 0, static_cast<const ZQVStampData*>(stamp.get())->IsSharp());
    }
  }
}

TEST(SurfaceStamp, LancedTabIsNoStamp) {
  // Seen from the tab's flat, the bend is a pocket whose only wall is one plane: a joggle.
  st::StampScope scope(fx::LancedTab(), kTop);
  const gp_Pnt tab(50, 50, -3);
  st::Pockets pockets(scope.At(tab));
  ASSERT_EQ(1, pockets.list.Count());
  ZQVFeatureData* out = nullptr;
  EXPECT_EQ(0, ZQVSurfaceStampRecognizer().RecognizeSurfaceStamp(scope.At(tab), scope.Faces({kTop}),
                                                                 pockets.list, nullptr, &out));
  EXPECT_EQ(nullptr, out);
}

TEST(SurfaceStamp, NoOrANullFirstPocketGivesNothing) {
  st::StampScope scope(fx::DraftedEmbossShell(), kTop);
  const MOD_FACE floor = scope.At(gp_Pnt(50, 50, -3));
  st::Pockets pockets(floor.entity());
  ZQVSurfaceStampRecognizer surface;
  ZQVFeatureData* out = nullptr;
  LumoList<QVMcPocketFeature*> none, nullFirst;
  nullFirst.Add(nullptr).Add(pockets.list[0]);
  for (LumoList<QVMcPocketFeature*>* list : {&none, &nullFirst}) {
    EXPECT_EQ(0, surface.RecognizeSurfaceStamp(floor, scope.Faces({kTop}), *list, nullptr, &out));
    EXPECT_EQ(nullptr, out);
  }
  EXPECT_EQ(0, surface.RecognizeSurfaceStamp(scope.At(gp_Pnt(35, 50, -1.5)), scope.Faces({kTop}),
                                             pockets.list, nullptr, &out))
      << "a bottom face that is no plane parallel to the top";
  EXPECT_EQ(nullptr, out);
}

TEST(SurfaceStamp, FilletChainsOfHalfATurnRuleTheStampOut) {
  ZQVSurfaceStampRecognizer surface;
  {
    st::StampScope scope(fx::OpenHem(), gp_Pnt(10, 5, 0));
    EXPECT_EQ(0, surface.AreCflChainAnglesBelow(scope.Faces({gp_Pnt(22, 5, 3)}), QV_PI));
    EXPECT_EQ(1, surface.AreCflChainAnglesBelow(FaceList(), QV_PI));
  }
  st::StampScope scope(fx::LProfile(), gp_Pnt(10, 5, 0));
  const FaceList bend = scope.Faces({gp_Pnt(20 + std::sqrt(2.0), 5, 3 - std::sqrt(2.0))});
  EXPECT_EQ(1, surface.AreCflChainAnglesBelow(bend, QV_PI)) << "a quarter turn";
  EXPECT_EQ(0, surface.AreCflChainAnglesBelow(bend, 0.5 * QV_PI)) << "at the limit";
}

}  // namespace
