// The curves of edges on planar faces, which a body stores in its edges while it lives: the
// very curves Open CASCADE would project on the fly, over the same range, one for an edge that
// two faces of one plane share, taken out again when the body goes, is written or is modified.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>
#include <string>
#include <vector>

#include "framework/host/QVHostWriter.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/fixtures/ScratchFiles.h"

namespace {

// Plate 40 x 30 x 1 with a hole of radius 5 at (20, 15) whose planar faces hold no curve on
// their plane, as parts read from STEP come.
TopoDS_Shape PlateOfBareEdges() {
  BRepBuilderAPI_MakePolygon outline(gp_Pnt(0, 0, 0), gp_Pnt(40, 0, 0), gp_Pnt(40, 30, 0),
                                     gp_Pnt(0, 30, 0), Standard_True);
  const TopoDS_Edge circle =
      BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(20, 15, 0), gp::DZ()), 5.0));
  TopoDS_Wire hole = BRepBuilderAPI_MakeWire(circle);
  hole.Reverse();
  BRepBuilderAPI_MakeFace face(gp_Pln(), outline.Wire());
  face.Add(hole);
  const TopoDS_Shape plate = BRepPrimAPI_MakePrism(face.Face(), gp_Vec(0, 0, 1)).Shape();
  BRep_Builder builder;
  for (TopExp_Explorer f(plate, TopAbs_FACE); f.More(); f.Next()) {
    const TopoDS_Face& face = TopoDS::Face(f.Current());
    if (Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face)).IsNull()) continue;
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
      const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
      builder.UpdateEdge(edge, Handle(Geom2d_Curve)(), face, BRep_Tool::Tolerance(edge));
    }
  }
  return plate;
}

// Sheet of two squares side by side on one plane, sharing the edge between them, whose edges
// hold no curve on it: each edge's curve on the plane serves both faces.
TopoDS_Shape SplitSheetOfBareEdges() {
  const gp_Pnt p[] = {gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(20, 0, 0),
                      gp_Pnt(20, 10, 0), gp_Pnt(10, 10, 0), gp_Pnt(0, 10, 0)};
  auto edge = [&](int a, int b) { return TopoDS_Edge(BRepBuilderAPI_MakeEdge(p[a], p[b])); };
  const TopoDS_Edge shared = edge(1, 4);
  const Handle(Geom_Plane) plane = new Geom_Plane(gp_Pln());
  BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  const TopoDS_Edge left[] = {edge(0, 1), shared, edge(4, 5), edge(5, 0)};
  const TopoDS_Edge right[] = {edge(1, 2), edge(2, 3), edge(3, 4), TopoDS::Edge(shared.Reversed())};
  for (const auto* edges : {left, right}) {
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    for (int i = 0; i < 4; ++i) builder.Add(wire, edges[i]);
    TopoDS_Face face;
    builder.MakeFace(face, plane, 1e-7);
    builder.Add(face, wire);
    builder.Add(shell, face);
  }
  return shell;
}

struct PlaneCurve {
  TopoDS_Edge edge;
  TopoDS_Face face;
  double first, last;
  std::vector<gp_Pnt2d> samples;  // at first, middle and last
};

// The curves on planes of the shape's edges, as BRep_Tool answers them now; `stored` counts
// those held by the edges.
std::vector<PlaneCurve> PlaneCurves(const TopoDS_Shape& shape, int& stored) {
  std::vector<PlaneCurve> out;
  stored = 0;
  for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next()) {
    const TopoDS_Face& face = TopoDS::Face(f.Current());
    if (Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face)).IsNull()) continue;
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
      PlaneCurve c{TopoDS::Edge(e.Current()), face, 0.0, 0.0, {}};
      Standard_Boolean isStored = Standard_False;
      const Handle(Geom2d_Curve) pc =
          BRep_Tool::CurveOnSurface(c.edge, face, c.first, c.last, &isStored);
      stored += isStored;
      for (double t : {c.first, 0.5 * (c.first + c.last), c.last})
        c.samples.push_back(pc->Value(t));
      out.push_back(c);
    }
  }
  return out;
}

TEST(PlaneCurves, TheBodyStoresTheProjectedCurvesOfItsPlanarFacesWhileItLives) {
  // The plate as it is and moved away, so that the faces' locations count too.
  gp_Trsf away;
  away.SetTranslation(gp_Vec(100, -50, 7));
  for (const TopoDS_Shape& shape :
       {PlateOfBareEdges(), PlateOfBareEdges().Moved(away), SplitSheetOfBareEdges()}) {
    int stored = 0;
    const std::vector<PlaneCurve> before = PlaneCurves(shape, stored);
    ASSERT_EQ(stored, 0) << "the curves must be projected before";
    std::vector<PlaneCurve> after;
    {
      const QVHostBody body = fx::Body(shape);
      ASSERT_TRUE(body);
      after = PlaneCurves(shape, stored);
    }
    EXPECT_EQ(stored, static_cast<int>(after.size()));
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
      EXPECT_EQ(after[i].first, before[i].first);
      EXPECT_EQ(after[i].last, before[i].last);
      for (size_t k = 0; k < after[i].samples.size(); ++k) {
        EXPECT_EQ(after[i].samples[k].X(), before[i].samples[k].X());
        EXPECT_EQ(after[i].samples[k].Y(), before[i].samples[k].Y());
      }
    }
    PlaneCurves(shape, stored);
    EXPECT_EQ(stored, 0) << "the shape goes back as it came";
  }
}

TEST(PlaneCurves, AWrittenBodyIsWrittenAsItCame) {
  // The BREP text of the plate written before and while it is a body.
  const TopoDS_Shape plate = PlateOfBareEdges();
  const fx::ScratchDir dir;
  const std::string bare = dir.File("bare.brep"), path = dir.File("plate.brep");
  ASSERT_TRUE(BRepTools::Write(plate, bare.c_str()));
  const QVHostBody body = fx::Body(plate);
  ASSERT_TRUE(body);
  std::string error;
  ASSERT_TRUE(QVHostWriteBody(body.get(), path.c_str(), &error)) << error;
  EXPECT_EQ(fx::ReadFile(path).value_or(""), fx::ReadFile(bare).value_or("-"));
}

}  // namespace
