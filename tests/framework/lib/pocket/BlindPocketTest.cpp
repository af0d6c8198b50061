// Blind pockets grown from the floor of each stamp fixture, on solids and sheet bodies: the
// floor, walls, rim faces, fillet copies, end-set count, axis and depth; and the faces that
// must give no pocket.
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <functional>
#include <string>

#include "framework/lib/pocket/QVPocketParameterizer.h"
#include "tests/framework/lib/pocket/PocketTestSupport.h"

namespace {
using pockett::AttributedBody;
using pockett::Entities;
using pockett::OnRing;
using pockett::Options;
using pockett::Pockets;

// Each table row builds a shape, takes the face at a floor point as the seed, grows pockets from
// it and compares their face sets, fillet copies, axis and depth with the row's expectations.
// Faces are named by points: AttributedBody looks up the face at a point, so a probe point has to
// lie on the face it stands for. A recognized pocket is copied into a QVUtilPocketFeature, from
// which the parameterizer gives the axis first and then, along that axis, the depth. The other
// tests reuse the fixtures for rim lookup, faces without a pocket, and null or incomplete input.
const double kPi = M_PI;
// Sideways run per unit of height for a wall leaning 30 degrees from the vertical. The drafted
// emboss row probes its walls at z = -1.5, so a wall point moves out by 1.5 * 0.577 = 0.866, from
// x = 65 to 65.866.
const double kTan30 = std::tan(kPi / 6.0);

// A block 100 x 100 x 10 (top z = 0) with a round hole r 6 at (50, 50) sunk 4 and a shallow
// counterbore r 8 at (54, 50) sunk 2 that the hole's wall crosses: the hole's wall rises to
// the counterbore's floor (z = -2) on one side and to the top on the other.
TopoDS_Shape SteppedHoleBlock() {
  TopoDS_Shape block = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, -10), gp_Pnt(100, 100, 0)).Shape();
  const auto column = [](double x, double r, double z0) {
    // The height 1 - z0 ends each tool at z = 1, one above the block: from z0 = -4 it is 5 high. A
    // tool ending exactly at z = 0 would leave the cut with coincident planes to resolve.
    return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(x, 50, z0), gp::DZ()), r, 1.0 - z0).Shape();
  };
  block = BRepAlgoAPI_Cut(block, column(54, 8, -2)).Shape();
  // Along y = 50 the counterbore spans x = 46..62 and the hole x = 44..56. The hole's wall
  // therefore reaches z = 0 at x = 44 but stops at z = -2 at x = 56, which gives the two rim
  // levels.
  return BRepAlgoAPI_Cut(block, column(50, 6, -4)).Shape();
}

// One expected pocket. The table fills it by position, so moving or inserting a field shifts the
// meaning of the values in the rows.
struct Expect {
  std::vector<gp_Pnt> shared;       // shared end faces
  std::vector<gp_Pnt> shell;        // created shell faces (their planar ones when walls)
  // Counts curved faces too, even when planarWallsOnly is set. The louver expects 9 created shell
  // faces but lists only its 3 planar walls; the other 6 are checked by number alone.
  int shellCount;                   // created shell faces in all
  bool planarWallsOnly = false;     // shell lists only the planar shell faces
  // The same wall can change role between pockets: in the stepped hole the face at (44, 50, -1) is
  // shared for the pocket ending at z = -2 and created for the one reaching z = 0.
  std::vector<gp_Pnt> sharedShell;  // shared shell faces
  // A copy that touches both ends counts as a rim fillet only, so the two numbers never count one
  // copy twice.
  int rimFillets, floorFillets;     // fillet copies touching the rim faces, the floor
  double depth;
};

struct Case {
  std::string name;
  std::function<TopoDS_Shape()> build;
  // The seed: one point that picks the face the search starts from, while floor lists the faces
  // the pocket must report as its created end.
  gp_Pnt bottom;
  int side;
  std::vector<gp_Pnt> floor;  // created end faces
  // Compared index by index, so the order in which pockets are returned is part of the
  // expectation.
  std::vector<Expect> pockets;
};

