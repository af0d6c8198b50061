// The default reference face of zqv-recognize, the planar face of largest area and the first
// of equal ones, integrates only the areas that can still win: it must pick the face that
// comparing every area in list order picks, on exact ties (the two sides of a plate), near
// ties within the integration allowance, holes, and the corpus parts, in either list order.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "framework/mil/FaceAreaBound.h"
#include "tests/fixtures/Corpus.h"
#include "tests/fixtures/Fixtures.h"
#include "tools/ReferenceFace.h"

namespace {

// Every planar face's area compared in list order, a later face kept only when larger.
QVFACE EveryAreaCompared(const LumoEntList<QVFACE>& faces) {
  QVFACE best;
  double bestArea = 0.0;
  for (int i = 0; i < faces.Count(); ++i) {
    const MOD_FACE face(faces[i]);
    if (face.IsPlanar() != 1 || !(best.IsNull() || face.area() > bestArea)) continue;
    best = faces[i];
    bestArea = face.area();
  }
  return best;
}

// The faces in list order, in reverse, and from the middle on (then the first half).
std::vector<LumoEntList<QVFACE>> Orders(const LumoEntList<QVFACE>& faces) {
  std::vector<LumoEntList<QVFACE>> orders(3);
  const int n = faces.Count();
  for (int i = 0; i < n; ++i) {
    orders[0].Add(faces[i]);
    orders[1].Add(faces[n - 1 - i]);
    orders[2].Add(faces[(i + n / 2) % n]);
  }
  return orders;
}

void ExpectTheFaceEveryAreaGives(const QVBODY& body, const std::string& name) {
  const LumoEntList<QVFACE> faces = fx::FacesOf(body);
  ASSERT_GT(faces.Count(), 0) << name;
  for (const LumoEntList<QVFACE>& list : Orders(faces))
    EXPECT_EQ(ReferenceFace(list, 0), EveryAreaCompared(list)) << name;
  for (int i = 0; i < faces.Count(); ++i)
    EXPECT_GE(AreaUpperBound(faces[i]), MOD_FACE(faces[i]).area()) << name << ", face " << i;
}

// A plate 40 x 30 x 1 whose top face is wider than its bottom one by the given amount: the
// cross-section in XZ is a trapezoid, extruded along Y.
TopoDS_Shape WidenedPlate(double widening) {
  BRepBuilderAPI_MakePolygon profile(gp_Pnt(0, 0, 0), gp_Pnt(40, 0, 0), gp_Pnt(40 + widening, 0, 1),
                                     gp_Pnt(0, 0, 1), Standard_True);
  return BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeFace(profile.Wire()).Face(), gp_Vec(0, 30, 0))
      .Shape();
}

// An L of 4 x 4 with legs 1 wide, extruded by 1.75: its caps and its two long sides all have
// the area 7, the caps with the larger parameter boxes.
TopoDS_Shape LPrism() {
  BRepBuilderAPI_MakePolygon profile;
  for (const gp_Pnt& p : {gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 0), gp_Pnt(4, 1, 0), gp_Pnt(1, 1, 0),
                          gp_Pnt(1, 4, 0), gp_Pnt(0, 4, 0)})
    profile.Add(p);
  profile.Close();
  return BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeFace(profile.Wire()).Face(), gp_Vec(0, 0, 1.75))
      .Shape();
}

// A square prism standing on a corner of its square: its four sides have the area of its caps
// but tighter parameter boxes, so that equal areas come in another order than the bounds.
TopoDS_Shape DiamondPrism() {
  BRepBuilderAPI_MakePolygon profile(gp_Pnt(5, 0, 0), gp_Pnt(0, 5, 0), gp_Pnt(-5, 0, 0),
                                     gp_Pnt(0, -5, 0), Standard_True);
  return BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeFace(profile.Wire()).Face(),
                               gp_Vec(0, 0, 5 * std::sqrt(2.0)))
      .Shape();
}

TEST(ReferenceFace, PicksTheFaceEveryAreaGivesOnTiesAndNearTies) {
  const struct {
    const char* name;
    TopoDS_Shape shape;
  } cases[] = {
      {"plate", fx::Plate()},
      {"plate with hole and cutout", fx::PlateWithHoleAndCutout()},
      {"top wider by 1e-3", WidenedPlate(1e-3)},  // within the allowance of the bound
      {"top wider by 1e-9", WidenedPlate(1e-9)},
      {"top wider by 1", WidenedPlate(1.0)},
      {"cylinder", BRepPrimAPI_MakeCylinder(5, 2).Shape()},
      {"L profile", fx::LProfile()},
      {"diamond prism", DiamondPrism()},
      {"L prism", LPrism()},
  };
  for (const auto& c : cases) {
    const QVHostBody body = fx::Body(c.shape);
    ExpectTheFaceEveryAreaGives(body.get(), c.name);
  }
}

// A bad face: its inner loop runs the way of its outer loop, so that its area counts the hole
// in, beyond the area of the face's parameter box; the bound holds loop by loop.
TEST(ReferenceFace, BoundHoldsOnAHoleRunningTheOuterLoopsWay) {
  BRepBuilderAPI_MakePolygon outer(gp_Pnt(0, 0, 0), gp_Pnt(40, 0, 0), gp_Pnt(40, 30, 0),
                                   gp_Pnt(0, 30, 0), Standard_True);
  BRepBuilderAPI_MakePolygon hole(gp_Pnt(10, 10, 0), gp_Pnt(20, 10, 0), gp_Pnt(20, 20, 0),
                                  gp_Pnt(10, 20, 0), Standard_True);
  BRepBuilderAPI_MakeFace face(outer.Wire());
  face.Add(hole.Wire());
  const QVHostBody body = fx::Body(face.Face());
  ASSERT_TRUE(body);
  const QVFACE f = fx::FacesOf(body.get())[0];
  ASSERT_GT(MOD_FACE(f).area(), 1200.0);
  EXPECT_GE(AreaUpperBound(f), MOD_FACE(f).area());
}

TEST(ReferenceFace, NoPlanarFaceGivesNoFaceAndCurvedFacesNoBound) {
  const QVHostBody body = fx::Body(BRepPrimAPI_MakeSphere(5).Shape());
  const LumoEntList<QVFACE> faces = fx::FacesOf(body.get());
  EXPECT_TRUE(ReferenceFace(faces, 0).IsNull());
  EXPECT_EQ(AreaUpperBound(faces[0]), std::numeric_limits<double>::infinity());
  EXPECT_EQ(AreaUpperBound(QVFACE()), std::numeric_limits<double>::infinity());
}

class CorpusReferenceFace : public ::testing::TestWithParam<std::string> {};

TEST_P(CorpusReferenceFace, PicksTheFaceEveryAreaGives) {
  const QVHostBody holder((std::string(ZQV_CORPUS_DIR) + "/" + GetParam()).c_str());
  if (!holder) GTEST_SKIP() << GetParam() << " does not load";
  ExpectTheFaceEveryAreaGives(holder.get(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Parts, CorpusReferenceFace, ::testing::ValuesIn(fx::CorpusFiles()),
                         [](const auto& info) { return fx::TestNameOf(info.param); });

}  // namespace
