// Fillet features: their faces, the fillets within the fillets of a set of faces, their
// compatibility and their shape values.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/lib/cfl/CflFeature.h"
#include "tests/fixtures/StampBodies.h"
#include "tests/stamps/utilities/UtilityScope.h"

namespace {

using su::FaceList;
using su::FilletList;

// On the two-bend strip: base top, the inner and outer faces of the 90 degree bend (radii 2
// and 3 about the axis through (20, *, 3)) and of the 45 degree bend (about (20, *, 23)).
const gp_Pnt kBaseTop(10, 5, 1), kInner90(21.41421356, 5, 1.58578644),
    kOuter90(22.12132034, 5, 0.87867966), kInner45(21.84775907, 5, 23.76536686),
    kOuter45(22.77163860, 5, 24.14805029);

TEST(StampUtilFillets, FacesAndFilletsWithinTheFilletsOfFaces) {
  su::UtilityScope scope(fx::TwoBendStrip(), kBaseTop);
  CflFeature* inner90 = scope.FilletAt(kInner90);
  CflFeature* outer45 = scope.FilletAt(kOuter45);
  ASSERT_TRUE(inner90 && outer45);
  CflFeature empty;

  FaceList faces;
  // The null entry and the fillet without data are skipped rather than ending the walk, since the
  // fillet after them still delivers its face. The repeated fillet adds its face only once.
  ZQVStampUtil::GetCflFeatureFaces(su::Fillets({inner90, nullptr, &empty, outer45, inner90}),
                                   faces);
  EXPECT_EQ(su::Order(scope.Faces({kInner90, kOuter45})), su::Order(faces));

  struct Case {
    const char* name;
    FilletList fillets;
    FaceList faces;
    int expected;
    FilletList within;
  };
  // The return value tells whether the lists could be processed, not whether something was found:
  // fillets that lie outside the faces still give 1 with an empty result. An empty face list gives
  // 0, an empty fillet list gives 1. A null or dataless fillet gives 0, but what was collected
  // before it stays in the output, so callers must not read a 0 as an empty list.
  const Case cases[] = {
      {"one of two within", su::Fillets({inner90, outer45, inner90}),
       scope.Faces({kInner90, kBaseTop}), 1, su::Fillets({inner90})},
      {"faces without fillets", su::Fillets({inner90}), scope.Faces({kBaseTop}), 1, FilletList()},
      {"no fillet", FilletList(), scope.Faces({kInner90}), 1, FilletList()},
      {"no face", su::Fillets({inner90}), FaceList(), 0, FilletList()},
      {"a null fillet", su::Fillets({inner90, nullptr}), scope.Faces({kInner90}), 0,
       su::Fillets({inner90})},
      {"a fillet without data", su::Fillets({&empty}), scope.Faces({kInner90}), 0, FilletList()},
  };
  for (const Case& c : cases) {
    FilletList out;
    EXPECT_EQ(c.expected, ZQVStampUtil::GetCflFeaturesWithinFaces(c.fillets, c.faces, out))
        << c.name;
    // The count is asserted, not just expected, because the loop below indexes the expected list
    // by the length of the actual one.
    ASSERT_EQ(c.within.Count(), out.Count()) << c.name;
    for (int i = 0; i < out.Count(); ++i) EXPECT_EQ(c.within[i], out[i]) << c.name;
  }
}

TEST(StampUtilFillets, FilletsOfOneAngleAreCompatible) {
  su::UtilityScope scope(fx::TwoBendStrip(), kBaseTop);
  CflFeature* inner90 = scope.FilletAt(kInner90);
  CflFeature* outer90 = scope.FilletAt(kOuter90);
  CflFeature* inner45 = scope.FilletAt(kInner45);
  ASSERT_TRUE(inner90 && outer90 && inner45);
  CflFeature empty;
  ZQVStampUtil util;
  struct Pair {
    const char* name;
    CflFeature *a, *b;
    int expected;
  };
  // The inner and outer faces of the 90 degree bend have radii 2 and 3 and still match, so the
  // angle decides and the radius does not. For these cylindrical fillets a null on either side
  // fails the pair.
  const Pair pairs[] = {
      {"90 and 90 degrees", inner90, outer90, 1},   {"90 and 45 degrees", inner90, inner45, 0},
      {"a null first", nullptr, inner90, 0},        {"a null second", inner90, nullptr, 0},
      {"a first without data", &empty, inner90, 0},
  };
  for (const Pair& p : pairs)
    EXPECT_EQ(p.expected, util.AreCflFeaturePairCompatible(p.a, p.b)) << p.name;

  struct List {
    const char* name;
    FilletList fillets;
    int expected;
  };
  // A list is compared only from two entries up, which is why a null entry alone passes while the
  // same null beside a good fillet fails.
  const List lists[] = {
      {"two of 90 degrees", su::Fillets({inner90, outer90}), 1},
      {"a 45 degree one among them", su::Fillets({inner90, outer90, inner45}), 0},
      {"one fillet twice", su::Fillets({inner45, inner45}), 1},
      {"a null entry", su::Fillets({inner90, nullptr}), 0},
      {"one null entry alone", su::Fillets({nullptr}), 1},
      {"no fillet", FilletList(), 1},
  };
  for (const List& l : lists)
    EXPECT_EQ(l.expected, util.AreCflFeaturesCompatible(l.fillets)) << l.name;
}

TEST(StampUtilFillets, ToroidalFilletsFitAnyPartner) {
  // The round dimple's rim (r 2) and floor (r 1) fillets are torus pieces.
  su::UtilityScope scope(fx::RoundDimpleShell(), gp_Pnt(10, 10, 0));
  CflFeature* rim = scope.FilletAt(gp_Pnt(56.58578644, 50, -0.58578644));
  CflFeature* floor = scope.FilletAt(gp_Pnt(55.70710678, 50, -3.70710678));
  ASSERT_TRUE(rim && floor);
  ZQVStampUtil util;
  // The radii 2 and 1 differ, yet the pair passes: a toroidal first fillet ends the test before
  // the partner is looked at. That makes the pair test depend on argument order, as the next two
  // lines show with a null second and a null first.
  EXPECT_EQ(1, util.AreCflFeaturePairCompatible(rim, floor));
  EXPECT_EQ(1, util.AreCflFeaturePairCompatible(rim, nullptr)) << "decided on the first alone";
  EXPECT_EQ(0, util.AreCflFeaturePairCompatible(nullptr, rim));
  EXPECT_EQ(1, util.AreCflFeaturesCompatible(su::Fillets({rim, floor})));
  // Rim and floor would each accept a null as their second partner, so the 0 shows that the list
  // test does not rest on such pairs alone: a null among several entries still fails the list.
  EXPECT_EQ(0, util.AreCflFeaturesCompatible(su::Fillets({rim, floor, nullptr})));
}

TEST(StampUtilFillets, ConstantFilletParameters) {
  su::UtilityScope scope(fx::TwoBendStrip(), kBaseTop);
  ZQVStampUtil util;
  struct Case {
    const char* name;
    gp_Pnt point;
    double radius, angle;
  };
  const Case cases[] = {
      {"inner 90", kInner90, 2.0, QV_PI / 2},
      {"outer 90", kOuter90, 3.0, QV_PI / 2},
      {"inner 45", kInner45, 2.0, QV_PI / 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double value = 0.0, angle = 0.0;
    QVUnitVector axis;
    // The angle goes in by pointer because it is optional; the radius and axis are always passed.
    // Only the size of the axis' y part is compared, since the bends run along y and the test
    // leaves the sense of the axis open.
    util.GetCflConeParams(scope.At(c.point), value, axis, &angle);
    EXPECT_NEAR(c.radius, value, 1e-9);
    EXPECT_NEAR(1.0, std::fabs(axis.y()), 1e-9);
    EXPECT_NEAR(c.angle, angle, 1e-9);

    // By the fillet's kind: value 2 is not written for a constant fillet.
    double angle2 = 0.0, value1 = 0.0, value2 = -5.0;
    QVUnitVector direction;
    util.GetCflFeatureParams(scope.FilletAt(c.point), direction, angle2, value1, value2);
    EXPECT_NEAR(c.radius, value1, 1e-9);
    EXPECT_EQ(-5.0, value2);
    EXPECT_NEAR(c.angle, angle2, 1e-9);
    EXPECT_NEAR(1.0, std::fabs(direction.y()), 1e-9);
  }

  // A plane is no cone and no fillet: nothing is written, and a null angle is not used.
  double value = 7.0, angle = 7.0;
  QVUnitVector axis(1, 0, 0);
  util.GetCflConeParams(scope.At(kBaseTop), value, axis, &angle);
  // This call is on a real bend, so it does write the radius 2 into value. That is why only the
  // angle is still compared with 7 afterwards: the plane, the null pointer and the null face must
  // all leave it alone.
  util.GetCflConeParams(scope.At(kInner90), value, axis, nullptr);
  EXPECT_EQ(7.0, angle);
  util.GetCflConeParams(QVFACE(), value, axis, &angle);
  EXPECT_EQ(7.0, angle);
}

TEST(StampUtilFillets, VariableFilletParametersRunFromTheLargerEnd) {
  fx::Sheet s;  // width 10
  // The radius grows by 2 over a width of 10, so sinB is 0.2 and cosB about 0.9798. The expected
  // direction is then (0, -0.9798, -0.2): it runs against y and dips by the cone's half angle
  // instead of staying level with the sheet.
  const double r1 = 2.0, r2 = 4.0, sinB = (r2 - r1) / s.width, cosB = std::sqrt(1 - sinB * sinB);
  su::UtilityScope scope(fx::ConicalBend(s, r1, r2), gp_Pnt(10, 5, 1));
  MOD_FACE top, inner;
  MOD_EDGE(scope.EdgeAt(gp_Pnt(s.base, 5, s.t))).adjacent_faces(top, inner);
  // The edge where the base meets the bend gives its two faces in no order the test relies on. The
  // planar one is the base top, so the pair is swapped when the first is not planar, and inner
  // ends up as the conical face.
  if (MOD_FACE(top).IsPlanar() != 1) std::swap(top, inner);
  CflFeature* cone = su::UtilityScope::FilletOf(inner.entity());
  ASSERT_NE(nullptr, cone);
  // Kind 2 makes GetCflFeatureParams fill both values. With a constant fillet value 2 would stay
  // unwritten and the comparison with the larger radius further down would be meaningless.
  ASSERT_EQ(2, cone->GetShape()->kind());

  ZQVStampUtil util;
  double smaller = 0.0, larger = 0.0, angle = 0.0;
  QVUnitVector direction;
  util.GetCflConeExtents(inner, smaller, larger, &angle, direction);
  EXPECT_NEAR(r1, smaller, 1e-6);
  EXPECT_NEAR(r2, larger, 1e-6);
  EXPECT_NEAR(0.0, direction.x(), 1e-9);
  EXPECT_NEAR(-cosB, direction.y(), 1e-6);
  EXPECT_NEAR(-sinB, direction.z(), 1e-6);
  double expectedAngle = 0.0;
  ASSERT_EQ(1, ZQVUtil::GetCflFilletAngle(inner, expectedAngle));
  // Exact equality is intended: the angle has to be the very number ZQVUtil gives for this face,
  // not one worked out in another way.
  EXPECT_EQ(expectedAngle, angle);

  double value1 = 0.0, value2 = 0.0, angle2 = 0.0;
  QVUnitVector direction2;
  util.GetCflFeatureParams(cone, direction2, angle2, value1, value2);
  // The values found through the fillet must equal those found through its face to the last bit,
  // with the smaller radius in value 1 and the larger in value 2. Note that the two functions take
  // their outputs in a different order.
  EXPECT_EQ(smaller, value1);
  EXPECT_EQ(larger, value2);
  EXPECT_EQ(angle, angle2);
  EXPECT_TRUE(direction == direction2);
}

TEST(StampUtilFillets, ParametersOfNoFilletOrAChamferAreNotWritten) {
  su::UtilityScope scope(fx::TwoBendStrip(), kBaseTop);
  CflFeature empty;
  CflFeature noShape(new CflFeatureData(scope.At(kInner90)), nullptr);
  // The chamfer has real, non-zero sizes of its own, so a function that took them for radii or an
  // angle would show up in the sum below.
  CflFeature chamfer(new CflFeatureData(scope.At(kInner90)), new CflChamferShape(0.7, 0.8, 1.0));
  // The cast is needed for the braced list: its element type cannot be deduced from a bare nullptr
  // next to CflFeature pointers.
  for (CflFeature* fillet : {static_cast<CflFeature*>(nullptr), &empty, &noShape, &chamfer}) {
    double angle = 0.0, value1 = 0.0, value2 = 0.0;
    QVUnitVector direction;
    ZQVStampUtil().GetCflFeatureParams(fillet, direction, angle, value1, value2);
    EXPECT_EQ(0.0, angle + value1 + value2);
    EXPECT_TRUE(direction == QVUnitVector());
  }
}

}  // namespace
