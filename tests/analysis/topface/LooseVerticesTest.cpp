// Opposite faces of a part exported with loose tolerances: the vertices of a face lie off it by
// more than the face's tolerance (within their own and their edges'), as in files other
// systems write. The faces still pair across the sheet.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include "tests/analysis/topface/TopFaceTestSupport.h"

namespace {

constexpr double kLooseTolerance = 2e-4;

// The default L (t 1, r 2, leg x in [22, 23] over z in [3, 18]) whose leg vertices are moved
// 5e-5 along +x, off the leg's inner and outer faces; those vertices and their edges carry a
// tolerance of 2e-4.
TopoDS_Shape LWithLooseLegVertices() {
  const TopoDS_Shape shape = BRepBuilderAPI_Copy(fx::LProfile()).Shape();
  BRep_Builder builder;
  TopTools_IndexedMapOfShape moved;
  TopTools_IndexedMapOfShape vertices;
  TopExp::MapShapes(shape, TopAbs_VERTEX, vertices);
  for (int i = 1; i <= vertices.Extent(); ++i) {
    const TopoDS_Vertex& v = TopoDS::Vertex(vertices(i));
    const gp_Pnt p = BRep_Tool::Pnt(v);
    if (p.X() < 21.5 || p.Z() < 2.5) continue;
    builder.UpdateVertex(v, p.Translated(gp_Vec(5e-5, 0, 0)), kLooseTolerance);
    moved.Add(v);
  }
  for (TopExp_Explorer e(shape, TopAbs_EDGE); e.More(); e.Next()) {
    const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
    TopoDS_Vertex first, last;
    TopExp::Vertices(edge, first, last);
    if (moved.Contains(first) || moved.Contains(last)) builder.UpdateEdge(edge, kLooseTolerance);
  }
  return shape;
}

TEST(LooseVertices, FacesWhoseVerticesLieOffThemStillPairAcrossTheSheet) {
  const QVHostBody body = fx::Body(LWithLooseLegVertices());
  const QVFACE base = fx::FaceAt(body.get(), gp_Pnt(10, 5, 1));
  const QVFACE inner = fx::FaceAt(body.get(), gp_Pnt(22, 5, 10));
  const QVFACE outer = fx::FaceAt(body.get(), gp_Pnt(23, 5, 10));
  ASSERT_FALSE(inner.IsNull() || outer.IsNull());
  tf::Region region(body.get(), base, 1.0);
  ASSERT_NE(&*region, nullptr);
  LumoEntList<QVFACE> opposite;
  region->GetOppositeFaces(inner, opposite);
  EXPECT_EQ(opposite.Count(), 1);
  EXPECT_TRUE(opposite.Find(outer));
  EXPECT_TRUE(region->IsTopFace(inner) || region->IsBottomFace(inner));
}

}  // namespace
