// Invariants of the topology model over every fixture and every readable corpus part: loops
// close, partners pair up, adjacency is symmetric, never reflexive and what a walk over the
// coedges finds, and two loads of one file give the same orders and tags.
#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <unordered_map>

#include "framework/mil/QVHandles_occt.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/framework/mil/topology/TopologyTestUtil.h"

namespace {
// A degenerated edge has no 3D curve, as at the pole of a sphere or the apex of a cone. The checks
// below treat it apart: it has no partner, is missing from a face's edge list and leads to no
// neighbour, but it still takes its place in the loop.
bool IsDegenerated(const MOD_EDGE& e) {
  return BRep_Tool::Degenerated(TopoDS::Edge(qv::ShapeOf(e.entity())));
}

// The coedge's end vertex is the next coedge's start vertex (connection order).
bool Connects(const MOD_COEDGE& c, const MOD_COEDGE& next) {
  // The flag true makes TopExp take the edge's orientation into account, so a reversed coedge
  // swaps its two ends. Without it the stored ends would be compared and loops with reversed
  // coedges would seem open.
  const TopoDS_Edge& a = TopoDS::Edge(qv::ShapeOf(c.entity()));
  const TopoDS_Edge& b = TopoDS::Edge(qv::ShapeOf(next.entity()));
  // IsSame ignores orientation. One vertex normally ends an edge with one orientation and starts
  // the next with the other, so IsEqual would be too strict.
  return TopExp::LastVertex(a, true).IsSame(TopExp::FirstVertex(b, true));
}

// The list from all_coedges serves as the reference order, and start, next, previous, loop and
// owner_face must all agree with it. A failed ASSERT returns from this helper alone, which is
// enough to protect ring.front() below.
void CheckLoop(const QVLOOP& loop, const QVFACE& face) {
  MILEntList list;
  MOD_LOOP(loop).all_coedges(list);
  const auto ring = tt::Items<QVCOEDGE>(list);
  ASSERT_FALSE(ring.empty());
  EXPECT_EQ(MOD_LOOP(loop).start().entity(), ring.front());
  EXPECT_EQ(MOD_LOOP(loop).face().entity(), face);
  const size_t n = ring.size();
  for (size_t i = 0; i < n; ++i) {
    const MOD_COEDGE c(ring[i]);
    // The modulo closes the ring: with n = 4 the coedge at i = 3 must be followed by ring[0]. A
    // loop of one coedge must be its own next.
    EXPECT_EQ(c.next().entity(), ring[(i + 1) % n]);
    EXPECT_EQ(c.next().previous(), c);
    EXPECT_TRUE(Connects(c, c.next()));
    EXPECT_EQ(c.loop().entity(), loop);
    EXPECT_EQ(c.owner_face().entity(), face);
  }
  // Follows next() alone and must be back at the start after at most n steps: with n = 4, one step
  // here and up to three in the loop. The bound on steps ends the walk even if the chain never
  // returns.
  MOD_COEDGE walk = MOD_COEDGE(ring.front()).next();
  for (size_t steps = 1; steps < n && walk != MOD_COEDGE(ring.front()); ++steps) walk = walk.next();
  EXPECT_EQ(walk.entity(), ring.front());
}

// The use count of the edge decides what is expected: no partner for a single use or a degenerated
// edge, a mutual pair for two uses, and a cycle for more.
void CheckPartner(const MOD_COEDGE& c) {
  const MILEdge e(c.edge().entity());
  MILEntList uses, faces;
  e.GetAllCoEdges(uses);
  e.GetAdjacentFaces(faces);
  EXPECT_NE(uses.Find(c.entity()), -1);
  EXPECT_NE(faces.Find(c.owner_face().entity()), -1);
  const MOD_COEDGE p = c.partner();
  if (IsDegenerated(e) || uses.Count() == 1) {
    EXPECT_TRUE(p.IsNull());
    return;
  }
  ASSERT_FALSE(p.IsNull());
  EXPECT_NE(p, c);
  EXPECT_EQ(p.edge(), c.edge());
  if (uses.Count() == 2) {
    EXPECT_EQ(p.partner(), c);
    // Two uses of a manifold edge run along it in opposite directions, so exactly one of them is
    // reversed.
    EXPECT_NE(p.is_reversed(), c.is_reversed());
    EXPECT_EQ(p.owner_face() == c.owner_face(), faces.Count() == 1);  // seams pair in one face
    return;
  }
  // The walk already stands one step from c. With three uses the loop adds two steps, so the third
  // step must arrive at c again.
  MOD_COEDGE walk = p;
  for (int steps = 1; steps < uses.Count(); ++steps) walk = walk.partner();
  EXPECT_EQ(walk, c);  // the partners of a non-manifold edge form one ring
}

// The answers of the adjacency queries worked out by walking the face's coedges: the faces
// across the usable edges in coedge order, each once, with the first coedge on an edge shared
// with each; the usable edges, each once; the vertices, each coedge's start then end; the other
// faces at those vertices.
struct Walked {
  std::vector<QVFACE> neighbours;
  // Runs parallel to neighbours: first[i] is the coedge through which neighbours[i] was met first.
  std::vector<QVCOEDGE> first;
  std::vector<QVEDGE> edges;
  std::vector<QVVERTEX> vertices;
  std::vector<QVFACE> atVertices;
};

Walked Walk(const QVFACE& f) {
  Walked w;
  const QVBODY body = MOD_FACE(f).body();
  // The linear search keeps the order of first meeting, which a set would lose and which the
  // comparisons in CheckAgainstWalk depend on.
  const auto addVertex = [&](const TopoDS_Vertex& v) {
    const QVVERTEX h = qv::VertexOf(body, v);
    if (!h.IsNull() && !tt::Contains(w.vertices, h)) w.vertices.push_back(h);
  };
  for (const QVCOEDGE& c : tt::Coedges(f)) {
    const TopoDS_Edge& oriented = TopoDS::Edge(qv::ShapeOf(c));
    addVertex(TopExp::FirstVertex(oriented, true));
    addVertex(TopExp::LastVertex(oriented, true));
    const MOD_EDGE e = MOD_COEDGE(c).edge();
    // Comes after the vertices are added, so a pole or apex still counts as a vertex of the face
    // although its edge is left out.
    if (IsDegenerated(e)) continue;
    if (!tt::Contains(w.edges, QVEDGE(e.entity()))) w.edges.push_back(QVEDGE(e.entity()));
    MILEntList faces;
    e.GetAdjacentFaces(faces);
    for (const QVFACE& g : tt::Items<QVFACE>(faces))
      if (g != f && !tt::Contains(w.neighbours, g)) {
        // Both vectors grow together, and only on the first meeting. A face that shares two edges
        // with f is therefore entered once, with the earlier coedge.
        w.neighbours.push_back(g);
        w.first.push_back(c);
      }
  }
  // Needs the complete neighbour list, so it can't be merged into the loop above: a face met at a
  // vertex might only later turn out to share an edge as well.
  for (const QVVERTEX& v : w.vertices) {
    MILEntList faces;
    MOD_VERTEX(v).all_faces(faces);
    for (const QVFACE& g : tt::Items<QVFACE>(faces))
      if (g != f && !tt::Contains(w.neighbours, g) && !tt::Contains(w.atVertices, g))
        w.atVertices.push_back(g);
  }
  return w;
}

// Compares whole vectors, so a query that returns the right items in another order or twice also
// fails.
void CheckAgainstWalk(const MOD_FACE& face) {
  const Walked w = Walk(face.entity());
  MILEntList first, third, vertices, near;
  face.get_adjacent_faces(first, {}, third);
  face.all_vertices(vertices);
  face.get_edge_and_vertex_adjacent_faces(near);
  EXPECT_EQ(tt::Items<QVFACE>(first), w.neighbours);
  EXPECT_EQ(face.adjacent_face_list(), w.neighbours);
  EXPECT_EQ(tt::Edges(face.entity()), w.edges);
  EXPECT_EQ(tt::Items<QVVERTEX>(vertices), w.vertices);
  // Expected order: the faces across edges first, then those that touch f at a vertex only.
  std::vector<QVFACE> expectNear = w.neighbours;
  expectNear.insert(expectNear.end(), w.atVertices.begin(), w.atVertices.end());
  EXPECT_EQ(tt::Items<QVFACE>(near), expectNear);
  // Must hold before the loop, which uses one index for w.neighbours, w.first and third.
  ASSERT_EQ(third.Count(), static_cast<int>(w.first.size()));
  for (size_t i = 0; i < w.first.size(); ++i) {
    EXPECT_EQ(face.find_common_coedge(MOD_FACE(w.neighbours[i])).entity(), w.first[i]);
    EXPECT_EQ(third.GetAt(static_cast<int>(i)), MOD_COEDGE(w.first[i]).edge().entity());
  }
}

void CheckFace(const QVFACE& f,
               const std::unordered_map<const void*, std::vector<QVFACE>>& adjacency) {
  const MOD_FACE face(f);
  MILEntList outer, inner;
  face.all_loops(outer, inner);
  // A face without an outer loop is accepted; two outer loops are not.
  EXPECT_LE(outer.Count(), 1);
  size_t coedges = 0;
  for (const QVLOOP& l : tt::Items<QVLOOP>(outer)) EXPECT_EQ(MILLoop(l).IsExternal(), 1);
  for (const QVLOOP& l : tt::Items<QVLOOP>(inner)) EXPECT_EQ(MILLoop(l).IsExternal(), 0);
  for (const MILEntList* side : {&outer, &inner})
    for (const QVLOOP& l : tt::Items<QVLOOP>(*side)) {
      CheckLoop(l, f);
      MILEntList list;
      MOD_LOOP(l).all_coedges(list);
      coedges += list.Count();
    }
  const auto all = tt::Coedges(f);
  // The loops must divide the coedges of the face among them, with none left over or counted
  // twice.
  EXPECT_EQ(all.size(), coedges);
  for (const QVCOEDGE& c : all) CheckPartner(MOD_COEDGE(c));
  for (const QVEDGE& e : tt::Edges(f)) EXPECT_FALSE(IsDegenerated(MOD_EDGE(e)));

  MILEntList first, second, third;
  face.get_adjacent_faces(first, second, third);
  const auto neighbours = tt::Items<QVFACE>(first);
  EXPECT_EQ(tt::Items<QVFACE>(second), neighbours);
  EXPECT_EQ(third.Count(), first.Count());
  EXPECT_FALSE(tt::Contains(neighbours, f));
  // Holds for a face with a seam too, although both uses of that edge lie in the face itself.
  EXPECT_TRUE(face.find_common_coedge(face).IsNull());
  for (const QVFACE& g : neighbours) {
    // at() throws if the neighbour is not among the faces of the body, so such a face fails the
    // test as well.
    EXPECT_TRUE(tt::Contains(adjacency.at(g.entity()), f));  // symmetric
    EXPECT_EQ(face.IsAdjacent(MOD_FACE(g)), 1);
    EXPECT_FALSE(face.find_common_coedge(MOD_FACE(g)).IsNull());
  }
  CheckAgainstWalk(face);
}

}  // namespace

