// The faces next to a face or a face list, across edges and vertices, the adjacency tests, the
// intersection of face lists and the growth of a group from a seed.
#include <gtest/gtest.h>

#include <set>

#include "tests/foundation/FeatureStub.h"
#include "tests/foundation/UtilShapes.h"

namespace {

// The base class is built first, so At() can already search the body in the member initializers.
// Each point is the middle of one side of the 40 x 30 x 1 plate, away from its edges, so that only
// one face holds it.
struct Plate : ut::Part {
  Plate() : Part(fx::Plate()) {}
  QVFACE top = At(20, 15, 1), bottom = At(20, 15, 0), xmin = At(0, 15, 0.5), xmax = At(40, 15, 0.5),
         ymin = At(20, 0, 0.5), ymax = At(20, 30, 0.5);
};

// A set of record addresses drops order and repeats, so the tests check Count() or single
// positions beside it where those matter.
std::set<const void*> SetOf(const LumoEntList<QVFACE>& faces) {
  std::set<const void*> s;
  for (int i = 0; i < faces.Count(); ++i) s.insert(faces[i].entity());
  return s;
}

std::set<const void*> SetOf(std::initializer_list<QVFACE> faces) { return SetOf(Faces(faces)); }

using SingleFaceQuery = void (*)(const MOD_FACE&, LumoEntList<QVFACE>&);

TEST(AdjacentFaces, SingleFaceFormsAppendTheEdgeNeighbours) {
  const Plate p;
  const struct {
    const char* name;
    SingleFaceQuery query;
  } queries[] = {
      {"GetAdjacentFaces", &ZQVUtil::GetAdjacentFaces},
      {"GetNonmanifoldAdjacentFaces", &ZQVUtil::GetNonmanifoldAdjacentFaces},
      {"GetNonmanifoldAdjacentFaces2", &ZQVUtil::GetNonmanifoldAdjacentFaces2},
      {"GetNonmanifoldAdjacentFaces3", &ZQVUtil::GetNonmanifoldAdjacentFaces3},
      {"GetEdgeAndVertexAdjacentFaces", &ZQVUtil::GetEdgeAndVertexAdjacentFaces},
  };
  for (const auto& q : queries) {
    // out starts with xmin, which is also a neighbour of top. The first call therefore gives 1 + 4
    // = 5 items with xmin twice, and the second 5 + 4 = 9.
    LumoEntList<QVFACE> out = Faces({p.xmin});
    q.query(p.top, out);
    ASSERT_EQ(out.Count(), 5) << q.name << ": appended after what out holds";
    EXPECT_EQ(out[0], p.xmin) << q.name;
    EXPECT_EQ(SetOf(out), SetOf({p.xmin, p.xmax, p.ymin, p.ymax})) << q.name;
    q.query(p.top, out);
    EXPECT_EQ(out.Count(), 9) << q.name << ": appended without a duplicate check";
    q.query(MOD_FACE(), out);
    EXPECT_EQ(out.Count(), 9) << q.name << ": nothing for a null face";
  }
}

TEST(AdjacentFaces, ListFormsGiveTheUnionEachFaceOnce) {
  const Plate p;
  const LumoEntList<QVFACE> topAndSide = Faces({p.top, p.xmin});
  const LumoEntList<QVFACE> everyFace = Faces({p.top, p.bottom, p.xmin, p.xmax, p.ymin, p.ymax});
  // top brings the four sides; xmin brings top, bottom, ymin and ymax. The last two are in both
  // groups, so the union has 4 + 4 - 2 = 6 faces.
  for (const LumoEntList<QVFACE>& result :
       {ZQVUtil::GetAdjacentFacesOfList(topAndSide),
        ZQVUtil::GetNonmanifoldAdjacentFacesOfListByValue(topAndSide)}) {
    EXPECT_EQ(result.Count(), 6) << "the two input faces touch, so both come out too";
    EXPECT_EQ(SetOf(result), SetOf(everyFace));
  }
  EXPECT_EQ(ZQVUtil::GetAdjacentFacesOfList(LumoEntList<QVFACE>()).Count(), 0);

  LumoEntList<QVFACE> out = Faces({p.xmax});
  // The null face is passed over. top and bottom have the same four sides as neighbours and out
  // already holds xmax, so three faces are added.
  ZQVUtil::GetNonmanifoldAdjacentFacesOfList(Faces({QVFACE(), p.top, p.bottom}), out);
  EXPECT_EQ(out.Count(), 4) << "the four sides, xmax not twice";
  EXPECT_EQ(out[0], p.xmax);
}

TEST(AdjacentFaces, VertexNeighboursAddFacesMeetingOnlyAtAVertex) {
  const ut::Part pyramid(ut::Pyramid());
  // At y = 5, half the height, the pyramid's section runs from 2.5 to 7.5 in x and z, so these
  // points lie in the middle of the slanted faces.
  const QVFACE front = pyramid.At(5, 5, 2.5), back = pyramid.At(5, 5, 7.5),
               left = pyramid.At(2.5, 5, 5), right = pyramid.At(7.5, 5, 5),
               base = pyramid.At(5, 0, 5);
  ASSERT_FALSE(front.IsNull() || back.IsNull() || left.IsNull() || right.IsNull() || base.IsNull());

  LumoEntList<QVFACE> edgeOnly, withVertices, edgeAndVertex;
  // With 0 as the last argument only edge neighbours are collected; with 1 the faces around the
  // vertices follow, which adds back through the apex.
  ZQVUtil::GetVertexNeighbourFaces(front, edgeOnly, 0);
  EXPECT_EQ(SetOf(edgeOnly), SetOf({left, right, base}));
  ZQVUtil::GetVertexNeighbourFaces(front, withVertices, 1);
  EXPECT_EQ(withVertices.Count(), 4) << "each face once, the face itself never";
  EXPECT_EQ(SetOf(withVertices), SetOf({left, right, base, back}));
  EXPECT_EQ(withVertices[3], back) << "the vertex walk comes after the edge neighbours";
  ZQVUtil::GetEdgeAndVertexAdjacentFaces(front, edgeAndVertex);
  EXPECT_EQ(SetOf(edgeAndVertex), SetOf({left, right, base, back}));

  LumoEntList<QVFACE> holding = Faces({base});
  // base is already held, so only left, right and back are added: 1 + 3 = 4.
  ZQVUtil::GetVertexNeighbourFaces(front, holding, 1);
  EXPECT_EQ(holding.Count(), 4) << "faces out holds are not added again";
}

TEST(AdjacentFaces, AdjacencyTests) {
  const Plate p;
  const ut::Part other(fx::Plate());
  EXPECT_EQ(ZQVUtil::IsAdjacentToAnyFace(p.top, LumoEntList<QVFACE>()), 0);
  EXPECT_EQ(ZQVUtil::IsAdjacentToAnyFace(p.top, Faces({p.bottom})), 0);
  EXPECT_EQ(ZQVUtil::IsAdjacentToAnyFace(p.top, Faces({p.bottom, p.xmin})), 1);

  // top and bottom share no edge, but each borders the same sides, so one face in between links
  // them.
  EXPECT_EQ(ZQVUtil::IsConnectedThroughNeighbour(p.top, p.bottom), 1) << "through a side";
  // The other plate lies in exactly the same place, so a test by position would find a link; the
  // answer has to come from shared topology.
  EXPECT_EQ(ZQVUtil::IsConnectedThroughNeighbour(p.top, other.At(20, 15, 0)), 0)
      << "a face of another body";
  EXPECT_EQ(ZQVUtil::IsConnectedThroughNeighbour(MOD_FACE(), p.bottom), 0);
}

TEST(AdjacentFaces, IntersectionKeepsTheFirstListsOrderAndRepeats) {
  const Plate p;
  // The first list is filtered by membership in the second: xmin drops out, top stays twice, and
  // the order of the second list has no effect.
  const LumoEntList<QVFACE> both = ZQVUtil::IntersectFaceLists(
      Faces({p.top, p.xmin, p.top, p.bottom}), Faces({p.bottom, p.top}));
  EXPECT_EQ(lt::ToVector(both), (std::vector<QVFACE>{p.top, p.top, p.bottom}));
  EXPECT_EQ(ZQVUtil::IntersectFaceLists(LumoEntList<QVFACE>(), Faces({p.top})).Count(), 0);
}

TEST(AdjacentFaces, GroupFromSeedWalksTheListOnce) {
  const Plate p;
  // xmin touches the seed (top); bottom touches only xmin.
  LumoEntList<QVFACE> late;
  // bottom is looked at while the group holds only top, which it does not touch. xmin joins after
  // that, but bottom is not looked at again.
  ZQVUtil::GroupFacesFromSeed(p.top, Faces({p.bottom, p.xmin}), late);
  EXPECT_EQ(lt::ToVector(late), (std::vector<QVFACE>{p.top, p.xmin}));

  LumoEntList<QVFACE> inOrder = Faces({p.xmin});
  // out already holds xmin, so the seed goes in behind it and xmin is not added twice. bottom then
  // joins in the same pass because it touches xmin.
  ZQVUtil::GroupFacesFromSeed(p.top, Faces({p.xmin, p.bottom}), inOrder);
  EXPECT_EQ(lt::ToVector(inOrder), (std::vector<QVFACE>{p.xmin, p.top, p.bottom}))
      << "added when absent after what out holds";
}

}  // namespace
