// Face utilities: connection of face sets, stable ordering of face groups, overlap seen along a
// normal, boxes, and the sweep direction of swept faces.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <TColgp_HArray1OfPnt.hxx>

#include "framework/host/QVHost.h"
#include "framework/lib/QVFaceUtil.h"
#include "framework/lib/QVSweepParameterizer.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/framework/lib/LibTestShapes.h"

namespace {
using fx::Faces;

// Two faces count as connected when a chain of shared edges within the list joins them. Top and
// bottom alone share no edge and answer 0; adding the front side, which borders both, gives 1. A
// repeated face adds nothing to connect, while an empty list and a list of nulls both answer 0.
TEST(AreConnected, FaceSets) {
  // The plate ends at x = 40 and the box starts at x = 50, so no edge can join their faces.
  QVHostBody body =
      fx::Body(lt::Compound({fx::Plate(), lt::Box(gp_Pnt(50, 0, 0), gp_Pnt(60, 10, 1))}));
  const QVFACE top = fx::FaceAt(body.get(), gp_Pnt(20, 15, 1));
  const QVFACE bottom = fx::FaceAt(body.get(), gp_Pnt(20, 15, 0));
  const QVFACE front = fx::FaceAt(body.get(), gp_Pnt(20, 0, 0.5));
  const QVFACE otherTop = fx::FaceAt(body.get(), gp_Pnt(55, 5, 1));
  struct Case {
    const char* name;
    LumoEntList<QVFACE> faces;
    int connected;
  } cases[] = {
      {"empty", Faces({}), 0},
      {"one face", Faces({top}), 1},
      {"one face twice", Faces({top, top}), 1},
      {"top and bottom (opposite)", Faces({top, bottom}), 0},
      {"top, bottom and the side joining them", Faces({bottom, top, front}), 1},
      {"faces of separate plates", Faces({top, otherTop}), 0},
      {"only null faces", Faces({QVFACE()}), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QVFaceUtil::AreConnected(c.faces), c.connected);
  }
}

TEST(SortFaceListBasedOnSize, LargestFirstAndStable) {
  QVHostBody body = fx::Body(fx::Plate());
  // A plate has six faces, which the indices up to f[5] below rely on.
  const std::vector<QVFACE> f = lt::AllFaces(body.get());
  LumoEntList<QVFACE> one1 = Faces({f[0]}), three1 = Faces({f[0], f[1], f[2]});
  LumoEntList<QVFACE> two = Faces({f[3], f[4]}), three2 = Faces({f[3], f[4], f[5]});
  LumoEntList<QVFACE> one2 = Faces({f[5]});
  // The groups are held by pointer, so the lists above must outlive this one, and sorting moves
  // pointers, not faces.
  QVFaceListList groups;
  for (LumoEntList<QVFACE>* g : {&one1, &three1, &two, &three2, &one2}) groups.Add(g);
  QVFaceUtil::SortFaceListBasedOnSize(groups);
  // Sizes go in as 1, 3, 2, 3, 1 and must come out as 3, 3, 2, 1, 1. Comparing addresses tells
  // equal-sized groups apart: three1 stays before three2, and one1 before one2.
  const std::vector<LumoEntList<QVFACE>*> expected{&three1, &three2, &two, &one1, &one2};
  ASSERT_EQ(groups.Count(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(groups[i], expected[i]) << i;
}

TEST(FindOverlappingFaces, StackedPlatesAndACylinderAbove) {
  // Plate A z in [0, 1]; plate B above it at z in [3, 4] shifted to x in [20, 60]; plate C at
  // the height of B but beside A; a rod of radius 1 along Y above A at x = 10 and one beside A.
  QVHostBody body = fx::Body(lt::Compound({
      fx::Plate(),
      lt::Box(gp_Pnt(20, 0, 3), gp_Pnt(60, 30, 4)),
      lt::Box(gp_Pnt(100, 0, 3), gp_Pnt(140, 30, 4)),
      BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(10, 0, 6), gp::DY()), 1.0, 30.0).Shape(),
      BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(-20, 0, 6), gp::DY()), 1.0, 30.0).Shape(),
  }));
  const QVFACE g = fx::FaceAt(body.get(), gp_Pnt(10, 15, 1));
  const QVFACE bBottom = fx::FaceAt(body.get(), gp_Pnt(30, 15, 3));
  const QVFACE bTop = fx::FaceAt(body.get(), gp_Pnt(30, 15, 4));
  const QVFACE cBottom = fx::FaceAt(body.get(), gp_Pnt(120, 15, 3));
  // The rod's axis lies at z = 6 and its radius is 1, so its lowest line, facing plate A, is at z
  // = 5.
  const QVFACE rod = fx::FaceAt(body.get(), gp_Pnt(10, 15, 5));
  const QVFACE farRod = fx::FaceAt(body.get(), gp_Pnt(-20, 15, 5));
  // A probe point that missed its face would otherwise turn the comparison below into one between
  // null faces.
  ASSERT_FALSE(g.IsNull() || bBottom.IsNull() || bTop.IsNull() || cBottom.IsNull() ||
               rod.IsNull() || farRod.IsNull());
  LumoEntList<QVFACE> out;
  // The candidates are shuffled on purpose: the result keeps their order and leaves out g itself.
  // Nearer faces do not hide farther ones, so bTop counts although bBottom lies between it and g.
  QVFaceUtil::FindOverlappingFaces(g, Faces({cBottom, bTop, g, farRod, rod, bBottom}), out);
  EXPECT_EQ(lt::ToVector(out), (std::vector<QVFACE>{bTop, rod, bBottom}));

  // Planes that touch only along an edge share no area.
  QVHostBody touching =
      fx::Body(lt::Compound({fx::Plate(), lt::Box(gp_Pnt(40, 0, 3), gp_Pnt(80, 30, 4))}));
  // Plate A ends at x = 40, just where the second box begins, so along the normal their outlines
  // meet in a line only.
  LumoEntList<QVFACE> none;
  QVFaceUtil::FindOverlappingFaces(fx::FaceAt(touching.get(), gp_Pnt(10, 15, 1)),
                                   Faces({fx::FaceAt(touching.get(), gp_Pnt(60, 15, 3))}), none);
  EXPECT_EQ(none.Count(), 0);
  QVFaceUtil::FindOverlappingFaces(QVFACE(), Faces({g}), none);
  EXPECT_EQ(none.Count(), 0);
}

