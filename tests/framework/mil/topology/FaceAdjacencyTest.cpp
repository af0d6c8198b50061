// Adjacency, loops and bounding entities of faces, on plates, a pyramid and L profiles.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>

#include "tests/fixtures/Fixtures.h"
#include "tests/framework/mil/topology/TopologyTestUtil.h"

namespace {
using tt::Contains;

// Square pyramid: base [0, 2] x [0, 2] at z = 0, apex (1, 1, 2).
TopoDS_Shape Pyramid() {
  // The two flags ask for a solid and for ruled faces, so the four sides are flat triangles. The
  // side over y = 0 then follows y = z / 2, which puts (1, 0.5, 1) on it.
  BRepOffsetAPI_ThruSections loft(true, true);
  loft.AddWire(BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(2, 2, 0),
                                          gp_Pnt(0, 2, 0), true)
                   .Wire());
  // A section that is a single point closes the loft: all four sides end in this one vertex, which
  // makes opposite sides meet there and nowhere else.
  loft.AddVertex(BRepBuilderAPI_MakeVertex(gp_Pnt(1, 1, 2)).Vertex());
  return loft.Shape();
}

// A plate has six faces, and each touches all the others except the one opposite: 6 - 1 - 1 = 4
// neighbours. Top and bottom share neither an edge nor a vertex, so they are unconnected whichever
// way AreConnected is asked.
TEST(FaceAdjacency, PlateFacesHaveFourNeighboursAndNoneAcrossTheThickness) {
  const QVHostBody body = fx::Body(fx::Plate());
  const MOD_FACE top(fx::FaceAt(body.get(), gp_Pnt(20, 15, 1)));
  const MOD_FACE bottom(fx::FaceAt(body.get(), gp_Pnt(20, 15, 0)));
  const MOD_FACE side(fx::FaceAt(body.get(), gp_Pnt(20, 0, 0.5)));
  for (const QVFACE& f : tt::Faces(body.get())) EXPECT_EQ(tt::Neighbours(f).size(), 4u);
  EXPECT_EQ(top.IsAdjacent(bottom), 0);
  EXPECT_EQ(top.AreConnected(bottom, 0), 0);
  EXPECT_EQ(top.AreConnected(bottom, 1), 0);
  // A face counts as connected to itself but has no common coedge with itself, so code that treats
  // a connection as proof of a shared coedge must handle the same face on both sides.
  EXPECT_EQ(top.AreConnected(top, 0), 1);
  EXPECT_TRUE(top.find_common_coedge(bottom).IsNull());
  EXPECT_TRUE(top.find_common_coedge(top).IsNull());
  MILEntList list;
  // Neither call may add an entry. The same list then goes to the call for the side, where it must
  // hold exactly one coedge.
  top.find_common_coedge_list(bottom, list);
  top.find_common_coedge_list(top, list);
  EXPECT_EQ(list.Count(), 0);
  top.find_common_coedge_list(side, list);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.GetAt(0), top.find_common_coedge(side).entity());
  // The coedge found belongs to the face that was asked, and its partner to the face passed in.
  // Swapping the two faces would give the other coedge of the same edge.
  EXPECT_EQ(MOD_COEDGE(QVCOEDGE(list.GetAt(0))).owner_face(), top);
  EXPECT_EQ(MOD_COEDGE(QVCOEDGE(list.GetAt(0))).partner().owner_face(), side);
}

// The first and third lists run in parallel: entry i of the third is the edge between the top and
// entry i of the first.
TEST(FaceAdjacency, AdjacentFacesThirdListHoldsTheSharedEdges) {
  const QVHostBody body = fx::Body(fx::Plate());
  const MOD_FACE top(fx::FaceAt(body.get(), gp_Pnt(20, 15, 1)));
  MILEntList first, second, third;
  top.get_adjacent_faces(first, second, third);
  ASSERT_EQ(third.Count(), 4);
  for (int i = 0; i < 4; ++i) {
    // The edge may name its two faces in either order, so both arrangements are accepted, but the
    // other face must be the one at the same index.
    MOD_FACE f1, f2;
    MOD_EDGE(QVEDGE(third.GetAt(i))).adjacent_faces(f1, f2);
    EXPECT_TRUE((f1 == top && f2.entity() == first.GetAt(i)) ||
                (f2 == top && f1.entity() == first.GetAt(i)));
  }
  // Neighbours follow this face's coedge order.
  const auto coedges = tt::Coedges(top.entity());
  // Comparing index by index works because the top has a single loop of four coedges, each leading
  // to a different face. With repeated neighbours the positions would no longer match.
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(MOD_COEDGE(coedges[i]).partner().owner_face().entity(), first.GetAt(i));
}

