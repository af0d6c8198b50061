// The edges and coedges that face lists share, and the edges of faces, on the plate, the plate
// with a hole and a cutout, and the cylinder whose two side halves share two edges.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "framework/mil/MODEdge.h"
#include "tests/foundation/FeatureStub.h"
#include "tests/foundation/UtilShapes.h"

namespace {

struct Plate : ut::Part {
  Plate() : Part(fx::Plate()) {}
  // Body and faces come from the base class, which is complete before these initializers run.
  // Edges are found the same way, by their midpoints: (0, 15, 1) is the middle of the edge between
  // top and xmin.
  QVFACE top = At(20, 15, 1), bottom = At(20, 15, 0), xmin = At(0, 15, 0.5), ymin = At(20, 0, 0.5);
  QVEDGE topXmin = EdgeAt(0, 15, 1), bottomXmin = EdgeAt(0, 15, 0), topYmin = EdgeAt(20, 0, 1);
};

// One call of GetCommonEdges. expected is compared item by item, so it fixes the order of the
// edges as well as which ones come out.
struct CommonEdgeCase {
  const char* name;
  std::vector<QVFACE> a, b;
  std::vector<QVEDGE> before, expected;  // out before the call, out after it
};

template <class E>
LumoEntList<E> ListOf(const std::vector<E>& items) {
  LumoEntList<E> list;
  for (const E& e : items) list.Add(e);
  return list;
}

TEST(CommonEdges, PairsOfFaceListsOnThePlate) {
  const Plate p;
  // A face of b that a holds too is passed over, so a list paired with itself gives nothing
  // although top and xmin touch. In the last case ymin meets top along y = 0, z = 1 and xmin along
  // the vertical edge through (0, 0, 0.5), which gives two edges.
  const std::vector<CommonEdgeCase> cases = {
      {"a list with itself", {p.top, p.xmin}, {p.top, p.xmin}, {}, {}},
      {"b holding a face of a and one outside", {p.top}, {p.top, p.xmin}, {}, {p.topXmin}},
      {"two faces of a meeting one face of b, a's order",
       {p.top, p.bottom},
       {p.xmin},
       {},
       {p.topXmin, p.bottomXmin}},
      {"edges out holds are not added again",
       {p.top, p.bottom},
       {p.xmin},
       {p.bottomXmin},
       {p.bottomXmin, p.topXmin}},
      {"faces that do not touch", {p.top}, {p.bottom}, {}, {}},
      {"a face of b met by two faces of a, each edge once",
       {p.top, p.xmin},
       {p.ymin},
       {},
       {p.topYmin, p.EdgeAt(0, 0, 0.5)}},
  };
  for (const CommonEdgeCase& c : cases) {
    // Seeding out shows that held edges keep their place: with bottomXmin in front, only topXmin
    // is appended.
    LumoEntList<QVEDGE> out = ListOf(c.before);
    ZQVUtil::GetCommonEdges(ListOf(c.a), ListOf(c.b), out);
    EXPECT_EQ(lt::ToVector(out), c.expected) << c.name;
  }
}

TEST(CommonEdges, TwoFacesSharingTwoEdgesGiveBothInTheFrameworksOrder) {
  const ut::Part halves(ut::CylinderWithSplitSide());
  // Both points lie on the cylinder's side, one in each half. If the cut had failed they would
  // find the same face, which the next check rules out.
  const QVFACE curved = halves.At(0, 5, 5), flat = halves.At(0, -5, 5);
  ASSERT_FALSE(curved.IsNull() || flat.IsNull() || curved == flat);
  LumoEntList<QVCOEDGE> shared;
  // The framework's own list of shared coedges supplies the expected order, so the test does not
  // assume whether the seam or the cut comes first.
  MOD_FACE(curved).find_common_coedge_list(flat, shared);
  ASSERT_EQ(shared.Count(), 2);
  const QVEDGE first = MOD_COEDGE(shared[0]).edge(), second = MOD_COEDGE(shared[1]).edge();

  LumoEntList<QVEDGE> out;
  ZQVUtil::GetCommonEdges(Faces({curved}), Faces({flat}), out);
  EXPECT_EQ(lt::ToVector(out), (std::vector<QVEDGE>{first, second}));

  LumoEntList<QVEDGE> holdingSecond;
  holdingSecond.Add(second);
  // The second edge is already held, so only the first is appended and the order turns round.
  ZQVUtil::GetCommonEdges(Faces({curved}), Faces({flat}), holdingSecond);
  EXPECT_EQ(lt::ToVector(holdingSecond), (std::vector<QVEDGE>{second, first}));
}

TEST(CommonEdges, CommonCoedgesAreTheCoedgesOfBothFacesOnTheSharedEdges) {
  const Plate p;
  LumoEntList<QVCOEDGE> out;
  ZQVUtil::GetCommonCoedges(Faces({p.top}), Faces({p.xmin}), out);
  ASSERT_EQ(out.Count(), 2) << "one coedge per face on the manifold edge";
  // Two different owners show that each face contributes its own coedge, rather than one face's
  // coedge coming out twice.
  std::set<const void*> owners;
  for (int i = 0; i < out.Count(); ++i) {
    EXPECT_EQ(MOD_COEDGE(out[i]).edge(), MOD_EDGE(p.topXmin));
    owners.insert(MOD_COEDGE(out[i]).owner_face().entity().entity());
  }
  EXPECT_EQ(owners, (std::set<const void*>{p.top.entity(), p.xmin.entity()}));

  ZQVUtil::GetCommonCoedges(Faces({p.top}), Faces({p.xmin}), out);
  EXPECT_EQ(out.Count(), 2) << "coedges out holds are not added again";
}

TEST(CommonEdges, CoedgesWithFacesAppendOneListPerTouchingFace) {
  const Plate p;
  MILEntList out;
  // Both calls write to the same list, so a count of 0 afterwards covers the null face and the
  // empty list together.
  ZQVUtil::GetCommonCoedgesWithFaces(MOD_FACE(), Faces({p.xmin}), out);
  ZQVUtil::GetCommonCoedgesWithFaces(p.top, LumoEntList<QVFACE>(), out);
  EXPECT_EQ(out.Count(), 0) << "null face, empty list";

  out.Add(p.top);  // what out holds stays in front
  // xmin and ymin touch top and bottom does not, so two items follow the one already held: 1 + 2 =
  // 3. They keep the order of the face list, and the untouched face leaves no empty item between
  // them.
  ZQVUtil::GetCommonCoedgesWithFaces(p.top, Faces({p.xmin, p.bottom, p.ymin}), out);
  ASSERT_EQ(out.Count(), 3);
  EXPECT_EQ(MOD_COEDGE(QVCOEDGE(out.GetAt(1))).edge(), MOD_EDGE(p.topXmin));
  EXPECT_EQ(MOD_COEDGE(QVCOEDGE(out.GetAt(2))).edge(), MOD_EDGE(p.topYmin));
  // Of the two coedges on the shared edge, the one belonging to the queried face is returned, not
  // the neighbour's.
  EXPECT_EQ(MOD_COEDGE(QVCOEDGE(out.GetAt(1))).owner_face(), MOD_FACE(p.top));
}

TEST(CommonEdges, CoedgesToEdgesSkipsNullCoedgesAndRepeats) {
  const Plate p;
  LumoEntList<QVCOEDGE> coedges;
  MOD_FACE(p.top).all_coedges(coedges);
  // The list holds a null, the coedges of top, and the first of them again. As out already has one
  // of the four edges, just three may be added.
  MILEntList list;
  list.Add(QVENTITY());
  for (int i = 0; i < coedges.Count(); ++i) list.Add(coedges[i]);
  list.Add(coedges[0]);
  LumoEntList<QVEDGE> out;
  out.Add(p.topXmin);
  ZQVUtil::CoedgesToEdges(list, out);
  EXPECT_EQ(out.Count(), 4) << "the top face's four edges, the one out held not twice";
  for (int i = 0; i < coedges.Count(); ++i) EXPECT_TRUE(out.Find(MOD_COEDGE(coedges[i]).edge()));
}

TEST(CommonEdges, EdgesOfFacesEachOnce) {
  const Plate p;
  LumoEntList<QVEDGE> out;
  ZQVUtil::GetEdgesOfFaces(Faces({p.top, p.bottom}), out);
  EXPECT_EQ(out.Count(), 8);
  // xmin has four edges, but its upper and lower ones came with top and bottom, so the count grows
  // from 8 to 10.
  ZQVUtil::GetEdgesOfFaces(Faces({p.xmin}), out);
  EXPECT_EQ(out.Count(), 10) << "the side face adds its two vertical edges";
}

TEST(CommonEdges, SplitFaceEdgesIntoOuterAndInner) {
  const ut::Part holed(fx::PlateWithHoleAndCutout());
  const MILFace top = holed.At(5, 5, 1);
  LumoEntList<QVEDGE> outer, inner, all;
  // This edge belongs to the bottom face, so it can be in inner after the call only if the old
  // contents were kept.
  inner.Add(holed.EdgeAt(0, 15, 0));  // emptied first
  ZQVUtil::SplitFaceEdges(top, outer, inner);
  // The full edge list gives the expected inner count, so the test need not know how many edges
  // the hole and the cutout have.
  top.GetAllEdges(all);
  EXPECT_EQ(outer.Count(), 4);
  EXPECT_EQ(inner.Count(), all.Count() - 4);
  EXPECT_FALSE(inner.Find(holed.EdgeAt(0, 15, 0)));
  EXPECT_TRUE(inner.Find(holed.EdgeAt(25, 15, 1))) << "an edge of the cutout";
  EXPECT_TRUE(outer.Find(holed.EdgeAt(0, 15, 1)));

  const Plate p;
  LumoEntList<QVEDGE> plateOuter, plateInner;
  // topXmin is an outer edge. It must go from plateInner even though the face has no inner loop to
  // fill that list with.
  plateInner.Add(p.topXmin);
  ZQVUtil::SplitFaceEdges(MILFace(p.top), plateOuter, plateInner);
  EXPECT_EQ(plateOuter.Count(), 4);
  EXPECT_EQ(plateInner.Count(), 0) << "no inner loop";
}

}  // namespace
