// The fixtures are what Fixtures.h says: valid solids (or the one shell) whose volume, face
// count and material points follow from their dimensions.
#include <gtest/gtest.h>

#include <BRepAdaptor_Surface.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gp_Lin.hxx>
#include <string>
#include <vector>

#include "framework/mil/QVHandles_occt.h"
#include "framework/util/QVConstants.h"
#include "tests/fixtures/ChamferBodies.h"
#include "tests/fixtures/Fixtures.h"

namespace {

// Builds each fixture solid from a table and compares it with figures worked out by hand:
// validity, one solid, distinct faces, volume, and points that must lie in the material. The table
// is made by SolidCases and fed to one parameterized test, which calls the stored builder.
// Separate tests cover what the table cannot express: the open sheet, the radii of the conical
// bend, and the lookup of faces and edges by point. The tolerance is multiplied by the expected
// volume or area, so 1200 may be off by 0.0012.
constexpr double kVolumeTol = 1e-6;  // relative

// The map holds a shape once whatever its orientation, so an edge shared by two faces counts as
// one; a plain explorer walk would meet it twice.
int Count(const TopoDS_Shape& s, TopAbs_ShapeEnum kind) {
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(s, kind, map);
  return map.Extent();
}

// Cross-section area of a strip of thickness t over the bends (angle in degrees, inner
// radius r) and straight length.
double StripArea(double t, double straight, double angleDeg, double r, int bends = 1) {
  // A bend is a ring sector between r and r + t. For t 1, r 2 and 90 degrees it is 0.5 * 1.5708 *
  // (9 - 4) = 3.927; with 35 of straight length the strip has 38.927, or 389.27 at width 10.
  const double a = angleDeg * QV_PI / 180.0;
  return t * straight + bends * 0.5 * a * ((r + t) * (r + t) - r * r);
}

// One row of the table. The volume is computed from dimensions, not measured on the shape, so that
// it can disagree with the builder. The inside points catch what volume and face count miss, such
// as a leg folded to the wrong side.
struct SolidCase {
  std::string name;
  std::function<TopoDS_Shape()> build;
  double volume;
  int faces;
  std::vector<gp_Pnt> inside;  // points in the material
};

const fx::Sheet kS;  // t 1, r 2, base 20, leg 15, width 10

std::vector<SolidCase> SolidCases() {
  const double t = kS.t, r = kS.r, w = kS.width;
  // Points halfway through the thickness, well away from the faces. With the sizes of kS the
  // upright one is (22.5, 5, 10.5).
  const gp_Pnt baseMid(10.0, 5.0, 0.5 * t);
  const gp_Pnt uprightMid(kS.base + r + 0.5 * t, 5.0, t + r + 0.5 * kS.leg);
  const double c45 = std::sqrt(0.5);
  // The bend axis runs at x = 20, z = 3, and the middle of the wall is 2.5 from it. Going 45
  // degrees outward and down gives x = 21.768, z = 1.232.
  const gp_Pnt bendMid(kS.base + (r + 0.5 * t) * c45, 5.0, t + r - (r + 0.5 * t) * c45);
  fx::Sheet sharp = kS;
  sharp.r = 0.0;
  // The bend line is the slant of the cone, so the sine of the half angle is (4 - 2) / 10.
  // Measured square to the axis the wall is t / cosB, hence the half wall 0.5 * t / cosB added to
  // the mean inner radius 3 in the volume of the conical row.
  const double sinB = 0.2, cosB = std::sqrt(1.0 - sinB * sinB);  // cone r1 2, r2 4 over 10
  const double c = 0.5;
  // A full slab below and a tapering layer of height c above, the latter by Simpson's rule, which
  // is exact because the section area is quadratic in height. With c 0.5: 600 + 0.5 / 6 * (1200 +
  // 39 * 29 + 4 * 39.5 * 29.5) = 1182.667.
  const double chamfered =
      1200.0 * (1.0 - c) +
      c / 6.0 * (1200.0 + (40.0 - 2 * c) * (30.0 - 2 * c) + 4.0 * (40.0 - c) * (30.0 - c));
  const fx::PlateSize p;  // 100 x 60 x 2
  // Builders run after this function has returned, so those using p or sharp capture them by
  // value. A profile has one face per segment of its section outline plus two ends: the L has 8 +
  // 2 = 10, and the null-radius bend of the Z lacks its inner cylinder, giving 13 instead of 14. A
  // chamfer of 1 x 2 along 100 removes 0.5 * 1 * 2 * 100 = 100.
  return {
      {"Plate 40x30x1", [] { return fx::Plate(); }, 1200.0, 6, {gp_Pnt(20, 15, 0.5)}},
      {"Plate 100x60x5, top edge chamfered 1 x 2",
       [] { return fx::PlateWithEdgeChamfer({100.0, 60.0, 5.0}, 1.0, 2.0); },
       30000.0 - 100.0,
       7,
       {gp_Pnt(50, 2.1, 4.9)}},
      {"Plate 100x60x2, top outline chamfered 0.5",
       [=] { return fx::PlateWithOutlineChamfer(p, 0.5); },
       fx::OutlineChamferVolume(p, 0.5),
       10,
       {gp_Pnt(0.6, 0.6, 1.9)}},
      {"Plate 100x60x2, corners r5, top outline chamfered 0.5",
       [=] { return fx::RoundedPlateWithOutlineChamfer(p, 5.0, 0.5); },
       fx::RoundedOutlineChamferVolume(p, 5.0, 0.5),
       18,
       {gp_Pnt(50, 0.6, 1.9)}},
      {"Plate 100x60x2, vertical corner chamfered 1",
       [=] { return fx::PlateWithCornerChamfer(p, 1.0); },
       p.Volume() - 1.0,
       7,
       {gp_Pnt(0.6, 0.6, 1.0)}},
      {"Plate 100x60x2, top edge rounded 0.5",
       [=] { return fx::PlateWithEdgeFillet(p, 0.5); },
       p.Volume() - (1.0 - 0.25 * QV_PI) * 0.25 * 100.0,
       7,
       {gp_Pnt(50, 0.2, 1.6)}},
      {"Plate 2x2 cells of 20, holes r3 countersunk 1",
       [] { return fx::PlateWithCountersunkHoles(2, 20.0, 2.0, 3.0, 1.0); },
       fx::CountersunkHolesVolume(2, 20.0, 2.0, 3.0, 1.0),
       14,
       {gp_Pnt(10, 14.1, 1.9)}},
      {"Plate with hole d6 and cutout 8x10",
       [] { return fx::PlateWithHoleAndCutout(); },
       1200.0 - 9.0 * QV_PI - 80.0,
       11,
       {gp_Pnt(5, 5, 0.5), gp_Pnt(29, 22, 0.5)}},
      {"L t1 r2",
       [] { return fx::LProfile(kS); },
       w * StripArea(t, 35.0, 90.0, r),
       10,
       {baseMid, bendMid, uprightMid}},
      {"L t1 r0 (sharp)",
       [=] { return fx::LProfile(sharp); },
       w * (t * 35.0 + t * t),
       8,
       {baseMid, gp_Pnt(kS.base + 0.5 * t, 5.0, 0.5 * t), gp_Pnt(kS.base + 0.5, 5.0, 10.0)}},
      {"bend 45 t1 r2",
       [] { return fx::BentProfile(kS, 45.0); },
       w * StripArea(t, 35.0, 45.0, r),
       10,
       {baseMid}},
      {"U t1 r2",
       [] { return fx::UProfile(kS); },
       w * StripArea(t, 50.0, 90.0, r, 2),
       14,
       {baseMid, uprightMid, gp_Pnt(-r - 0.5 * t, 5.0, t + r + 0.5 * kS.leg)}},
      {"Z t1 r2",
       [] { return fx::ZProfile(kS); },
       w * StripArea(t, 50.0, 90.0, r, 2),
       14,
       {baseMid, uprightMid,
        gp_Pnt(kS.base + 2 * r + t + 0.5 * kS.leg, 5.0, t + 2 * r + kS.leg + 0.5 * t)}},
      {"Z t1 r2 with a null-radius second bend",
       [] { return fx::ZProfileWithNullRadiusBend(kS); },
       w * (StripArea(t, 50.0, 90.0, r) + StripArea(t, 0.0, 90.0, 0.0)),
       13,
       {baseMid, uprightMid, gp_Pnt(kS.base + r + t + 0.5 * kS.leg, 5.0, t + r + kS.leg + 0.5 * t),
        gp_Pnt(kS.base + r + t - 0.5 * t * c45, 5.0, t + r + kS.leg + 0.5 * t * c45)}},
      {"open hem t1 r2",
       [] { return fx::OpenHem(kS); },
       w * StripArea(t, 35.0, 180.0, r),
       10,
       {baseMid, gp_Pnt(10.0, 5.0, 1.5 * t + 2 * r)}},
      // The layers 4e-6 apart: a closed hem as an exporter leaves it.
      {"open hem t1 r2e-6",
       [] { return fx::OpenHem({1.0, 2e-6, 20.0, 15.0, 10.0}); },
       w * StripArea(t, 35.0, 180.0, 2e-6),
       10,
       {baseMid, gp_Pnt(10.0, 5.0, 1.5 * t + 4e-6)}},
      // The layers are fused: the material goes on through z = t under the folded layer.
      {"closed hem t1",
       [] { return fx::ClosedHem(kS); },
       w * StripArea(t, 35.0, 180.0, 0.0),
       8,
       {baseMid, gp_Pnt(10.0, 5.0, t), gp_Pnt(10.0, 5.0, 1.5 * t),
        gp_Pnt(kS.base + 0.5 * t, 5.0, t)}},
      {"conical bend r1 2 r2 4",
       [] { return fx::ConicalBend(kS, 2.0, 4.0); },
       t * w * (35.0 + 0.5 * QV_PI * (3.0 + 0.5 * t / cosB)),
       10,
       {baseMid}},
      {"chamfered plate c0.5",
       [] { return fx::ChamferedPlate(0.5); },
       chamfered,
       10,
       {gp_Pnt(20, 15, 0.9)}},
  };
}

// GoogleTest finds this overload by argument type and shows the name for a failing parameter
// instead of the raw bytes of the struct.
void PrintTo(const SolidCase& c, std::ostream* os) { *os << c.name; }

class SolidFixture : public testing::TestWithParam<SolidCase> {};

TEST_P(SolidFixture, IsValidWithItsVolumeFacesAndMaterial) {
  const SolidCase& c = GetParam();
  const TopoDS_Shape shape = c.build();
  // Fatal, because the measurements below need a shape to work on.
  ASSERT_FALSE(shape.IsNull()) << c.name;
  EXPECT_TRUE(BRepCheck_Analyzer(shape).IsValid()) << c.name;
  EXPECT_EQ(Count(shape, TopAbs_SOLID), 1) << c.name;
  EXPECT_EQ(Count(shape, TopAbs_FACE), c.faces) << c.name;
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape, props);
  EXPECT_NEAR(props.Mass(), c.volume, kVolumeTol * c.volume) << c.name << ": volume";
  for (const gp_Pnt& p : c.inside) {
    // A point within the tolerance of a face is classified as ON, not IN, so listed points must
    // keep clear of the boundary. This is also how the closed hem shows that no face is left
    // between its layers at z = t.
    BRepClass3d_SolidClassifier in(shape, p, QV_RESABS);
    EXPECT_EQ(in.State(), TopAbs_IN)
        << c.name << ": material at " << p.X() << " " << p.Y() << " " << p.Z();
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SolidFixture, testing::ValuesIn(SolidCases()),
                         [](const testing::TestParamInfo<SolidCase>& i) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, which rules out the readable ones with spaces and commas. The
                           // index follows the row order, so inserting a row renumbers those after
                           // it.
                           return "case" + std::to_string(i.index);
                         });

