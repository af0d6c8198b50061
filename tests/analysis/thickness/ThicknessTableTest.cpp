// The thickness of bodies whose sheet thickness is known by construction.
#include <BRepBuilderAPI_Transform.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gp_Trsf.hxx>
#include <string>

#include "tests/analysis/thickness/ThicknessTestUtil.h"
#include "tests/foundation/UtilShapes.h"

using thick::AllFaces;
using thick::AsVector;

namespace {

struct PlanarCase {
  std::string name;
  std::function<TopoDS_Shape()> shape;
  gp_Pnt reference;              // a point on the reference face
  double thickness;              // expected
  std::vector<gp_Pnt> opposite;  // a point on each opposite face, in body order
};

const fx::Sheet kSheet{1.5, 2.0, 20.0, 15.0, 10.0};
const fx::Sheet kThinHem{0.2, 1.0, 20.0, 15.0, 10.0};

std::vector<PlanarCase> PlanarCases() {
  const double t = kSheet.t, r = kSheet.r;
  const double th = kThinHem.t, rh = kThinHem.r;
  return {
      {"plate 40x30 t=2, top face",
       [] { return fx::Plate(40, 30, 2); },
       {20, 15, 2},
       2.0,
       {{20, 15, 0}}},
      {"L t=1.5 r=2, top of the base leg",
       [] { return fx::LProfile(kSheet); },
       {10, 5, t},
       t,
       {{10, 5, 0}}},
      {"L t=1.5 r=2, outer face of the upright leg",
       [] { return fx::LProfile(kSheet); },
       {20 + r + t, 5, t + r + 7},
       t,
       {{20 + r, 5, t + r + 7}}},
      {"U t=1.5 r=2, top of the base leg",
       [] { return fx::UProfile(kSheet); },
       {10, 5, t},
       t,
       {{10, 5, 0}}},
      {"Z t=1.5 r=2, top of the base leg",
       [] { return fx::ZProfile(kSheet); },
       {10, 5, t},
       t,
       {{10, 5, 0}}},
      {"open hem t=0.2 r=1, top of the return leg",
       [] { return fx::OpenHem(kThinHem); },
       {13, 5, 2 * th + 2 * rh},
       th,
       {{13, 5, th + 2 * rh}}},
      {"open hem t=1.5 r=2, top of the base leg",
       [] { return fx::OpenHem(kSheet); },
       {10, 5, t},
       t,
       {{10, 5, 0}}},
      {"closed hem t=1.5, top of the base leg beside the folded layer",
       [] { return fx::ClosedHem(kSheet); },
       {2, 5, t},
       t,
       {{10, 5, 0}}},
      {"conical bend t=1.5 r=1..3, top of the base leg",
       [] { return fx::ConicalBend(kSheet, 1.0, 3.0); },
       {10, 5, t},
       t,
       {{10, 5, 0}}},
      {"plate 40x30 t=1 with its top cut in two at x=20, bottom face",
       [] { return ut::PlateWithSplitTop(); },
       {20, 15, 0},
       1.0,
       {{10, 15, 1}, {30, 15, 1}}},
  };
}

class PlanarThickness : public ::testing::TestWithParam<PlanarCase> {};

TEST_P(PlanarThickness, IsTheSheetThicknessWithTheFaceBehind) {
  const PlanarCase& c = GetParam();
  const QVHostBody body = fx::Body(c.shape());
  const QVFACE reference = fx::FaceAt(body.get(), c.reference);
  ASSERT_FALSE(reference.IsNull()) << c.name;
  std::vector<QVFACE> opposite;
  for (const gp_Pnt& p : c.opposite) opposite.push_back(fx::FaceAt(body.get(), p));
  ASSERT_EQ(std::count(opposite.begin(), opposite.end(), QVFACE()), 0) << c.name;
  LumoEntList<QVFACE> found;
  double thickness = -1.0;
  ASSERT_EQ(
      ZQVThicknessRecognizer::ComputeThickness(MOD_BODY(body.get()), reference, found, thickness),
      1)
      << c.name;
  EXPECT_NEAR(thickness, c.thickness, 1e-9) << c.name;
  EXPECT_EQ(AsVector(found), opposite) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PlanarThickness, ::testing::ValuesIn(PlanarCases()),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// A plate whose bottom has a 1 x 1 pocket: the pocket's ceiling and the rest of the bottom give
// two thicknesses. The thinner wins unless the other's face is more than 100 times larger,
// whatever the order of the faces, and the thickness is the distance measured, not the
// bucket's key truncated (0.69 x 10000 is 6899.999999999999 in doubles: 0.6899). Once the
// ceiling is accepted, listed first, the bottom counts only within twice its distance: at 1.9
// times it it takes the thickness by its area, at 2.5 times it is no candidate.
struct BucketCase {
  double lx, ly;              // plate size; the bottom face's area is lx * ly - 1
  double t, depth;            // plate thickness, pocket depth
  bool ceilingWins;           // else the bottom face
  bool ceilingFirst = false;  // only the order that lists the ceiling first
};

class TwoThicknesses : public ::testing::TestWithParam<BucketCase> {};

TEST_P(TwoThicknesses, AreDecidedByTheAreasOfTheirFaces) {
  const BucketCase& c = GetParam();
  const QVHostBody body = fx::Body(thick::PocketedPlate(c.lx, c.ly, c.t, c.depth));
  const QVFACE top = fx::FaceAt(body.get(), {5, 4, c.t});
  const QVFACE ceiling = fx::FaceAt(body.get(), {1.5, 1.5, c.depth});
  const QVFACE bottom = fx::FaceAt(body.get(), {5, 4, 0});
  ASSERT_FALSE(top.IsNull() || ceiling.IsNull() || bottom.IsNull());
  const QVFACE expected = c.ceilingWins ? ceiling : bottom;
  const double thicknessExpected = c.ceilingWins ? c.t - c.depth : c.t;
  const LumoEntList<QVFACE> inOrder = AllFaces(body.get());
  LumoEntList<QVFACE> ceilingFirst;
  ceilingFirst.Add(ceiling).AppendUnique(inOrder);
  const LumoEntList<QVFACE> reversed = thick::Reversed(inOrder);
  std::vector<const LumoEntList<QVFACE>*> orders = {&ceilingFirst};
  if (!c.ceilingFirst) orders = {&inOrder, &reversed};
  for (const LumoEntList<QVFACE>* faces : orders) {
    LumoEntList<QVFACE> opposite;
    double thickness = -1.0;
    ASSERT_EQ(ZQVThicknessRecognizer::ComputeThickness(*faces, top, opposite, thickness), 1);
    EXPECT_DOUBLE_EQ(thickness, thicknessExpected);
    EXPECT_EQ(AsVector(opposite), std::vector<QVFACE>{expected});
  }
}

INSTANTIATE_TEST_SUITE_P(PocketedPlates, TwoThicknesses,
                         ::testing::Values(BucketCase{10.0, 5.0, 1.5, 0.5, true},    // 49 : 1
                                           BucketCase{10.2, 5.0, 1.5, 0.5, true},    // 50 : 1
                                           BucketCase{10.0, 10.0, 1.5, 0.5, true},   // 99 : 1
                                           BucketCase{10.2, 10.0, 1.5, 0.5, false},  // 101 : 1
                                           BucketCase{15.1, 10.0, 1.5, 0.5, false},  // 150 : 1
                                           BucketCase{10.0, 5.0, 1.0, 0.31, true},   // 0.69
                                           BucketCase{15.1, 10.0, 1.9, 0.9, false, true},   // 1.9 t
                                           BucketCase{15.1, 10.0, 2.5, 1.5, true, true}));  // 2.5 t

// Loose blocks under the top face of a block (z = 0): a pad of area 1 at 1.0, then faces of
// area 60 and 150 a hair below and above 1.6. The two count as one thickness (bucket of 1.6),
// which outweighs the pad: truncated keys would part them at 1.5999 | 1.6000 and leave the
// face a hair below out of the opposite faces.
TEST(ThicknessBuckets, ADistanceAHairBelowARoundValueFallsInItsBucket) {
  const double below = 1.6 - 1e-9, above = 1.6 + 1e-9;
  const QVHostBody body = fx::Body(fx::Compound(
      {lt::Box({0, 0, -0.5}, {21, 10, 0}), lt::Box({1, 1, -1}, {2, 2, -0.7}),
       lt::Box({0, 0, -below}, {6, 10, -1.2}), lt::Box({6, 0, -above}, {21, 10, -1.2})}));
  const QVFACE top = fx::FaceAt(body.get(), {10, 5, 0});
  LumoEntList<QVFACE> faces;
  faces.Add(fx::FaceAt(body.get(), {1.5, 1.5, -1}))
      .Add(fx::FaceAt(body.get(), {3, 5, -below}))
      .Add(fx::FaceAt(body.get(), {10, 5, -above}));
  ASSERT_FALSE(top.IsNull() || faces.Find(QVFACE()));
  LumoEntList<QVFACE> opposite;
  double thickness = -1.0;
  ASSERT_EQ(ZQVThicknessRecognizer::ComputeThickness(faces, top, opposite, thickness), 1);
  EXPECT_NEAR(thickness, below, 1e-12);
  EXPECT_EQ(AsVector(opposite), (std::vector<QVFACE>{faces[1], faces[2]}));
}

// The inner bend face of an L (t=1.5 r=2) and of a conical bend: measured by sampling only when
// the variable is exactly "1".
struct NonPlanarCase {
  std::string name;
  std::function<TopoDS_Shape()> shape;
  const char* variable;
  int found;
};

class NonPlanarReference : public ::testing::TestWithParam<NonPlanarCase> {};

TEST_P(NonPlanarReference, IsSampledOnlyOnRequest) {
  const NonPlanarCase& c = GetParam();
  const thick::NonPlanarSwitch variable(c.variable);
  const QVHostBody body = fx::Body(c.shape());
  const std::vector<QVFACE> curved = thick::CurvedFacesBySize(body.get());
  ASSERT_EQ(curved.size(), 2u) << c.name;
  LumoEntList<QVFACE> opposite;
  opposite.Add(curved[0]);  // the caller's list keeps what it held
  double thickness = -1.0;
  EXPECT_EQ(ZQVThicknessRecognizer::ComputeThickness(MOD_BODY(body.get()), curved[0], opposite,
                                                     thickness),
            c.found)
      << c.name;
  if (c.found) {
    EXPECT_NEAR(thickness, kSheet.t, 1e-6) << c.name;
    EXPECT_EQ(AsVector(opposite), (std::vector<QVFACE>{curved[0], curved[1]})) << c.name;
  } else {
    EXPECT_EQ(thickness, -1.0) << c.name;
    EXPECT_EQ(AsVector(opposite), std::vector<QVFACE>{curved[0]}) << c.name;
  }
}

TopoDS_Shape L() { return fx::LProfile(kSheet); }
TopoDS_Shape Cone() { return fx::ConicalBend(kSheet, 1.0, 3.0); }

INSTANTIATE_TEST_SUITE_P(Variable, NonPlanarReference,
                         ::testing::Values(NonPlanarCase{"L, variable 1", L, "1", 1},
                                           NonPlanarCase{"L, no variable", L, nullptr, 0},
                                           NonPlanarCase{"L, variable '1 '", L, "1 ", 0},
                                           NonPlanarCase{"L, variable 10", L, "10", 0},
                                           NonPlanarCase{"conical bend, variable 1", Cone, "1", 1},
                                           NonPlanarCase{"conical bend, no variable", Cone, nullptr,
                                                         0}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// Faces without an answer: nothing is written.
TEST(ThicknessNotFound, LeavesTheOutputsAsTheyWere) {
  const QVHostBody body = fx::Body(fx::ChamferedPlate(0.5));
  const QVFACE chamfer = fx::FaceAt(body.get(), {0.25, 15, 0.75});
  const QVFACE bottom = fx::FaceAt(body.get(), {20, 15, 0});
  ASSERT_FALSE(chamfer.IsNull() || bottom.IsNull());
  const struct {
    const char* name;
    QVFACE reference;
  } cases[] = {{"chamfer face, no face behind it", chamfer}, {"null face", QVFACE()}};
  for (const auto& c : cases) {
    LumoEntList<QVFACE> opposite;
    opposite.Add(bottom);
    double thickness = -1.0;
    EXPECT_EQ(ZQVThicknessRecognizer::ComputeThickness(MOD_BODY(body.get()), c.reference, opposite,
                                                       thickness),
              0)
        << c.name;
    EXPECT_EQ(thickness, -1.0) << c.name;
    EXPECT_EQ(AsVector(opposite), std::vector<QVFACE>{bottom}) << c.name;
  }
}

// A sheet body has no thickness: 0.0, found, nothing written to the opposite faces.
TEST(ThicknessOfASheet, IsZero) {
  const QVHostBody body = fx::Body(fx::LSheet(kSheet));
  const QVFACE base = fx::FaceAt(body.get(), {10, 5, kSheet.t});
  ASSERT_FALSE(base.IsNull());
  LumoEntList<QVFACE> opposite;
  double thickness = -1.0;
  EXPECT_EQ(
      ZQVThicknessRecognizer::ComputeThickness(MOD_BODY(body.get()), base, opposite, thickness), 1);
  EXPECT_EQ(thickness, 0.0);
  EXPECT_EQ(opposite.Count(), 0);
}

// An L (t=1.5 r=2, y in [0, 10]) and a second bend on the same axis with inner radius 4, beside
// it (y in [20, 30]). The second bend's inner face lies 2 from every sample point of the L's
// inner face but not behind it; listed first, it must not hide the L's outer face.
TEST(ThicknessBySampling, AFarCoaxialFaceDoesNotHideTheOppositeFace) {
  gp_Trsf beside;
  beside.SetTranslation(gp_Vec(0, 20, -2));
  const fx::Sheet wide{1.5, 4.0, 20.0, 15.0, 10.0};
  TopoDS_Compound both;
  BRep_Builder builder;
  builder.MakeCompound(both);
  builder.Add(both, fx::LProfile(kSheet));
  builder.Add(both, BRepBuilderAPI_Transform(fx::LProfile(wide), beside, true).Shape());
  const QVHostBody body = fx::Body(both);
  const std::vector<QVFACE> curved = thick::CurvedFacesBySize(body.get());
  ASSERT_EQ(curved.size(), 4u);
  const QVFACE inner = curved[0], outer = curved[1], farInner = curved[2];
  LumoEntList<QVFACE> faces;
  faces.Add(farInner).Add(inner).Add(outer);
  LumoEntList<QVFACE> opposite;
  double thickness = -1.0;
  ASSERT_EQ(
      ZQVThicknessRecognizer::ComputeThicknessForNonPlanarFace(faces, inner, opposite, thickness),
      1);
  EXPECT_NEAR(thickness, 1.5, 1e-6);
  EXPECT_EQ(AsVector(opposite), std::vector<QVFACE>{outer});
}

}  // namespace
