// Propagated flanges on a flange bent up along a curved edge (a revolved bent profile): the
// collection of bend, support and leg faces, the validation, the flange data with its radius
// and angle, and its path and profile edges.
#include <gtest/gtest.h>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <cmath>

#include "bendflange/ZQVFlangeRecognizer.h"
#include "bendflange/ZQVPropagatedFlangeRecognizer.h"
#include "features/ZQVFlangeData.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVRegion.h"
#include "framework/util/QVConstants.h"
#include "tests/bendflange/flange/RegionScope.h"
#include "tests/bendflange/flange/RevolvedBend.h"

namespace {

using namespace flangetest;

struct Flange {
  explicit Flange(const rb::Revolved& s = {})
      : shape(s),
        region(rb::RevolvedBend(s), rb::Swept(20, s.t, 45), s.t),
        baseTop(region.At(rb::Swept(20, s.t, 45))),
        baseBottom(region.At(rb::Swept(20, 0, 45))),
        innerBend(region.At(rb::OnBend(s, s.r, 45))),
        outerBend(region.At(rb::OnBend(s, s.r + s.t, 45))),
        innerLeg(region.At(rb::OnLeg(s, 0))),
        outerLeg(region.At(rb::OnLeg(s, s.t))),
        startCap(region.At(gp_Pnt(20, 0, 0.5 * s.t))),
        rim(region.At(rb::Swept(s.inner, 0.5 * s.t, 45))) {}
  rb::Revolved shape;
  RegionScope region;
  QVFACE baseTop, baseBottom, innerBend, outerBend, innerLeg, outerLeg, startCap, rim;
};

ZQVFlangeData* AsFlange(ZQVFeatureData* data) { return dynamic_cast<ZQVFlangeData*>(data); }

// The faces of a propagated flange's faces of one kind, and of its edges.
FaceList TopOf(ZQVFeatureData* d) { return d->GetTopFaces(); }
FaceList BottomOf(ZQVFeatureData* d) { return d->GetBottomFaces(); }

bool SameFaces(const FaceList& a, const FaceList& b) {
  return a.Count() == b.Count() && ZQVUtil::IntersectFaceLists(a, b).Count() == a.Count();
}

// The edges of the list that lie on one of the lateral caps (at sweep 0 or at the end).
int EdgesOnCaps(const Flange& f, const EdgeList& edges) {
  const MOD_FACE caps[] = {MOD_FACE(f.startCap),
                           MOD_FACE(f.region.At(rb::Swept(20, 0.5 * f.shape.t, f.shape.sweepDeg)))};
  int n = 0;
  for (int i = 0; i < edges.Count(); ++i) {
    for (const MOD_FACE& cap : caps) {
      EdgeList capEdges;
      cap.all_edges(capEdges);
      if (capEdges.Find(edges[i])) {
        ++n;
        break;
      }
    }
  }
  return n;
}

TEST(PropagatedFlange, FlangeAlongACurvedEdge) {
  Flange f;
  ZQVPropagatedFlangeRecognizer recognizer;
  ZQVFeatureData* out = nullptr;
  ASSERT_EQ(recognizer.RecognizePropagatedFlange(f.baseTop, f.innerBend, &out), 1);
  ASSERT_NE(out, nullptr);
  EXPECT_TRUE(SameFaces(recognizer.GetBendFaces(), ListOf({f.innerBend})));
  EXPECT_TRUE(SameFaces(recognizer.GetLegFaces(), ListOf({f.innerLeg})));
  EXPECT_TRUE(recognizer.GetSupportFaces().Find(f.baseTop));

  EXPECT_TRUE(out->IsATypeOf(ZQV_FEATURE_PROPAGATED_FLANGE));
  EXPECT_EQ(AsFlange(out)->GetFlangeType(), ZQV_FLANGE_PROPAGATED);
  // The support is a top face: the flange's own faces are its top faces.
  EXPECT_TRUE(SameFaces(TopOf(out), ListOf({f.innerBend, f.innerLeg})));
  EXPECT_TRUE(SameFaces(BottomOf(out), ListOf({f.outerBend, f.outerLeg})));
  auto* data = dynamic_cast<ZQVPropagatedFlangeData*>(out);
  EXPECT_NEAR(data->GetAngle(), QV_PI_by_2, 1e-6);
  EXPECT_NEAR(data->GetBendRadius(), f.shape.r, 1e-6);  // the inner radius

  // The outer bend face is a bottom face, so path and profile lie on the bottom side: the path
  // where the outer bend leaves the base bottom, the profile where a cap meets the outer bend
  // and the outer leg face.
  const EdgeList path = AsFlange(out)->GetPathEdges();
  ASSERT_EQ(path.Count(), 1);
  EXPECT_EQ(path[0], f.region.EdgeAt(rb::Swept(f.shape.outer, 0, 45)));
  const EdgeList profile = AsFlange(out)->GetProfileEdges();
  EXPECT_EQ(profile.Count(), 2);
  EXPECT_EQ(EdgesOnCaps(f, profile), 2);
  FaceList outerSide = ListOf({f.outerBend, f.outerLeg});
  for (int i = 0; i < profile.Count(); ++i) {
    MOD_FACE a;
    MOD_FACE b;
    MOD_EDGE(profile[i]).adjacent_faces(a, b);
    EXPECT_TRUE(outerSide.Find(a) || outerSide.Find(b)) << "profile edge " << i;
  }
  delete out;
}

struct Rejection {
  const char* name;
  int support;  // indexes of Flange::Pick
  int face;
};

class PropagatedFlangeRejection : public ::testing::TestWithParam<Rejection> {};

QVFACE Pick(const Flange& f, int i) {
  const QVFACE faces[] = {f.baseTop,  f.innerBend, f.startCap,   f.rim,
                          f.innerLeg, f.outerBend, f.baseBottom, f.outerLeg};
  return faces[i];
}

TEST_P(PropagatedFlangeRejection, NothingIsHandedOut) {
  Flange f;
  ZQVPropagatedFlangeRecognizer recognizer;
  ZQVFeatureData* out = nullptr;
  EXPECT_EQ(recognizer.RecognizePropagatedFlange(Pick(f, GetParam().support),
                                                 Pick(f, GetParam().face), &out),
            0);
  EXPECT_EQ(out, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Offers, PropagatedFlangeRejection,
    ::testing::Values(Rejection{"PlanarOfferedFace", 1, 2},
                      Rejection{"OfferedFaceIsNoFillet", 0, 3},
                      Rejection{"LegFaceIsNoFillet", 0, 4},
                      Rejection{"SupportIsNoFilletSupport", 2, 1}),
    [](const ::testing::TestParamInfo<Rejection>& info) { return info.param.name; });

TEST(PropagatedFlange, NothingOutsideARegion) {
  const QVHostBody body = fx::Body(rb::RevolvedBend());
  ZQVFeatureData* const untouched = reinterpret_cast<ZQVFeatureData*>(0x1);
  ZQVFeatureData* out = untouched;
  ZQVPropagatedFlangeRecognizer recognizer;
  EXPECT_EQ(recognizer.RecognizePropagatedFlange(fx::FaceAt(body.get(), rb::Swept(20, 1, 45)),
                                                 fx::FaceAt(body.get(), rb::OnBend({}, 2, 45)),
                                                 &out),
            0);
  EXPECT_EQ(out, untouched);
}

TEST(PropagatedFlange, HalfTurnFoldIsNoPropagatedFlange) {
  rb::Revolved s;
  s.angleDeg = 180.0;
  Flange f(s);
  ZQVPropagatedFlangeRecognizer recognizer;
  ASSERT_EQ(recognizer.CollectFlangeFaces(f.innerBend, f.baseTop), 1);
  ASSERT_EQ(recognizer.ValidateFlange(), 1);
  ZQVFeatureData* out = nullptr;
  EXPECT_EQ(recognizer.CreateFlangeData(f.innerBend, f.baseTop, &out), 0);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(ZQVPropagatedFlangeRecognizer().RecognizePropagatedFlange(f.baseTop, f.innerBend,
                                                                      &out),
            0);
  EXPECT_EQ(out, nullptr);
}

// The null-radius revolved bend is a valid solid of the volume its profile sweeps (Pappus): the
// base, the quarter disc of radius t about the sharp edge and the leg.
TEST(PropagatedFlange, NullRadiusRevolvedBendIsAValidSolid) {
  rb::Revolved s;
  s.r = 0.0;
  const TopoDS_Shape shape = rb::RevolvedBend(s);
  EXPECT_TRUE(BRepCheck_Analyzer(shape).IsValid());
  const double disc = 0.25 * M_PI * s.t * s.t;
  const double moment = (s.outer - s.inner) * s.t * 0.5 * (s.inner + s.outer) +
                        disc * (s.outer + 4.0 * s.t / (3.0 * M_PI)) +
                        s.leg * s.t * (s.outer + 0.5 * s.t);
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape, props);
  EXPECT_NEAR(props.Mass(), s.sweepDeg * M_PI / 180.0 * moment, 1e-6 * props.Mass());
}

// Validation of hand-set lists: bend, support and leg faces by index of Pick (-1 none), on the
// revolved bend of inner radius r.
struct Validation {
  const char* name;
  int bend;
  int support;
  int leg;
  int expected;
  double r = 2.0;
};

class PropagatedFlangeValidation : public ::testing::TestWithParam<Validation> {};

TEST_P(PropagatedFlangeValidation, ChecksTheCollectedFaces) {
  const Validation& c = GetParam();
  rb::Revolved shape;
  shape.r = c.r;
  Flange f(shape);
  auto list = [&](int i) { return i < 0 ? FaceList() : ListOf({Pick(f, i)}); };
  ZQVPropagatedFlangeRecognizer recognizer;
  recognizer.SetCollectedFaces(list(c.bend), list(c.support), list(c.leg));
  EXPECT_EQ(recognizer.ValidateFlange(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, PropagatedFlangeValidation,
    ::testing::Values(Validation{"Collected", 1, 0, 4, 1},
                      Validation{"NoLeg", 1, 0, -1, 0},
                      Validation{"NoBend", -1, 0, 4, 0},
                      Validation{"NoSupport", 1, -1, 4, 0},
                      Validation{"BendWithoutCurvedFace", 0, 3, 4, 0},
                      Validation{"SupportTouchesLeg", 1, 2, 4, 0},
                      // The outer side of the bend, and of a null-radius bend (r = 0), whose
                      // outer round has no opposite face and runs along a sharp edge.
                      Validation{"OuterSide", 5, 6, 7, 1},
                      Validation{"NullRadiusBend", 5, 6, 7, 0, 0.0}),
    [](const ::testing::TestParamInfo<Validation>& info) { return info.param.name; });

// The boundaries of the plate's top face region, by their length: outer loop, hole, cutout.
struct PlateBoundaries {
  PlateBoundaries() : body(fx::Body(fx::PlateWithHoleAndCutout())), region(ListOf({At(20, 1, 1)})) {
    for (int i = 0; i < region.boundaries.Count(); ++i) {
      QVBoundary* b = region.boundaries[i];
      const int n = b->GetBoundaryCoedges().Count();
      (n == 4 && !outer ? outer : n == 4 ? cutout : hole) = b;
    }
    // The outer loop is the longer of the two four-sided loops.
    if (LengthOf(outer) < LengthOf(cutout)) std::swap(outer, cutout);
  }
  static double LengthOf(const QVBoundary* b) {
    double length = 0.0;
    for (int i = 0; i < b->GetBoundaryCoedges().Count(); ++i)
      length += MOD_COEDGE(b->GetBoundaryCoedges()[i]).length();
    return length;
  }
  QVFACE At(double x, double y, double z) const { return fx::FaceAt(body.get(), gp_Pnt(x, y, z)); }
  QVHostBody body;
  QVRegion region;
  QVBoundary* outer = nullptr;
  QVBoundary* hole = nullptr;
  QVBoundary* cutout = nullptr;
};

TEST(PropagatedFlange, BoundaryClearOfLeg) {
  PlateBoundaries plate;
  ASSERT_TRUE(plate.outer && plate.hole && plate.cutout);
  const QVFACE side = plate.At(0, 15, 0.5);
  const QVFACE holeWall = plate.At(13, 15, 0.5);
  auto clear = [&](std::initializer_list<QVBoundary*> boundaries, const QVFACE& legFace) {
    LumoList<QVBoundary*> list;
    for (QVBoundary* b : boundaries) list.Add(b);
    ZQVPropagatedFlangeRecognizer recognizer;
    recognizer.SetCollectedFaces(FaceList(), FaceList(), ListOf({legFace}));
    return recognizer.IsBoundaryClearOfLeg(list);
  };
  ASSERT_FALSE(MOD_FACE(holeWall).IsNull());
  EXPECT_EQ(clear({plate.hole}, holeWall), 0);
  EXPECT_EQ(clear({plate.hole}, side), 1);
  // Of two boundaries the longer one is tested, whichever comes first.
  EXPECT_EQ(clear({plate.hole, plate.outer}, holeWall), 1);
  EXPECT_EQ(clear({plate.outer, plate.hole}, side), 0);
  EXPECT_EQ(clear({plate.hole, plate.outer}, side), 0);
  EXPECT_EQ(clear({nullptr, plate.hole}, holeWall), 0);
  EXPECT_EQ(clear({nullptr, nullptr}, holeWall), 0);
  // Three boundaries, or none, count as clear.
  EXPECT_EQ(clear({plate.outer, plate.hole, plate.cutout}, side), 1);
  EXPECT_EQ(clear({}, side), 1);
}

TEST(PropagatedFlange, ProfileNeedsOppositeBendFacesAndLateralFaces) {
  Flange f;
  ZQVPropagatedFlangeRecognizer recognizer;
  ZQVFeatureData* data = new ZQVPropagatedFlangeData();
  // A bend without opposite faces: neither path nor profile.
  recognizer.SetCollectedFaces(ListOf({f.startCap}), ListOf({f.baseTop}), ListOf({f.innerLeg}));
  EXPECT_EQ(recognizer.SetFlangeProfile(&data), 0);
  EXPECT_EQ(AsFlange(data)->GetPathEdges().Count(), 0);
  // No lateral face: the path alone.
  ZQVPropagatedFlangeRecognizer collected;
  collected.SetCollectedFaces(ListOf({f.innerBend}), ListOf({f.baseTop}), ListOf({f.innerLeg}));
  EXPECT_EQ(collected.SetFlangeProfile(&data), 1);
  EXPECT_EQ(AsFlange(data)->GetPathEdges().Count(), 1);
  EXPECT_EQ(AsFlange(data)->GetProfileEdges().Count(), 0);
  ZQVFeatureData* none = nullptr;
  EXPECT_EQ(collected.SetFlangeProfile(&none), 0);
  EXPECT_EQ(collected.SetFlangeProfile(nullptr), 0);
  delete data;
}

// A flange along a straight edge that turns tangentially into a curved one: the bend is the
// cylinder of the straight part and the torus of the curved part, whichever is offered.
class CornerFlange : public ::testing::TestWithParam<bool> {};

gp_Pnt OnStraight(const gp_Pnt& profilePoint, double y) {
  return gp_Pnt(profilePoint.X(), y, profilePoint.Z());
}

TEST_P(CornerFlange, PropagatesAcrossTheTangentEdge) {
  const rb::Revolved s;
  RegionScope region(rb::CornerFlange(s, 15.0), rb::Swept(20, s.t, 45), s.t);
  const QVFACE baseTop = region.At(rb::Swept(20, s.t, 45));
  const QVFACE torus = region.At(rb::OnBend(s, s.r, 45));
  const QVFACE cylinder = region.At(OnStraight(rb::OnBend(s, s.r, 45, 0), -7.5));
  const QVFACE cornerLeg = region.At(rb::OnLeg(s, 0));
  const QVFACE straightLeg = region.At(OnStraight(rb::OnLeg(s, 0, 0), -7.5));
  ASSERT_EQ(baseTop, region.At(gp_Pnt(20, -7.5, s.t)));  // one base top face
  ASSERT_NE(torus, cylinder);
  ASSERT_NE(cornerLeg, straightLeg);

  ZQVPropagatedFlangeRecognizer recognizer;
  ZQVFeatureData* out = nullptr;
  ASSERT_EQ(recognizer.RecognizePropagatedFlange(baseTop, GetParam() ? torus : cylinder, &out), 1);
  EXPECT_TRUE(SameFaces(recognizer.GetBendFaces(), ListOf({torus, cylinder})));
  EXPECT_TRUE(SameFaces(recognizer.GetLegFaces(), ListOf({cornerLeg, straightLeg})));
  // The edge across the bend is followed once.
  EXPECT_EQ(recognizer.GetVisitedEdgeList().Count(), 1);
  EXPECT_TRUE(SameFaces(TopOf(out), ListOf({torus, cylinder, cornerLeg, straightLeg})));
  EXPECT_NEAR(dynamic_cast<ZQVPropagatedFlangeData*>(out)->GetAngle(), QV_PI_by_2, 1e-6);
  delete out;
}

INSTANTIATE_TEST_SUITE_P(Offered, CornerFlange, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Torus" : "Cylinder";
                         });

// Without lateral faces at the bend the profile is one cross-section through the seams where the
// two halves of the bend and of the leg meet, on the side of the outer bend face.
TEST(PropagatedFlange, SeamProfileOfASplitRing) {
  const rb::Revolved s;
  RegionScope region(rb::SplitRing(s), rb::Swept(20, s.t, 90), s.t);
  const QVFACE baseTop = region.At(rb::Swept(20, s.t, 90));
  const QVFACE innerBend = region.At(rb::OnBend(s, s.r, 45, 90));
  ZQVPropagatedFlangeRecognizer recognizer;
  ZQVFeatureData* out = nullptr;
  ASSERT_EQ(recognizer.RecognizePropagatedFlange(baseTop, innerBend, &out), 1);
  EXPECT_EQ(recognizer.GetBendFaces().Count(), 2);
  EXPECT_EQ(recognizer.GetLegFaces().Count(), 2);
  const EdgeList profile = AsFlange(out)->GetProfileEdges();
  ASSERT_EQ(profile.Count(), 2);
  const QVFACE outerBend = region.At(rb::OnBend(s, s.r + s.t, 45, 90));
  const QVFACE outerLeg = region.At(rb::OnLeg(s, s.t, 90));
  // Bend seam first, then the leg seam that continues it, in one half-plane of the ring.
  EdgeList bendEdges;
  MOD_FACE(outerBend).all_edges(bendEdges);
  EdgeList legEdges;
  MOD_FACE(outerLeg).all_edges(legEdges);
  EXPECT_TRUE(bendEdges.Find(profile[0]));
  EXPECT_TRUE(legEdges.Find(profile[1]));
  MOD_EDGE match;
  EXPECT_EQ(recognizer.FindEdgeSharingEndPoint(MOD_EDGE(profile[0]), profile, match), 1);
  EXPECT_EQ(match, MOD_EDGE(profile[1]));
  EXPECT_EQ(AsFlange(out)->GetPathEdges().Count(), 2);
  delete out;
}

}  // namespace
