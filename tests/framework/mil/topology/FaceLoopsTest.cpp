// The loops of a face start with the wire the kernel takes as its outer wire, wherever that wire
// stands among the face's wires, and keep the others in their order; on faces built with the
// outer wire first, in the middle and last, and on every face of parts with holes.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Plane.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <string>
#include <vector>

#include "framework/mil/QVHandles_occt.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/framework/mil/topology/TopologyTestUtil.h"

namespace {

std::vector<TopoDS_Wire> LoopWires(const QVFACE& f) {
  MILEntList outer, inner;
  MOD_FACE(f).all_loops(outer, inner);
  outer.Add(inner);
  std::vector<TopoDS_Wire> wires;
  for (const QVLOOP& l : tt::Items<QVLOOP>(outer)) wires.push_back(TopoDS::Wire(qv::ShapeOf(l)));
  return wires;
}

// The face's wires in iterator order with the kernel's outer wire moved to the front.
std::vector<TopoDS_Wire> ExpectedWires(const TopoDS_Face& face) {
  std::vector<TopoDS_Wire> wires;
  const TopoDS_Wire outer = BRepTools::OuterWire(face);
  for (TopoDS_Iterator it(face); it.More(); it.Next())
    if (it.Value().IsSame(outer))
      wires.insert(wires.begin(), TopoDS::Wire(it.Value()));
    else
      wires.push_back(TopoDS::Wire(it.Value()));
  return wires;
}

void ExpectOuterFirst(const QVBODY& body) {
  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(qv::BodyRecOf(body)->ctx->Shape(), TopAbs_FACE, faces);
  for (int i = 1; i <= faces.Extent(); ++i) {
    const std::vector<TopoDS_Wire> expected = ExpectedWires(TopoDS::Face(faces(i)));
    const std::vector<TopoDS_Wire> got = LoopWires(qv::FaceOf(body, faces(i)));
    ASSERT_EQ(got.size(), expected.size()) << "face " << i;
    for (size_t k = 0; k < got.size(); ++k)
      EXPECT_TRUE(got[k].IsSame(expected[k])) << "face " << i << " loop " << k;
  }
}

TopoDS_Wire Square(double x, double y, double side) {
  return BRepBuilderAPI_MakePolygon(gp_Pnt(x, y, 0), gp_Pnt(x + side, y, 0),
                                    gp_Pnt(x + side, y + side, 0), gp_Pnt(x, y + side, 0), true)
      .Wire();
}

// A plane face of a 10 mm square with three square holes, the square the outer-th wire added.
TopoDS_Face PlateFace(size_t outerAt) {
  std::vector<TopoDS_Wire> wires = {Square(1, 1, 2), Square(4, 4, 2), Square(7, 1, 2)};
  for (TopoDS_Wire& hole : wires) hole.Reverse();
  wires.insert(wires.begin() + static_cast<long>(outerAt), Square(0, 0, 10));
  BRep_Builder b;
  TopoDS_Face face;
  b.MakeFace(face, new Geom_Plane(gp::XOY()), 1e-7);
  for (const TopoDS_Wire& w : wires) b.Add(face, w);
  return face;
}

TEST(FaceLoops, OuterWireFirstWhereverItStands) {
  for (size_t at : {0u, 2u, 3u}) {
    SCOPED_TRACE("outer wire added at " + std::to_string(at));
    const TopoDS_Face face = PlateFace(at);
    std::vector<TopoDS_Wire> added;
    for (TopoDS_Iterator it(face); it.More(); it.Next()) added.push_back(TopoDS::Wire(it.Value()));
    const QVHostBody body = fx::Body(face);
    ASSERT_TRUE(body);
    const std::vector<TopoDS_Wire> got = LoopWires(tt::Faces(body.get()).front());
    ASSERT_EQ(got.size(), 4u);
    EXPECT_TRUE(got.front().IsSame(added[at]));
    added.erase(added.begin() + static_cast<long>(at));
    for (size_t k = 0; k < added.size(); ++k) EXPECT_TRUE(got[k + 1].IsSame(added[k]));
  }
}

TEST(FaceLoops, OuterWireFirstOnPartsWithHoles) {
  const QVHostBody plate = fx::Body(fx::PlateWithHoleAndCutout());
  ASSERT_TRUE(plate);
  ExpectOuterFirst(plate.get());
  for (const char* name : {"thelio-gpu-brace.step", "ender3-power-holder.step"}) {
    SCOPED_TRACE(name);
    const QVHostBody body((std::string(ZQV_CORPUS_DIR) + "/" + name).c_str());
    if (body) ExpectOuterFirst(body.get());
  }
}

}  // namespace
