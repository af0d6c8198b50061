// Hem recognition from a support face and a fold face: open hems from either sheet side, closed
// hems by the folded layer lying on the sheet, the switches of the option record, the faces
// that are no start of a hem, and the flange-face marks that must not outlive the recogniser.
#include <cmath>

#include "tests/bendflange/hem/HemTestSupport.h"

namespace {
using hemt::FaceList;
using hemt::OpenHemFaces;

class HemRecognizerTest : public cflt::CflSessionTest {};

constexpr double kPi = 3.14159265358979;

ZQVHemRecogOptions CollectingOptions() {
  ZQVHemRecogOptions options;
  options.SetFaceCollectionFlag(1);
  return options;
}

TEST_F(HemRecognizerTest, OpenHemIsFoundFromEitherSideWithTheInnerFaceOnTop) {
  struct Case {
    const char* name;
    gp_Pnt face1, face2, pathEdge;
  } cases[] = {
      {"from the base top over the inner fold", OpenHemFaces::BaseTop(), OpenHemFaces::InnerFold(),
       gp_Pnt(20, 5, 1)},
      {"from the base bottom over the outer fold", OpenHemFaces::BaseBottom(),
       OpenHemFaces::OuterFold(), gp_Pnt(20, 5, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const hemt::Region region(fx::OpenHem(), OpenHemFaces::BaseTop());
    ZQVHemRecognizer recognizer;
    hemt::Hem hem;
    ASSERT_EQ(recognizer.RecognizeHem(region.At(c.face1), region.At(c.face2), CollectingOptions(),
                                      &hem.data),
              1);
    ASSERT_NE(hem.Flange(), nullptr);
    EXPECT_EQ(recognizer.GetMode(), ZQV_FLANGE_OPEN_HEM);
    EXPECT_EQ(hem.data->IsATypeOf(ZQV_FEATURE_OPEN_HEM_FLANGE), 1);
    EXPECT_EQ(hem.Flange()->GetFlangeType(), ZQV_FLANGE_OPEN_HEM);
    // A face of the base as face1 that is a bottom face turns the hem over: the inner side of
    // the fold always ends on top.
    EXPECT_TRUE(hemt::SameFaces(
        hem.data->GetTopFaces(),
        fx::Faces({region.At(OpenHemFaces::InnerFold()), region.At(OpenHemFaces::ReturnUnder())})));
    EXPECT_TRUE(hemt::SameFaces(
        hem.data->GetBottomFaces(),
        fx::Faces({region.At(OpenHemFaces::OuterFold()), region.At(OpenHemFaces::ReturnTop())})));
    EXPECT_TRUE(hem.data->GetLateralFaces().Find(region.At(OpenHemFaces::ReturnEnd())));
    EXPECT_NEAR(hem.Flange()->GetAngle(), kPi, 1e-9);
    EXPECT_NEAR(hem.Flange()->GetBendRadius(), 2.0, 1e-6) << "open hem t=1 r=2: inner radius";
    const LumoEntList<QVEDGE> path = hem.Flange()->GetPathEdges();
    ASSERT_EQ(path.Count(), 1);
    EXPECT_EQ(path[0], region.part.EdgeAt(c.pathEdge.X(), c.pathEdge.Y(), c.pathEdge.Z()));
    EXPECT_EQ(hem.Flange()->GetProfileEdges().Count(), 2) << "the fold arc and the return line";
    EXPECT_EQ(hem.Flange()->GetEdgeFaceMap().Count(), 1);
  }
}

TEST_F(HemRecognizerTest, MarksLastAsLongAsTheRecognizer) {
  const hemt::Region region(fx::OpenHem(), OpenHemFaces::BaseTop());
  hemt::Hem hem;
  {
    ZQVHemRecognizer recognizer;
    ASSERT_EQ(recognizer.RecognizeHem(region.At(OpenHemFaces::BaseTop()),
                                      region.At(OpenHemFaces::InnerFold()), ZQVHemRecogOptions(),
                                      &hem.data),
              1);
    const struct {
      gp_Pnt at;
      int mark;
    } marks[] = {{OpenHemFaces::BaseTop(), 1},     {OpenHemFaces::BaseBottom(), 1},
                 {OpenHemFaces::InnerFold(), 3},   {OpenHemFaces::OuterFold(), 3},
                 {OpenHemFaces::ReturnUnder(), 2}, {OpenHemFaces::ReturnTop(), 2},
                 {OpenHemFaces::ReturnEnd(), 0}};
    for (const auto& m : marks)
      EXPECT_EQ(GetFlangeFaceAttribValue(region.At(m.at)), m.mark)
          << m.at.X() << " " << m.at.Y() << " " << m.at.Z();
  }
  EXPECT_EQ(region.MarkedFaces().Count(), 0);
}

TEST_F(HemRecognizerTest, FacesThatStartNoHemLeaveTheOutPlaceAndNoMark) {
  struct Case {
    const char* name;
    TopoDS_Shape shape;
    gp_Pnt face1, face2;
    int openFlag;
  } cases[] = {
      {"face1 null", fx::OpenHem(), gp_Pnt(100, 100, 100), OpenHemFaces::InnerFold(), 1},
      {"face2 planar", fx::OpenHem(), OpenHemFaces::BaseTop(), OpenHemFaces::ReturnUnder(), 1},
      {"no candidate anti-parallel to face1", fx::OpenHem(), OpenHemFaces::ReturnEnd(),
       OpenHemFaces::InnerFold(), 1},
      {"open hems switched off", fx::OpenHem(), OpenHemFaces::BaseTop(), OpenHemFaces::InnerFold(),
       0},
      {"quarter-turn bend", fx::LProfile(), OpenHemFaces::BaseTop(), ft::OnLBend(2.0), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const hemt::Region region(c.shape, OpenHemFaces::BaseTop());
    ZQVHemRecogOptions options;
    options.SetOpenHemFlag(c.openFlag);
    ZQVFeatureData* const sentinel = reinterpret_cast<ZQVFeatureData*>(&options);
    ZQVFeatureData* out = sentinel;
    {
      ZQVHemRecognizer recognizer;
      EXPECT_EQ(recognizer.RecognizeHem(region.At(c.face1), region.At(c.face2), options, &out), 0);
      EXPECT_EQ(out, sentinel);
    }
    EXPECT_EQ(region.MarkedFaces().Count(), 0);
  }
}

TEST_F(HemRecognizerTest, NothingIsRecognisedOutsideARegion) {
  const ft::Recognised part(fx::OpenHem());
  ZQVHemRecognizer recognizer;
  hemt::Hem hem;
  EXPECT_EQ(
      recognizer.RecognizeHem(part.At(OpenHemFaces::BaseTop()), part.At(OpenHemFaces::InnerFold()),
                              ZQVHemRecogOptions(), &hem.data),
      0);
  EXPECT_EQ(hem.data, nullptr);
}

// A fold is closed when the folded layer's top is a partner at twice the thickness of the face
// the fold starts from, or when its inner face's diameter lies below 1e-5 (measured on its
// cylinder when the fillet recogniser cannot resolve it); a fold of inner radius 0.01 t leaves
// a gap far above that limit, and it is open. A closed fold is no hem bend face with closed hems
// off, also when open hems are on.
TEST_F(HemRecognizerTest, FoldIsClosedWhenTheFoldedLayerLiesOnTheSheet) {
  fx::Sheet nearlyClosed, tight;
  nearlyClosed.r = 0.01;
  tight.r = 2e-6;
  const struct {
    const char* name;
    TopoDS_Shape shape;
    gp_Pnt fold;
    int closed;
  } cases[] = {
      {"sheet folded flat on itself", fx::ClosedHem(), gp_Pnt(21, 5, 1), 1},
      {"fold of inner radius 0.01", fx::BentProfile(nearlyClosed, 180.0), gp_Pnt(20.01, 5, 1.01),
       0},
      {"outer face of a fold of inner radius 2e-6", fx::BentProfile(tight, 180.0),
       gp_Pnt(21 + tight.r, 5, 1 + tight.r), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const hemt::Region region(c.shape, gp_Pnt(10, 5, 0));
    const QVFACE fold = region.At(c.fold);
    ZQVHemRecognizer recognizer;
    EXPECT_EQ(recognizer.IsClosedHemBendFace(fold), c.closed);
    EXPECT_EQ(recognizer.IsHemBendFace(fold, ZQVHemRecogOptions()), 1);
    EXPECT_EQ(recognizer.GetMode(), c.closed ? ZQV_FLANGE_CLOSED_HEM : ZQV_FLANGE_OPEN_HEM);
    ZQVHemRecogOptions closedOff;
    closedOff.SetClosedHemFlag(0);
    EXPECT_EQ(recognizer.IsHemBendFace(fold, closedOff), 1 - c.closed);
  }
}

// The fold of a bent profile (t 1, r 2) is a hem fold only at half a turn: a degree short or
// beyond, it is a bend.
TEST_F(HemRecognizerTest, OnlyAHalfTurnFoldIsAHemFold) {
  const struct {
    double angleDeg;
    int hemFold;
  } cases[] = {{90.0, 0}, {150.0, 0}, {179.0, 0}, {180.0, 1}, {181.0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angleDeg);
    const hemt::Region region(fx::BentProfile({}, c.angleDeg), OpenHemFaces::BaseTop());
    ZQVHemRecognizer recognizer;
    EXPECT_EQ(recognizer.IsHemBendFace(region.At(ft::OnLBend(2.0)), ZQVHemRecogOptions()),
              c.hemFold);
    EXPECT_EQ(recognizer.GetMode(), c.hemFold ? ZQV_FLANGE_OPEN_HEM : 0);
  }
}

// The closed hem from the base bottom: the fold and the folded layer's top, which lie on the
// sheet, are its contact faces and its top faces; they have no opposite faces.
TEST_F(HemRecognizerTest, ClosedHemKeepsItsContactFaces) {
  const hemt::Region region(fx::ClosedHem(), gp_Pnt(10, 5, 0));
  const FaceList hemFaces = fx::Faces({region.At(gp_Pnt(21, 5, 1)), region.At(gp_Pnt(10, 5, 2))});
  ZQVHemRecognizer recognizer;
  hemt::Hem hem;
  ASSERT_EQ(recognizer.RecognizeHem(region.At(gp_Pnt(10, 5, 0)), hemFaces[0], CollectingOptions(),
                                    &hem.data),
            1);
  ASSERT_NE(hem.Flange(), nullptr);
  EXPECT_EQ(recognizer.GetMode(), ZQV_FLANGE_CLOSED_HEM);
  EXPECT_EQ(hem.data->IsATypeOf(ZQV_FEATURE_CLOSED_HEM_FLANGE), 1);
  EXPECT_TRUE(hemt::SameFaces(recognizer.GetClosedHemContactFaces(), hemFaces));
  EXPECT_TRUE(hemt::SameFaces(hem.data->GetTopFaces(), hemFaces));
  EXPECT_EQ(hem.data->GetBottomFaces().Count(), 0);
  EXPECT_EQ(hem.Flange()->GetBendRadius(), 0.0) << "the layers lie on each other";
  EXPECT_NEAR(hem.Flange()->GetAngle(), kPi, 1e-9);
  const LumoEntList<QVEDGE> path = hem.Flange()->GetPathEdges();
  ASSERT_EQ(path.Count(), 1);
  EXPECT_EQ(path[0], region.part.EdgeAt(20, 5, 0));
}

TEST_F(HemRecognizerTest, CollectorExtendsTheHemAlongACutWall) {
  // The open hem cut at y = 4: the base, the fold and the return leg are two faces each.
  const hemt::Region region(hemt::CutAcrossWidth(fx::OpenHem(), 4.0), OpenHemFaces::BaseTop());
  const FaceList nearHalf =
      fx::Faces({region.At(OpenHemFaces::InnerFold(2)), region.At(OpenHemFaces::ReturnUnder(2))});
  const FaceList farHalf =
      fx::Faces({region.At(OpenHemFaces::InnerFold(7)), region.At(OpenHemFaces::ReturnUnder(7))});
  for (int collect : {0, 1}) {
    SCOPED_TRACE(collect ? "collecting" : "not collecting");
    ZQVHemRecogOptions options;
    options.SetFaceCollectionFlag(collect);
    ZQVHemRecognizer recognizer;
    hemt::Hem hem;
    ASSERT_EQ(recognizer.RecognizeHem(region.At(OpenHemFaces::BaseTop()),
                                      region.At(OpenHemFaces::InnerFold(2)), options, &hem.data),
              1);
    EXPECT_EQ(recognizer.GetFirstFaceGroup().Count(), 2) << "both halves of the base top";
    FaceList expected = nearHalf;
    if (collect) expected.AppendList(farHalf);
    EXPECT_TRUE(hemt::SameFaces(hem.data->GetTopFaces(), expected));
    EXPECT_EQ(hem.data->GetBottomFaces().Count(), expected.Count());
    EXPECT_EQ(hem.Flange()->GetEdgeFaceMap().Count(), collect ? 2 : 1);
    EXPECT_EQ(hem.Flange()->GetPathEdges().Count(), collect ? 2 : 1);
  }
}
}  // namespace