// Defined outside the unnamed namespace because the shared test header declares it for other test
// files.
void tt::CheckInvariants(const QVBODY& body) {
  const auto faces = tt::Faces(body);
  ASSERT_FALSE(faces.empty());
  std::unordered_map<const void*, std::vector<QVFACE>> adjacency;
  // The map must be filled for all faces before the first CheckFace, which looks up the lists of
  // neighbours that may come later in the order.
  for (const QVFACE& f : faces) adjacency[f.entity()] = tt::Neighbours(f);
  for (const QVFACE& f : faces) CheckFace(f, adjacency);
}

namespace {
// Per face: tag, loop sizes, neighbour tags and edge tags, in answer order.
std::string Signature(const QVBODY& body) {
  // Text of tags and counts can be compared between two loads, whereas the entities of two bodies
  // are different objects.
  std::ostringstream s;
  for (const QVFACE& f : tt::Faces(body)) {
    s << MOD_FACE(f).GetPersistentTag() << " loops";
    MILEntList outer, inner;
    MOD_FACE(f).all_loops(outer, inner);
    // Appends the inner loops after the outer one, so the sizes are written in that order.
    outer.Add(inner);
    for (const QVLOOP& l : tt::Items<QVLOOP>(outer)) {
      MILEntList c;
      MOD_LOOP(l).all_coedges(c);
      s << ' ' << c.Count();
    }
    s << " adj";
    for (unsigned t : tt::Tags(tt::Neighbours(f))) s << ' ' << t;
    s << " edges";
    for (const QVEDGE& e : tt::Edges(f)) s << ' ' << MOD_EDGE(e).GetPersistentTag();
    s << '\n';
  }
  return s.str();
}

struct NamedShape {
  const char* name;
  TopoDS_Shape shape;
};

std::vector<NamedShape> FixtureShapes() {
  const fx::Sheet s;
  fx::Sheet sharp;
  sharp.r = 0.0;
  return {{"plate", fx::Plate()},
          {"plate with hole and cutout", fx::PlateWithHoleAndCutout()},
          {"L t=1 r=2", fx::LProfile(s)},
          {"L t=1 r=0", fx::LProfile(sharp)},
          {"U", fx::UProfile(s)},
          {"Z", fx::ZProfile(s)},
          {"open hem", fx::OpenHem(s)},
          {"closed hem", fx::ClosedHem(s)},
          {"conical bend r 1..3", fx::ConicalBend(s, 1.0, 3.0)},
          {"chamfered plate", fx::ChamferedPlate()},
          {"L sheet", fx::LSheet(s)},
          {"cylinder (seam)", BRepPrimAPI_MakeCylinder(2.0, 5.0).Shape()},
          {"sphere (poles)", BRepPrimAPI_MakeSphere(3.0).Shape()},
          {"cone (apex)", BRepPrimAPI_MakeCone(2.0, 0.0, 4.0).Shape()},
          {"glued cubes (non-manifold)", tt::GluedCubes()}};
}

TEST(TopologyInvariants, HoldOnEveryFixture) {
  for (const NamedShape& fixture : FixtureShapes()) {
    SCOPED_TRACE(fixture.name);
    const QVHostBody body = fx::Body(fixture.shape);
    ASSERT_TRUE(body);
    tt::CheckInvariants(body.get());
  }
}

TEST(TopologyInvariants, HoldOnEveryCorpusPartAndTwoLoadsAgree) {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::directory_iterator(ZQV_CORPUS_DIR))
    if (entry.path().extension() != ".md") paths.push_back(entry.path().string());
  // The order of directory_iterator is unspecified; sorting makes each run visit the parts in the
  // same order.
  std::sort(paths.begin(), paths.end());
  int loaded = 0;
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const QVHostBody first(path.c_str());
    // Files that give no body are skipped, so the count checked at the end keeps the test from
    // passing with nothing loaded.
    if (!first) continue;
    ++loaded;
    tt::CheckInvariants(first.get());
    const QVHostBody second(path.c_str());
    ASSERT_TRUE(second);
    EXPECT_EQ(Signature(first.get()), Signature(second.get()));
  }
  EXPECT_GT(loaded, 0);
}

TEST(TopologyInvariants, GluedCubesShareFaceAcrossNonManifoldEdges) {
  const QVHostBody body = fx::Body(tt::GluedCubes());
  // This edge lies at x = 1, z = 0 and borders the bottom faces of both cubes and the shared face,
  // hence three faces. The edge at x = 0 below borders only two faces of the first cube.
  const QVEDGE shared = fx::EdgeAt(body.get(), gp_Pnt(1.0, 0.5, 0.0));
  ASSERT_FALSE(shared.IsNull());
  EXPECT_EQ(MILEdge(shared).IsNonManifold(), 1);
  MILEntList faces;
  MOD_EDGE(shared).GetAdjacentFaces(faces);
  EXPECT_EQ(faces.Count(), 3);
  const QVEDGE outer = fx::EdgeAt(body.get(), gp_Pnt(0.0, 0.5, 0.0));
  EXPECT_EQ(MILEdge(outer).IsNonManifold(), 0);
}
}  // namespace
