// Faces converted to B-splines answer the kinds and parameters of the analytic faces they came
// from; doubly curved B-splines answer free-form.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <Geom_BezierSurface.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <cmath>
#include <functional>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>
#include <string>
#include <vector>

#include "framework/util/QVConstants.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/framework/mil/fitting/FitTestUtil.h"

namespace {

// Fitted parameters of exactly converted surfaces agree with the analytic ones far within the
// fit tolerance; this is the fit tolerance itself.
constexpr double kFitTol = 1e-4;
const double kS45 = std::sqrt(0.5);

// Interior points of the faces of the L (t = 1, r = 2, base 20, leg 15, width 10).
const std::vector<gp_Pnt> kLPoints = {
    gp_Pnt(10, 5, 1),                             // top of the base leg
    gp_Pnt(10, 5, 0),                             // bottom of the base leg
    gp_Pnt(20 + 2 * kS45, 5, 3 - 2 * kS45),       // inner bend face
    gp_Pnt(20 + 3 * kS45, 5, 3 - 3 * kS45),       // outer bend face
    gp_Pnt(22, 5, 10),                            // inner face of the upright leg
    gp_Pnt(23, 5, 10),                            // outer face of the upright leg
    gp_Pnt(10, 0, 0.5),                           // side face y = 0
    gp_Pnt(20 + 2.5 * kS45, 10, 3 - 2.5 * kS45),  // side face y = 10, in the bend
};

// Conical bend r1 = 2, r2 = 4: points of the section x = base turned by 45 degrees about the
// cone axis (as the fixture builds it) lie inside the inner and outer cone faces.
std::vector<gp_Pnt> ConicalBendPoints() {
  const fx::Sheet s;
  const double sinB = (4.0 - 2.0) / s.width, cosB = std::sqrt(1.0 - sinB * sinB);
  const gp_Ax1 axis(gp_Pnt(s.base, -2.0 * sinB, s.t + 2.0 * cosB), gp_Dir(0, -cosB, -sinB));
  gp_Trsf turn;
  turn.SetRotation(axis, QV_PI / 4.0);
  const double shift = s.t * sinB / cosB;
  return {gp_Pnt(s.base, 5, s.t).Transformed(turn), gp_Pnt(s.base, 5 + shift, 0).Transformed(turn),
          gp_Pnt(10, 5, s.t)};
}

struct ConvertCase {
  std::string name;
  std::function<TopoDS_Shape()> shape;
  std::vector<gp_Pnt> onFaces;
};

class NurbsConverted : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(NurbsConverted, AnswersAsTheAnalyticFaces) {
  const ConvertCase& c = GetParam();
  const TopoDS_Shape analytic = c.shape();
  const QVHostBody original = fx::Body(analytic);
  const QVHostBody converted = fx::Body(ft::Nurbs(analytic));
  for (const gp_Pnt& p : c.onFaces) {
    const QVFACE fo = fx::FaceAt(original.get(), p), fc = fx::FaceAt(converted.get(), p);
    ASSERT_FALSE(fo.IsNull() || fc.IsNull()) << c.name << " at " << p.X() << " " << p.Y();
    ASSERT_EQ(ft::StoredType(fc), GeomAbs_BSplineSurface) << c.name;
    const ft::Answers a = ft::AnswersOf(MILFace(fo));
    EXPECT_NE(a.simplified, 3) << c.name << ": the analytic face";
    EXPECT_TRUE(ft::SameAnswers(ft::AnswersOf(MILFace(fc)), a, kFitTol)) << c.name;
    EXPECT_EQ(MOD_FACE(fc).planar_normal().is_zero(), a.simplified != 0) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, NurbsConverted,
    ::testing::Values(
        ConvertCase{"L profile", [] { return fx::LProfile(); }, kLPoints},
        ConvertCase{"conical bend", [] { return fx::ConicalBend(fx::Sheet(), 2.0, 4.0); },
                    ConicalBendPoints()},
        ConvertCase{"sphere",
                    [] { return BRepPrimAPI_MakeSphere(gp_Pnt(1, 2, 3), 5.0).Shape(); },
                    {gp_Pnt(1, 5, 7), gp_Pnt(1, 2, -2)}},
        ConvertCase{"torus",
                    [] {
                      return BRepPrimAPI_MakeTorus(gp_Ax2(gp_Pnt(0, 0, 1), gp::DX().Reversed()),
                                                   10.0, 2.0)
                          .Shape();
                    },
                    {gp_Pnt(0, 0, 13), gp_Pnt(0, 12, 1)}}),
    [](const ::testing::TestParamInfo<ConvertCase>& i) {
      return "case" + std::to_string(i.index);
    });

// Bezier patches over [0, 10]^2 whose middle pole is raised (a bump) or whose corners rise and
// fall alternately (a saddle): doubly curved, so no analytic surface fits.
TopoDS_Shape Patch(const std::function<double(int, int)>& height) {
  TColgp_Array2OfPnt poles(1, 3, 1, 3);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) poles(i, j) = gp_Pnt(5.0 * (i - 1), 5.0 * (j - 1), height(i, j));
  return BRepBuilderAPI_MakeFace(new Geom_BezierSurface(poles), 1e-7).Face();
}

TEST(NurbsFit, DoublyCurvedPatchesStayFreeForm) {
  const std::function<double(int, int)> heights[] = {
      [](int i, int j) { return i == 2 && j == 2 ? 4.0 : 0.0; },                       // bump
      [](int i, int j) { return 0.2 * (i - 2) * (i - 2) - 0.2 * (j - 2) * (j - 2); },  // saddle
      [](int i, int j) { return 0.3 * (i - 2) * (i - 2) + 0.1 * (j - 2) * (j - 2); },  // bowl
  };
  for (const auto& height : heights) {
    for (const bool asBSpline : {false, true}) {
      const TopoDS_Shape patch = Patch(height);
      const QVHostBody body = fx::Body(asBSpline ? ft::Nurbs(patch) : patch);
      // The patch passes through its corner pole.
      const MILFace f(fx::FaceAt(body.get(), gp_Pnt(0, 0, height(1, 1))));
      ASSERT_FALSE(f.IsNull());
      EXPECT_EQ(f.GetSimplifiedSurfaceType2(), 3);
      EXPECT_EQ(f.analytic_type(), 4);
      QVPosition o;
      QVUnitVector a;
      double r1 = 0, r2 = 0;
      EXPECT_EQ(f.surf_params(o, a, r1, r2), 0);
    }
  }
}

}  // namespace
