// The face across an edge: manifold edges, seams, free edges and a non-manifold edge shared by
// three faces, with the partner-across-air switch on and off.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>

#include "framework/mil/MILControls.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODFace.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/framework/mil/geometry/GeomTestUtil.h"

namespace {

// Three square faces on the edge from (0, 0, 0) to (0, 10, 0): "left" in z = 0 towards -X,
// "right" in z = 0 towards +X and "wall" in x = 0 towards +Z, in one shell.
TopoDS_Shape TJunction() {
  const TopoDS_Edge shared = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(0, 10, 0)).Edge();
  const auto face = [&](const gp_Vec& out) {
    const gp_Pnt a(0, 0, 0), b(0, 10, 0);
    const gp_Pnt c = b.Translated(out), d = a.Translated(out);
    BRepBuilderAPI_MakeWire w(shared, BRepBuilderAPI_MakeEdge(b, c).Edge(),
                              BRepBuilderAPI_MakeEdge(c, d).Edge(),
                              BRepBuilderAPI_MakeEdge(d, a).Edge());
    return BRepBuilderAPI_MakeFace(w.Wire(), Standard_True).Face();
  };
  TopoDS_Shell shell;
  BRep_Builder b;
  b.MakeShell(shell);
  b.Add(shell, face(gp_Vec(-10, 0, 0)));
  b.Add(shell, face(gp_Vec(10, 0, 0)));
  b.Add(shell, face(gp_Vec(0, 0, 10)));
  return shell;
}

TEST(PartnerFace, ManifoldSeamAndFreeEdges) {
  const QVHostBody plate = fx::Body(fx::Plate());
  const QVFACE top = fx::FaceAt(plate.get(), gp_Pnt(10, 10, 1));
  const QVFACE end = fx::FaceAt(plate.get(), gp_Pnt(0, 10, 0.5));
  const MOD_COEDGE c(gt::CoedgeIn(fx::EdgeAt(plate.get(), gp_Pnt(0, 10, 1)), top));
  EXPECT_TRUE(c.owner_face_partner() == MOD_FACE(end));

  const QVHostBody cyl = fx::Body(BRepPrimAPI_MakeCylinder(5.0, 10.0).Shape());
  const QVFACE side = fx::FaceAt(cyl.get(), gp_Pnt(0, 5, 5));
  const MOD_COEDGE seam(gt::CoedgeIn(fx::EdgeAt(cyl.get(), gp_Pnt(5, 0, 5)), side));
  EXPECT_TRUE(seam.owner_face_partner() == MOD_FACE(side));

  const QVHostBody sheet = fx::Body(fx::LSheet());
  const QVFACE base = fx::FaceAt(sheet.get(), gp_Pnt(10, 5, 1));
  EXPECT_TRUE(MOD_COEDGE(gt::CoedgeIn(fx::EdgeAt(sheet.get(), gp_Pnt(0, 5, 1)), base))
                  .owner_face_partner()
                  .IsNull());
  EXPECT_TRUE(MOD_COEDGE().owner_face_partner().IsNull());
}

TEST(PartnerFace, AcrossAirOnANonManifoldEdge) {
  const QVHostBody body = fx::Body(TJunction());
  const QVFACE left = fx::FaceAt(body.get(), gp_Pnt(-5, 5, 0));
  const QVFACE right = fx::FaceAt(body.get(), gp_Pnt(5, 5, 0));
  const QVFACE wall = fx::FaceAt(body.get(), gp_Pnt(0, 5, 5));
  const QVEDGE e = fx::EdgeAt(body.get(), gp_Pnt(0, 5, 0));
  ASSERT_EQ(gt::UsesOf(e).size(), 3u);
  const MOD_COEDGE fromLeft(gt::CoedgeIn(e, left));
  // Rotating about the edge from the left face towards its normal: through +Z the wall comes
  // first, through -Z the right face.
  const bool up = MOD_FACE(left).normal(gt::P(-5, 5, 0)).z() > 0.0;
  {
    const MILPartnerAcrossAirGuard on(1);
    EXPECT_TRUE(fromLeft.owner_face_partner() == MOD_FACE(up ? wall : right));
  }
  {
    const MILPartnerAcrossAirGuard off(0);
    EXPECT_TRUE(fromLeft.owner_face_partner() == fromLeft.partner().owner_face());
  }
  // The code between two named faces of the edge: the wall stands at a right angle.
  double angle = 0.0;
  const int code = fromLeft.edge_mid_convexity(angle, MOD_FACE(wall), MOD_FACE(left));
  EXPECT_TRUE(code == 0 || code == 1) << code;
  EXPECT_NEAR(angle, QV_PI_by_2, 1e-9);
}

}  // namespace
