#pragma once
// Chamfered test bodies and the common frame of the chamfer tests: an open recogniser session,
// and features and chains released at the end of each test.
#include <gtest/gtest.h>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepFilletAPI_MakeChamfer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include "foundation/LumoList.h"
#include "framework/lib/QVSession.h"
#include "framework/lib/cfl/Cfl.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles_occt.h"
#include "tests/fixtures/Fixtures.h"

namespace ct {

// The sub-shape of kind whose middle lies within 1e-6 of p (edges: curve middle; faces: any
// point of the face), or a null shape.
inline TopoDS_Edge EdgeThrough(const TopoDS_Shape& s, const gp_Pnt& p) {
  for (TopExp_Explorer x(s, TopAbs_EDGE); x.More(); x.Next()) {
    BRepAdaptor_Curve c(TopoDS::Edge(x.Current()));
    if (c.Value(0.5 * (c.FirstParameter() + c.LastParameter())).Distance(p) < 1e-6)
      return TopoDS::Edge(x.Current());
  }
  return TopoDS_Edge();
}

// Box 10 x 10 x 10 whose vertical edge at x = y = 10 carries a two-distance chamfer: 1 on the
// face x = 10, 2 on the face y = 10.
inline TopoDS_Shape TwoDistanceChamferBox() {
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 10, 10).Shape();
  TopoDS_Face side;
  for (TopExp_Explorer x(box, TopAbs_FACE); x.More(); x.Next()) {
    GProp_GProps g;
    BRepGProp::SurfaceProperties(x.Current(), g);
    if (std::abs(g.CentreOfMass().X() - 10.0) < 1e-9) side = TopoDS::Face(x.Current());
  }
  BRepFilletAPI_MakeChamfer mk(box);
  mk.Add(1.0, 2.0, EdgeThrough(box, gp_Pnt(10, 10, 5)), side);
  return mk.Shape();
}

// Plate(40, 30, 1) with a through hole of diameter 6 at (10, 15) and a rectangular cutout,
// the hole's top rim chamfered by c: a conical chamfer.
inline TopoDS_Shape CountersunkPlate(double c) {
  const TopoDS_Shape plate = fx::PlateWithHoleAndCutout();
  BRepFilletAPI_MakeChamfer mk(plate);
  for (TopExp_Explorer x(plate, TopAbs_EDGE); x.More(); x.Next()) {
    BRepAdaptor_Curve curve(TopoDS::Edge(x.Current()));
    if (curve.GetType() == GeomAbs_Circle &&
        std::abs(curve.Value(curve.FirstParameter()).Z() - 1.0) < 1e-9)
      mk.Add(c, TopoDS::Edge(x.Current()));
  }
  return mk.Shape();
}

// Prism of length 5 along Y over the trapezoid (0,0) (10,0) (8,2) (0,2) in XZ: its bevel meets
// the top at 45 degrees and the bottom at 135 degrees (an obtuse spring).
inline TopoDS_Shape Bevel() {
  BRepBuilderAPI_MakePolygon p(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(8, 0, 2), gp_Pnt(0, 0, 2),
                               true);
  return BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeFace(p.Wire()).Face(), gp_Vec(0, 5, 0)).Shape();
}

inline int FaceCount(const TopoDS_Shape& s) {
  TopTools_IndexedMapOfShape m;
  TopExp::MapShapes(s, TopAbs_FACE, m);
  return m.Extent();
}

inline double Volume(const TopoDS_Shape& s) {
  GProp_GProps g;
  BRepGProp::VolumeProperties(s, g);
  return g.Mass();
}

// Opens the recogniser session for a test; features and chains put in the lists are
// released at its end.
class CflTest : public ::testing::Test {
 protected:
  void SetUp() override { CflInitializeSession(); }
  void TearDown() override {
    CflDeleteChains(chains);
    CflDeleteFeatures(features);
    CflTerminateSession();
  }

  // The chamfers of body, kept in features.
  LumoList<CflFeature*> Recognize(const QVBODY& body, const CflChamferControls& controls = {}) {
    LumoList<CflFeature*> out;
    EXPECT_EQ(CflRecognizeChamfers(body, out, controls).code(), 0);
    features.AppendList(out);
    return out;
  }

  LumoList<CflFeature*> features;
  LumoList<CflChain*> chains;
};

}  // namespace ct
