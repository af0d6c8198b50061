// Louver stamps: the complete louver, the louver whose corner blends hide its back wall, the
// one-sided louver that needs the clue-pocket flag, and the pockets that are no louver.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "features/ZQVLouverStampData.h"
#include "framework/lib/QVMergedFace.h"
#include "framework/lib/cfl/CflFeatureData.h"
#include "stamps/ZQVLouverStampRecognizer.h"
#include "tests/fixtures/StampBodies.h"
#include "tests/fixtures/StampKinds.h"
#include "tests/stamps/KindTestUtil.h"
#include "tests/stamps/services/StampScope.h"

namespace {

using st::FaceList;
using FilletList = LumoList<CflFeature*>;

// Each point picks the face it lies on, so these coordinates must follow the fixtures' dimensions.
// The side walls lie 10 to either side of the floor point's x = 50.
const gp_Pnt kTop(10, 10, 0), kFloor(50, 52, -3), kSideA(40, 52, -2.25), kSideB(60, 52, -2.25),
    kBack(50, 56.25, -1.75);

using Louver = st::Recognized<ZQVLouverStampData>;

// Runs the recogniser on the pockets built from the floor face, with the face at kTop as the only
// clue face. The lambda passes on the result code and fills the output pointer, and both come back
// in the returned Louver.
Louver Recognize(const st::StampScope& scope, const gp_Pnt& floor,
                 const ZQVLouverRecogOptions& options) {
  st::Pockets pockets(scope.At(floor));
  return st::RecognizedBy<ZQVLouverStampData>([&](ZQVFeatureData** out) {
    return ZQVLouverStampRecognizer().RecognizeLouverStamp(scope.At(floor), scope.Faces({kTop}),
                                                           pockets.list, options, out);
  });
}

ZQVLouverRecogOptions AllowingIncomplete() {
  ZQVLouverRecogOptions options;
  options.allowIncomplete = 1;
  return options;
}

// A null merged face gives an empty list, so a missing wall fails the face comparison instead of
// crashing the test.
FaceList Constituents(QVMergedFace* merged) {
  FaceList faces;
  if (merged) merged->GetConstituentFaces(faces);
  return faces;
}

// The fillet faces of the body that join the faces at p and q.
FaceList FilletsBetween(const st::StampScope& scope, const gp_Pnt& p, const gp_Pnt& q) {
  FaceList fillets, out;
  ZQVUtil::CollectCflFaces(tf::FacesOf(scope.body()), fillets);
  for (int i = 0; i < fillets.Count(); ++i) {
    FaceList supports, second;
    ZQVUtil::GetCflSupportFacesOfFace(fillets[i], supports, second);
    // A fillet's support faces come in two lists. Joining them makes the search independent of
    // which list holds which face, so p and q may be given in either order.
    supports.AppendList(second);
    if (supports.Find(scope.At(p)) && supports.Find(scope.At(q))) out.Add(fillets[i]);
  }
  return out;
}

// Turns fillet features into their faces, so that the louver's lists can be compared with what
// FilletsBetween finds on the body itself.
FaceList FacesOf(const FilletList& fillets) {
  FaceList faces;
  for (int i = 0; i < fillets.Count(); ++i) faces.Add(fillets[i]->GetData()->GetFace());
  return faces;
}

TEST(LouverStamp, CompleteLouverHasTwoSidesABackWallAndSixFilletLists) {
  st::StampScope scope(fx::LouverWithoutBlendsShell(), kTop);
  const Louver l = Recognize(scope, kFloor, ZQVLouverRecogOptions());
  ASSERT_EQ(1, l.result);
  ZQVLouverStampData* louver = l.stamp();
  EXPECT_EQ(ZQV_FEATURE_LOUVER_STAMP, louver->GetFeatureType());
  const FaceList side1 = Constituents(louver->GetSideMergedFace1());
  // Either side wall may be reported as the first, so the expected order is taken from the result.
  // If side 1 is neither wall, first becomes kSideB and the next check fails.
  const bool aFirst = st::SameFaces(scope.Faces({kSideA}), side1);
  const gp_Pnt& first = aFirst ? kSideA : kSideB;
  const gp_Pnt& second = aFirst ? kSideB : kSideA;
  EXPECT_TRUE(st::SameFaces(scope.Faces({first}), side1));
  EXPECT_TRUE(st::SameFaces(scope.Faces({second}), Constituents(louver->GetSideMergedFace2())));
  EXPECT_TRUE(st::SameFaces(scope.Faces({kBack}), Constituents(louver->GetSideMergedFace3())));
  EXPECT_TRUE(st::SameFaces(scope.Faces({kTop}), Constituents(louver->GetClueMergedFace())));
  // Lists 1 and 2: the back wall's rim and floor fillets; 3 and 4 those of the first side
  // wall, 5 and 6 those of the second.
  FilletList f[6];
  louver->GetFilletFeatures1(f[0]);
  louver->GetFilletFeatures2(f[1]);
  louver->GetFilletFeatures3(f[2]);
  louver->GetFilletFeatures4(f[3]);
  louver->GetFilletFeatures5(f[4]);
  louver->GetFilletFeatures6(f[5]);
  // Read in parallel with the ends below: entry k names the two faces that the fillets of list k +
  // 1 must join. For k = 3 these are the first side wall and the floor, which is list 4.
  const gp_Pnt* walls[] = {&kBack, &kBack, &first, &first, &second, &second};
  const gp_Pnt* ends[] = {&kTop, &kFloor, &kTop, &kFloor, &kTop, &kFloor};
  for (int k = 0; k < 6; ++k)
    EXPECT_TRUE(st::SameFaces(FilletsBetween(scope, *walls[k], *ends[k]), FacesOf(f[k])))
        << "list " << k + 1;
  FaceList all;
  louver->GetMergedAndFilletFaces(all);
  EXPECT_EQ(10, all.Count());
  EXPECT_TRUE(st::SameFaces(all, louver->GetTopFaces()));
  EXPECT_EQ(0, static_cast<const ZQVStampData*>(louver)->IsSharp());

  // The body and floor are those accepted above and only the mode changes, so the outline test
  // alone decides between refusal here and acceptance with mode 0.
  ZQVLouverRecogOptions irregular;
  irregular.mode = 2;
  EXPECT_EQ(0, Recognize(scope, kFloor, irregular).result)
      << "its outline edges are straight and at right angles";
  ZQVLouverRecogOptions anyOutline;
  anyOutline.mode = 0;
  EXPECT_EQ(1, Recognize(scope, kFloor, anyOutline).result);
}

TEST(LouverStamp, OneSidedLouverNeedsTheCluePocketFlag) {
  st::StampScope scope(fx::OneSideLouverShell(), kTop);
  // The same body and floor are tried with and without the flag, so the flag alone accounts for
  // the different results.
  EXPECT_EQ(0, Recognize(scope, kFloor, ZQVLouverRecogOptions()).result);
  const Louver l = Recognize(scope, kFloor, AllowingIncomplete());
  ASSERT_EQ(1, l.result);
  // Two walls that touch: the first the pocket lists is the side wall, the other the back.
  FaceList walls = Constituents(l.stamp()->GetSideMergedFace1());
  // The two walls are compared as one set because either may be reported as the side wall and the
  // other as the back.
  walls.AppendList(Constituents(l.stamp()->GetSideMergedFace3()));
  EXPECT_TRUE(st::SameFaces(scope.Faces({kSideA, kBack}), walls));
  // Checked on the pointer itself, since Constituents would return an empty list for null and for
  // a merged face without faces alike.
  EXPECT_EQ(nullptr, l.stamp()->GetSideMergedFace2());
}

TEST(LouverStamp, SharpLouverLiesWithinItsFloorBox) {
  st::StampScope scope(fx::SharpLouverShell(), kTop);
  st::Pockets pockets(scope.At(kFloor));
  // Must stop the test on failure, as the next check reads the first pocket.
  ASSERT_EQ(1, pockets.list.Count());
  EXPECT_EQ(0,
            ZQVLouverStampRecognizer().ExtendsBeyondEndBox(pockets.list[0], scope.Faces({kTop})));
  // The flag that admits the one-sided louver does not admit this one.
  EXPECT_EQ(0, Recognize(scope, kFloor, AllowingIncomplete()).result);
}

struct NotLouverCase {
  const char* name;
  // Held as a function, so a body is built only when its case runs, and afresh for each round.
  std::function<TopoDS_Shape()> shell;
  gp_Pnt floor;
  bool solidToo = false;  // also tried on the thickened solid
};

TEST(LouverStamp, PocketsThatAreNoLouver) {
  const NotLouverCase cases[] = {
      // The corner blends and their patches at the rim and the floor join the walls, each
      // touching more than two others: more than two side walls.
      {"louver with corner blends", fx::LouverShell, kFloor, true},
      {"round dimple: a cylindrical wall", fx::RoundDimpleShell, gp_Pnt(50, 50, -4)},
      {"drafted emboss: walls in a ring", fx::DraftedEmbossShell, gp_Pnt(50, 50, -3)},
      {"bridge: two walls apart, no fillet off the sides", fx::BridgeShell, gp_Pnt(50, 30, -3)},
  };
  for (const NotLouverCase& c : cases) {
    // The first case runs as a sheet and then as a solid; where solidToo is false, both rounds use
    // the sheet.
    for (bool solid : {false, c.solidToo}) {
      SCOPED_TRACE(std::string(c.name) + (solid ? ", solid" : ", sheet"));
      st::StampScope scope(solid ? fx::ThickenedStamp(c.shell()) : c.shell(), kTop);
      for (const ZQVLouverRecogOptions& options : {ZQVLouverRecogOptions(), AllowingIncomplete()}) {
        const Louver l = Recognize(scope, c.floor, options);
        // Matches names that begin with "bridge". With the flag set, the test makes no claim about
        // the bridge's result, so renaming that case would bring the checks below into force for
        // it.
        if (options.allowIncomplete && std::string(c.name).rfind("bridge", 0) == 0) continue;
        EXPECT_EQ(0, l.result);
        EXPECT_EQ(nullptr, l.data);
      }
    }
  }
  // This body is accepted in the complete louver test, so each refusal below comes from the one
  // list left empty: first the clue faces, then the pockets.
  st::StampScope scope(fx::LouverWithoutBlendsShell(), kTop);
  st::Pockets pockets(scope.At(kFloor));
  // Shared by both calls and checked once at the end, so neither may leave a feature behind.
  ZQVFeatureData* out = nullptr;
  ZQVLouverStampRecognizer louver;
  EXPECT_EQ(0, louver.RecognizeLouverStamp(scope.At(kFloor), FaceList(), pockets.list,
                                           ZQVLouverRecogOptions(), &out));
  LumoList<QVMcPocketFeature*> none;
  EXPECT_EQ(0, louver.RecognizeLouverStamp(scope.At(kFloor), scope.Faces({kTop}), none,
                                           ZQVLouverRecogOptions(), &out));
  EXPECT_EQ(nullptr, out);
}

}  // namespace
