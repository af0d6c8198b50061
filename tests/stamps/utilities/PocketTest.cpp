// The pocket utilities over the stamp fixtures: a pocket's faces with its fillet faces, its
// shared end faces, floor, axis and end face, its fillets next to a face and its fillets sorted
// by the end they touch, on sheet bodies and solids, depressions and protrusions.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tests/stamps/utilities/PocketScope.h"

namespace {

using su::FaceList;
using su::FilletList;

const gp_Pnt kPlateTop(10, 10, 0);

// The first face next to both faces (the fillet between them), or a null face.
QVFACE Between(const QVFACE& a, const QVFACE& b) {
  FaceList around, beyond;
  ZQVUtil::GetAdjacentFaces(a, around);
  ZQVUtil::GetAdjacentFaces(b, beyond);
  const FaceList common = ZQVUtil::IntersectFaceLists(around, beyond);
  return common.Count() > 0 ? common[0] : QVFACE();
}

// A stamp fixture and the faces of its pocket, each found by a point on it or as the face
// between two of them.
struct StampCase {
  std::string name;
  gp_Pnt start;  // the floor a blind pocket grows from, or the top face of a through pocket
  int direction;
  bool through;
  std::vector<gp_Pnt> createdEnd, shell, sharedEnd;
  // Each fillet as a point on it, or as the two faces it joins when the point list is empty.
  std::vector<gp_Pnt> sharedFillets, createdFillets;
  std::vector<std::pair<gp_Pnt, gp_Pnt>> sharedFilletsBetween, createdFilletsBetween;
  int endPlanar;
  std::function<TopoDS_Shape()> build;
};

void PrintTo(const StampCase& c, std::ostream* os) { *os << c.name; }

// Round dimple (wall r 6, depth 4, rim r 2, floor r 1) and ball punch (wall r 5, sphere r 5,
// rim r 2) points, at 45 degrees round the fillets.
const gp_Pnt kDimpleFloor(50, 50, -4), kDimpleWall(56, 50, -2.5),
    kDimpleRim(56.58578644, 50, -0.58578644), kDimpleFloorFillet(55.70710678, 50, -3.70710678);
const gp_Pnt kBall(50, 50, -8), kBallWall(55, 50, -2.5), kBallRim(55.58578644, 50, -0.58578644);
// Bridge legs and floor; flanged hole collar and rim.
const gp_Pnt kBridgeFloor(50, 30, -3), kLegLow(34, 30, -1.5), kLegHigh(66, 30, -1.5);
const gp_Pnt kCollar(55, 50, -4), kCollarRim(55.58578644, 50, -0.58578644);

// The case on its top-side shell (a sheet body) and on the shell's thickened solid.
std::vector<StampCase> OnSheetAndSolid(StampCase c) {
  StampCase solid = c;
  solid.name += ", solid";
  solid.build = [shell = c.build] { return fx::ThickenedStamp(shell()); };
  c.name += ", sheet body";
  return {c, solid};
}

std::vector<StampCase> Cases() {
  const StampCase dimple{"round dimple",
                         kDimpleFloor,
                         1,
                         false,
                         {kDimpleFloor},
                         {kDimpleWall},
                         {kPlateTop},
                         {kDimpleRim},
                         {kDimpleFloorFillet},
                         {},
                         {},
                         1,
                         fx::RoundDimpleShell};
  const StampCase hole{"flanged hole (through)",
                       kPlateTop,
                       1,
                       true,
                       {},
                       {kCollar},
                       {kPlateTop},
                       {kCollarRim},
                       {},
                       {},
                       {},
                       0,
                       fx::FlangedHoleShell};
  StampCase raised = dimple;
  raised.name = "round dimple raised from a sheet body";
  raised.build = [] { return fx::RoundDimpleShell().Reversed(); };
  raised.direction = 2;
  std::vector<StampCase> cases = {raised,
                                  {"sharp round dimple, solid",
                                   kDimpleFloor,
                                   1,
                                   false,
                                   {kDimpleFloor},
                                   {{56, 50, -2}},
                                   {kPlateTop},
                                   {},
                                   {},
                                   {},
                                   {},
                                   1,
                                   fx::SharpRoundDimple},
                                  {"ball punch, sheet body",
                                   kBall,
                                   1,
                                   false,
                                   {kBall},
                                   {kBallWall},
                                   {kPlateTop},
                                   {kBallRim},
                                   {},
                                   {},
                                   {},
                                   0,
                                   fx::BallPunchShell},
                                  {"bridge, sheet body",
                                   kBridgeFloor,
                                   1,
                                   false,
                                   {kBridgeFloor},
                                   {kLegLow, kLegHigh},
                                   {kPlateTop},
                                   {},
                                   {},
                                   {{kPlateTop, kLegLow}, {kPlateTop, kLegHigh}},
                                   {{kLegLow, kBridgeFloor}, {kLegHigh, kBridgeFloor}},
                                   1,
                                   fx::BridgeShell}};
  for (const StampCase& c : {dimple, hole})
    for (const StampCase& variant : OnSheetAndSolid(c)) cases.push_back(variant);
  return cases;
}

// The faces of a case, found in the scope.
struct CaseFaces {
  FaceList createdEnd, shell, sharedEnd, sharedFillets, createdFillets;
};

FaceList FilletsOf(const su::UtilityScope& scope, const std::vector<gp_Pnt>& points,
                   const std::vector<std::pair<gp_Pnt, gp_Pnt>>& between) {
  FaceList faces = scope.Faces(points);
  for (const auto& [a, b] : between) faces.Add(Between(scope.At(a), scope.At(b)));
  return faces;
}

CaseFaces FacesOf(const su::UtilityScope& scope, const StampCase& c) {
  return {scope.Faces(c.createdEnd), scope.Faces(c.shell), scope.Faces(c.sharedEnd),
          FilletsOf(scope, c.sharedFillets, c.sharedFilletsBetween),
          FilletsOf(scope, c.createdFillets, c.createdFilletsBetween)};
}

su::Pockets PocketOf(const su::UtilityScope& scope, const StampCase& c) {
  return c.through ? su::Pockets::Through(scope.At(c.start))
                   : su::Pockets::FromFloor(scope.At(c.start), c.direction);
}

// The case's body classified, its faces and its pockets.
class PocketUtilities : public ::testing::TestWithParam<StampCase> {
 protected:
  void SetUp() override {
    const StampCase& c = GetParam();
    scope_ = std::make_unique<su::UtilityScope>(c.build(), kPlateTop);
    f = FacesOf(*scope_, c);
    pockets_.emplace(PocketOf(*scope_, c));
    pocket = pockets_->first();
    ASSERT_NE(nullptr, pocket);
  }
  void TearDown() override {
    pockets_.reset();
    scope_.reset();
  }