TEST(LSheetFixture, IsAnOpenShellOfTheInnerSurface) {
  const TopoDS_Shape sheet = fx::LSheet(kS);
  EXPECT_TRUE(BRepCheck_Analyzer(sheet).IsValid());
  EXPECT_EQ(Count(sheet, TopAbs_SOLID), 0);
  EXPECT_EQ(Count(sheet, TopAbs_SHELL), 1);
  EXPECT_EQ(Count(sheet, TopAbs_FACE), 3);
  EXPECT_FALSE(BRep_Tool::IsClosed(sheet));
  GProp_GProps props;
  BRepGProp::SurfaceProperties(sheet, props);
  // Base, quarter cylinder and leg, measured on the surface of radius r: 10 * (20 + 3.1416 + 15) =
  // 381.416. Using r + t here would describe the outer surface.
  const double area = kS.width * (kS.base + 0.5 * QV_PI * kS.r + kS.leg);
  EXPECT_NEAR(props.Mass(), area, kVolumeTol * area);
}

// The bend of the conical fixture is two cones; the inner one is at r1 from the start of the
// bend line (y = 0) and r2 from its end (y = width).
TEST(ConicalBendFixture, InnerConeRadiiAtTheEndsOfTheBendLine) {
  const TopoDS_Shape shape = fx::ConicalBend(kS, 2.0, 4.0);
  // Both ends of the bend line lie on the upper face of the base, z = t, where the inner surface
  // begins to curve.
  const gp_Pnt start(kS.base, 0.0, kS.t), end(kS.base, kS.width, kS.t);
  int cones = 0;
  for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More(); ex.Next()) {
    BRepAdaptor_Surface surface(TopoDS::Face(ex.Current()));
    if (surface.GetType() != GeomAbs_Cone) continue;
    ++cones;
    const gp_Lin axis(surface.Cone().Axis());
    // The two points differ just in z, so this holds when the axis runs nearer to the upper face
    // than to the lower one. The radius of a cone at a point on it is the distance of that point
    // from the axis.
    if (axis.Distance(start) < axis.Distance(gp_Pnt(kS.base, 0.0, 0.0))) {
      EXPECT_NEAR(axis.Distance(start), 2.0, QV_RESABS);
      EXPECT_NEAR(axis.Distance(end), 4.0, QV_RESABS);
    }
  }
  EXPECT_EQ(cones, 2);
}

