// Flanged holes and cutouts from the through pockets of openings in a plate.
#include <BRepCheck_Analyzer.hxx>
#include <cmath>
#include <memory>

#include "features/ZQVStampData.h"
#include "framework/lib/pocket/QVMcPocket.h"
#include "stamps/ZQVFlangedCutoutRecognizer.h"
#include "stamps/ZQVFlangedHoleRecognizer.h"
#include "tests/fixtures/FlangedHoleFixtures.h"
#include "tests/fixtures/ShapeMeasures.h"
#include "tests/fixtures/StampBodies.h"
#include "tests/stamps/bead/BeadScope.h"
#include "tests/stamps/utilities/PocketScope.h"

namespace {

using bead::FaceList;

const double c = std::sqrt(0.5);
const gp_Pnt kTop(10, 10, 0);
// The flanged round hole: collar r 5 (r 6 outside on the solid), rim fillet r 2 round the tube
// centre circle r 7 at z = -2 (r 1 on the bottom side).
const gp_Pnt kCollar(45, 50, -4), kCollarOutside(44, 50, -4), kRim(50 - 7 + 2 * c, 50, -2 + 2 * c),
    kRimBelow(50 - 7 + c, 50, -2 + c);
// The flanged cutout: its wall x = 40 and the rim fillet along it.
const gp_Pnt kWall(40, 50, -3), kWallRim(38 + 2 * c, 50, -2 + 2 * c);

struct Kinds {
  int hole, cutout;
};

Kinds Recognize(const bead::BeadScope& scope, QVMcPocketFeature* pocket) {
  const FaceList top = scope.Faces({kTop});
  ZQVFeatureData* hole = nullptr;
  ZQVFeatureData* cutout = nullptr;
  const ZQVFlangedRecogOptions options;
  Kinds k{ZQVFlangedHoleRecognizer().RecognizeFlangedHole(top, pocket, &options, &hole),
          ZQVFlangedCutoutRecognizer().RecognizeFlangedCutout(top, pocket, &options, &cutout)};
  EXPECT_EQ(k.hole != 0, hole != nullptr);
  EXPECT_EQ(k.cutout != 0, cutout != nullptr);
  if (hole) {
    EXPECT_EQ(hole->GetFeatureType(), ZQV_FEATURE_FLANGED_HOLE);
  }
  if (cutout) {
    EXPECT_EQ(cutout->GetFeatureType(), ZQV_FEATURE_FLANGED_CUTOUT);
  }
  delete hole;
  delete cutout;
  return k;
}

struct OpeningCase {
  const char* name;
  TopoDS_Shape (*build)();
  int flanged, hole, cutout;
};

TopoDS_Shape HoleSolid() { return fx::ThickenedStamp(fx::FlangedHoleShell()); }
TopoDS_Shape CutoutSolid() { return fx::ThickenedStamp(fx::FlangedCutoutShell()); }

TEST(FlangedOpenings, KindByRimAndFaces) {
  // A round rim makes a flanged hole; the cutout recogniser, asked when the hole switch is off,
  // takes it too. Plain holes pass the shape test, but their wall has no face across the sheet.
  for (const OpeningCase& o :
       {OpeningCase{"hole sheet", fx::FlangedHoleShell, 1, 1, 1},
        OpeningCase{"hole solid", HoleSolid, 1, 1, 1},
        OpeningCase{"cutout sheet", fx::FlangedCutoutShell, 1, 0, 1},
        OpeningCase{"cutout solid", CutoutSolid, 1, 0, 1},
        OpeningCase{"plain hole", fx::PlainHolePlate, 1, 0, 0},
        OpeningCase{"rounded plain hole", fx::RoundedRimHolePlate, 1, 0, 0}}) {
    SCOPED_TRACE(o.name);
    bead::BeadScope scope(o.build(), kTop);
    const su::Pockets pockets = su::Pockets::Through(scope.At(kTop));
    ASSERT_NE(pockets.first(), nullptr);
    EXPECT_EQ(ZQVFlangedCutoutRecognizer().IsFlangedPocket(scope.Faces({kTop}), pockets.first()),
              o.flanged);
    const Kinds k = Recognize(scope, pockets.first());
    EXPECT_EQ(k.hole, o.hole);
    EXPECT_EQ(k.cutout, o.cutout);
  }
}

TEST(FlangedOpenings, FlangedHoleDataHoldsTheCollarOnBothSides) {
  bead::BeadScope scope(HoleSolid(), kTop);
  const su::Pockets pockets = su::Pockets::Through(scope.At(kTop));
  ASSERT_NE(pockets.first(), nullptr);
  ZQVFeatureData* data = nullptr;
  ASSERT_EQ(ZQVFlangedHoleRecognizer().RecognizeFlangedHole(scope.Faces({kTop}), pockets.first(),
                                                            nullptr, &data),
            1);
  std::unique_ptr<ZQVFeatureData> hole(data);
  EXPECT_TRUE(st::SameFaces(hole->GetTopFaces(), scope.Near({kCollar, kRim})));
  EXPECT_TRUE(st::SameFaces(hole->GetBottomFaces(), scope.Near({kCollarOutside, kRimBelow})));
  EXPECT_TRUE(st::SameFaces(hole->GetLateralFaces(), scope.Faces({gp_Pnt(44.5, 50, -6)})))
      << "the collar's end, across the sheet";
  EXPECT_EQ(hole->GetOtherFaces().Count(), 0);
  EXPECT_EQ(static_cast<ZQVStampData*>(data)->IsSharp(), 0) << "no sharpness for these kinds";
}

TEST(FlangedOpenings, RimEdgesAreCoaxialCirclesOnOneCircleAtTheTop) {
  bead::BeadScope scope(HoleSolid(), kTop);
  const su::Pockets pockets = su::Pockets::Through(scope.At(kTop));
  ASSERT_NE(pockets.first(), nullptr);
  const FaceList top = scope.Faces({kTop}), rim = scope.Near({kRim});
  const FaceList collar = scope.Faces({kCollar});
  EXPECT_EQ(ZQVFlangedCutoutRecognizer().AreRimEdgesOffset(top, rim, collar), 1);
  LumoEntList<QVCOEDGE> coedges;
  ZQVFlangedHoleRecognizer().GetRimCoedges(top, pockets.first(), coedges);
  ASSERT_GT(coedges.Count(), 0);
  for (int i = 0; i < coedges.Count(); ++i) {
    QVPosition centre;
    QVUnitVector normal;
    double radius = 0.0;
    ASSERT_TRUE(
        MILEdge(MOD_COEDGE(coedges[i]).edge()).GetSimplifiedCircleParams(centre, normal, radius));
    EXPECT_NEAR(radius, 7.0, 1e-6);
  }
  EXPECT_EQ(ZQVFlangedHoleRecognizer().AreRimEdgesOnOneCircle(coedges), 1);
}

TEST(FlangedOpenings, RimEdgesWithoutOffsetOrShellFacesApartFromTheRimFailTheShapeTest) {
  bead::BeadScope scope(CutoutSolid(), kTop);
  const su::Pockets pockets = su::Pockets::Through(scope.At(kTop));
  QVMcPocketFeature* pocket = pockets.first();
  ASSERT_NE(pocket, nullptr);
  const FaceList top = scope.Faces({kTop});
  FaceList shell, rim, blends;
  pocket->GetShellFaces(shell);
  ZQVStampUtil::GetCflFeatureFaces(pocket->fillets, rim);
  ZQVUtil::CollectCflFaces(shell, blends);  // the vertical corner blends
  ASSERT_EQ(blends.Count(), 4);
  ZQVFlangedCutoutRecognizer cutout;
  EXPECT_EQ(cutout.AreRimEdgesOffset(top, rim, shell), 1);
  // Against one wall alone the arcs of the rim and its edges across have no offset partner.
  EXPECT_EQ(cutout.AreRimEdgesOffset(top, rim, scope.Faces({kWall})), 0);
  EXPECT_EQ(cutout.AreRimEdgesOffset(top, FaceList(), shell), 1);
  // A shell face away from the rim fillets, or no shell face at all, rejects the pocket.
  const FaceList walls = shell;
  pocket->SetCreatedShellFaces(FaceList(walls).Add(scope.At(gp_Pnt(10, 10, -1))));
  EXPECT_EQ(cutout.IsFlangedPocket(top, pocket), 0);
  pocket->SetCreatedShellFaces(FaceList());
  EXPECT_EQ(cutout.IsFlangedPocket(top, pocket), 0);
  pocket->SetCreatedShellFaces(walls);
  EXPECT_EQ(cutout.IsFlangedPocket(top, pocket), 1);
  EXPECT_EQ(cutout.IsFlangedPocket(FaceList(), pocket), 0);
  EXPECT_EQ(cutout.IsFlangedPocket(top, nullptr), 0);
  ZQVFeatureData* data = nullptr;
  EXPECT_EQ(ZQVFlangedHoleRecognizer().RecognizeFlangedHole(top, nullptr, nullptr, &data), 0);
  EXPECT_EQ(data, nullptr);
}

TEST(FlangedOpenings, RoundedRimHolePlateIsValidAndOfItsVolume) {
  const TopoDS_Shape plate = fx::RoundedRimHolePlate();
  EXPECT_TRUE(BRepCheck_Analyzer(plate).IsValid());
  EXPECT_NEAR(fx::VolumeOf(plate), fx::RoundedRimHolePlateVolume(), 1e-6 * fx::VolumeOf(plate));
}

TEST(FlangedOpenings, FlangedCutoutDataHoldsThePocketFacesAndTheirOpposites) {
  bead::BeadScope scope(CutoutSolid(), kTop);
  const su::Pockets pockets = su::Pockets::Through(scope.At(kTop));
  ASSERT_NE(pockets.first(), nullptr);
  ZQVFeatureData* data = nullptr;
  ASSERT_EQ(ZQVFlangedCutoutRecognizer().RecognizeFlangedCutout(scope.Faces({kTop}),
                                                                pockets.first(), nullptr, &data),
            1);
  std::unique_ptr<ZQVFeatureData> cutout(data);
  // The four walls, the four corner blends and the rim fillets, each with one face across.
  FaceList expected;
  pockets.first()->GetFeatureFaces(expected);
  ZQVStampUtil::GetCflFeatureFaces(pockets.first()->fillets, expected);
  EXPECT_TRUE(st::SameFaces(cutout->GetTopFaces(), expected));
  EXPECT_TRUE(cutout->GetTopFaces().Find(scope.At(kWall)));
  EXPECT_TRUE(cutout->GetTopFaces().Find(scope.Near({kWallRim})[0]));
  EXPECT_EQ(cutout->GetBottomFaces().Count(), expected.Count());
  EXPECT_FALSE(cutout->GetBottomFaces().Find(scope.At(kWall)));
}

}  // namespace