// The top has one outer loop and two inner ones, round the hole and round the cutout. The points
// for the walls are taken at half the thickness, z = 0.5, away from the edges, so each picks a
// single face.
TEST(FaceAdjacency, TopFaceOfPlateWithHoleSplitsOuterAndInnerNeighbours) {
  const QVHostBody body = fx::Body(fx::PlateWithHoleAndCutout());
  const MILFace top(fx::FaceAt(body.get(), gp_Pnt(5, 5, 1)));
  const QVFACE hole = fx::FaceAt(body.get(), gp_Pnt(13, 15, 0.5));
  const QVFACE cutoutWall = fx::FaceAt(body.get(), gp_Pnt(25, 15, 0.5));
  const QVFACE side = fx::FaceAt(body.get(), gp_Pnt(0, 15, 0.5));
  ASSERT_FALSE(hole.IsNull() || cutoutWall.IsNull() || side.IsNull());

  MILEntList outer, inner;
  top.all_loops(outer, inner);
  ASSERT_EQ(outer.Count(), 1);
  EXPECT_EQ(inner.Count(), 2);
  EXPECT_EQ(MILLoop(QVLOOP(outer.GetAt(0))).IsExternal(), 1);

  // The first list takes the faces across the outer loop, the second those across the inner loops.
  MILEntList out1, out2;
  top.GetAdjFaces(out1, out2);
  const auto across = tt::Items<QVFACE>(out1), ring = tt::Items<QVFACE>(out2);
  EXPECT_EQ(across.size(), 4u);
  EXPECT_EQ(ring.size(), 5u);  // the hole wall and the four cutout walls
  EXPECT_TRUE(Contains(across, side));
  EXPECT_TRUE(Contains(ring, hole) && Contains(ring, cutoutWall));
  // 4 + 5 must equal the full neighbour count of 9, so a face reported in both lists or missing
  // from both would show here.
  EXPECT_EQ(across.size() + ring.size(), tt::Neighbours(top.entity()).size());

  const MOD_COEDGE rim = top.find_common_coedge(MOD_FACE(hole));
  ASSERT_FALSE(rim.IsNull());
  EXPECT_EQ(MILLoop(rim.loop().entity()).IsExternal(), 0);
  // Passing a loop limits the search to that loop. The hole meets the top only along an inner
  // loop, so the outer loop gives null, while the rim's own loop gives the same coedge as the
  // search without a loop.
  EXPECT_TRUE(top.find_common_coedge(MOD_FACE(hole), MOD_LOOP(QVLOOP(outer.GetAt(0)))).IsNull());
  EXPECT_EQ(top.find_common_coedge(MOD_FACE(hole), rim.loop()), rim);

  MILEntList edges, external, vertices;
  top.all_edges(edges);
  top.GetAllExternalEdges(external);
  top.all_vertices(vertices);
  EXPECT_EQ(edges.Count(), 9);  // 4 outer, 1 circle, 4 cutout
  EXPECT_EQ(external.Count(), 4);
  // Four outer corners, four cutout corners and the one vertex at which the closed circle starts
  // and ends.
  EXPECT_EQ(vertices.Count(), 9);
}

// The first common coedge, asked from a face with many inner loops and from each of its small
// neighbours, is the asking face's first coedge in loop order whose partner lies on the other.
TEST(FaceAdjacency, FirstCommonCoedgeOfAFaceWithManyLoops) {
  fx::DimpledPlateSize size;
  size.cells = 3;
  size.pressed = false;
  const QVHostBody body = fx::Body(fx::DimpledPlate(size));
  // The reference answer, found by a plain walk over the coedges of f in loop order; null if no
  // partner lies on g.
  const auto firstShared = [](const QVFACE& f, const QVFACE& g) {
    for (const QVCOEDGE& c : tt::Coedges(f))
      if (MOD_COEDGE(c).partner().owner_face().entity() == g) return c;
    return QVCOEDGE();
  };
  const QVFACE top = fx::FaceAt(body.get(), gp_Pnt(1, 1, 1));
  ASSERT_FALSE(top.IsNull());
  const auto neighbours = tt::Neighbours(top);
  ASSERT_EQ(neighbours.size(), 13u);  // four sides and the rims of nine dimples
  // Each pair is asked in both directions because the answers differ: the result must be a coedge
  // of the asking face, even where looking through the smaller face would be shorter.
  for (const QVFACE& g : neighbours) {
    EXPECT_EQ(MOD_FACE(top).find_common_coedge(MOD_FACE(g)).entity(), firstShared(top, g));
    EXPECT_EQ(MOD_FACE(g).find_common_coedge(MOD_FACE(top)).entity(), firstShared(g, top));
  }
}

