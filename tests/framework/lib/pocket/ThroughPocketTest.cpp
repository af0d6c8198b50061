// Through openings of a top face: the clues of its inner loops and the through pockets
// rebuilt from their coedges, on solids and sheet bodies; openings that are no through
// openings and bad input.
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <functional>
#include <string>

#include "framework/lib/pocket/QVPocketParameterizer.h"
#include "framework/mil/MODCoedge.h"
#include "tests/framework/lib/pocket/PocketTestSupport.h"

namespace {
using pockett::AttributedBody;
using pockett::Clues;
using pockett::Entities;
using pockett::Options;

// One row of the fixture table. The points stand for faces: AttributedBody::At looks up the face
// through each one on the freshly built body, so every point has to lie on a face of the shape
// that build returns. Walls and far ends are compared as sets of entities, so their order in a row
// does not matter.
struct Case {
  std::string name;
  std::function<TopoDS_Shape()> build;
  gp_Pnt top;
  std::vector<gp_Pnt> walls;  // the created shell faces
  // An empty list skips the far end check in FixtureTable; it does not demand that the clue has no
  // far end faces.
  std::vector<gp_Pnt> farEnd;
  int walked;  // faces the clue walked (walls and fillets)
  int fillets;
  // The axis points from the top face into the opening, so the plain hole gives -1 seen from z = 0
  // and 1 seen from z = -1. The depth equals the z distance from the top point to the wall points:
  // 0.5 for the plain hole, although the plate is 1 thick, and 4.0 for the flanged hole.
  double axisZ, depth;
};

// Takes the shell builder, not a shape, so that a row can wrap the call in a lambda and nothing is
// built until the test runs that row.
TopoDS_Shape Solid(TopoDS_Shape (*shell)()) { return fx::ThickenedStamp(shell()); }

std::vector<Case> Cases() {
  const gp_Pnt top(10, 10, 0), bottom(10, 10, -1);
  // Four points on the straight walls, then four on the corner blends. A corner point lies at 45
  // degrees on the radius 3 arc, and 3 * sqrt(0.5) = 1.5 * sqrt(2) = 2.121. The first one, about
  // (40.879, 45.879), is thus 3 away from the corner centre (43, 48).
  const std::vector<gp_Pnt> cutoutWalls = {
      gp_Pnt(40, 50, -3.5),
      gp_Pnt(60, 50, -3.5),
      gp_Pnt(50, 45, -3.5),
      gp_Pnt(50, 55, -3.5),
      gp_Pnt(43 - 1.5 * std::sqrt(2.0), 48 - 1.5 * std::sqrt(2.0), -3.5),
      gp_Pnt(57 + 1.5 * std::sqrt(2.0), 48 - 1.5 * std::sqrt(2.0), -3.5),
      gp_Pnt(43 - 1.5 * std::sqrt(2.0), 52 + 1.5 * std::sqrt(2.0), -3.5),
      gp_Pnt(57 + 1.5 * std::sqrt(2.0), 52 + 1.5 * std::sqrt(2.0), -3.5)};
  // At 5.5 from the hole's axis through (50, 50), so outside the wall of radius 5: the point picks
  // the face at the collar's end and not the wall.
  const gp_Pnt collarEnd(50, 44.5, -6);
  return {
      {"plain hole r5, from the top",
       fx::PlainHolePlate,
       top,
       {gp_Pnt(45, 50, -0.5)},
       {bottom},
       1,
       0,
       -1,
       0.5},
      {"plain hole r5, from the bottom",
       fx::PlainHolePlate,
       bottom,
       {gp_Pnt(45, 50, -0.5)},
       {top},
       1,
       0,
       1,
       0.5},
      {"flanged hole r5, solid",
       [] { return Solid(fx::FlangedHoleShell); },
       top,
       {gp_Pnt(45, 50, -4)},
       {collarEnd},
       2,
       1,
       -1,
       4.0},
      {"flanged hole r5, sheet",
       fx::FlangedHoleShell,
       top,
       {gp_Pnt(45, 50, -4)},
       {},
       2,
       1,
       -1,
       4.0},
      {"flanged cutout 20x10 corner r3, solid: corner blends in the shell",
       [] { return Solid(fx::FlangedCutoutShell); },
       top,
       cutoutWalls,
       {},
       16,
       8,
       -1,
       3.5},
      {"flanged cutout, sheet", fx::FlangedCutoutShell, top, cutoutWalls, {}, 16, 8, -1, 3.5},
  };
}

TEST(ThroughPockets, FixtureTable) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    AttributedBody body(c.build());
    const QVFACE top = body.At(c.top);
    // Declared after the body, so the clues are released before the body's destructor deletes its
    // fillets and ends the sessions.
    Clues clues;
    QVMcPocketFindTopCoEdgesOfPocket(top, Options(1, true), clues.list);
    ASSERT_EQ(clues.list.Count(), 1);
    const McThroughPocketClue& clue = *clues.list[0];
    EXPECT_EQ(clue.face, top);
    EXPECT_EQ(MOD_LOOP(clue.loop).face(), top);
    // Without this check an empty coedge list would pass the loop below unnoticed.
    ASSERT_GT(clue.topCoedges.Count(), 0);
    for (int i = 0; i < clue.topCoedges.Count(); ++i)
      EXPECT_EQ(MOD_COEDGE(clue.topCoedges[i]).owner_face(), MOD_FACE(top));
    EXPECT_EQ(clue.walkedFaces.Count(), c.walked);
    if (!c.farEnd.empty()) {
      EXPECT_EQ(Entities(clue.farEndFaces), body.At(c.farEnd));
    }
    Clues otherSide;  // the walk does not read the side
    QVMcPocketFindTopCoEdgesOfPocket(top, Options(0, true), otherSide.list);
    EXPECT_EQ(otherSide.list.Count(), 1);

