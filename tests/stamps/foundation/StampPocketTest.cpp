// Pockets of the stamp bodies tested as stamp pockets, and the fillets added to a pocket.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/lib/cfl/Cfl.h"
#include "framework/lib/cfl/CflFeature.h"
#include "stamps/ZQVSurfaceStampRecognizer.h"
#include "tests/fixtures/StampBodies.h"
#include "tests/fixtures/StampFoundation.h"
#include "tests/stamps/foundation/PocketScope.h"

namespace {

using st::FaceList;
using PocketList = LumoList<QVMcPocketFeature*>;

// The plate's top plane is at z = 0 in these bodies, so depressions have negative heights, such as
// -4 at the dimple's floor.
const gp_Pnt kTop(10, 10, 0);

// The bodies come in pairs that differ in one respect. The two lofted pockets differ in one of
// four numbers, which changes the inclination of one wall and turns the answer from 1 to 0. The
// two tabs are the same body, and only the stamp clue face on the slope turns 0 into 1.
TEST(StampPocket, MustAndMustNot) {
  const double s3 = std::sqrt(3.0);
  struct Case {
    const char* name;
    TopoDS_Shape body;
    gp_Pnt reference, floor;
    std::vector<gp_Pnt> stampClueFaces;
    int stamp;
  };
  const gp_Pnt tabFloor(50, 50, -3), tabSlope(50, 41.5, -1.5);
  const Case cases[] = {
      {"filleted round dimple",
       fx::ThickenedStamp(fx::RoundDimpleShell()),
       kTop,
       {50, 50, -4},
       {},
       1},
      // Its corner blends and the corner patches where the fillets meet them are walls of the
      // pocket that touch none of its rim or floor fillets, while the planar walls do: the walls
      // are not filleted alike.
      {"drafted emboss, walls and corners filleted",
       fx::ThickenedStamp(fx::DraftedEmbossShell()),
       kTop,
       {50, 50, -3},
       {},
       0},
      {"sharp walls of one inclination",
       fx::SharpLoftedPocket({3, 3, 3, 3}),
       kTop,
       {50, 50, -3},
       {},
       1},
      {"sharp walls of two inclinations",
       fx::SharpLoftedPocket({3, 3, 3, s3}),
       kTop,
       {50, 50, -3},
       {},
       0},
      {"a lanced tab: the wall is one plane", fx::LancedTab(), kTop, tabFloor, {}, 0},
      {"a lanced tab holding a stamp clue face", fx::LancedTab(), kTop, tabFloor, {tabSlope}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sp::PocketScope scope(c.body, c.reference);
    // The clue faces are set on the class, not on a recognizer object, so the recognizer made
    // below sees them. They have to be in place before IsStampPocket runs, and each case sets its
    // own list, even an empty one.
    ZQVTopFaceRecognizer::SetClueFaces(ZQV_FEATURE_STAMP, scope.Faces(c.stampClueFaces));
    const PocketList pockets = scope.BlindPockets(c.floor, 1);
    ASSERT_EQ(1, pockets.Count());
    const FaceList clue = scope.Faces({c.reference});
    EXPECT_EQ(c.stamp, ZQVSurfaceStampRecognizer().IsStampPocket(clue, pockets));
  }
}

// A null first entry gives 0 although a good pocket follows, and a good first pocket gives 1
// although a null follows. The rest of the list has no say, and an empty list is answered with 0.
TEST(StampPocket, OnlyTheFirstPocketOfTheListCounts) {
  sp::PocketScope scope(fx::ThickenedStamp(fx::RoundDimpleShell()), kTop);
  const PocketList pockets = scope.BlindPockets({50, 50, -4}, 1);
  ASSERT_EQ(1, pockets.Count());
  const FaceList clue = scope.Faces({kTop});
  ZQVSurfaceStampRecognizer checks;
  EXPECT_EQ(0, checks.IsStampPocket(clue, PocketList().Add(nullptr).Add(pockets[0])));
  EXPECT_EQ(0, checks.IsStampPocket(clue, PocketList()));
  EXPECT_EQ(1, checks.IsStampPocket(clue, PocketList().Add(pockets[0]).Add(nullptr)));
}

// The fillet faces of the pocket's own list, in order.
FaceList FilletFaces(const QVMcPocketFeature& pocket) {
  FaceList faces;
  for (int i = 0; i < pocket.fillets.Count(); ++i)
    faces.Add(pocket.fillets[i]->GetData()->GetFace());
  return faces;
}

TEST(StampPocket, AFilletNextToThePocketComesBackAsACopyThePocketOwns) {
  sp::PocketScope scope(fx::ThickenedStamp(fx::RoundDimpleShell()), kTop);
  QVMcPocketFeature* pocket = scope.BlindPockets({50, 50, -4}, 1)[0];
  ASSERT_TRUE(pocket);
  // This point is the middle of a fillet of radius 1 about (55, 50, -3), which touches the wall at
  // x = 56 and the floor at z = -4: 55 + 0.7071 and -3 - 0.7071.
  const QVFACE floorFillet = scope.At({55.70710678, 50, -3.70710678});
  int at = 0;
  ASSERT_TRUE(FilletFaces(*pocket).Find(floorFillet, &at));
  // The pocket's fillets are its own copies, so the one taken out has to be deleted here. It must
  // leave the pocket's list as well, because PocketScope deletes the pocket later and would
  // otherwise meet a dead pointer.
  LumoList<CflFeature*> dropped;
  dropped.Add(pocket->fillets[at]);
  pocket->fillets.RemoveAt(at);
  CflDeleteFeatures(dropped);
  // Taken after the removal, this is the state that the added fillet must extend at the end
  // without disturbing the order.
  const FaceList kept = FilletFaces(*pocket);

  ZQVSurfaceStampRecognizer checks;
  checks.AddAdjacentPocketFillets(pocket);
  const FaceList faces = FilletFaces(*pocket);
  ASSERT_EQ(kept.Count() + 1, faces.Count());
  for (int i = 0; i < kept.Count(); ++i) EXPECT_EQ(kept[i], faces[i]) << "kept in order";
  EXPECT_EQ(floorFillet, faces[kept.Count()]);
  CflFeature* added = pocket->fillets[kept.Count()];
  // The face's attribute still points to the body's own fillet feature. The pocket must not hold
  // that same object, since the pocket's deletion must not take a feature away from the body.
  EXPECT_NE(QueryCflFeatureFaceAttrib(floorFillet)->GetFeature(), added) << "a copy";
  // The fillet is in the list again by now, so a second call finds nothing to add. A null pocket
  // is accepted and changes nothing.
  checks.AddAdjacentPocketFillets(pocket);
  checks.AddAdjacentPocketFillets(nullptr);
  EXPECT_EQ(faces.Count(), pocket->fillets.Count()) << "nothing twice";
}

TEST(StampPocket, OnlyAChamferChainedToTheFaceIsAChainFace) {
  sp::PocketScope scope(fx::ThickenedStamp(fx::RoundDimpleShell()), kTop);
  FaceList out;
  // The rim point is the middle of a fillet of radius 2 about (58, 50, -2), tangent to the wall at
  // x = 56 and to the top at z = 0. It is passed once with its neighbouring wall and once with
  // itself, and neither call may add a face.
  const gp_Pnt rim(56.58578644, 50, -0.58578644), wall(56, 50, -2.5);
  ZQVSurfaceStampRecognizer().AddChainCflFace(scope.At(wall), scope.At(rim), out);
  ZQVSurfaceStampRecognizer().AddChainCflFace(scope.At(rim), scope.At(rim), out);
  EXPECT_EQ(0, out.Count()) << "a constant-radius fillet is no chamfer";
}

}  // namespace
