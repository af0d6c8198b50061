// The face tests that read the face classification of a region: right-angle edges under the
// installed angle tolerance, and similar neighbours with and without the sheet-sides filter.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "framework/mil/MODEdge.h"
#include "tests/foundation/FeatureStub.h"
#include "tests/foundation/UtilShapes.h"
#include "tests/foundation/fillets/FilletTestSupport.h"

namespace {

// The face classification of all faces of a body, for the life of the object.
struct Region {
  Region(const ut::Part& part, const QVFACE& reference, double thickness = 1.0)
      : recognizer(
            ZQVTopFaceRecognizer::CreateInstance(FacesOf(part.body.get()), reference, thickness)) {}
  ~Region() { ZQVTopFaceRecognizer::DestroyInstance(); }
  int IsSheetSide(const QVFACE& face) const {
    return recognizer->IsTopFace(face) || recognizer->IsBottomFace(face);
  }
  ZQVTopFaceRecognizer* recognizer;
};

// Installs an angle tolerance for planar faces for the life of the object.
struct PlanarAngleTol {
  explicit PlanarAngleTol(double tol) {
    ZQVTopFaceRecognizer::GetOffsetTolerance(saved);
    ZQVOffsetTolerance changed = saved;
    changed.SetAngleTolForPlanarFaces(tol);
    ZQVTopFaceRecognizer::SetOffsetTolerance(changed);
  }
  ~PlanarAngleTol() { ZQVTopFaceRecognizer::SetOffsetTolerance(saved); }
  ZQVOffsetTolerance saved;
};

MOD_COEDGE CoedgeOf(const QVEDGE& edge) { return MOD_EDGE(edge).coedge(); }

TEST(InRegion, RightAngleEdgesAreConvexWithinTheInstalledTolerance) {
  fx::Sheet sharp;
  sharp.r = 0.0;  // inner corner at x = 20, z = 1; outer at x = 21, z = 0
  const ut::Part l(fx::LProfile(sharp));
  const ut::Part bent80(fx::BentProfile(sharp, 80.0));
  const ut::Part round(fx::LProfile());
  {
    const Region region(l, l.At(10, 5, 1));
    ASSERT_NE(region.recognizer, nullptr);
    EXPECT_EQ(ZQVUtil::IsRightAngleEdge(CoedgeOf(l.EdgeAt(21, 5, 0))), 1) << "outer corner";
    EXPECT_EQ(ZQVUtil::IsRightAngleEdge(CoedgeOf(l.EdgeAt(0, 5, 1))), 1) << "end of the base";
    EXPECT_EQ(ZQVUtil::IsRightAngleEdge(CoedgeOf(l.EdgeAt(20, 5, 1))), 0) << "concave corner";
    EXPECT_EQ(ZQVUtil::IsRightAngleEdge(MOD_COEDGE()), 0);
  }
  {
    const Region region(round, round.At(10, 5, 1));
    EXPECT_EQ(ZQVUtil::IsRightAngleEdge(CoedgeOf(round.EdgeAt(20, 5, 0))), 0)
        << "smooth edge into the outer bend";
  }
  const Region region(bent80, bent80.At(10, 5, 1));
  // The outer faces of a sharp bend of angle a meet at x = base + t tan(a / 2) on z = 0.
  const MOD_COEDGE outer80 = CoedgeOf(bent80.EdgeAt(20 + std::tan(40.0 * M_PI / 180.0), 5, 0));
  ASSERT_FALSE(outer80.IsNull());
  double angle = 0.0;
  ASSERT_EQ(outer80.edge_mid_convexity(angle), 0);
  ASSERT_NEAR(angle, 80.0 * M_PI / 180.0, 1e-9);
  EXPECT_EQ(ZQVUtil::IsRightAngleEdge(outer80), 0) << "10 degrees off, tolerance 0.045";
  const PlanarAngleTol wide(0.2);
  EXPECT_EQ(ZQVUtil::IsRightAngleEdge(outer80), 1) << "within a tolerance of 0.2";
}

TEST(InRegion, SimilarNeighboursContinueAFacesPlaneOrSurface) {
  // The plate's top cut along x = 20 and its side x = 0 cut along y = 15.
  const ut::Part plate(lt::SplitBy(
      fx::Plate(), {BRepBuilderAPI_MakeEdge(gp_Pnt(20, 0, 1), gp_Pnt(20, 30, 1)).Edge(),
                    BRepBuilderAPI_MakeEdge(gp_Pnt(0, 15, 0), gp_Pnt(0, 15, 1)).Edge()}));
  const QVFACE left = plate.At(10, 15, 1), right = plate.At(30, 15, 1),
               sideLow = plate.At(0, 5, 0.5), sideHigh = plate.At(0, 25, 0.5);
  const Region region(plate, left);
  ASSERT_TRUE(region.IsSheetSide(right));
  ASSERT_FALSE(region.IsSheetSide(sideHigh));
  const struct {
    const char* name;
    QVFACE face;
    int sheetSidesOnly;
    std::vector<QVFACE> similar, connected;
  } cases[] = {
      {"top half", left, 0, {right}, {left, right}},
      {"top half, sheet sides only", left, 1, {right}, {left, right}},
      {"side piece", sideLow, 0, {sideHigh}, {sideLow, sideHigh}},
      {"side piece, sheet sides only", sideLow, 1, {}, {sideLow}},
  };
  for (const auto& c : cases) {
    LumoEntList<QVFACE> similar, connected;
    ZQVUtil::GetSimilarNeighbourFaces(c.face, similar, c.sheetSidesOnly);
    EXPECT_EQ(lt::ToVector(similar), c.similar) << c.name;
    ZQVUtil::GetConnectedSimilarFaces(c.face, connected, c.sheetSidesOnly);
    EXPECT_EQ(lt::ToVector(connected), c.connected) << c.name;
  }
}

using InRegionFillets = cflt::CflSessionTest;

TEST_F(InRegionFillets, SimilarCurvedNeighbours) {
  const ft::Recognised cut(cflt::LWithBendCutAcross());
  const QVFACE a = cut.At(ft::OnLBend(2, 45, 2)), b = cut.At(ft::OnLBend(2, 45, 8));
  const Region region(cut, cut.At(10, 5, 1));
  ASSERT_TRUE(region.IsSheetSide(b)) << "the inner bend pieces lie on the sheet's top";
  for (int sheetSidesOnly : {0, 1}) {
    LumoEntList<QVFACE> similar, fillets, connected;
    ZQVUtil::GetSimilarNeighbourFaces(a, similar, sheetSidesOnly);
    EXPECT_EQ(lt::ToVector(similar), (std::vector<QVFACE>{b})) << "one cylinder";
    ZQVUtil::GetSimilarCflNeighbourFaces(a, fillets, sheetSidesOnly);
    EXPECT_EQ(lt::ToVector(fillets), (std::vector<QVFACE>{b}));
    ZQVUtil::GetConnectedSimilarFaces(a, connected, sheetSidesOnly);
    EXPECT_EQ(lt::ToVector(connected), (std::vector<QVFACE>{a, b}));
  }
}

}  // namespace