    QVMcPocketFeature* pocket = nullptr;
    // The clue's coedges are the input here, so the clue has to be found first and kept until the
    // pocket is built.
    QVMcPocketRecognizeThroughPockets(top, clue.topCoedges, Options(1, true), pocket);
    ASSERT_NE(pocket, nullptr);
    EXPECT_EQ(pocket->GetCreatedEndFaces().Count(), 0);
    EXPECT_EQ(Entities(pocket->GetCreatedShellFaces()), body.At(c.walls));
    ASSERT_EQ(pocket->GetSharedEndFaces1().Count(), 1);
    EXPECT_EQ(pocket->GetSharedEndFaces1()[0], top);
    EXPECT_EQ(pocket->fillets.Count(), c.fillets);
    // Each fillet copy has to border the top face through one of its two supports. In the cutout
    // the corner blends of the wall are therefore expected among the created shell faces, not
    // here.
    for (int i = 0; i < pocket->fillets.Count(); ++i) {
      const CflFeatureData& d = *pocket->fillets[i]->GetData();
      EXPECT_TRUE(d.support1.Find(top) || d.support2.Find(top)) << "fillet " << i;
    }
    LumoEntList<QVFACE> featureFaces;
    pocket->GetFeatureFaces(featureFaces);
    EXPECT_EQ(Entities(featureFaces), body.At(c.walls));

    // Only the shared end face and the shell faces are handed over, as a through pocket has no
    // created end face. Axis and depth must come from these alone, and the axis is computed first
    // because the depth is measured along it.
    QVUtilPocketFeature u;
    u.SetSharedEndFaces(pocket->GetSharedEndFaces1());
    u.SetCreatedShellFaces(pocket->GetCreatedShellFaces());
    const QVPocketParameterizer parameterizer;
    QVUnitVector axis;
    ASSERT_EQ(parameterizer.GetPocketAxis(u, axis), 1);
    EXPECT_NEAR(axis.z(), c.axisZ, 1e-9);
    double depth = 0.0;
    QVPosition p1, p2;
    ASSERT_EQ(parameterizer.GetPocketDepth(u, axis, depth, p1, p2), 1);
    EXPECT_NEAR(depth, c.depth, 1e-6);
    EXPECT_EQ(MILFace(top).IsOnFace(p1, 0), 1);
    // Deleting also resets the caller's pointer, which the next line checks.
    QVMcPocketDeleteFeature(pocket);
    EXPECT_EQ(pocket, nullptr);
  }
}

// A plate 100 x 100 x 1 (top z = 0) notched at its side: x 0 to 10, y 45 to 55.
TopoDS_Shape NotchedPlate() {
  // The cutting box reaches 1 beyond the plate at x = 0, above and below, so no face of the cutter
  // coincides with a plate face. The notch breaks the plate's outline, which leaves the top face
  // without an inner loop.
  const TopoDS_Shape plate = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, -1), gp_Pnt(100, 100, 0)).Shape();
  return BRepAlgoAPI_Cut(plate, BRepPrimAPI_MakeBox(gp_Pnt(-1, 45, -2), gp_Pnt(10, 55, 1)).Shape())
      .Shape();
}

