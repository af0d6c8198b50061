// The sheet-side queries over face lists: opposite faces of lists, selections by side, side
// codes and the ordering of two lists, inside and outside a region.
#include <gtest/gtest.h>

#include <cmath>


#include "foundation/ZQVUtil.h"
#include "tests/analysis/topface/TopFaceTestSupport.h"

namespace {

using FaceList = LumoEntList<QVFACE>;
using tf::ListOf;

using tf::PlateFaces;

// Six of these calls share one output list that already holds left, so a query that cleared or
// filled it without a region would change the count.
TEST(SheetSides, OutsideARegionEveryQueryAnswersNothing) {
  ASSERT_EQ(ZQVTopFaceRecognizer::GetInstance(), nullptr);
  PlateFaces p;
  const FaceList list = ListOf({p.top, p.bottom});
  FaceList out = ListOf({p.left});
  EXPECT_EQ(ZQVUtil::GetOppositeFacesOfList(list, out), 0);
  EXPECT_EQ(ZQVUtil::GetUnconfirmedOppositeFacesOfList(list, out), 0);
  EXPECT_EQ(ZQVUtil::GetOppositeFacesOrRelaxedOfList(FaceList(), out), 0);
  ZQVUtil::GetAdjacentFacesOfOppositeFaces(p.top, out);
  ZQVUtil::GetMultipleThicknessPartnersOfList(2, list, out);
  ZQVUtil::SelectFaceListWithNullRadiusFace(list, list, out);
  EXPECT_EQ(out.Count(), 1);
  EXPECT_EQ(ZQVUtil::SelectTopFaces(list).Count(), 0);
  EXPECT_EQ(ZQVUtil::SelectBottomFaces(list).Count(), 0);
  EXPECT_EQ(ZQVUtil::SelectTopOrBottomFaces(list).Count(), 0);
  EXPECT_EQ(ZQVUtil::IsTopOrBottomFace(p.top), 0);
  EXPECT_EQ(ZQVUtil::AreOppositeFacesAdjacent(p.top, p.bottom), 0);
  EXPECT_EQ(ZQVUtil::GetFaceListSideCode(list), 0);
  FaceList first, second;
  // The same pair is swapped inside a region, where the top's list goes first. Keeping a in front
  // here shows that the order rests on the region and not on the faces alone.
  ZQVUtil::OrderFaceListsBySide(ListOf({p.bottom}), ListOf({p.top}), first, second);
  EXPECT_EQ(first[0], p.bottom);  // nothing decides: a stays first
}

TEST(SheetSides, OppositeFacesOfListsOnAPlate) {
  PlateFaces p;
  // The thickness 1.0 is the distance from the top at z = 1 to the bottom at z = 0, so these two
  // become each other's opposite faces. The region has to outlive the queries, since its
  // destructor destroys the recogniser they ask.
  tf::Region region(p.body.get(), p.top, 1.0);
  struct Case {
    FaceList faces;
    int result;
    FaceList out;
  };
  // The result says whether each face of the list had an opposite, while out receives what was
  // found in either case: top and left give 0 and still deliver bottom. An empty list holds no
  // face without a partner and gives 1.
  const Case cases[] = {
      {FaceList(), 1, FaceList()},
      {ListOf({p.top}), 1, ListOf({p.bottom})},
      {ListOf({p.top, p.left}), 0, ListOf({p.bottom})},  // the side has none
      {ListOf({p.top, p.top}), 1, ListOf({p.bottom})},   // added once
      {ListOf({p.top, p.bottom}), 1, ListOf({p.bottom, p.top})},
  };
  for (const Case& c : cases) {
    FaceList out;
    EXPECT_EQ(ZQVUtil::GetOppositeFacesOfList(c.faces, out), c.result) << c.faces.Count();
    // The loop indexes both lists by one count, so a difference must stop the test here. The order
    // is compared as well: top, bottom must give bottom, top.
    ASSERT_EQ(out.Count(), c.out.Count());
    for (int i = 0; i < out.Count(); ++i) EXPECT_EQ(out[i], c.out[i]);
  }
  // The list starts with bottom. The opposite of top is that same face and is not added again, the
  // opposite of bottom adds top: 1 + 1 = 2.
  FaceList relaxed = ListOf({p.bottom});
  EXPECT_EQ(ZQVUtil::GetOppositeFacesOrRelaxedOfList(ListOf({p.top, p.bottom}), relaxed), 1);
  EXPECT_EQ(relaxed.Count(), 2);
  FaceList unconfirmed;
  // The answer is 0 for a face whose opposite the other two queries do find.
  EXPECT_EQ(ZQVUtil::GetUnconfirmedOppositeFacesOfList(ListOf({p.top}), unconfirmed), 0);

  FaceList around;
  ZQVUtil::GetAdjacentFacesOfOppositeFaces(p.top, around);  // the bottom's four sides
  EXPECT_EQ(around.Count(), 4);
  EXPECT_TRUE(around.Find(p.left));
  EXPECT_FALSE(around.Find(p.top));
}

TEST(SheetSides, SelectionsSideCodesAndOrder) {
  PlateFaces p;
  tf::Region region(p.body.get(), p.top, 1.0);
  // Two tops and one bottom pass the combined selection and left drops out, so 3 faces remain in
  // their input order with bottom at index 2.
  const FaceList mixed = ListOf({p.left, p.top, p.top, p.bottom});
  EXPECT_EQ(ZQVUtil::SelectTopFaces(mixed).Count(), 2);  // repeats kept
  EXPECT_EQ(ZQVUtil::SelectBottomFaces(mixed).Count(), 1);
  const FaceList sides = ZQVUtil::SelectTopOrBottomFaces(mixed);
  ASSERT_EQ(sides.Count(), 3);
  EXPECT_EQ(sides[2], p.bottom);
  EXPECT_EQ(ZQVUtil::IsTopOrBottomFace(p.bottom), 1);
  EXPECT_EQ(ZQVUtil::IsTopOrBottomFace(p.left), 0);

  // Both lists hold a top and a bottom face, and the code depends on which comes earlier: 3 with
  // bottom before top, 2 with top before bottom. Faces of neither side do not count, so left alone
  // gives 0 like an empty list.
  EXPECT_EQ(ZQVUtil::GetFaceListSideCode(ListOf({p.left, p.bottom, p.top})), 3);
  EXPECT_EQ(ZQVUtil::GetFaceListSideCode(ListOf({p.top, p.bottom})), 2);
  EXPECT_EQ(ZQVUtil::GetFaceListSideCode(ListOf({p.left})), 0);
  EXPECT_EQ(ZQVUtil::GetFaceListSideCode(FaceList()), 0);

  struct Case {
    FaceList a, b;
    bool aFirst;
  };
  // A list of the top side goes ahead of one of the bottom side and also ahead of a plain side
  // face; where that gives no difference, the order of the arguments stays.
  const Case cases[] = {
      {ListOf({p.bottom}), ListOf({p.top}), false},
      {ListOf({p.top}), ListOf({p.bottom}), true},
      {ListOf({p.bottom}), ListOf({p.bottom}), true},  // conflicting: a stays first
      {ListOf({p.left}), ListOf({p.top}), false},
      {ListOf({p.left}), ListOf({p.right}), true},  // both next to the top: a first
  };
  for (const Case& c : cases) {
    FaceList first = ListOf({p.right}), second;
    ZQVUtil::OrderFaceListsBySide(c.a, c.b, first, second);
    ASSERT_EQ(first.Count(), 2);  // appended after what first held
    EXPECT_EQ(first[1], (c.aFirst ? c.a : c.b)[0]);
    EXPECT_EQ(second[0], (c.aFirst ? c.b : c.a)[0]);
  }
  FaceList none;
  // A plate has no bends, so there is no face of null radius to select by.
  ZQVUtil::SelectFaceListWithNullRadiusFace(mixed, mixed, none);
  EXPECT_EQ(none.Count(), 0);
}

TEST(SheetSides, OppositeFacesOfABendAreAdjacent) {
  fx::Sheet s;
  QVHostBody body = fx::Body(fx::LProfile(s));
  const double c = std::sqrt(0.5);
  const QVFACE baseTop = fx::FaceAt(body.get(), gp_Pnt(10, 5, s.t));
  const QVFACE baseBottom = fx::FaceAt(body.get(), gp_Pnt(10, 5, 0));
  // The cylinder's axis runs at x = base, z = t + r. With c = cos 45 = sin 45 the point lies r
  // from it, in the middle of the arc and clear of the bend's edges.
  const QVFACE inner = fx::FaceAt(body.get(), gp_Pnt(s.base + s.r * c, 5, s.t + s.r - s.r * c));
  tf::Region region(body.get(), baseTop, s.t);
  // The question is about the partners, not the faces passed in. The opposites of the base top and
  // the inner cylinder are the base bottom and the outer cylinder, which share an edge; those of
  // the base's two sides are each other and share none.
  EXPECT_EQ(ZQVUtil::AreOppositeFacesAdjacent(baseTop, inner), 1);
  EXPECT_EQ(ZQVUtil::AreOppositeFacesAdjacent(baseTop, baseBottom), 0);
}

TEST(SheetSides, PartnersAtTwiceTheThickness) {
  const tf::PaddedPlate plate;
  const QVFACE top = plate.top, pad = plate.pad, bottom = plate.bottom;
  tf::Region region(plate.body.get(), top, 1.0);
  FaceList out;
  // The pad's top at z = 2 lies 2 x 1.0 above the bottom at z = 0, so bottom is its partner. The
  // plate's top at z = 1 is only one thickness away and adds nothing, and the repeated pad does
  // not add bottom again.
  ZQVUtil::GetMultipleThicknessPartnersOfList(2, ListOf({pad, top, pad}), out);
  ASSERT_EQ(out.Count(), 1);
  EXPECT_EQ(out[0], bottom);
}

}  // namespace
