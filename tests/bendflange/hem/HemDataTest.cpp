// Hem data construction: the empty data of each flange type, hems built from faces with and
// without opposite faces, the tangent chains of the profile, and the profile and path from an
// edge-to-faces map.
#include "tests/bendflange/hem/HemTestSupport.h"

namespace {
using hemt::FaceList;
using hemt::OpenHemFaces;
using EdgeList = LumoEntList<QVEDGE>;

class HemDataTest : public cflt::CflSessionTest {};

EdgeList Edges(std::initializer_list<QVEDGE> edges) {
  EdgeList list;
  for (const QVEDGE& e : edges) list.Add(e);
  return list;
}

TEST(HemData, EmptyDataOfEachFlangeType) {
  const struct {
    int flangeType;
    int featureType;  // 0: no data
  } cases[] = {
      {2, ZQV_FEATURE_OPEN_HEM_FLANGE}, {3, ZQV_FEATURE_CLOSED_HEM_FLANGE}, {11, 0}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flangeType);
    ZQVHemRecognizer recognizer;
    // The out place is overwritten in every case, with null for a type that is no hem.
    ZQVFeatureData* const sentinel = reinterpret_cast<ZQVFeatureData*>(&recognizer);
    ZQVFeatureData* out = sentinel;
    recognizer.CreateHemData(c.flangeType, &out);
    ASSERT_NE(out, sentinel);
    hemt::Hem hem;
    hem.data = out;
    if (c.featureType == 0) {
      EXPECT_EQ(hem.data, nullptr);
      continue;
    }
    ASSERT_NE(hem.Flange(), nullptr);
    EXPECT_EQ(hem.data->IsATypeOf(c.featureType), 1);
    EXPECT_EQ(hem.Flange()->GetBendRadius(), 0.0);
    EXPECT_EQ(hem.Flange()->GetAngle(), 0.0);
    EXPECT_EQ(hem.data->GetAllFaces().Count(), 0);
  }
}

// The open hem's fold with the return leg's end face, which has no opposite face: on a solid
// body no open hem is built from it, and nothing at all before a fold has set the hem kind.
TEST_F(HemDataTest, FacesWithoutOppositeFaceMakeNoOpenHem) {
  const hemt::Region region(fx::OpenHem(), OpenHemFaces::BaseTop());
  const QVFACE inner = region.At(OpenHemFaces::InnerFold());
  const FaceList faces = fx::Faces({inner, region.At(OpenHemFaces::ReturnEnd())});
  const ZQVHemRecogOptions openOnly;
  {
    ZQVHemRecognizer recognizer;
    ASSERT_EQ(recognizer.IsHemBendFace(inner, openOnly), 1);
    hemt::Hem hem;
    recognizer.CreateHem(faces, &hem.data);
    EXPECT_EQ(hem.data, nullptr) << "open";
  }
  ZQVHemRecognizer recognizer;
  recognizer.IsClosedHemBendFace(inner);  // answers 0; the mode stays 0
  ASSERT_EQ(recognizer.GetMode(), 0);
  hemt::Hem none;
  recognizer.CreateHem(faces, &none.data);
  EXPECT_EQ(none.data, nullptr) << "no hem kind yet";
}

TEST_F(HemDataTest, HemFromFacesWithOppositeFacesMapsItsFirstGroupEdges) {
  const hemt::Region region(fx::OpenHem(), OpenHemFaces::BaseTop());
  const QVFACE inner = region.At(OpenHemFaces::InnerFold());
  const QVFACE under = region.At(OpenHemFaces::ReturnUnder());
  ZQVHemRecognizer recognizer;
  ASSERT_EQ(recognizer.IsHemBendFace(inner, ZQVHemRecogOptions()), 1);
  recognizer.SetFirstFaceGroup(fx::Faces({region.At(OpenHemFaces::BaseTop())}));
  hemt::Hem hem;
  recognizer.CreateHem(fx::Faces({inner, under}), &hem.data);
  ASSERT_NE(hem.Flange(), nullptr);
  EXPECT_TRUE(hemt::SameFaces(
      hem.data->GetBottomFaces(),
      fx::Faces({region.At(OpenHemFaces::OuterFold()), region.At(OpenHemFaces::ReturnTop())})));
  const ZQVEdgeFaceMap map = hem.Flange()->GetEdgeFaceMap();
  ASSERT_EQ(map.Count(), 1);
  EXPECT_EQ(map.First()->key(), region.part.EdgeAt(20, 5, 1));
  EXPECT_TRUE(hemt::SameFaces(map.First()->value(), fx::Faces({inner, under})));
  // A one-entry map gives no profile from the map (no previous faces) but the path edge; the
  // lateral face at the end of the hem gives the profile chain.
  EXPECT_EQ(recognizer.ComputeProfileAndPath(&hem.data), 1);
  EXPECT_EQ(hem.Flange()->GetPathEdges().Count(), 1);
  EXPECT_EQ(hem.Flange()->GetProfileEdges().Count(), 2);
  // Computing it again replaces both lists.
  EXPECT_EQ(recognizer.ComputeProfileAndPath(&hem.data), 1);
  EXPECT_EQ(hem.Flange()->GetPathEdges().Count(), 1);
  EXPECT_EQ(hem.Flange()->GetProfileEdges().Count(), 2);
}