TEST(ThroughPockets, NoThroughOpening) {
  struct NoOpening {
    std::string name;
    std::function<TopoDS_Shape()> build;
    gp_Pnt top;
  };
  const std::vector<NoOpening> cases = {
      {"dimple: the walk meets the floor", [] { return Solid(fx::RoundDimpleShell); },
       gp_Pnt(10, 10, 0)},
      {"ring groove: the floor again", [] { return Solid(fx::RingGrooveShell); },
       gp_Pnt(10, 10, 0)},
      // Seen from the bottom face the dimple rises towards that face: its walk climbs to the
      // floor's underside above the face, still a floor.
      {"sharp dimple deeper than the sheet, from the side it rises to", fx::SharpRoundDimple,
       gp_Pnt(10, 10, -1)},
      {"sharp dimple, from the top", fx::SharpRoundDimple, gp_Pnt(10, 10, 0)},
      {"dimple raised from a sheet", [] { return fx::RoundDimpleShell().Reversed(); },
       gp_Pnt(10, 10, 0)},
      {"notch at the plate's side: an outer loop", NotchedPlate, gp_Pnt(50, 50, 0)},
      {"plain plate", [] { return fx::Plate(); }, gp_Pnt(20, 15, 1)},
  };
  for (const NoOpening& c : cases) {
    SCOPED_TRACE(c.name);
    AttributedBody body(c.build());
    Clues clues;
    // Only the search for clues is exercised, since without a clue there are no coedges to rebuild
    // a pocket from.
    QVMcPocketFindTopCoEdgesOfPocket(body.At(c.top), Options(1, true), clues.list);
    EXPECT_EQ(clues.list.Count(), 0);
  }
}

TEST(ThroughPockets, TwoOpeningsInLoopOrder) {
  AttributedBody body(fx::PlateWithHoleAndCutout());
  Clues clues;
  QVMcPocketFindTopCoEdgesOfPocket(body.At(gp_Pnt(20, 15, 1)), Options(1, true), clues.list);
  // Has to be an ASSERT, since both entries are indexed next. Their positions are part of the
  // expectation: swapped clues would fail the counts.
  ASSERT_EQ(clues.list.Count(), 2);
  EXPECT_EQ(clues.list[0]->topCoedges.Count(), 1);  // the hole: one circle
  EXPECT_EQ(clues.list[1]->topCoedges.Count(), 4);  // the cutout: four lines
}

TEST(ThroughPockets, BadInputGivesNoPocket) {
  AttributedBody body(fx::PlainHolePlate());
  // Built like the first body, so its faces have the same geometry but are different entities.
  // Matching coordinates must not be enough to accept the coedges.
  AttributedBody other(fx::PlainHolePlate());
  AttributedBody dimple(Solid(fx::RoundDimpleShell));
  const QVFACE top = body.At(gp_Pnt(10, 10, 0));
  Clues clues, none;
  QVMcPocketFindTopCoEdgesOfPocket(top, Options(1, true), clues.list);
  ASSERT_EQ(clues.list.Count(), 1);
  QVMcPocketFindTopCoEdgesOfPocket(QVFACE(), Options(1, true), none.list);
  // Adds to the same list as the null face call, so the single count below covers both.
  QVMcPocketFindTopCoEdgesOfPocket(top, Options(1, false), none.list);
  EXPECT_EQ(none.list.Count(), 0) << "null face, or through not asked";

  const LumoEntList<QVCOEDGE>& loop = clues.list[0]->topCoedges;
  // Reports only whether a pocket was made and deletes it at once. The delete also runs when the
  // pointer is still null.
  const auto through = [](const QVFACE& f, const LumoEntList<QVCOEDGE>& coedges, bool asked) {
    QVMcPocketFeature* pocket = nullptr;
    QVMcPocketRecognizeThroughPockets(f, coedges, Options(1, asked), pocket);
    const bool found = pocket != nullptr;
    QVMcPocketDeleteFeature(pocket);
    return found;
  };
  // The accepted call comes first: it shows that this face and loop work, so the four refusals
  // that follow come from the one argument each of them changes.
  EXPECT_TRUE(through(top, loop, true));
  EXPECT_FALSE(through(top, loop, false)) << "through not asked";
  EXPECT_FALSE(through(QVFACE(), loop, true)) << "null face";
  EXPECT_FALSE(through(top, LumoEntList<QVCOEDGE>(), true)) << "empty loop";
  EXPECT_FALSE(through(other.At(gp_Pnt(10, 10, 0)), loop, true)) << "coedges of another body";
  EXPECT_FALSE(through(body.At(gp_Pnt(10, 10, -1)), loop, true)) << "coedges of another face";
  // Collected by hand from the face's inner loop, because the search gives no clue for a dimple.
  LumoEntList<QVCOEDGE> rim;  // the dimple's opening leads to its floor
  const QVFACE dimpleTop = dimple.At(gp_Pnt(10, 10, 0));
  LumoEntList<QVLOOP> outer, inner;
  MOD_FACE(dimpleTop).all_loops(outer, inner);
  ASSERT_EQ(inner.Count(), 1);
  MOD_LOOP(inner[0]).all_coedges(rim);
  EXPECT_FALSE(through(dimpleTop, rim, true)) << "a blind pocket's opening";
}

}  // namespace