// The common coedge list, asked from a face with many inner loops and from each of its small
// neighbours, holds the asking face's coedges whose partner lies on the other, in loop order,
// whichever of the two faces is walked.
TEST(FaceAdjacency, CommonCoedgeListOfAFaceWithManyLoops) {
  fx::DimpledPlateSize size;
  size.cells = 3;
  size.pressed = false;
  const QVHostBody body = fx::Body(fx::DimpledPlate(size));
  // The reference list, built by a full walk over the asking face, which fixes both the members
  // and their order.
  const auto shared = [](const QVFACE& f, const QVFACE& g) {
    std::vector<QVENTITY> out;
    for (const QVCOEDGE& c : tt::Coedges(f))
      if (MOD_COEDGE(c).partner().owner_face().entity() == g) out.push_back(c);
    return out;
  };
  const auto listed = [](const QVFACE& f, const QVFACE& g) {
    MILEntList list;
    MOD_FACE(f).find_common_coedge_list(MOD_FACE(g), list);
    std::vector<QVENTITY> out;
    for (int i = 0; i < list.Count(); ++i) out.push_back(list.GetAt(i));
    return out;
  };
  const QVFACE top = fx::FaceAt(body.get(), gp_Pnt(1, 1, 1));
  ASSERT_FALSE(top.IsNull());
  for (const QVFACE& g : tt::Neighbours(top)) {
    // Without this check, two empty lists would compare equal and the test would pass with nothing
    // found.
    EXPECT_FALSE(shared(top, g).empty());
    // Comparing vectors checks the order as well as the content, so a list gathered in the other
    // face's loop order fails when several coedges are shared.
    EXPECT_EQ(listed(top, g), shared(top, g));
    EXPECT_EQ(listed(g, top), shared(g, top));
  }
}

TEST(FaceAdjacency, SeamFaceListsItsSeamTwiceAmongCoedgesButNeverItself) {
  const QVHostBody body = fx::Body(fx::PlateWithHoleAndCutout());
  const MOD_FACE hole(fx::FaceAt(body.get(), gp_Pnt(13, 15, 0.5)));
  EXPECT_EQ(tt::Coedges(hole.entity()).size(), 4u);  // two circles, the seam twice
  EXPECT_EQ(tt::Edges(hole.entity()).size(), 3u);
  // The neighbours are the top and bottom of the plate. Both coedges of the seam lie on the wall
  // itself, and the wall is not reported as its own neighbour.
  EXPECT_EQ(tt::Neighbours(hole.entity()).size(), 2u);
  for (const QVEDGE& e : tt::Edges(hole.entity())) {
    MOD_FACE f1, f2;
    MOD_EDGE(e).adjacent_faces(f1, f2);
    MILEntList faces;
    MOD_EDGE(e).GetAdjacentFaces(faces);
    // An edge with a single distinct face is the seam here, and adjacent_faces then gives that
    // face twice. The two circles each have two faces and skip this check.
    if (faces.Count() == 1) {
      EXPECT_TRUE(f1 == hole && f2 == hole);  // the seam
    }
  }
}

