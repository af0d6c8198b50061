// Categories and opposite faces of the classification on the fixture parts: every probed face
// gets its expected "NUV_ZQV_FACE_ATTRIBUTE" code and exactly its expected opposite faces, and
// the opposite faces are mutual on every face of the part.
#include <gtest/gtest.h>

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "tests/analysis/classification/ClassificationShapes.h"
#include "tests/analysis/classification/ClassificationSupport.h"

namespace {

using cls::Category;
using cls::FaceList;

constexpr int kTop = ZQV_FACE_TOP;
constexpr int kBottom = ZQV_FACE_BOTTOM;
constexpr int kBetween = ZQV_FACE_BETWEEN;
constexpr int kSide = ZQV_FACE_SIDE;  // also unpaired

struct Probe {
  const char* name;
  gp_Pnt at;
  int category;
  std::vector<const char*> opposites;
};

struct Case {
  const char* name;
  std::function<TopoDS_Shape()> build;
  double thickness;
  const char* reference;
  std::vector<Probe> probes;
};

const double kS = std::sqrt(0.5);  // sin and cos of 45 degrees

// The L of the default sheet (t 1, r 2, base 20, leg 15, width 10); points in the plane y = 5.
std::vector<Probe> LProbes() {
  return {{"base top", {10, 5, 1}, kTop, {"base bottom"}},
          {"base bottom", {10, 5, 0}, kBottom, {"base top"}},
          {"inner bend", {20 + 2 * kS, 5, 3 - 2 * kS}, kTop, {"outer bend"}},
          {"outer bend", {20 + 3 * kS, 5, 3 - 3 * kS}, kBottom, {"inner bend"}},
          {"leg inner", {22, 5, 10}, kTop, {"leg outer"}},
          {"leg outer", {23, 5, 10}, kBottom, {"leg inner"}},
          {"base end", {0, 5, 0.5}, kBetween, {}},
          {"leg end", {22.5, 5, 18}, kBetween, {}},
          {"side y0", {10, 0, 0.5}, kBetween, {}}};
}

std::vector<Case> Cases() {
  std::vector<Probe> z = LProbes();
  z.erase(z.begin() + 7);  // the leg end is now the second bend
  const std::vector<Probe> zMore = {
      {"bend2 outer", {25 - 3 * kS, 5, 18 + 3 * kS}, kTop, {"bend2 inner"}},
      {"bend2 inner", {25 - 2 * kS, 5, 18 + 2 * kS}, kBottom, {"bend2 outer"}},
      {"top leg upper", {32, 5, 21}, kTop, {"top leg lower"}},
      {"top leg lower", {32, 5, 20}, kBottom, {"top leg upper"}}};
  z.insert(z.end(), zMore.begin(), zMore.end());

  std::vector<Probe> u = LProbes();
  const std::vector<Probe> uMore = {
      {"left inner bend", {-2 * kS, 5, 3 - 2 * kS}, kTop, {"left outer bend"}},
      {"left outer bend", {-3 * kS, 5, 3 - 3 * kS}, kBottom, {"left inner bend"}},
      {"left leg inner", {-2, 5, 10}, kTop, {"left leg outer"}},
      {"left leg outer", {-3, 5, 10}, kBottom, {"left leg inner"}}};
  u.erase(u.begin() + 6);  // no free base end in a U
  u.insert(u.end(), uMore.begin(), uMore.end());

  const std::vector<Probe> sharpL = {
      {"base top", {10, 5, 1}, kTop, {"base bottom"}},
      {"base bottom", {10, 5, 0}, kBottom, {"base top"}},
      {"leg inner", {20, 5, 10}, kTop, {"leg outer"}},
      {"leg outer", {21, 5, 10}, kBottom, {"leg inner"}},
      // The outer round of the sharp bend has no opposite face; the walk never enters it, so
      // it closes the classification as a bottom face.
      {"outer round", {20 + kS, 5, 1 - kS}, kBottom, {}}};

  const std::vector<Probe> plate = {{"top", {5, 5, 1}, kTop, {"bottom"}},
                                    {"bottom", {5, 5, 0}, kBottom, {"top"}},
                                    {"hole wall", {13, 15, 0.5}, kBetween, {}},
                                    {"cutout wall", {25, 15, 0.5}, kBetween, {}},
                                    {"outer side", {0, 15, 0.5}, kBetween, {}}};

  // The L revolved a quarter turn about the vertical line x = -5: the bend becomes a torus,
  // the upright leg a pair of cylinders. Profile points (x, z) sit at 45 degrees of the turn.
  auto turned = [](double x, double z) {
    const double r = x + 5.0;
    return gp_Pnt(-5.0 + r * kS, r * kS, z);
  };
  const std::vector<Probe> torus = {
      {"base top", turned(10, 1), kTop, {"base bottom"}},
      {"base bottom", turned(10, 0), kBottom, {"base top"}},
      {"inner torus", turned(20 + 2 * kS, 3 - 2 * kS), kTop, {"outer torus"}},
      {"outer torus", turned(20 + 3 * kS, 3 - 3 * kS), kBottom, {"inner torus"}},
      {"leg inner", turned(22, 10), kTop, {"leg outer"}},
      {"leg outer", turned(23, 10), kBottom, {"leg inner"}}};

  // The closed hem's folded layer lies fused on the base: only the base's uncovered top pairs
  // with its bottom; the layer's top and the fold have no face at the thickness.
  const std::vector<Probe> hem = {{"base top", {2, 5, 1}, kTop, {"base bottom"}},
                                  {"base bottom", {10, 5, 0}, kBottom, {"base top"}},
                                  {"layer top", {10, 5, 2}, kSide, {}},
                                  {"fold", {21, 5, 1}, kSide, {}}};

  return {
      {"plate with hole and cutout", fx::PlateWithHoleAndCutout, 1.0, "top", plate},
      {"L t=1 r=2", [] { return fx::LProfile(); }, 1.0, "base top", LProbes()},
      {"U t=1 r=2", [] { return fx::UProfile(); }, 1.0, "base top", u},
      {"Z t=1 r=2", [] { return fx::ZProfile(); }, 1.0, "base top", z},
      {"L t=1 with a sharp inner corner", [] { return cls::SharpL(fx::Sheet()); }, 1.0, "base top",
       sharpL},
      {"L as B-splines", [] { return BRepBuilderAPI_NurbsConvert(fx::LProfile()).Shape(); }, 1.0,
       "base top", LProbes()},
      {"L turned a quarter", [] { return cls::Revolved(fx::LProfile()); }, 1.0, "base top", torus},
      {"closed hem t=1", [] { return fx::ClosedHem(); }, 1.0, "base top", hem},
  };
}

class FixtureClassification : public ::testing::Test {};

TEST_F(FixtureClassification, CategoriesAndOppositeFaces) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const QVHostBody holder = fx::Body(c.build());
    const QVBODY& body = holder.get();
    std::map<std::string, QVFACE> faces;
    for (const Probe& p : c.probes) {
      faces[p.name] = fx::FaceAt(body, p.at);
      ASSERT_FALSE(faces[p.name].IsNull()) << "no face at " << p.name;
    }
    cls::Region region(body, faces[c.reference], c.thickness);
    ASSERT_NE(region.operator->(), nullptr);
    EXPECT_EQ(region->IsSheetBody(), 0);
    for (const Probe& p : c.probes) {
      SCOPED_TRACE(p.name);
      EXPECT_EQ(Category(faces[p.name]), p.category);
      std::set<const void*> expected;
      for (const char* o : p.opposites) expected.insert(faces[o].entity());
      EXPECT_EQ(region.Opposites(faces[p.name]), expected);
      EXPECT_EQ(region->IsTopFace(faces[p.name]), p.category == kTop ? 1 : 0);
      EXPECT_EQ(region->IsBottomFace(faces[p.name]), p.category == kBottom ? 1 : 0);
    }
    // Opposite faces are mutual.
    const FaceList all = cls::FacesOf(body);
    for (int i = 0; i < all.Count(); ++i)
      for (const void* o : region.Opposites(all[i])) {
        QVFACE other;
        for (int j = 0; j < all.Count(); ++j)
          if (all[j].entity() == o) other = all[j];
        EXPECT_EQ(region.Opposites(other).count(all[i].entity()), 1u);
      }
  }
}

