// Bead recognition from clues: the stamp faces, their sides, the sharpness, and the refusals.
#include <array>
#include <cmath>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVStampData.h"
#include "framework/lib/cfl/Cfl.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/mil/MODEdge.h"
#include "stamps/ZQVBeadStampRecognizer.h"
#include "tests/fixtures/StampBodies.h"
#include "tests/stamps/bead/BeadScope.h"

namespace {

using bead::FaceList;
using EdgeList = LumoEntList<QVEDGE>;

const gp_Pnt kTop(10, 10, 0), kTrough(50, 30, -2), kOtherTop(10, 50, 0);

struct Result {
  int ok = 0;
  std::unique_ptr<ZQVStampData> stamp;
};

Result Recognize(const QVFACE& bottom, FaceList& top, int protrusion) {
  ZQVFeatureData* data = nullptr;
  ZQVBeadRecogOptions options;
  options.protrusion = protrusion;
  Result r;
  r.ok = ZQVBeadStampRecognizer().RecognizeBeadStamp(bottom, top, options, &data);
  r.stamp.reset(static_cast<ZQVStampData*>(data));
  if (!r.ok) {
    EXPECT_EQ(data, nullptr);
  }
  return r;
}

TopoDS_Shape Filleted() { return fx::CapsuleBeadPlate(fx::CapsuleBead::kFilleted); }
TopoDS_Shape Sharp() { return fx::CapsuleBeadPlate(fx::CapsuleBead::kSharp); }

TopoDS_Shape SplitTrough() { return fx::CapsuleBeadPlate(fx::CapsuleBead::kSplitTrough); }

struct BeadCase {
  const char* name;
  TopoDS_Shape (*build)();
  int protrusion;
  bool filleted, solid;
  int stampFaces;  // the caps and rim tori come in pieces
};

TEST(BeadRecognition, CapsuleTroughsAreBeadsOfTroughCapsAndRimFillets) {
  for (const BeadCase& c : {BeadCase{"filleted", Filleted, 0, true, true, 9},
                            BeadCase{"trough in two faces", SplitTrough, 0, true, true, 12},
                            BeadCase{"sharp", Sharp, 0, false, true, 4},
                            BeadCase{"sheet", fx::CapsuleBeadSheet, 1, true, false, 9}}) {
    SCOPED_TRACE(c.name);
    bead::BeadScope scope(c.build(), kTop);
    FaceList top = scope.Faces({kTop});
    const Result r = Recognize(scope.At(kTrough), top, c.protrusion);
    ASSERT_EQ(r.ok, 1);
    EXPECT_EQ(r.stamp->GetFeatureType(), ZQV_FEATURE_BEAD_STAMP);
    const FaceList stampFaces = scope.Near(bead::CapsulePoints(0.0, c.filleted));
    EXPECT_EQ(stampFaces.Count(), c.stampFaces);
    EXPECT_TRUE(st::SameFaces(r.stamp->GetTopFaces(), stampFaces));
    const FaceList offsets =
        c.solid ? scope.Near(bead::CapsulePoints(1.0, c.filleted)) : FaceList();
    EXPECT_TRUE(st::SameFaces(r.stamp->GetBottomFaces(), offsets));
    EXPECT_EQ(r.stamp->GetLateralFaces().Count(), 0);
    EXPECT_EQ(r.stamp->GetOtherFaces().Count(), 0);
    EXPECT_TRUE(st::SameFaces(top, scope.Faces({kTop})));
    EXPECT_EQ(r.stamp->GetStampDepth(), 0.0);
  }
}

// Lines and arcs of the radius among the edges, and the count of other edges.
std::array<int, 3> LinesArcsOthers(const EdgeList& edges, double radius) {
  std::array<int, 3> counts{0, 0, 0};
  for (int i = 0; i < edges.Count(); ++i) {
    const MILEdge edge = edges[i];
    QVPosition centre;
    QVUnitVector normal;
    double r = 0.0;
    if (edge.analytic_type() == 0)
      ++counts[0];
    else if (edge.GetSimplifiedCircleParams(centre, normal, r) && std::abs(r - radius) < 1e-6)
      ++counts[1];
    else
      ++counts[2];
  }
  return counts;
}

TEST(BeadRecognition, SharpnessFollowsTheRim) {
  // The sharp rim is two straight edges and the arcs round the caps on each side of the sheet:
  // of radius sqrt(4^2 - 2^2) on the top face, sqrt(5^2 - 3^2) on the bottom face.
  struct SharpCase {
    TopoDS_Shape (*build)();
    int sharp;
    std::array<int, 3> onTop, onBottom;  // lines, rim arcs, other edges
  };
  for (const SharpCase& c :
       {SharpCase{Filleted, 0, {0, 0, 0}, {0, 0, 0}}, SharpCase{Sharp, 1, {2, 3, 0}, {2, 3, 0}}}) {
    bead::BeadScope scope(c.build(), kTop);
    FaceList top = scope.Faces({kTop});
    const Result r = Recognize(scope.At(kTrough), top, 0);
    ASSERT_EQ(r.ok, 1);
    EXPECT_EQ(r.stamp->IsSharp(), c.sharp);
    EdgeList edges1, edges2;
    r.stamp->GetSharpEdges(edges1, edges2);
    EXPECT_EQ(LinesArcsOthers(edges1, std::sqrt(12.0)), c.onTop);
    EXPECT_EQ(LinesArcsOthers(edges2, 4.0), c.onBottom);
  }
}

TEST(BeadRecognition, RefusedWhereNoBeadIs) {
  bead::BeadScope scope(Filleted(), kTop);
  FaceList top = scope.Faces({kTop}), none;
  EXPECT_EQ(Recognize(scope.At(kTrough), none, 0).ok, 0) << "no top faces";
  EXPECT_EQ(Recognize(scope.At(kTop), top, 0).ok, 0) << "a planar bottom face";
  EXPECT_EQ(Recognize(QVFACE(), top, 0).ok, 0) << "a null bottom face";
  FaceList nullTop = FaceList().Add(QVFACE());
  EXPECT_EQ(Recognize(scope.At(kTrough), nullTop, 0).ok, 0) << "a null top face";
  // Seen as a depression from the bottom side (below the bottom face's normal side), the outer
  // trough lies on the normal side of the top face given.
  EXPECT_EQ(Recognize(scope.At(gp_Pnt(50, 30, -3)), top, 0).ok, 0) << "above the top face";
  EXPECT_TRUE(st::SameFaces(top, scope.Faces({kTop})));
}

TEST(BeadRecognition, RoundDimpleWithABallBottomIsNoBead) {
  // Its wall and ball bottom pass as bead faces, but its rim is one circle.
  bead::BeadScope scope(fx::ThickenedStamp(fx::BallPunchShell()), kTop);
  FaceList top = scope.Faces({kTop});
  const QVFACE wall = scope.At(gp_Pnt(45, 50, -2.5)), ball = scope.At(gp_Pnt(50, 50, -8));
  EXPECT_EQ(Recognize(wall, top, 0).ok, 0);
  ZQVBeadStampRecognizer bead;
  const FaceList rim =
      scope.Near({gp_Pnt(50 - 7 + 2 * std::sqrt(0.5), 50, -2 + 2 * std::sqrt(0.5))});
  FaceList stamp = rim;
  stamp.Add(wall).Add(ball);
  EXPECT_EQ(bead.HasSurfaceKind2To4Face(FaceList().Add(wall).Add(ball)), 1);
  EXPECT_EQ(bead.HasNonUniformCircularRim(stamp, top), 0);
  bead::BeadScope capsule(Filleted(), kTop);
  EXPECT_EQ(bead.HasNonUniformCircularRim(capsule.Near(bead::CapsulePoints(0.0, true)),
                                          capsule.Faces({kTop})),
            1);
}

TEST(BeadRecognition, TroughFromEndToEndIsNoBeadAndLeavesTheTopFacesAlone) {
  // Only a cylinder and its rim fillets: no doubly curved bead face. The stamp faces touch the
  // other top face too, which a failed recognition must not hand on as a top face of the clue.
  bead::BeadScope scope(fx::TroughPlate(), kTop);
  FaceList top = scope.Faces({kTop});
  EXPECT_EQ(Recognize(scope.At(kTrough), top, 0).ok, 0);
  EXPECT_TRUE(st::SameFaces(top, scope.Faces({kTop})));
  FaceList both = scope.Faces({kTop, kOtherTop});
  EXPECT_EQ(Recognize(scope.At(kTrough), both, 0).ok, 0);
}

// The rim fillet features of the filleted capsule.
LumoList<CflFeature*> RimFillets(const bead::BeadScope& scope) {
  FaceList rim = scope.Near(bead::CapsulePoints(0.0, true));
  rim.RemoveAll(scope.Near(bead::CapsulePoints(0.0, false)));
  LumoList<CflFeature*> fillets;
  ZQVUtil::GetCflFeaturesOfFaces(rim, fillets);
  return fillets;
}

TEST(BeadRecognition, ChainingTestLeavesTheFilletsAndTheirChainsAsFound) {
  bead::BeadScope scope(Filleted(), kTop);
  const LumoList<CflFeature*> fillets = RimFillets(scope);
  ASSERT_EQ(fillets.Count(), 5);
  // Another recogniser's chains of the rim fillets, its current chains.
  LumoList<CflChain*> held;
  CflChainChamfils(fillets, held, nullptr);
  ASSERT_EQ(held.Count(), 1);
  std::vector<FaceList> supports1, supports2;
  for (int i = 0; i < fillets.Count(); ++i) {
    supports1.push_back(fillets[i]->GetData()->support1);
    supports2.push_back(fillets[i]->GetData()->support2);
  }
  EXPECT_EQ(ZQVBeadStampRecognizer().AreCflFeaturesChained(fillets), 1);
  FaceList top = scope.Faces({kTop});
  EXPECT_EQ(Recognize(scope.At(kTrough), top, 0).ok, 1);
  for (int i = 0; i < fillets.Count(); ++i) {
    EXPECT_EQ(fillets[i]->GetChain(), held[0]) << "fillet " << i;
    EXPECT_TRUE(st::SameFaces(fillets[i]->GetData()->support1, supports1[i]));
    EXPECT_TRUE(st::SameFaces(fillets[i]->GetData()->support2, supports2[i]));
    EXPECT_NE(QueryCflFeatureFaceAttrib(fillets[i]->GetData()->GetFace()), nullptr);
  }
  CflDeleteChains(held);
}

TEST(BeadRecognition, BorderFilletsMustChainUnlessChamfers) {
  LumoList<CflFeature*> rim;
  {
    bead::BeadScope scope(Filleted(), kTop);
    rim = RimFillets(scope);
    LumoList<CflFeature*> one;
    one.Add(rim[0]);
    EXPECT_EQ(ZQVBeadStampRecognizer().AreCflFeaturesChained(one), 0);
    EXPECT_EQ(ZQVBeadStampRecognizer().AreCflFeaturesChained(LumoList<CflFeature*>()), 1);
    EXPECT_EQ(ZQVBeadStampRecognizer().AreBorderFilletsChained(FaceList()), 1);
  }
  bead::BeadScope plate(fx::ChamferedPlate(), gp_Pnt(20, 15, 1));
  LumoList<CflFeature*> chamfers, one;
  CflRecognizeChamfers(plate.body(), chamfers, CflChamferControls());
  ASSERT_GT(chamfers.Count(), 0);
  one.Add(chamfers[0]);
  EXPECT_EQ(ZQVBeadStampRecognizer().AreCflFeaturesChained(one), 1) << "a lone chamfer passes";
  CflDeleteFeatures(chamfers);
}

}  // namespace
