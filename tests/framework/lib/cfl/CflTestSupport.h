#pragma once
// Shared pieces of the fillet recogniser tests: a Cfl session per test, recognition over a
// body, lookups of features by face, and the test bodies the fixtures do not provide.
#include <gtest/gtest.h>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <cmath>
#include <gp_Circ.hxx>
#include <initializer_list>
#include <vector>

#include "framework/lib/QVSession.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles_occt.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/framework/lib/LibTestShapes.h"

namespace cflt {

class CflSessionTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(CflInitializeSession().code(), 0); }
  void TearDown() override { CflTerminateSession(); }
};

// Features of one recognition call, released with the holder.
struct Found {
  LumoList<CflFeature*> features;
  QVOutcome outcome;
  Found() = default;
  Found(const Found&) = delete;
  ~Found() { CflDeleteFeatures(features); }
  // The feature of face, or null.
  CflFeature* Of(const QVFACE& face) const {
    for (int i = 0; i < features.Count(); ++i)
      if (features[i]->GetData()->GetFace() == face) return features[i];
    return nullptr;
  }
};

inline void Recognize(const LumoEntList<QVFACE>& faces, Found& found,
                      const CflFilletControls& controls = CflFilletControls()) {
  found.outcome = CflRecognizeFilletsLocal(faces, found.features, controls, nullptr);
}

// Edges of the shape, in map order, whose middle lies within 1e-6 of one of the points.
inline std::vector<TopoDS_Edge> EdgesThrough(const TopoDS_Shape& shape,
                                             std::initializer_list<gp_Pnt> points) {
  TopTools_IndexedMapOfShape edges;
  TopExp::MapShapes(shape, TopAbs_EDGE, edges);
  std::vector<TopoDS_Edge> out;
  for (const gp_Pnt& p : points)
    for (int i = 1; i <= edges.Extent(); ++i) {
      const TopoDS_Edge& e = TopoDS::Edge(edges(i));
      BRepAdaptor_Curve c(e);
      if (c.Value(0.5 * (c.FirstParameter() + c.LastParameter())).Distance(p) < 1e-6)
        out.push_back(e);
    }
  return out;
}

// Box 10 x 10 x 10 at the origin whose edges through the given mid points carry a fillet of r.
inline TopoDS_Shape FilletedBox(double r, std::initializer_list<gp_Pnt> edgeMids) {
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(10.0, 10.0, 10.0).Shape();
  BRepFilletAPI_MakeFillet fillet(box);
  for (const TopoDS_Edge& e : EdgesThrough(box, edgeMids)) fillet.Add(r, e);
  return fillet.Shape();
}

// Disc of radius 10 and height 5 on the XY plane whose top rim carries a fillet of radius 1.
inline TopoDS_Shape FilletedDisc() {
  BRepPrimAPI_MakeCylinder disc(10.0, 5.0);
  BRepFilletAPI_MakeFillet fillet(disc.Shape());
  for (const TopoDS_Edge& e : EdgesThrough(disc.Shape(), {gp_Pnt(-10, 0, 5)})) fillet.Add(1.0, e);
  return fillet.Shape();
}

// The default L (t 1, r 2, width 10) whose inner bend face is cut across the bend at y = 5.
inline TopoDS_Shape LWithBendCutAcross() {
  const gp_Circ arc(gp_Ax2(gp_Pnt(20, 5, 3), gp::DY(), gp::DX()), 2.0);
  return lt::SplitBy(fx::LProfile(),
                     {BRepBuilderAPI_MakeEdge(arc, gp_Pnt(22, 5, 3), gp_Pnt(20, 5, 1)).Edge()});
}

// The default L whose inner bend face is cut along the bend at 45 degrees.
inline TopoDS_Shape LWithBendCutAlong() {
  const double h = std::sqrt(2.0);
  return lt::SplitBy(
      fx::LProfile(),
      {BRepBuilderAPI_MakeEdge(gp_Pnt(20 + h, 0, 3 - h), gp_Pnt(20 + h, 10, 3 - h)).Edge()});
}

// Upper half of a sphere of radius 5: a sphere cap on a disc.
inline TopoDS_Shape Hemisphere() { return BRepPrimAPI_MakeSphere(5.0, 0.0, 0.5 * M_PI).Shape(); }

// Point of the L bend face of radius rad (about the axis (20, y, 3)) at angle deg from the base.
inline gp_Pnt OnLBend(double rad, double deg, double y = 5.0) {
  const double a = deg * M_PI / 180.0;
  return gp_Pnt(20 + rad * std::sin(a), y, 3 - rad * std::cos(a));
}

}  // namespace cflt