// The thickened solid keeps faces at the sheet's own probe points, which lets the solid and sheet
// dimple rows share one floor point and one Expect.
TopoDS_Shape Solid(TopoDS_Shape (*shell)()) { return fx::ThickenedStamp(shell()); }

// Rows hold builders, not shapes, so a fixture is modelled only when a test reaches its row.
std::vector<Case> Cases() {
  // A plate point far from the features in the middle, used wherever the surrounding top face is
  // the rim.
  const gp_Pnt top(10, 10, 0);
  const Expect dimple{{top}, {gp_Pnt(56, 50, -2.5)}, 1, false, {}, 1, 1, 4.0};
  const gp_Pnt dimpleFloor(50, 50, -4);
  // The V groove's floor is curved, so its expected depth is not that of its lowest point. In 3 -
  // sqrt(2) + 2 * sqrt(2) / pi the last term, 0.900, is the mean of cos over -45..45 degrees,
  // which makes the depth about 2.486.
  const gp_Pnt vBottom = OnRing(13, std::sqrt(2.0) - 3, 1, -kPi / 2);
  // The ball punch has a curved floor as well: its bottom is at z = -8, yet the expected depth is
  // 5.5, which matches the area centroid of a radius 5 hemisphere spanning z = -3..-8. The two
  // ring rows differ in their islands: the flat-bottomed ring reports only its outer wall and the
  // outer top, while the V groove reports both walls and also the island top at (50, 50, 0).
  return {
      {"round dimple r6 d4, solid",
       [] { return Solid(fx::RoundDimpleShell); },
       dimpleFloor,
       1,
       {dimpleFloor},
       {dimple}},
      {"round dimple r6 d4, sheet", fx::RoundDimpleShell, dimpleFloor, 1, {dimpleFloor}, {dimple}},
      {"raised bump (dimple shell reversed), sheet, side 0",
       [] { return fx::RoundDimpleShell().Reversed(); },
       dimpleFloor,
       0,
       {dimpleFloor},
       {dimple}},
      {"sharp round dimple r6 d4, solid",
       fx::SharpRoundDimple,
       dimpleFloor,
       1,
       {dimpleFloor},
       {{{top}, {gp_Pnt(56, 50, -2)}, 1, false, {}, 0, 0, 4.0}}},
      {"ball punch r5, solid: the sphere is the floor",
       [] { return Solid(fx::BallPunchShell); },
       gp_Pnt(50, 50, -8),
       1,
       {gp_Pnt(50, 50, -8)},
       {{{top}, {gp_Pnt(55, 50, -2.5)}, 1, false, {}, 1, 0, 5.5}}},
      {"ring groove r10..16 d4, solid: the island wall stays out",
       [] { return Solid(fx::RingGrooveShell); },
       gp_Pnt(63, 50, -4),
       1,
       {gp_Pnt(63, 50, -4)},
       {{{top}, {gp_Pnt(66, 50, -2.5)}, 1, false, {}, 1, 1, 4.0}}},
      {"obround groove 40x6 d4, solid",
       [] { return Solid(fx::ObroundGrooveShell); },
       dimpleFloor,
       1,
       {dimpleFloor},
       {{{top},
         {gp_Pnt(50, 47, -2.5), gp_Pnt(50, 53, -2.5), gp_Pnt(27, 50, -2.5), gp_Pnt(73, 50, -2.5)},
         4,
         false,
         {},
         4,
         4,
         4.0}}},
      {"louver 20x5 d3, solid: three walls, open side",
       [] { return Solid(fx::LouverShell); },
       gp_Pnt(50, 52, -3),
       1,
       {gp_Pnt(50, 52, -3)},
       {{{top},
         {gp_Pnt(40, 51, -2.25), gp_Pnt(60, 51, -2.25), gp_Pnt(50, 56.5, -1.5)},
         9,
         true,
         {},
         3,
         3,
         3.0}}},
      {"bridge 24x10 d3, solid: two legs, two lances",
       [] { return Solid(fx::BridgeShell); },
       gp_Pnt(50, 30, -3),
       1,
       {gp_Pnt(50, 30, -3)},
       {{{top}, {gp_Pnt(34, 30, -1.5), gp_Pnt(66, 30, -1.5)}, 2, false, {}, 2, 2, 3.0}}},
      {"bridge, sheet",
       fx::BridgeShell,
       gp_Pnt(50, 30, -3),
       1,
       {gp_Pnt(50, 30, -3)},
       {{{top}, {gp_Pnt(34, 30, -1.5), gp_Pnt(66, 30, -1.5)}, 2, false, {}, 2, 2, 3.0}}},
      {"drafted emboss 30x20 d3, solid",
       [] { return Solid(fx::DraftedEmbossShell); },
       gp_Pnt(50, 50, -3),
       1,
       {gp_Pnt(50, 50, -3)},
       {{{top},
         {gp_Pnt(65 + 1.5 * kTan30, 50, -1.5), gp_Pnt(35 - 1.5 * kTan30, 50, -1.5),
          gp_Pnt(50, 60 + 1.5 * kTan30, -1.5), gp_Pnt(50, 40 - 1.5 * kTan30, -1.5)},
         16,
         true,
         {},
         4,
         4,
         3.0}}},
      {"fillet-bottomed V groove ring, sheet: the bottom fillet is the floor",
       fx::VGrooveShell,
       vBottom,
       1,
       {vBottom},
       {{{top, gp_Pnt(50, 50, 0)},
         {gp_Pnt(61.5, 50, -1.5), gp_Pnt(64.5, 50, -1.5)},
         2,
         false,
         {},
         2,
         0,
         3 - std::sqrt(2.0) + 2 * std::sqrt(2.0) / kPi}}},
      {"stepped hole: two rim levels, lowest first",
       SteppedHoleBlock,
       dimpleFloor,
       1,
       {dimpleFloor},
       {{{gp_Pnt(60, 50, -2)}, {}, 0, false, {gp_Pnt(44, 50, -1)}, 0, 0, 2.0},
        {{top}, {gp_Pnt(44, 50, -1)}, 1, false, {}, 0, 0, 4.0}}},
  };
}