TEST(FaceBoxes, UnionAndProjection) {
  QVHostBody body = fx::Body(fx::Plate());
  // The top face spans x from 0 to 40 at z = 1, and the side at x = 0 spans z from 0 to 1. The low
  // z of 0 can come only from the side, the high x of 40 only from the top.
  const QVBox u = QVFaceUtil::GetUnionBox(Faces(
      {fx::FaceAt(body.get(), gp_Pnt(20, 15, 1)), fx::FaceAt(body.get(), gp_Pnt(0, 15, 0.5))}));
  ASSERT_FALSE(u.is_empty());
  EXPECT_NEAR(u.low().x(), 0.0, 1e-6);
  EXPECT_NEAR(u.low().z(), 0.0, 1e-6);
  EXPECT_NEAR(u.high().x(), 40.0, 1e-6);
  EXPECT_NEAR(u.high().y(), 30.0, 1e-6);
  EXPECT_TRUE(QVFaceUtil::GetUnionBox(Faces({})).is_empty());

  const QVBox box(QVPosition(0, 0, 0), QVPosition(1, 2, 3));
  // Only the point's height along the normal matters: x and y keep their extents, and both z
  // bounds become 5.
  EXPECT_EQ(QVFaceUtil::GetProjectedBox(box, QVPosition(7, 7, 5), QVUnitVector(0, 0, 1)),
            QVBox(QVPosition(0, 0, 5), QVPosition(1, 2, 5)));
  EXPECT_TRUE(QVFaceUtil::GetProjectedBox(QVBox(), QVPosition(), QVUnitVector(0, 0, 1)).is_empty());
}

// A wavy B-spline profile in the XY plane extruded along Z by 5.
Handle(Geom_SurfaceOfLinearExtrusion) WavyWall() {
  Handle(TColgp_HArray1OfPnt) pts = new TColgp_HArray1OfPnt(1, 4);
  pts->SetValue(1, gp_Pnt(0, 0, 0));
  pts->SetValue(2, gp_Pnt(5, 2, 0));
  pts->SetValue(3, gp_Pnt(10, 0, 0));
  pts->SetValue(4, gp_Pnt(15, -2, 0));
  GeomAPI_Interpolate interpolate(pts, false, 1e-9);
  // Curve() raises an exception unless Perform() has succeeded first.
  interpolate.Perform();
  // In this surface u follows the profile and v the extrusion. It has no end in v, so callers must
  // cut it, here to v in [0, 5].
  return new Geom_SurfaceOfLinearExtrusion(interpolate.Curve(), gp::DZ());
}

TEST(FindSweepDirection, SweptFacesAndOthers) {
  const Handle(Geom_SurfaceOfLinearExtrusion) wall = WavyWall();
  const double u0 = wall->BasisCurve()->FirstParameter(), u1 = wall->BasisCurve()->LastParameter();
  // The conversion needs a bounded surface, hence the trimming first.
  Handle(Geom_BSplineSurface) swapped = GeomConvert::SurfaceToBSplineSurface(
      new Geom_RectangularTrimmedSurface(wall, u0, u1, 0.0, 5.0));
  // Exchanges the parameters in place, so the straight direction is now u and the profile v.
  swapped->ExchangeUV();
  QVHostBody extrusion = fx::Body(BRepBuilderAPI_MakeFace(wall, u0, u1, 0.0, 5.0, 1e-7).Face());
  QVHostBody spline = fx::Body(BRepBuilderAPI_MakeFace(swapped, 1e-7).Face());
  QVHostBody plate = fx::Body(fx::Plate());
  QVHostBody rod = fx::Body(BRepPrimAPI_MakeCylinder(2.0, 5.0).Shape());
  struct Case {
    const char* name;
    QVFACE face;
    // Here dir is 0 when u follows the profile and 1 when v does. A cylinder answers 0 for swept,
    // like a plane, although it too could be described as an extrusion.
    int swept, dir;
  } cases[] = {
      {"extruded B-spline profile", lt::AllFaces(extrusion.get()).front(), 1, 0},
      {"the same wall as a B-spline surface, u and v exchanged", lt::AllFaces(spline.get()).front(),
       1, 1},
      {"plane", lt::AllFaces(plate.get()).front(), 0, -1},
      {"cylinder", fx::FaceAt(rod.get(), gp_Pnt(2, 0, 2.5)), 0, -1},
      {"null face", QVFACE(), 0, -1},
  };
  const QVSweepParameterizer sweep;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset for each case, so that a direction found for an earlier face cannot pass for this
    // one's. Faces that are not swept must leave -1 here.
    int dir = -1;
    EXPECT_EQ(sweep.FindSweepDirection(c.face, dir), c.swept);
    EXPECT_EQ(dir, c.dir);
  }
}

}  // namespace