TEST(FaceAdjacency, PyramidSidesTouchTheirOppositeOnlyAtTheApex) {
  const QVHostBody body = fx::Body(Pyramid());
  // At z = 1, half the height, the section of the pyramid is the square from 0.5 to 1.5 in x and
  // y, so the middles of its sides lie on the four side faces.
  const QVFACE south = fx::FaceAt(body.get(), gp_Pnt(1, 0.5, 1));
  const QVFACE north = fx::FaceAt(body.get(), gp_Pnt(1, 1.5, 1));
  const QVFACE east = fx::FaceAt(body.get(), gp_Pnt(1.5, 1, 1));
  const QVFACE base = fx::FaceAt(body.get(), gp_Pnt(1, 1, 0));
  ASSERT_FALSE(south.IsNull() || north.IsNull() || east.IsNull() || base.IsNull());
  MILEntList all;
  MOD_FACE(south).get_edge_and_vertex_adjacent_faces(all);
  const auto faces = tt::Items<QVFACE>(all);
  ASSERT_EQ(faces.size(), 4u);
  // Faces that share an edge come first, in the order of the plain neighbour list: the base and
  // two sides. The face that touches only at the apex follows them.
  EXPECT_EQ(std::vector<QVFACE>(faces.begin(), faces.begin() + 3), tt::Neighbours(south));
  EXPECT_EQ(faces.back(), north);
  EXPECT_TRUE(Contains(faces, east) && Contains(faces, base));
  // With 0 only a shared edge connects two faces; with 1 a shared vertex is enough. IsAdjacent
  // goes by edges alone.
  EXPECT_EQ(MOD_FACE(south).AreConnected(MOD_FACE(north), 0), 0);
  EXPECT_EQ(MOD_FACE(south).AreConnected(MOD_FACE(north), 1), 1);
  EXPECT_EQ(MOD_FACE(south).IsAdjacent(MOD_FACE(north)), 0);
}

TEST(FaceAdjacency, VerticesKnowTheirEdgesAndFaces) {
  const QVHostBody body = fx::Body(fx::Plate());
  const MOD_FACE top(fx::FaceAt(body.get(), gp_Pnt(20, 15, 1)));
  MILEntList vertices;
  top.all_vertices(vertices);
  ASSERT_EQ(vertices.Count(), 4);
  for (const QVVERTEX& v : tt::Items<QVVERTEX>(vertices)) {
    MILEntList edges, faces;
    MOD_VERTEX(v).all_edges(edges);
    MOD_VERTEX(v).all_faces(faces);
    // Three edges and three faces meet at each corner of a plate.
    EXPECT_EQ(edges.Count(), 3);
    EXPECT_EQ(faces.Count(), 3);
    EXPECT_NE(faces.Find(top.entity()), -1);
    EXPECT_DOUBLE_EQ(MOD_VERTEX(v).position().z(), 1.0);
  }
  const MOD_EDGE e(fx::EdgeAt(body.get(), gp_Pnt(20, 0, 1)));
  ASSERT_FALSE(e.IsNull());
  // The edge through (20, 0, 1) runs along y = 0, so this holds whichever end is the start.
  EXPECT_DOUBLE_EQ(e.start_vertex().position().y(), 0.0);
  EXPECT_NE(e.start_vertex(), e.end_vertex());
  EXPECT_EQ(e.coedge().edge(), e);
}

// IsAdjacent writes the convexity sense of the first common coedge: 0 convex, 1 concave.
TEST(FaceAdjacency, IsAdjacentKindFollowsConvexity) {
  // With a radius of 0 there is no bend face between base and leg, so their faces meet directly:
  // on the inside at x = 20, z = 1 and on the outside at x = 21, z = 0.
  fx::Sheet sharp;
  sharp.r = 0.0;
  const QVHostBody body = fx::Body(fx::LProfile(sharp));
  const MOD_FACE baseTop(fx::FaceAt(body.get(), gp_Pnt(10, 5, 1)));
  const MOD_FACE legInner(fx::FaceAt(body.get(), gp_Pnt(20, 5, 8)));
  const MOD_FACE baseBottom(fx::FaceAt(body.get(), gp_Pnt(10, 5, 0)));
  const MOD_FACE legOuter(fx::FaceAt(body.get(), gp_Pnt(21, 5, 8)));
  struct Case {
    const char* name;
    MOD_FACE a, b;
    int result, kind;
  } cases[] = {{"L r=0 inner corner: concave", baseTop, legInner, 1, 1},
               {"L r=0 outer corner: convex", baseBottom, legOuter, 1, 0},
               {"base faces across the thickness: not adjacent", baseTop, baseBottom, 0, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.a.IsNull() || c.b.IsNull());
    // The start value 7 is neither sense. The pair that is not adjacent expects it back, which
    // shows that IsAdjacent leaves the argument alone when it returns 0.
    int kind = 7;
    EXPECT_EQ(c.a.IsAdjacent(c.b, kind), c.result);
    EXPECT_EQ(kind, c.kind);
  }
}
}  // namespace