// The fillet copies of the pocket split by what their supports touch; every copy must touch
// the floor or a rim face and be a copy, not the body's attributed feature.
void CountFillets(const QVMcPocketFeature& p, int& atRim, int& atFloor) {
  // Cleared before the first assertion, because a failing ASSERT returns from this helper alone
  // and the caller still compares both counts.
  atRim = atFloor = 0;
  const std::set<const void*> floor = Entities(p.GetCreatedEndFaces());
  LumoEntList<QVFACE> sharedList;
  p.GetSharedEndFaces(sharedList);
  const std::set<const void*> shared = Entities(sharedList);
  for (int i = 0; i < p.fillets.Count(); ++i) {
    const CflFeature* copy = p.fillets[i];
    // A fillet face's attribute leads back to the feature the body owns. The copy names the same
    // face, so finding the copy itself through the attribute would mean that the pocket holds the
    // original.
    const CflFeatureFaceAttrib* attrib = QueryCflFeatureFaceAttrib(copy->GetData()->GetFace());
    ASSERT_NE(attrib, nullptr) << "a fillet copy names a face that is no fillet";
    EXPECT_NE(attrib->GetFeature(), copy) << "the pocket holds the body's own feature";
    // Both support lists are merged, since the rim or the floor may be on either side of the
    // fillet.
    std::set<const void*> supports = Entities(copy->GetData()->support1);
    for (const void* s : Entities(copy->GetData()->support2)) supports.insert(s);
    bool rim = false, base = false;
    for (const void* s : supports) rim = rim || shared.count(s), base = base || floor.count(s);
    EXPECT_TRUE(rim || base) << "fillet " << i << " touches neither end";
    atRim += rim;
    // Floor copies are counted only when they miss the rim, so atRim + atFloor equals the number
    // of copies that touch an end.
    atFloor += base && !rim;
  }
}

// The planar faces of the list.
std::set<const void*> PlanarOnes(const LumoEntList<QVFACE>& faces) {
  // Holds the same entity pointers as Entities gives, so either set can be compared with the faces
  // looked up by point.
  std::set<const void*> out;
  for (int i = 0; i < faces.Count(); ++i)
    if (MOD_FACE(faces[i]).IsPlanar() == 1) out.insert(faces[i].entity());
  return out;
}

