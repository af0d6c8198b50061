// Regions: splitting face lists into connected regions (non-manifold edges separate), boundary
// chains, and the faces around a region.
#include <gtest/gtest.h>

#include <BRepAlgoAPI_BuilderAlgo.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "framework/host/QVHost.h"
#include "framework/lib/QVRegion.h"
#include "framework/util/QVAlloc.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/framework/lib/LibTestShapes.h"

namespace {
using fx::Faces;

// Owns the regions of a test.
struct Regions {
  ~Regions() { DeleteRegions(list); }
  LumoList<QVRegion*> list;
  int count = 0;
};

LumoEntList<QVFACE> ListOf(const std::vector<QVFACE>& faces) {
  LumoEntList<QVFACE> l;
  for (const QVFACE& f : faces) l.Add(f);
  return l;
}

std::unique_ptr<Regions> RegionsOf(const std::vector<QVFACE>& faces) {
  auto r = std::make_unique<Regions>();
  r->count = CreateRegions(ListOf(faces), r->list);
  return r;
}

// Two plates side by side, base plate top face at z = 1 carrying a vertical plate glued by a
// general fuse: the glued strip becomes a face of both solids.
TopoDS_Shape TJunction() {
  BRepAlgoAPI_BuilderAlgo fuse;
  TopTools_ListOfShape args;
  args.Append(lt::Box(gp_Pnt(0, 0, 0), gp_Pnt(40, 10, 1)));
  args.Append(lt::Box(gp_Pnt(10, 0, 1), gp_Pnt(11, 10, 11)));
  fuse.SetArguments(args);
  fuse.Build();
  return fuse.Shape();
}

// A washer top face: the square 20 x 20 less a round hole of radius 4.
TopoDS_Shape Washer() {
  const TopoDS_Shape plate = fx::Plate(20.0, 20.0, 1.0);
  const gp_Ax2 axis(gp_Pnt(10, 10, -1), gp::DZ());
  return BRepAlgoAPI_Cut(plate, BRepPrimAPI_MakeCylinder(axis, 4.0, 3.0).Shape()).Shape();
}

// Every coedge of the boundary ends where the next starts; the last ends at the first.
void ExpectClosedChain(const QVBoundary& b) {
  const LumoEntList<QVCOEDGE>& c = b.GetBoundaryCoedges();
  ASSERT_GT(c.Count(), 0);
  for (int i = 0; i < c.Count(); ++i)
    EXPECT_EQ(lt::EndVertex(MOD_COEDGE(c[i])), lt::StartVertex(MOD_COEDGE(c[(i + 1) % c.Count()])))
        << "coedge " << i;
}

TEST(CreateRegions, SeparatePlatesGiveOneRegionEach) {
  QVHostBody body =
      fx::Body(lt::Compound({fx::Plate(), lt::Box(gp_Pnt(50, 0, 0), gp_Pnt(90, 30, 1))}));
  const std::vector<QVFACE> faces = lt::AllFaces(body.get());
  ASSERT_EQ(faces.size(), 12u);
  auto r = RegionsOf(faces);
  ASSERT_EQ(r->count, 2);
  ASSERT_EQ(r->list.Count(), 2);
  // Regions in order of their first face, faces in input order.
  EXPECT_EQ(lt::ToVector(r->list[0]->GetFaces()),
            std::vector<QVFACE>(faces.begin(), faces.begin() + 6));
  EXPECT_EQ(lt::ToVector(r->list[1]->GetFaces()),
            std::vector<QVFACE>(faces.begin() + 6, faces.end()));
  EXPECT_EQ(r->list[0]->boundaries.Count(), 0);  // a closed solid has no boundary
  EXPECT_EQ(r->list[0]->GetEdges().Count(), 12);
}

TEST(CreateRegions, LProfileIsOneRegionWhateverTheInputOrder) {
  QVHostBody body = fx::Body(fx::LProfile());
  std::vector<QVFACE> faces = lt::AllFaces(body.get());
  std::reverse(faces.begin(), faces.end());
  faces.push_back(faces.front());  // a duplicate counts once
  auto r = RegionsOf(faces);
  ASSERT_EQ(r->count, 1);
  EXPECT_EQ(r->list[0]->GetFaces().Count(), static_cast<int>(faces.size()) - 1);
  EXPECT_EQ(r->list[0]->GetFaces()[0], faces.front());
}

TEST(CreateRegions, NonManifoldEdgesSeparateRegions) {
  QVHostBody body = fx::Body(TJunction());
  const QVFACE strip = fx::FaceAt(body.get(), gp_Pnt(10.5, 5, 1));
  const QVFACE baseTop = fx::FaceAt(body.get(), gp_Pnt(30, 5, 1));
  const QVFACE upright = fx::FaceAt(body.get(), gp_Pnt(10, 5, 6));
  ASSERT_FALSE(strip.IsNull() || baseTop.IsNull() || upright.IsNull());
  auto r = RegionsOf(lt::AllFaces(body.get()));
  ASSERT_EQ(r->count, 3);
  int stripRegion = -1, baseRegion = -1, uprightRegion = -1;
  for (int i = 0; i < r->count; ++i) {
    const LumoEntList<QVFACE>& f = r->list[i]->GetFaces();
    if (f.Find(strip)) stripRegion = i;
    if (f.Find(baseTop)) baseRegion = i;
    if (f.Find(upright)) uprightRegion = i;
  }
  EXPECT_EQ(r->list[stripRegion]->GetFaces().Count(), 1);
  EXPECT_NE(baseRegion, uprightRegion);
  EXPECT_NE(baseRegion, stripRegion);
  EXPECT_NE(uprightRegion, stripRegion);
}

TEST(CreateRegions, NoLiveFaceGivesNoRegion) {
  LumoList<QVRegion*> out;
  EXPECT_EQ(CreateRegions(LumoEntList<QVFACE>(), out), 0);
  EXPECT_EQ(CreateRegions(Faces({QVFACE(), QVFACE()}), out), 0);
  EXPECT_EQ(out.Count(), 0);
}

// CountRegions answers the count of CreateRegions: separate plates, an L, a non-manifold
// junction, a face with a hole (the face it does not walk), no live face.
TEST(CountRegions, AsManyAsCreateRegionsMakes) {
  struct Case {
    const char* name;
    TopoDS_Shape shape;
    int regions;
  };
  const Case cases[] = {
      {"separate plates", lt::Compound({fx::Plate(), lt::Box(gp_Pnt(50, 0, 0), gp_Pnt(90, 30, 1))}),
       2},
      {"L profile", fx::LProfile(), 1},
      {"T junction", TJunction(), 3},
      {"washer beside a plate",
       lt::Compound({Washer(), lt::Box(gp_Pnt(50, 0, 0), gp_Pnt(90, 30, 1))}), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QVHostBody body = fx::Body(c.shape);
    const std::vector<QVFACE> faces = lt::AllFaces(body.get());
    EXPECT_EQ(CountRegions(ListOf(faces)), c.regions);
    EXPECT_EQ(RegionsOf(faces)->count, c.regions);
  }
  EXPECT_EQ(CountRegions(Faces({QVFACE(), QVFACE()})), 0);
}

// A failed node allocation ends CreateRegions with std::bad_alloc; the regions that reached
// the output list are the caller's and none is lost on the way, nor a boundary of a region
// left half-built (the sanitizer run checks it). Two closed plates have no boundary; two faces
// of one plate have one each.
TEST(CreateRegions, AFailedAllocationLosesNoRegion) {
  static int budget = -1;  // node allocations left; -1: unlimited
  QVHostBody body =
      fx::Body(lt::Compound({fx::Plate(), lt::Box(gp_Pnt(50, 0, 0), gp_Pnt(90, 30, 1))}));
  const std::vector<QVFACE> all = lt::AllFaces(body.get());
  struct Case {
    const char* name;
    std::vector<QVFACE> faces;
    int regions;
  };
  const Case cases[] = {{"two closed plates", all, 2}, {"two faces", {all[0], all[1]}, 2}};
  void* (*const saved)(size_t) = lumoAlloc;
  lumoAlloc = [](size_t size) -> void* {
    if (budget == 0) return nullptr;
    if (budget > 0) --budget;
    return std::malloc(size);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LumoEntList<QVFACE> faces = ListOf(c.faces);
    bool completed = false;
    for (int allowed = 0; !completed && allowed < 10000; ++allowed) {
      Regions r;
      budget = allowed;
      try {
        r.count = CreateRegions(faces, r.list);
        completed = true;
      } catch (const std::bad_alloc&) {
      }
      budget = -1;
      if (completed) {
        EXPECT_EQ(r.list.Count(), c.regions);
      }
    }
    EXPECT_TRUE(completed);
  }
  lumoAlloc = saved;
}

TEST(QVRegionBoundaries, CountsAndChains) {
  QVHostBody plate = fx::Body(fx::Plate());
  QVHostBody washer = fx::Body(Washer());
  QVHostBody cut = fx::Body(fx::PlateWithHoleAndCutout());
  const QVFACE plateTop = fx::FaceAt(plate.get(), gp_Pnt(20, 15, 1));
  const QVFACE plateFront = fx::FaceAt(plate.get(), gp_Pnt(20, 0, 0.5));
  struct Case {
    const char* name;
    LumoEntList<QVFACE> faces;
    std::vector<int> coedgesPerBoundary;
  } cases[] = {
      {"plate top", Faces({plateTop}), {4}},
      {"plate top and front side", Faces({plateTop, plateFront}), {6}},
      {"washer top (ring)", Faces({fx::FaceAt(washer.get(), gp_Pnt(1, 1, 1))}), {4, 1}},
      {"plate top with hole and cutout",
       Faces({fx::FaceAt(cut.get(), gp_Pnt(1, 1, 1))}),
       {4, 1, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.faces[0].IsNull());
    const QVRegion region(c.faces);
    ASSERT_EQ(region.boundaries.Count(), static_cast<int>(c.coedgesPerBoundary.size()));
    for (int i = 0; i < region.boundaries.Count(); ++i) {
      const QVBoundary& b = *region.boundaries[i];
      EXPECT_EQ(b.GetBoundaryCoedges().Count(), c.coedgesPerBoundary[i]);
      EXPECT_EQ(b.GetBoundaryEdges().Count(), c.coedgesPerBoundary[i]);
      ExpectClosedChain(b);
    }
  }
}

TEST(QVRegionBoundaries, SeamIsInsideTheRegion) {
  QVHostBody body = fx::Body(Washer());
  const QVFACE wall = fx::FaceAt(body.get(), gp_Pnt(6, 10, 0.5));
  ASSERT_FALSE(wall.IsNull());
  const QVRegion region(Faces({wall}));
  // The hole wall is a full cylinder: its two circles bound it, its seam does not.
  ASSERT_EQ(region.boundaries.Count(), 2);
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(region.boundaries[i]->GetBoundaryCoedges().Count(), 1);
    EXPECT_EQ(MOD_COEDGE(region.boundaries[i]->GetBoundaryCoedges()[0]).curve_type(), 1);
  }
}

TEST(QVRegionAround, AdjacentFacesCoedgesAndVertexNeighbours) {
  // A sheet of four unit squares in a 2 x 2 grid; the region is the lower-left square.
  QVHostBody body = fx::Body(lt::Sewn({lt::Rectangle(0, 0, 1, 1), lt::Rectangle(1, 0, 2, 1),
                                       lt::Rectangle(0, 1, 1, 2), lt::Rectangle(1, 1, 2, 2)}));
  const QVFACE ll = fx::FaceAt(body.get(), gp_Pnt(0.5, 0.5, 0));
  const QVFACE lr = fx::FaceAt(body.get(), gp_Pnt(1.5, 0.5, 0));
  const QVFACE ul = fx::FaceAt(body.get(), gp_Pnt(0.5, 1.5, 0));
  const QVFACE ur = fx::FaceAt(body.get(), gp_Pnt(1.5, 1.5, 0));
  ASSERT_FALSE(ll.IsNull() || lr.IsNull() || ul.IsNull() || ur.IsNull());
  const QVRegion region(Faces({ll}));

  LumoEntList<QVFACE> adjacent;
  LumoEntList<QVCOEDGE> coedges;
  region.GetAdjacentFacesAndCoedges(adjacent, &coedges);
  EXPECT_EQ(adjacent.Count(), 2);
  EXPECT_TRUE(adjacent.Find(lr) && adjacent.Find(ul));
  EXPECT_EQ(coedges.Count(), 4);  // two towards the neighbours, two free edges

  LumoEntList<QVFACE> neighbours;
  region.GetNeighbourFaces(neighbours);
  ASSERT_EQ(neighbours.Count(), 3);
  EXPECT_EQ(neighbours[2], ur);  // touches only at the centre vertex: last

  // The whole sheet: one region, one boundary of eight free edges around it.
  auto all = RegionsOf({ll, lr, ul, ur});
  ASSERT_EQ(all->count, 1);
  ASSERT_EQ(all->list[0]->boundaries.Count(), 1);
  EXPECT_EQ(all->list[0]->boundaries[0]->GetBoundaryCoedges().Count(), 8);
  ExpectClosedChain(*all->list[0]->boundaries[0]);
  LumoEntList<QVFACE> none;
  all->list[0]->GetNeighbourFaces(none);
  EXPECT_EQ(none.Count(), 0);
}

}  // namespace