// Faces and edges found by a point on them, first match in body order.
TEST(FixtureLookup, FindsFacesAndEdgesByPoint) {
  const QVHostBody body = fx::Body(fx::Plate());
  ASSERT_TRUE(body);
  const QVFACE top = fx::FaceAt(body.get(), gp_Pnt(20, 15, 1));
  ASSERT_FALSE(top.IsNull());
  const TopoDS_Face& topFace = TopoDS::Face(qv::ShapeOf(top));
  GProp_GProps props;
  BRepGProp::SurfaceProperties(topFace, props);
  // Among the faces of the 40 x 30 x 1 plate only the top has its centroid at z = 1; the sides
  // have it at 0.5 and the bottom at 0.
  EXPECT_NEAR(props.CentreOfMass().Z(), 1.0, QV_RESABS);

  // The middle of the vertical edge at the origin corner, so its vertices have x = 0 and y = 0.
  const QVEDGE edge = fx::EdgeAt(body.get(), gp_Pnt(0, 0, 0.5));
  ASSERT_FALSE(edge.IsNull());
  const TopoDS_Edge& e = TopoDS::Edge(qv::ShapeOf(edge));
  EXPECT_NEAR(BRep_Tool::Pnt(TopExp::FirstVertex(e)).X(), 0.0, QV_RESABS);
  EXPECT_NEAR(BRep_Tool::Pnt(TopExp::FirstVertex(e)).Y(), 0.0, QV_RESABS);

  // On an edge: the one of its two faces that comes first in the body.
  TopTools_IndexedMapOfShape faces;
  // The map numbers faces from 1 in the order they are met in the body, so a smaller index means
  // an earlier face.
  TopExp::MapShapes(qv::ShapeOf(body.get()), TopAbs_FACE, faces);
  TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
  TopExp::MapShapesAndUniqueAncestors(qv::ShapeOf(body.get()), TopAbs_EDGE, TopAbs_FACE, edgeFaces);
  // One past the last index, so that any face of the edge replaces it in the minimum.
  int first = faces.Extent() + 1;
  for (const TopoDS_Shape& f : edgeFaces.FindFromKey(e))
    first = std::min(first, faces.FindIndex(f));
  EXPECT_EQ(fx::FaceAt(body.get(), gp_Pnt(0, 0, 0.5)), qv::FaceOf(body.get(), faces(first)));

  // Neither lookup falls back to the nearest shape: a point 0.001 above the top finds no face, and
  // one in the middle of the top finds no edge.
  EXPECT_TRUE(fx::FaceAt(body.get(), gp_Pnt(20, 15, 1.001)).IsNull());
  EXPECT_TRUE(fx::EdgeAt(body.get(), gp_Pnt(20, 15, 1)).IsNull());
}

}  // namespace