// The pocket's face sets as the parameterizer takes them.
QVUtilPocketFeature Described(const QVMcPocketFeature& p) {
  // Created and shared faces stay in separate sets because the parameterizer needs both ends:
  // without a shared end face it cannot tell which way the pocket points.
  QVUtilPocketFeature u;
  u.SetCreatedEndFaces(p.GetCreatedEndFaces());
  u.SetSharedShellFaces(p.GetSharedShellFaces());
  LumoEntList<QVFACE> shared;
  p.GetSharedEndFaces(shared);
  u.SetSharedEndFaces(shared);
  u.SetCreatedShellFaces(p.GetCreatedShellFaces());
  return u;
}

void CheckAxisAndDepth(const QVMcPocketFeature& p, double depth) {
  const QVUtilPocketFeature u = Described(p);
  const LumoEntList<QVFACE>& shared = u.GetSharedEndFaces();
  const QVPocketParameterizer parameterizer;
  QVUnitVector axis;
  // The depth is measured along this axis, so there is nothing to go on with when it fails. The
  // return value 1 means success.
  ASSERT_EQ(parameterizer.GetPocketAxis(u, axis), 1);
  // The table's floors all lie below their rims, the reversed bump's included, so one expected
  // direction serves every row.
  EXPECT_NEAR(axis.z(), -1.0, 1e-9) << "axis from the opening into the pocket";
  double d = 0.0;
  QVPosition p1, p2;
  ASSERT_EQ(parameterizer.GetPocketDepth(u, axis, d, p1, p2), 1);
  EXPECT_NEAR(d, depth, 1e-6);
  // With two rim faces, as in the V groove, the depth point may lie on either of them, so one hit
  // is enough.
  bool onShared = false;
  for (int i = 0; i < shared.Count(); ++i)
    onShared = onShared || MILFace(shared[i]).IsOnFace(p1, 0);
  EXPECT_TRUE(onShared) << "depth point off the shared end faces";
}

TEST(BlindPockets, FixtureTable) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    AttributedBody body(c.build());
    Pockets pockets;
    EXPECT_EQ(
        QVMcPocketRecognizePocketsFromFace(body.At(c.bottom), Options(c.side), pockets.list).code(),
        0);
    // Fatal on a mismatch, because the loop below indexes the row's expectations with the position
    // of the found pocket.
    ASSERT_EQ(pockets.list.Count(), static_cast<int>(c.pockets.size()));
    for (int i = 0; i < pockets.list.Count(); ++i) {
      const QVMcPocketFeature& p = *pockets.list[i];
      const Expect& x = c.pockets[i];
      EXPECT_EQ(Entities(p.GetCreatedEndFaces()), body.At(c.floor));
      EXPECT_EQ(Entities(p.GetSharedEndFaces1()), body.At(x.shared));
      // A blind pocket opens at one end only: the second shared set stays empty and there is a
      // single end set.
      EXPECT_EQ(p.GetSharedEndFaces2().Count(), 0);
      EXPECT_EQ(p.endSetCount, 1);
      EXPECT_EQ(p.GetVirtualShellFaces().Count(), 0);
      EXPECT_EQ(Entities(p.GetSharedShellFaces()), body.At(x.sharedShell));
      EXPECT_EQ(p.GetCreatedShellFaces().Count(), x.shellCount);
      // Rows with many curved shell faces compare just the planar ones; the count above still
      // covers the rest.
      EXPECT_EQ(x.planarWallsOnly ? PlanarOnes(p.GetCreatedShellFaces())
                                  : Entities(p.GetCreatedShellFaces()),
                body.At(x.shell));
      int atRim = 0, atFloor = 0;
      CountFillets(p, atRim, atFloor);
      EXPECT_EQ(atRim, x.rimFillets);
      EXPECT_EQ(atFloor, x.floorFillets);
      CheckAxisAndDepth(p, x.depth);
    }
  }
}