// Two parts one after the other: the edges each region matches are its own (the lines of the
// edges are kept per region, not beyond it).
TEST_F(FixtureClassification, SharpBendOuterRoundIsNullRadiusBendFaceAlongTheInnerEdge) {
  for (const double base : {20.0, 30.0}) {
    SCOPED_TRACE(base);
    fx::Sheet sheet;
    sheet.base = base;
    const QVHostBody holder = fx::Body(cls::SharpL(sheet));
    const QVFACE round = fx::FaceAt(holder.get(), gp_Pnt(base + kS, 5, 1 - kS));
    const QVEDGE innerEdge = fx::EdgeAt(holder.get(), gp_Pnt(base, 5, 1));
    cls::Region region(holder.get(), fx::FaceAt(holder.get(), gp_Pnt(10, 5, 1)), 1.0);
    EXPECT_EQ(region->IsNullRadiusFace(round), 1);
    FaceList bends;
    ASSERT_EQ(region->GetNullRadiusBendFaces(bends), 1);
    EXPECT_EQ(cls::SetOf(bends), cls::SetOf(FaceList().Add(round)));
    LumoEntList<QVEDGE> edges;
    ASSERT_EQ(region->GetNullRadiusBendEdges(round, edges), 1);
    ASSERT_EQ(edges.Count(), 1);
    EXPECT_EQ(edges[0], innerEdge);
  }
}