  CaseFaces f;
  QVMcPocketFeature* pocket = nullptr;

 private:
  std::unique_ptr<su::UtilityScope> scope_;
  std::optional<su::Pockets> pockets_;
};

TEST_P(PocketUtilities, FacesEndsAndAxis) {
  const StampCase& c = GetParam();
  ZQVStampUtil util;

  FaceList all = f.createdEnd, faces;
  all.AppendList(f.shell);
  all.AppendList(f.sharedFillets);
  all.AppendList(f.createdFillets);
  ZQVStampUtil::GetPocketFeatureFaces(pocket, faces);
  EXPECT_TRUE(st::SameFaces(all, faces));

  EXPECT_EQ(1, ZQVStampUtil::AreFacesSharedEndFaces(pocket, f.sharedEnd));
  FaceList more = f.sharedEnd;
  more.Add(f.shell[0]);
  EXPECT_EQ(0, ZQVStampUtil::AreFacesSharedEndFaces(pocket, more));
  EXPECT_EQ(c.endPlanar, util.IsPocketEndPlanar(pocket));

  EXPECT_EQ(1, ZQVStampUtil::TouchesPocketFaces(f.shell, pocket));
  EXPECT_EQ(0, ZQVStampUtil::TouchesPocketFaces(f.sharedEnd, pocket));

  // The axis runs from the opening down into the pocket; the point lies on the opening's face.
  QVPosition point(0, 0, 0);
  QVUnitVector axis;
  ASSERT_EQ(1, util.GetPocketAxis(pocket, &point, &axis));
  EXPECT_NEAR(-1.0, axis.z(), 1e-9);
  EXPECT_TRUE(MILFace(f.sharedEnd[0]).IsOnFace(point, 0));
  FaceList ends;
  util.GetPocketEndFaces(pocket, ends);
  EXPECT_EQ(su::Order(f.sharedEnd), su::Order(ends));
}

TEST_P(PocketUtilities, FilletsByEndAndNextToTheFloor) {
  const StampCase& c = GetParam();

  FilletList atShared, atCreated;
  ZQVStampUtil::SplitPocketFilletsByEndFaces(pocket, pocket->fillets, atShared, atCreated);
  EXPECT_TRUE(st::SameFaces(f.sharedFillets, su::FacesOfFillets(atShared)));
  EXPECT_TRUE(st::SameFaces(f.createdFillets, su::FacesOfFillets(atCreated)));
  FilletList vertexShared, vertexCreated;
  ZQVStampUtil::SplitPocketFilletsByEndVertices(pocket->fillets, pocket, vertexShared,
                                                vertexCreated);
  EXPECT_TRUE(st::SameFaces(f.sharedFillets, su::FacesOfFillets(vertexShared)));
  EXPECT_TRUE(st::SameFaces(f.createdFillets, su::FacesOfFillets(vertexCreated)));
  FilletList endShared, endCreated;
  EXPECT_EQ(1, ZQVStampUtil::ArePocketFilletsAtEnds(pocket, endShared, endCreated));
  EXPECT_EQ(atShared.Count(), endShared.Count());
  EXPECT_EQ(atCreated.Count(), endCreated.Count());

  if (c.through) return;
  // Floor fillets meet the floor across concave edges seen from the depression's side: mode 1
  // takes them in a depression, mode 2 in a protrusion.
  const int mode = c.direction == 2 ? 2 : 1, other = 3 - mode, none = 3;
  for (const int* m : {&mode, &other, &none, static_cast<const int*>(nullptr)}) {
    FaceList out;
    ZQVStampUtil::GetAdjacentPocketCflFaces(f.createdEnd[0], pocket, m, out);
    EXPECT_TRUE(st::SameFaces(m == &mode ? f.createdFillets : FaceList(), out)) << (m ? *m : 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Stamps, PocketUtilities, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                           std::string name;
                           for (char ch : info.param.name)
                             if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                           return name;
                         });

}  // namespace
