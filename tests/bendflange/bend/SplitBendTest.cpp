// A bend whose inner and outer faces are each cut in two, across the sheet (at y = 5) or along
// the bend (at half the angle), is still one bend: all four pieces, the inner radius and the
// whole angle; ComputeBendRadius from the base answers the inner radius.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <gp_Circ.hxx>

#include "tests/bendflange/bend/BendTestSupport.h"
#include "tests/framework/lib/LibTestShapes.h"

namespace bendtest {
namespace {

const fx::Sheet kSheet;  // t 1, inner radius 2, base 20, leg 15, width 10
const gp_Pnt kAxis(kSheet.base, 0.0, kSheet.t + kSheet.r);

// The arc of the bend face at distance rho from the axis, cut across at y.
TopoDS_Shape CutAcross(double rho, double y) {
  const gp_Circ circle(gp_Ax2(gp_Pnt(kAxis.X(), y, kAxis.Z()), gp::DY(), gp::DX()), rho);
  return BRepBuilderAPI_MakeEdge(circle, gp_Pnt(kAxis.X() + rho, y, kAxis.Z()),
                                 gp_Pnt(kAxis.X(), y, kAxis.Z() - rho))
      .Edge();
}

// The line of the bend face at distance rho from the axis, halfway through the bend.
TopoDS_Shape CutAlong(double rho) {
  const double d = rho * std::sqrt(0.5);
  return BRepBuilderAPI_MakeEdge(gp_Pnt(kAxis.X() + d, 0.0, kAxis.Z() - d),
                                 gp_Pnt(kAxis.X() + d, kSheet.width, kAxis.Z() - d))
      .Edge();
}

struct SplitCase {
  const char* name;
  bool across;
  // Points on the two pieces of the inner face (the outer ones are at the same places).
  double y1, phi1Deg, y2, phi2Deg;
};

// A point of the bend face at distance rho from the axis, phi into the bend, at y.
gp_Pnt OnBend(double rho, double phiDeg, double y) {
  const double phi = phiDeg * QV_PI / 180.0;
  return gp_Pnt(kAxis.X() + rho * std::sin(phi), y, kAxis.Z() - rho * std::cos(phi));
}

class SplitBend : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitBend, IsOneBendOfAllItsPieces) {
  const SplitCase& c = GetParam();
  const double inner = kSheet.r, outer = kSheet.r + kSheet.t;
  const TopoDS_Shape shape =
      c.across ? lt::SplitBy(fx::LProfile(kSheet), {CutAcross(inner, 5.0), CutAcross(outer, 5.0)})
               : lt::SplitBy(fx::LProfile(kSheet), {CutAlong(inner), CutAlong(outer)});
  const QVHostBody body = fx::Body(shape);
  std::vector<QVFACE> pieces;
  for (double rho : {inner, outer})
    for (const auto& [y, phi] : {std::pair{c.y1, c.phi1Deg}, std::pair{c.y2, c.phi2Deg}})
      pieces.push_back(fx::FaceAt(body.get(), OnBend(rho, phi, y)));
  for (const QVFACE& piece : pieces) ASSERT_FALSE(MOD_FACE(piece).IsNull());
  ASSERT_NE(pieces[0], pieces[1]);

  const std::vector<BendView> bends = RecognizeBends(body.get(), ReferencePoint(kSheet), kSheet.t);
  ASSERT_EQ(bends.size(), 1u);
  const BendView& b = bends[0];
  EXPECT_EQ(b.type, 4);
  EXPECT_NEAR(b.radius, kSheet.r, 1e-6);
  EXPECT_NEAR(b.angleDeg, 90.0, 1e-6);
  EXPECT_EQ(b.top.Count(), 2);
  EXPECT_EQ(b.bottom.Count(), 2);
  EXPECT_TRUE(b.top.Find(pieces[0]) && b.top.Find(pieces[1]));
  EXPECT_TRUE(b.bottom.Find(pieces[2]) && b.bottom.Find(pieces[3]));

  const QVFACE base = fx::FaceAt(body.get(), ReferencePoint(kSheet));
  ZQVRecogManager3 manager(body.get(), base);
  double radius = -1.0;
  EXPECT_EQ(manager.ComputeBendRadius(base, radius).code(), 0);
  EXPECT_NEAR(radius, kSheet.r, 1e-6);
  manager.Terminate(body.get());
}

INSTANTIATE_TEST_SUITE_P(Cuts, SplitBend,
                         ::testing::Values(SplitCase{"Across", true, 2.5, 45.0, 7.5, 45.0},
                                           SplitCase{"Along", false, 5.0, 20.0, 5.0, 70.0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bendtest
