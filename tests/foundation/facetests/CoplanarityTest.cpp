// Coplanarity of faces, the point of a face away from another, the planar faces of a list or
// region group and the representatives of coplanar groups: on the plate with its top split in
// two or three, the stacked plates (one plane met from both sides), the U (coplanar end caps
// apart) and the L (two curved bend faces).
#include <gtest/gtest.h>

#include <cmath>

#include "framework/lib/QVRegion.h"
#include "interface/ZQVRegionGroup.h"
#include "tests/foundation/FeatureStub.h"
#include "tests/foundation/UtilShapes.h"

namespace {

// The default U's end caps: the tops of its two uprights, one plane, far apart.
struct U : ut::Part {
  // The Part base builds the body before the members are initialised, so the At calls in the
  // fields below have a body to look up faces on.
  U() : Part(fx::UProfile()) {}
  QVFACE leftCap = At(-2.5, 5, 18), rightCap = At(22.5, 5, 18), base = At(10, 5, 1);
};

// The planar face of the body at height z whose outward normal points along nz (+1 or -1).
QVFACE PlaneAt(const QVBODY& body, double z, double nz) {
  // The faces are scanned in body order and the first match wins, so height and direction together
  // must single out one face.
  const LumoEntList<QVFACE> faces = FacesOf(body);
  for (int i = 0; i < faces.Count(); ++i) {
    const MOD_FACE f = faces[i];
    // Planarity is tested first because the normal is only meaningful for a plane. For a
    // horizontal plane the normal's z is +1 or -1, so its product with nz is 1 when both point the
    // same way and -1 when they are opposed; 0.5 separates the two and also drops upright faces.
    if (f.IsPlanar() == 1 && f.planar_normal().z() * nz > 0.5 &&
        std::fabs(f.getPointOnFace().z() - z) < 1e-9)
      return faces[i];
  }
  // A null face reports that no plane lies at that height with that direction.
  return QVFACE();
}

// The top is cut along x = 20, so the points at x = 10 and x = 30 fall on different halves, while
// one point is enough for the uncut bottom.
struct SplitTop : ut::Part {
  SplitTop() : Part(ut::PlateWithSplitTop()) {}
  QVFACE left = At(10, 15, 1), right = At(30, 15, 1), bottom = At(20, 15, 0), xmin = At(0, 15, 0.5);
};

TEST(Coplanarity, FaceListsOfOnePlane) {
  const U u;
  const SplitTop split;
  const ut::Part stacked(ut::StackedPlates());
  const ut::Part l(fx::LProfile());
  // The box's top lies at z = 2 and the plate's at z = 1: both normals point up, so only the
  // offset between the planes can tell them apart.
  const ut::Part plates(lt::Compound({fx::Plate(), lt::Box(gp_Pnt(50, 0, 1), gp_Pnt(60, 10, 2))}));
  // If the cut had not split the top, the row for the two halves would compare a face with itself
  // and prove nothing.
  ASSERT_FALSE(split.left == split.right);
  // The caps of the U need not touch to count as coplanar. The last row puts the curved face
  // second, so a check of the first face alone would not pass it.
  const struct {
    const char* name;
    LumoEntList<QVFACE> faces;
    int expected;
  } cases[] = {
      {"empty list", {}, 0},
      {"one planar face", Faces({u.base}), 1},
      {"one curved face", Faces({l.At(20 + std::sqrt(2.0), 5, 3 - std::sqrt(2.0))}), 0},
      {"the two halves of a split top (one root point)", Faces({split.left, split.right}), 1},
      {"caps of the U apart", Faces({u.leftCap, u.rightCap}), 1},
      {"top and bottom of a plate: opposite normals", Faces({split.left, split.bottom}), 0},
      {"one plane met from both sides",
       Faces({PlaneAt(stacked.body.get(), 1, 1), PlaneAt(stacked.body.get(), 1, -1)}), 0},
      {"parallel planes the same way", Faces({plates.At(20, 15, 1), plates.At(55, 5, 2)}), 0},
      {"a perpendicular face", Faces({split.left, split.xmin}), 0},
      {"a planar face, then a curved one",
       Faces({u.base, l.At(20 + std::sqrt(2.0), 5, 3 - std::sqrt(2.0))}), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ZQVUtil::AreFacesCoplanar(c.faces), c.expected) << c.name;
}

// Both conditions are needed, a common edge and a common plane, and each of the last two checks
// takes away just one of them: the caps share a plane but no edge, while the left half and the
// side x = 0 share an edge but no plane.
TEST(Coplanarity, AdjacentCoplanarFaces) {
  const U u;
  const SplitTop split;
  EXPECT_EQ(ZQVUtil::AreAdjacentFacesCoplanar(split.left, split.right), 1);
  EXPECT_EQ(ZQVUtil::AreAdjacentFacesCoplanar(split.left, split.left), 0) << "one face";
  EXPECT_EQ(ZQVUtil::AreAdjacentFacesCoplanar(u.leftCap, u.rightCap), 0) << "apart";
  EXPECT_EQ(ZQVUtil::AreAdjacentFacesCoplanar(split.left, split.xmin), 0) << "not coplanar";
}

TEST(Coplanarity, PointAwayFromAnotherFace) {
  const SplitTop split;
  LumoEntList<QVCOEDGE> coedges;
  // The expected points below are picked by index from this list, so they depend on the order in
  // which all_coedges gives the coedges.
  MOD_FACE(split.left).all_coedges(coedges);
  const QVEDGE cut = split.EdgeAt(20, 15, 1);
  ASSERT_FALSE(cut.IsNull());

  QVPosition p;
  ZQVUtil::GetPointOnFaceAwayFrom(split.left, split.right, p);
  EXPECT_TRUE(MOD_FACE(split.left).isOnFace(p));
  EXPECT_FALSE(MOD_EDGE(cut).is_on_edge(p)) << "not on the shared edge";
  // The search needs no bound, because the left half has edges besides the cut.
  int firstNotShared = 0;
  while (MOD_COEDGE(coedges[firstNotShared]).edge() == MOD_EDGE(cut)) ++firstNotShared;
  EXPECT_EQ(p, MOD_COEDGE(coedges[firstNotShared]).mid_pos()) << "the first coedge not shared";

  QVPosition apart;
  // The top and bottom of the plate have no edge in common, so no coedge is passed over.
  ZQVUtil::GetPointOnFaceAwayFrom(split.left, split.bottom, apart);
  EXPECT_EQ(apart, MOD_COEDGE(coedges[0]).mid_pos()) << "nothing shared: the first coedge";

  const ut::Part cylinder(ut::Cylinder());
  // The cap's whole boundary is the circle it shares with the side, so no coedge midpoint
  // qualifies and the point has to come from the face itself.
  const QVFACE cap = cylinder.At(0, 0, 10), side = cylinder.At(5, 0, 5);
  QVPosition onCap;
  ZQVUtil::GetPointOnFaceAwayFrom(cap, side, onCap);
  EXPECT_EQ(onCap, MOD_FACE(cap).get_point_on_face()) << "every coedge shared";
}

TEST(Coplanarity, PlanarFacesOfListsAndRegionGroups) {
  const ut::Part l(fx::LProfile());
  const LumoEntList<QVFACE> faces = FacesOf(l.body.get());
  const QVFACE baseTop = l.At(10, 5, 1);
  // The list starts with a face that also occurs in the input. The count below would be one too
  // high if that face were added again, and its place at index 0 shows that new faces go behind
  // it.
  LumoEntList<QVFACE> planar = Faces({baseTop});
  ZQVUtil::CollectPlanarFaces(faces, planar);
  EXPECT_EQ(planar.Count(), faces.Count() - 2) << "all but the two bend faces, each once";
  EXPECT_EQ(planar[0], baseTop);

  EXPECT_EQ(ZQVUtil::GetPlanarFacesOfRegionGroup(nullptr).Count(), 0);
  LumoList<QVRegion*> regions;
  // The faces of the L hang together, so a single region takes them all and index 0 names it.
  ASSERT_EQ(CreateRegions(faces, regions), 1);
  const ZQVRegionGroup group(regions, 0);
  const LumoEntList<QVFACE> ofGroup = ZQVUtil::GetPlanarFacesOfRegionGroup(&group);
  // The expected list is filtered from the input in its own order, so the comparison checks the
  // sequence as well as the members.
  LumoEntList<QVFACE> expected;
  for (int i = 0; i < faces.Count(); ++i)
    if (MOD_FACE(faces[i]).IsPlanar() == 1) expected.Add(faces[i]);
  EXPECT_EQ(lt::ToVector(ofGroup), lt::ToVector(expected)) << "in the group's order";
  DeleteRegions(regions);  // a group does not own its regions
}

TEST(Coplanarity, RepresentativesOfCoplanarGroups) {
  const U u;
  const ut::Part three(ut::PlateWithTopInThree());
  // Two pieces lie side by side at y = 5 and the third runs along both at y = 25, so each piece
  // touches the other two.
  const QVFACE q1 = three.At(10, 5, 1), q2 = three.At(30, 5, 1), q3 = three.At(20, 25, 1);
  const SplitTop split;
  const ut::Part l(fx::LProfile());
  // The inner bend has radius 2 about x = 20, z = 3; at 45 degrees that gives x = 20 + 1.414 and z
  // = 3 - 1.414 = 1.586.
  const QVFACE bend = l.At(20 + std::sqrt(2.0), 5, 3 - std::sqrt(2.0));
  // Each group is represented by the face that comes first in the list, hence q2 and not q1. The
  // U's caps share a plane but do not touch, so they form two groups.
  const struct {
    const char* name;
    LumoEntList<QVFACE> faces;
    std::vector<QVFACE> expected;
  } cases[] = {
      {"two isolated planar faces", Faces({u.leftCap, u.rightCap}), {u.leftCap, u.rightCap}},
      {"three mutually coplanar-adjacent faces", Faces({q2, q1, q3}), {q2}},
      {"an isolated face before a pair",
       Faces({split.xmin, split.left, split.right}),
       {split.xmin, split.left}},
      {"a curved face is ignored", Faces({bend, u.base}), {u.base}},
  };
  for (const auto& c : cases) {
    // Results are appended to what the list holds, so each row needs a fresh one.
    LumoEntList<QVFACE> out;
    ZQVUtil::SelectCoplanarGroupRepresentatives(c.faces, out);
    EXPECT_EQ(lt::ToVector(out), c.expected) << c.name;
  }
  LumoEntList<QVFACE> holding = Faces({u.rightCap});
  ZQVUtil::SelectCoplanarGroupRepresentatives(Faces({u.leftCap, u.rightCap}), holding);
  EXPECT_EQ(lt::ToVector(holding), (std::vector<QVFACE>{u.rightCap, u.leftCap}))
      << "faces out holds are not added again";
}

}  // namespace