// The face the depth point is reported on is the shared end face that holds it, and asking for
// it moves no output.
TEST(BlindPockets, DepthPointFace) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    AttributedBody body(c.build());
    Pockets pockets;
    QVMcPocketRecognizePocketsFromFace(body.At(c.bottom), Options(c.side), pockets.list);
    // The number of pockets is not checked here; FixtureTable does that for the same rows.
    for (int i = 0; i < pockets.list.Count(); ++i) {
      const QVUtilPocketFeature u = Described(*pockets.list[i]);
      const QVPocketParameterizer parameterizer;
      QVUnitVector axis;
      ASSERT_EQ(parameterizer.GetPocketAxis(u, axis), 1);
      double depth = 0.0, depthWithFace = 0.0;
      QVPosition p1, p2, q1, q2;
      QVFACE face;
      ASSERT_EQ(parameterizer.GetPocketDepth(u, axis, depth, p1, p2), 1);
      ASSERT_EQ(parameterizer.GetPocketDepth(u, axis, depthWithFace, q1, q2, &face), 1);
      // Exact equality on purpose: passing the face pointer may add an output but must not change
      // the depth or its points by even a rounding step.
      EXPECT_EQ(depthWithFace, depth);
      EXPECT_EQ((q1 - p1).len(), 0.0);
      EXPECT_EQ(u.GetSharedEndFaces().Find(face), 1);
      EXPECT_EQ(MILFace(face).IsOnFace(q1, 0), 1);
    }
  }
}

// Faces from which no wall rises to a rim around them: plain sheet faces, the end face of an
// upright leg (the L's inner face) and a floor asked from the wrong side.
TEST(BlindPockets, PlainSheetFacesGiveNone) {
  struct NoPocket {
    std::string name;
    std::function<TopoDS_Shape()> build;
    gp_Pnt face;
    int side;
  };
  // The lambdas capture this by value, so each stored builder carries its own copy of the
  // dimensions.
  const fx::Sheet s;  // t 1, r 2, base 20
  const std::vector<NoPocket> cases = {
      {"plate top", [] { return fx::Plate(); }, gp_Pnt(20, 15, 1), 1},
      {"plate top, side 0", [] { return fx::Plate(); }, gp_Pnt(20, 15, 1), 0},
      {"plate bottom", [] { return fx::Plate(); }, gp_Pnt(20, 15, 0), 1},
      {"plate bottom, side 0", [] { return fx::Plate(); }, gp_Pnt(20, 15, 0), 0},
      {"L inner face of the base", [=] { return fx::LProfile(s); }, gp_Pnt(10, 5, 1), 1},
      {"L inner face of the base, side 0", [=] { return fx::LProfile(s); }, gp_Pnt(10, 5, 1), 0},
      {"L outer face of the base", [=] { return fx::LProfile(s); }, gp_Pnt(10, 5, 0), 1},
      {"L outer face of the base, side 0", [=] { return fx::LProfile(s); }, gp_Pnt(10, 5, 0), 0},
      {"L sheet base", [=] { return fx::LSheet(s); }, gp_Pnt(10, 5, 1), 1},
      {"dimple floor, solid, side 0", [] { return Solid(fx::RoundDimpleShell); },
       gp_Pnt(50, 50, -4), 0},
      {"dimple plate top", [] { return Solid(fx::RoundDimpleShell); }, gp_Pnt(10, 10, 0), 1},
      {"ball punch sphere, side 0: no planar neighbour faces its way",
       [] { return Solid(fx::BallPunchShell); }, gp_Pnt(50, 50, -8), 0},
      {"hole wall: a wall, not a floor", fx::PlainHolePlate, gp_Pnt(45, 50, -0.5), 1},
  };
  for (const NoPocket& c : cases) {
    SCOPED_TRACE(c.name);
    AttributedBody body(c.build());
    Pockets pockets;
    // Recognition and the rim lookup are asked with the same face and side, and both must come
    // back empty.
    QVMcPocketRecognizePocketsFromFace(body.At(c.face), Options(c.side), pockets.list);
    EXPECT_EQ(pockets.list.Count(), 0);
    LumoEntList<QVFACE> visible;
    QVMcPocketFindVisibileTopFaces(body.At(c.face), Options(c.side), visible);
    EXPECT_EQ(visible.Count(), 0);
  }
}

