// Edge and convexity tests: the edges of coedges, edges of one circle, the mid-edge convexity
// codes and the faces kept by the convexity of their common edge.
#include <gtest/gtest.h>

#include <functional>

#include "tests/stamps/utilities/PocketScope.h"

namespace {

using su::CoedgeList;
using su::EdgeList;
using su::FaceList;

// On the split plate: the two arcs of the hole's top rim, an arc of its bottom rim, a straight
// top edge of the plate and the edge between the two coplanar top faces.
const gp_Pnt kArcA(10, 18, 1), kArcB(10, 12, 1), kBottomArc(10, 18, 0), kLine(5, 0, 1),
    kSplit(20, 15, 1);
// On the two-bend strip: base top and bottom, the first bend's inner and outer faces and the
// leg's inner and outer faces, the side face y = 0.
const gp_Pnt kBaseTop(10, 5, 1), kBaseBottom(10, 5, 0), kInner(21.41421356, 5, 1.58578644),
    kOuter(22.12132034, 5, 0.87867966), kLegInner(22, 5, 10), kLegOuter(23, 5, 10),
    kSide(10, 0, 0.5);

// GetCoedgeEdges collects the edges in coedge order, each once, and returns 1 as long as all are
// circular. The first other edge is still added, then the walk stops with 0: arc, line, arc gives
// the first arc and the line. An empty list gives 1.
TEST(StampUtilEdges, CoedgeEdgesStopAtTheFirstEdgeThatIsNoCircle) {
  su::UtilityScope scope(fx::SplitPlateWithSplitHole(), gp_Pnt(30, 15, 1));
  const QVCOEDGE a = scope.CoedgeAt(kArcA), b = scope.CoedgeAt(kArcB), line = scope.CoedgeAt(kLine);
  const QVEDGE edgeA = scope.EdgeAt(kArcA), edgeB = scope.EdgeAt(kArcB);
  struct Case {
    const char* name;
    CoedgeList coedges;
    int expected;
    EdgeList edges;
  };
  const Case cases[] = {
      {"two arcs", CoedgeList().Add(a).Add(b), 1, EdgeList().Add(edgeA).Add(edgeB)},
      {"both coedges of one arc", CoedgeList().Add(a).Add(MOD_COEDGE(a).partner().entity()), 1,
       EdgeList().Add(edgeA)},
      {"a line between two arcs", CoedgeList().Add(a).Add(line).Add(b), 0,
       EdgeList().Add(edgeA).Add(scope.EdgeAt(kLine))},
      {"no coedge", CoedgeList(), 1, EdgeList()},
  };
  for (const Case& c : cases) {
    EdgeList edges;
    EXPECT_EQ(c.expected, ZQVStampUtil().GetCoedgeEdges(c.coedges, edges)) << c.name;
    EXPECT_EQ(su::Order(c.edges), su::Order(edges)) << c.name;
  }
}

// AreEdgesSameCircle needs every edge to be circular with the same centre and radius. Unlike
// GetCoedgeEdges it answers 0 for an empty list, so an empty result of that call does not pass as
// a circle here.
TEST(StampUtilEdges, EdgesOfOneCircle) {
  su::UtilityScope scope(fx::SplitPlateWithSplitHole(), gp_Pnt(30, 15, 1));
  QVHostBody strip = fx::Body(fx::TwoBendStrip());
  // The first bend's inner and outer arcs on the side y = 0: one centre, radii 2 and 3.
  const QVEDGE innerArc = fx::EdgeAt(strip.get(), gp_Pnt(21.41421356, 0, 1.58578644));
  // From the bend centre at x = 20, z = 3 the inner point lies 1.41421356 away along both axes,
  // which is radius 2, and the outer point 2.12132034, which is radius 3.
  const QVEDGE outerArc = fx::EdgeAt(strip.get(), gp_Pnt(22.12132034, 0, 0.87867966));
  const QVEDGE a = scope.EdgeAt(kArcA), b = scope.EdgeAt(kArcB);
  struct Case {
    const char* name;
    EdgeList edges;
    int expected;
  };
  const Case cases[] = {
      {"two arcs of one circle", EdgeList().Add(a).Add(b), 1},
      {"one arc", EdgeList().Add(a), 1},
      {"the same radius and axis, another centre", EdgeList().Add(a).Add(scope.EdgeAt(kBottomArc)),
       0},
      {"one centre, other radii", EdgeList().Add(innerArc).Add(outerArc), 0},
      {"an arc and a line", EdgeList().Add(a).Add(scope.EdgeAt(kLine)), 0},
      {"a line first", EdgeList().Add(scope.EdgeAt(kLine)).Add(a), 0},
      {"a null edge", EdgeList().Add(a).Add(QVEDGE()), 0},
      {"no edge", EdgeList(), 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, ZQVStampUtil().AreEdgesSameCircle(c.edges)) << c.name;
}

TEST(StampUtilEdges, RimEdgesOfThroughOpenings) {
  // The top coedges of a flanged hole's opening are one circle; those of a flanged cutout
  // start with a straight run.
  struct Case {
    const char* name;
    std::function<TopoDS_Shape()> build;
    int circles, oneCircle;
  };
  const Case cases[] = {
      {"flanged hole", fx::FlangedHoleShell, 1, 1},
      {"flanged cutout", fx::FlangedCutoutShell, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    su::UtilityScope scope(c.build(), {10, 10, 0});
    LumoList<McThroughPocketClue*> clues;
    QVMcPocketFindTopCoEdgesOfPocket(scope.Face({10, 10, 0}), ZQVPocketSearch::TopCoedgeOptions(),
                                     clues);
    ASSERT_EQ(1, clues.Count());
    EdgeList edges;
    ZQVStampUtil util;
    // This call fills the edges that the next one tests, so the order matters. The cutout's list
    // ends with the straight edge that stopped the walk, and that edge makes the second answer 0
    // as well.
    EXPECT_EQ(c.circles, util.GetCoedgeEdges(clues[0]->topCoedges, edges));
    EXPECT_EQ(c.oneCircle, util.AreEdgesSameCircle(edges));
    ZQVPocketSearch::DeleteThroughPocketClues(clues);
  }
}

// Flag 0 asks for concave and flag 1 for convex. IsMidConvexity0Or1 therefore accepts code 1 for
// flag 0 and code 0 for flag 1, the reverse of the numbers. IsMidConvexity2To4 accepts 3 for flag
// 0, 2 for flag 1 and the neutral 4 for both. The free edge's code 8 fits neither.
TEST(StampUtilConvexity, CodeTestsOnEdgesOfEveryCode) {
  fx::Sheet sharp;
  // Without a bend radius the base top and the leg meet in a sharp inner edge at x = 20, which
  // supplies code 1; the rounded strip has a smooth edge there.
  sharp.r = 0.0;
  QVHostBody strip = fx::Body(fx::TwoBendStrip());
  QVHostBody corner = fx::Body(fx::LProfile(sharp));
  QVHostBody split = fx::Body(fx::SplitPlateWithSplitHole());
  QVHostBody sheet = fx::Body(fx::LSheet());
  struct Case {
    const char* name;
    QVBODY body;
    gp_Pnt point;
    int code;
    int zeroOrOne[2];  // flag 0, flag 1
    int twoToFour[2];
  };
  const Case cases[] = {
      {"sharp convex", strip.get(), {10, 0, 1}, 0, {0, 1}, {0, 0}},
      {"sharp concave", corner.get(), {20, 5, 1}, 1, {1, 0}, {0, 0}},
      {"smooth convex", strip.get(), {20, 5, 0}, 2, {0, 0}, {0, 1}},
      {"smooth concave", strip.get(), {20, 5, 1}, 3, {0, 0}, {1, 0}},
      {"smooth neutral", split.get(), kSplit, 4, {0, 0}, {1, 1}},
      {"free edge", sheet.get(), {10, 0, 1}, 8, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QVEDGE edge = fx::EdgeAt(c.body, c.point);
    ASSERT_FALSE(edge.IsNull());
    const MOD_COEDGE coedge = MOD_EDGE(edge).coedge();
    ASSERT_EQ(c.code, coedge.edge_mid_convexity());
    for (int flag : {0, 1}) {
      EXPECT_EQ(c.zeroOrOne[flag], ZQVStampUtil::IsMidConvexity0Or1(coedge, flag)) << flag;
      EXPECT_EQ(c.twoToFour[flag], ZQVStampUtil::IsMidConvexity2To4(coedge, flag)) << flag;
    }
  }
  EXPECT_EQ(0, ZQVStampUtil::IsMidConvexity0Or1(MOD_COEDGE(), 1)) << "null coedge: code 8";
  EXPECT_EQ(0, ZQVStampUtil::IsMidConvexity2To4(MOD_COEDGE(), 1));
}

// FilterFacesByCommonEdgeConvexity edits the list in place and keeps the faces that share a smooth
// edge with the given face: concave for flag 0, convex for flag 1. A null face to compare with
// empties the list, while a null entry in it is just dropped.
TEST(StampUtilConvexity, FilterKeepsFacesAcrossSmoothEdgesOfTheSense) {
  su::UtilityScope scope(fx::TwoBendStrip(), kBaseTop);
  // The second strip has the same shape and place, but its faces share no edge with the first
  // strip's, so equal coordinates alone must not count as a common edge.
  QVHostBody other = fx::Body(fx::TwoBendStrip());
  const QVFACE foreign = fx::FaceAt(other.get(), kInner);
  struct Case {
    const char* name;
    QVFACE face;
    FaceList faces;
    int flag;
    FaceList kept;
  };
  // The side face does share an arc with each bend face, but a sharp one, so it is dropped. The
  // base bottom has no edge in common with the inner bend face.
  const Case cases[] = {
      {"inner bend face, concave", scope.At(kInner),
       scope.Faces({kBaseTop, kSide, kLegInner, kBaseBottom, kOuter}), 0,
       scope.Faces({kBaseTop, kLegInner})},
      {"inner bend face, convex", scope.At(kInner), scope.Faces({kBaseTop, kLegInner}), 1,
       FaceList()},
      {"outer bend face, convex", scope.At(kOuter),
       scope.Faces({kBaseBottom, kBaseTop, kLegOuter, kSide}), 1,
       scope.Faces({kBaseBottom, kLegOuter})},
      {"a face of another body", foreign, scope.Faces({kBaseTop, kLegInner}), 0, FaceList()},
      {"a null face", QVFACE(), scope.Faces({kBaseTop}), 0, FaceList()},
      {"a null face in the list", scope.At(kInner), scope.Faces({kBaseTop}).Add(QVFACE()), 0,
       scope.Faces({kBaseTop})},
      {"no face", scope.At(kInner), FaceList(), 0, FaceList()},
  };
  for (const Case& c : cases) {
    FaceList faces = c.faces;
    ZQVStampUtil().FilterFacesByCommonEdgeConvexity(c.face, faces, c.flag);
    EXPECT_EQ(su::Order(c.kept), su::Order(faces)) << c.name;
  }
}

TEST(StampUtilConvexity, DimpleFacesAcrossTheRimAndFloorFillets) {
  // Top to rim and rim to wall are smooth convex, wall to floor fillet and floor fillet to floor
  // smooth concave; the rim has shape value 2 and the floor fillet 1.
  su::UtilityScope scope(fx::RoundDimpleShell(), {10, 10, 0});
  // In the section through the centre, the rim arc has its centre at x = 58, z = -2 and radius 2,
  // so its middle is at 58 - 1.41421356 = 56.58578644. The floor arc has its centre at x = 55, z =
  // -3 and radius 1, giving 55.70710678. The wall at x = 56 runs between those heights, hence z =
  // -2.5.
  const gp_Pnt top(10, 10, 0), rim(56.58578644, 50, -0.58578644), wall(56, 50, -2.5),
      floorFillet(55.70710678, 50, -3.70710678), floor(50, 50, -4);
  // Seen from the wall, flag 0 leaves only the floor fillet and flag 1 only the rim. The top goes
  // both times, as the rim lies between it and the wall.
  for (int flag : {0, 1}) {
    FaceList faces = scope.Faces({rim, floorFillet, top});
    ZQVStampUtil().FilterFacesByCommonEdgeConvexity(scope.Face(wall), faces, flag);
    EXPECT_EQ(su::Order(scope.Faces({flag ? rim : floorFillet})), su::Order(faces)) << flag;
  }
  FaceList fromFloor = scope.Faces({floorFillet, wall});
  ZQVStampUtil().FilterFacesByCommonEdgeConvexity(scope.Face(floor), fromFloor, 0);
  EXPECT_EQ(su::Order(scope.Faces({floorFillet})), su::Order(fromFloor));
  EXPECT_EQ(1, ZQVStampUtil::CheckCflShapeValue(scope.Face(floorFillet), 0));
  EXPECT_EQ(0, ZQVStampUtil::CheckCflShapeValue(scope.Face(rim), 0));
  EXPECT_EQ(1, ZQVStampUtil::CheckCflShapeValue(scope.Face(rim), 1));
}

// Flag 0 asks for shape value 1. Flag 1 gives the opposite answer, so it is also 1 for planes and
// null faces; a caller that needs a convex fillet must first make sure that the face is a fillet.
TEST(StampUtilConvexity, ShapeValueTestOfTheFlag) {
  su::UtilityScope scope(fx::TwoBendStrip(), kBaseTop);
  struct Case {
    const char* name;
    QVFACE face;
    int flag0, flag1;
  };
  const Case cases[] = {
      {"inner bend face (value 1)", scope.At(kInner), 1, 0},
      {"outer bend face (value 2)", scope.At(kOuter), 0, 1},
      {"a plane, no fillet", scope.At(kBaseTop), 0, 1},
      {"a null face", QVFACE(), 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.flag0, ZQVStampUtil::CheckCflShapeValue(c.face, 0)) << c.name;
    EXPECT_EQ(c.flag1, ZQVStampUtil::CheckCflShapeValue(c.face, 1)) << c.name;
  }
}

}  // namespace