TEST_F(FixtureClassification, TurnedSharpBendOuterRoundIsNullRadiusToroidalFace) {
  const QVHostBody holder = fx::Body(cls::Revolved(cls::SharpL(fx::Sheet())));
  const double r = 20 + kS + 5.0;
  const QVFACE round = fx::FaceAt(holder.get(), gp_Pnt(-5 + r * kS, r * kS, 1 - kS));
  ASSERT_FALSE(round.IsNull());
  cls::Region region(holder.get(), fx::FaceAt(holder.get(), gp_Pnt(-5 + 15 * kS, 15 * kS, 1)), 1.0);
  EXPECT_EQ(region->IsNullRadiusFace(round), 1);
  FaceList toroidal;
  ASSERT_EQ(region->GetNullRadiusToroidalFaces(toroidal), 1);
  EXPECT_EQ(cls::SetOf(toroidal), cls::SetOf(FaceList().Add(round)));
  FaceList bends;
  EXPECT_EQ(region->GetNullRadiusBendFaces(bends), 0);
}

TEST_F(FixtureClassification, SheetBodyMakesEveryFaceTopWithoutAttributes) {
  const QVHostBody holder = fx::Body(fx::LSheet());
  const FaceList all = cls::FacesOf(holder.get());
  cls::Region region(holder.get(), fx::FaceAt(holder.get(), gp_Pnt(10, 5, 1)), 1.0);
  EXPECT_EQ(region->IsSheetBody(), 1);
  FaceList tops;
  region->GetTopFaces(tops);
  EXPECT_EQ(cls::SetOf(tops), cls::SetOf(all));
  for (int i = 0; i < all.Count(); ++i) {
    EXPECT_EQ(Category(all[i]), -1);
    EXPECT_EQ(region.Opposites(all[i]).size(), 0u);
  }
}

// A pad fused on a plate, and a hem whose return leg lies on the base: the upper face of the
// second layer faces the plate's bottom across twice the thickness.
TEST_F(FixtureClassification, DoubleLayersGiveMultipleThicknessPartners) {
  struct DoubleLayer {
    const char* name;
    TopoDS_Shape shape;
    gp_Pnt upper;
    gp_Pnt bottom;
    gp_Pnt reference;
  };
  const TopoDS_Shape pad = BRepPrimAPI_MakeBox(gp_Pnt(10, 10, 1), gp_Pnt(20, 20, 2)).Shape();
  const DoubleLayer cases[] = {
      {"plate 40 x 30 x 1 with a doubled pad",
       BRepAlgoAPI_Fuse(fx::Plate(), pad).Shape(),
       {15, 15, 2},
       {15, 15, 0},
       {5, 5, 1}},
      {"closed hem", fx::ClosedHem(), {10, 5, 2}, {10, 5, 0}, {2, 5, 1}},
  };
  for (const DoubleLayer& c : cases) {
    SCOPED_TRACE(c.name);
    const QVHostBody holder = fx::Body(c.shape);
    const QVFACE upper = fx::FaceAt(holder.get(), c.upper);
    const QVFACE bottom = fx::FaceAt(holder.get(), c.bottom);
    cls::Region region(holder.get(), fx::FaceAt(holder.get(), c.reference), 1.0);
    EXPECT_EQ(region->IsMultipleThicknessFace(upper), 1);
    EXPECT_EQ(region->IsMultipleThicknessFace(bottom), 1);
    FaceList partners;
    EXPECT_EQ(region->GetMultipleThicknessPartners(upper, partners, 2), 1);
    EXPECT_EQ(cls::SetOf(partners), cls::SetOf(FaceList().Add(bottom)));
    EXPECT_EQ(region.Opposites(upper).size(), 0u);
    EXPECT_EQ(region->IsTopFace(bottom) || region->IsBottomFace(bottom), 1);
  }
}

}  // namespace