TEST(BlindPockets, VisibleTopFacesAreTheRimOfTheFirstPocket) {
  const gp_Pnt floor(50, 50, -4), top(10, 10, 0);
  {
    AttributedBody body(Solid(fx::RoundDimpleShell));
    LumoEntList<QVFACE> visible;
    visible.Add(body.At(floor));  // calls append
    QVMcPocketFindVisibileTopFaces(body.At(floor), Options(1), visible);
    // One face was already in the list, so a single rim face makes two, and the new one is at
    // index 1.
    ASSERT_EQ(visible.Count(), 2);
    EXPECT_EQ(visible[1], body.At(top));
  }
  // Reversing the shell flips its normals, so the floor that answers to side 1 on the dimple
  // answers to side 0 here, and side 1 finds nothing.
  AttributedBody bump(fx::RoundDimpleShell().Reversed());
  LumoEntList<QVFACE> visible;
  QVMcPocketFindVisibileTopFaces(bump.At(floor), Options(0), visible);
  ASSERT_EQ(visible.Count(), 1);
  EXPECT_EQ(visible[0], bump.At(top));
  // Emptied first, since the lookup appends and the rim found above would otherwise still be
  // counted.
  visible.Clear();
  QVMcPocketFindVisibileTopFaces(bump.At(floor), Options(1), visible);
  EXPECT_EQ(visible.Count(), 0) << "a raised bump is no depression";
}

TEST(BlindPockets, BadInputGivesNoPocket) {
  AttributedBody body(Solid(fx::RoundDimpleShell));
  Pockets pockets;
  LumoEntList<QVFACE> visible, planar;
  QVMcPocketRecognizePocketsFromFace(QVFACE(), Options(1), pockets.list);
  QVMcPocketFindVisibileTopFaces(QVFACE(), Options(1), visible);
  EXPECT_EQ(pockets.list.Count(), 0);
  EXPECT_EQ(visible.Count(), 0);
  LumoEntList<QVFACE> faces;
  // Null, curved and planar entries go in together; only the planar floor may come out, and the
  // null one must not stop the walk.
  faces.Add(QVFACE());
  faces.Add(body.At(gp_Pnt(56, 50, -2.5)));  // the wall, a cylinder
  faces.Add(body.At(gp_Pnt(50, 50, -4)));
  QVMcPocketColletPlanarFaces(faces, planar);
  ASSERT_EQ(planar.Count(), 1);
  EXPECT_EQ(planar[0], body.At(gp_Pnt(50, 50, -4)));
}

TEST(PocketParameterizer, NoAxisWithoutFacesOrSense) {
  const QVPocketParameterizer parameterizer;
  // A start value that no fixture here would produce, so a write by a failing call shows up.
  QVUnitVector axis(1, 0, 0);
  EXPECT_EQ(parameterizer.GetPocketAxis(QVUtilPocketFeature(), axis), 0);
  EXPECT_EQ(axis.x(), 1.0) << "axis untouched";
  AttributedBody body(fx::RoundDimpleShell());
  QVUtilPocketFeature floorOnly;  // no shared end face: no sense
  LumoEntList<QVFACE> floor;
  floor.Add(body.At(gp_Pnt(50, 50, -4)));
  floorOnly.SetCreatedEndFaces(floor);
  EXPECT_EQ(parameterizer.GetPocketAxis(floorOnly, axis), 0);
  double depth = -1.0;
  QVPosition p1(1, 2, 3), p2;
  // The axis is valid here, so the failure comes from the missing shared end face.
  EXPECT_EQ(parameterizer.GetPocketDepth(floorOnly, QVUnitVector(0, 0, -1), depth, p1, p2), 0);
  EXPECT_EQ(parameterizer.GetPocketDepth(floorOnly, QVNullVector, depth, p1, p2), 0);
  EXPECT_EQ(depth, -1.0);
  EXPECT_EQ(p1.x(), 1.0) << "outputs untouched";
}

}  // namespace