TEST_F(HemDataTest, ProfileOfAHemWithoutLateralsComesFromTheMapAlone) {
  const hemt::Region region(fx::OpenHem(), OpenHemFaces::BaseTop());
  ZQVHemRecognizer recognizer;
  hemt::Hem hem;
  recognizer.CreateHemData(ZQV_FLANGE_OPEN_HEM, &hem.data);
  ZQVEdgeFaceMap map;
  map[region.part.EdgeAt(20, 5, 1)] = fx::Faces({region.At(OpenHemFaces::InnerFold())});
  hem.Flange()->SetEdgeFaceMap(map);
  EXPECT_EQ(recognizer.ComputeProfileAndPath(&hem.data), 0);
  EXPECT_EQ(hem.Flange()->GetProfileEdges().Count(), 0);
  EXPECT_EQ(hem.Flange()->GetPathEdges().Count(), 1);
  EXPECT_EQ(recognizer.ComputeProfileAndPath(nullptr), 0);
}

TEST_F(HemDataTest, TangentChainPrefersTheFirstList) {
  const hemt::Region region(fx::OpenHem(), OpenHemFaces::BaseTop());
  // Edges of the side face y = 0: the base top line runs on into the inner fold's arc; the
  // return leg's underside line meets its end face's line at a right angle.
  const QVEDGE baseTop = region.part.EdgeAt(10, 0, 1);
  const QVEDGE arc = region.part.EdgeAt(22, 0, 3);
  const QVEDGE under = region.part.EdgeAt(10, 0, 5);
  const QVEDGE end = region.part.EdgeAt(5, 0, 5.5);
  ASSERT_FALSE(arc.IsNull() || baseTop.IsNull() || under.IsNull() || end.IsNull());
  const struct {
    const char* name;
    EdgeList e1, e2;
    int answer;
    int taken;  // 1 e1, 2 e2, 0 none
  } cases[] = {
      {"tangent first list", Edges({baseTop, arc}), Edges({under, end}), 1, 1},
      {"first list not tangent, second tangent", Edges({under, end}), Edges({baseTop, arc}), 0, 0},
      {"empty first list", EdgeList(), Edges({baseTop, arc}), 1, 2},
      {"empty first list, second not tangent", EdgeList(), Edges({under, end}), 0, 0},
      {"single edge", Edges({end}), EdgeList(), 1, 1},
  };
  ZQVHemRecognizer recognizer;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EdgeList out;
    EXPECT_EQ(recognizer.PickTangentChain(c.e1, c.e2, out), c.answer);
    const EdgeList expected = c.taken == 1 ? c.e1 : (c.taken == 2 ? c.e2 : EdgeList());
    ASSERT_EQ(out.Count(), expected.Count());
    for (int i = 0; i < out.Count(); ++i) EXPECT_EQ(out[i], expected[i]);
  }
}
TEST_F(HemDataTest, EndLateralFacesAreTheSideFacesTouchingTwoEndFaces) {
  const hemt::Region region(fx::OpenHem(), OpenHemFaces::BaseTop());
  const QVFACE side0 = region.At(gp_Pnt(10, 0, 0.5));
  const QVFACE side10 = region.At(gp_Pnt(10, 10, 0.5));
  const QVFACE returnEnd = region.At(OpenHemFaces::ReturnEnd());
  const FaceList ends =
      fx::Faces({region.At(OpenHemFaces::InnerFold()), region.At(OpenHemFaces::ReturnUnder())});
  ASSERT_FALSE(side0.IsNull() || side10.IsNull() || returnEnd.IsNull());
  FaceList sideA;
  FaceList sideB;
  // The return leg's end face touches only the return leg's underside of the end faces.
  ZQVHemRecognizer().FindEndLateralFaces(ends, fx::Faces({returnEnd, side0, side10}), sideA, sideB);
  EXPECT_TRUE(hemt::SameFaces(sideA, fx::Faces({side0})));
  EXPECT_TRUE(hemt::SameFaces(sideB, fx::Faces({side10})));
}
}  // namespace
