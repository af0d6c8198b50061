// The three recognition managers on a plate: options, recognition, results, the bend radius (on
// an L too), the framework sessions and attribute types a session holds, Terminate and calls
// after it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "features/ZQVEntity.h"
#include "features/ZQVFeature.h"
#include "foundation/ZQVError.h"
#include "foundation/ZQVFaceAttrib.h"
#include "foundation/ZQVFeatureAttrib.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVMergedFace.h"
#include "framework/lib/QVSession.h"
#include "interface/ZQVRecogManager.h"
#include "interface/ZQVRecogManager2.h"
#include "interface/ZQVRecogManager3.h"
#include "tests/interface/SessionFixture.h"

namespace {

// Results carry message codes rather than indexes, so expected errors go through this lookup
// before they are compared.
int Code(ZQVErrorIndex index) { return ZQVError.MessageCode(index); }

// Adds to the plate fixture the checks that the three managers share. The accounting of faces is a
// template because the managers are passed as their own types.
class ManagerTest : public PlateTest {
 protected:
  // Every face of the plate is reported once: held by a recognised feature, non-recognised or
  // set apart; the one-list answer is the non-recognised faces followed by the set-apart ones.
  template <class Manager>
  void ExpectEveryFaceReportedOnce(Manager& manager) {
    LumoList<ZQVFeature*> features;
    ASSERT_TRUE(manager.GetRecognizedFeatures(features).IsSuccess());
    LumoEntList<QVFACE> reported;
    for (int i = 0; i < features.Count(); ++i) {
      for (auto get : {&ZQVFeature::GetTopEntities, &ZQVFeature::GetBottomEntities,
                       &ZQVFeature::GetLateralEntities, &ZQVFeature::GetOtherEntities}) {
        LumoList<ZQVEntity*> entities;
        (features[i]->*get)(entities);
        LumoEntList<QVFACE> held;
        ZQVUtil::EntitiesToFaces(entities, held);
        // AppendUnique counts a face once even if several entities or features hold it.
        reported.AppendUnique(held);
      }
    }
    LumoEntList<QVFACE> all, nonRecognised, setApart;
    ASSERT_TRUE(manager.GetNonRecognizedFaces(all).IsSuccess());
    ASSERT_TRUE(manager.GetNonRecognizedFaces(nonRecognised, setApart).IsSuccess());
    LumoEntList<QVFACE> joined = nonRecognised;
    joined.AppendList(setApart);
    EXPECT_EQ(AsVector(all), AsVector(joined));
    EXPECT_EQ(reported.Count() + joined.Count(), faces.Count());
    reported.AppendUnique(joined);
    // The sum above could still match if one face were reported twice and another not at all. With
    // 6 faces, 4 held and 2 joined pass the sum, but if one of the 2 were also held the union
    // would have only 5.
    EXPECT_EQ(reported.Count(), faces.Count());
  }

  ZQVOffsetTolerance Tolerance() const {
    ZQVOffsetTolerance t;
    t.SetDistanceTolForPlanarFaces(0.02);
    return t;
  }
};

TEST_F(ManagerTest, Manager3WithEveryOptionSet) {
  ZQVRecogManager3 manager(body.get(), faces[0]);
  EXPECT_TRUE(manager.SetClueFaces(1, Faces({0}), Faces({1})).IsSuccess());
  EXPECT_TRUE(manager.SetClueFaces(12, Faces({0}), Faces({1})).IsSuccess());  // ignored
  EXPECT_TRUE(manager.SetFeatRecogMode(3, ZQV_FEAT_RECOG_CLUE_FACES_ONLY).IsSuccess());
  EXPECT_TRUE(manager.SetFeatRecogMode(7, ZQV_FEAT_RECOG_OFF).IsSuccess());
  EXPECT_TRUE(manager.SetFacesToRemoveDefinitely(Faces({5})).IsSuccess());
  EXPECT_TRUE(manager.SetOffsetTolerance(Tolerance()).IsSuccess());
  EXPECT_TRUE(manager.SetConnectorsStatus(1).IsSuccess());
  EXPECT_TRUE(manager.SetGenerateRecreationInfoFlag(1).IsSuccess());
  // Fresh objects receive the options, and connectors starts at 0, so the values checked below
  // must have come from the manager.
  ZQVOffsetTolerance tolerance;
  int connectors = 0;
  manager.GetOffsetTolerance(tolerance);
  manager.GetConnectorsStatus(connectors);
  double planar = 0.0;
  tolerance.GetDistanceTolForPlanarFaces(planar);
  EXPECT_EQ(planar, 0.02);
  EXPECT_EQ(connectors, 1);

  EXPECT_TRUE(manager.RecognizeFeatures(1.0).IsSuccess());
  ExpectEveryFaceReportedOnce(manager);
  EXPECT_TRUE(manager.RecognizeFeatures(1.0).IsSuccess()) << "a second run on one session";
  // Repeats the full accounting, so results left over from the first run would show up as wrong
  // counts.
  ExpectEveryFaceReportedOnce(manager);
  EXPECT_TRUE(manager.Terminate(body.get()).IsSuccess());
}

TEST_F(ManagerTest, LegacyManagerWithEveryOptionSet) {
  ZQVRecogManager manager(body.get(), faces[0]);
  EXPECT_TRUE(manager.SetClueFaces(3, 1, Faces({2})).IsSuccess());
  EXPECT_TRUE(manager.SetClueFaces(38, 1, Faces({})).IsSuccess());
  // The legacy manager refuses this type with an error, whereas ZQVRecogManager3 above accepts an
  // unsupported number and ignores it. The two lines before show that type 38 is accepted even
  // with an empty list.
  EXPECT_EQ(manager.SetClueFaces(2, 1, Faces({2})).code(), Code(ZQV_ERROR_wrong_input));
  EXPECT_TRUE(manager.SetFullRecognitionFlag(0).IsSuccess());
  EXPECT_TRUE(manager.SetOffsetTolerance(Tolerance()).IsSuccess());
  EXPECT_TRUE(manager.SetConnectorsStatus(1).IsSuccess());
  EXPECT_TRUE(manager.SetGenerateRecreationInfoFlag(1).IsSuccess());
  EXPECT_TRUE(manager.SetClassificationType(2).IsSuccess());
  EXPECT_TRUE(manager.AllowFeaturesWithInteraction(1).IsSuccess());
  EXPECT_TRUE(manager.RecognizeFeatures(1.0).IsSuccess());
  ExpectEveryFaceReportedOnce(manager);
  EXPECT_TRUE(manager.Terminate(body.get(), 1).IsSuccess());
}

TEST_F(ManagerTest, LumpManagerWithAndWithoutLumpParameters) {
  for (bool withLump : {false, true}) {
    // Each pass makes its own manager and terminates it, so the lump parameters of one pass can't
    // affect the other.
    ZQVRecogManager2 manager(body.get());
    EXPECT_TRUE(manager.SetClueFaces(7, 0, Faces({3})).IsSuccess());
    EXPECT_EQ(manager.SetClueFaces(24, 1, Faces({3})).code(), Code(ZQV_ERROR_wrong_input));
    EXPECT_TRUE(manager.SetFullRecognitionFlag(1).IsSuccess());
    if (withLump) {
      // The null third face is accepted.
      EXPECT_TRUE(manager.SetLumpParameters(faces[2], 1.0, QVFACE()).IsSuccess());
    }
    EXPECT_TRUE(manager.RecognizeFeatures().IsSuccess());
    ExpectEveryFaceReportedOnce(manager);
    EXPECT_TRUE(manager.Terminate(body.get()).IsSuccess());
  }
}

// A planar face of a part without bends: the call succeeds and finds no bend radius.
TEST_F(ManagerTest, BendRadiusOfAPlateIsZero) {
  // A generic lambda, since the two managers have different types. It also terminates the manager
  // it is given.
  auto expectZero = [this](auto& manager) {
    // Starts at a value that no radius can have, so the 0.0 below proves that the call wrote its
    // output.
    double radius = -5.0;
    EXPECT_TRUE(manager.ComputeBendRadius(faces[0], radius).IsSuccess());
    EXPECT_EQ(radius, 0.0);
    manager.Terminate(body.get());
  };
  ZQVRecogManager3 manager(body.get(), faces[0]);
  expectZero(manager);
  ZQVRecogManager legacy(body.get(), faces[0]);
  expectZero(legacy);
}

// On an L, each face of either wall answers the inner radius, whichever bend cylinder the walk
// meets first; a bend face itself gives no thickness to pair the cylinders by, so the call
// fails there.
TEST(ManagerBendRadius, WallFacesOfAnLGiveTheInnerRadiusBendFacesFail) {
  // Sine and cosine of 45 degrees, used to place points in the middle of the bend arcs.
  const double s45 = std::sqrt(0.5);
  for (const fx::Sheet& s : {fx::Sheet{}, fx::Sheet{2.0, 0.5, 20.0, 15.0, 10.0}}) {
    SCOPED_TRACE(s.r);
    const QVHostBody body = fx::Body(fx::LProfile(s));
    const double y = 0.5 * s.width, legZ = s.t + s.r + 0.5 * s.leg;
    // The base lies between z = 0 and z = t, and the leg between x = base + r and x = base + r +
    // t. The points are the middles of the inner and outer face of the base, then of the leg.
    const gp_Pnt walls[] = {gp_Pnt(0.5 * s.base, y, s.t), gp_Pnt(0.5 * s.base, y, 0.0),
                            gp_Pnt(s.base + s.r, y, legZ), gp_Pnt(s.base + s.r + s.t, y, legZ)};
    // Both arcs are centred at x = base, z = t + r. With t = 1 and r = 2 the inner point is at x =
    // base + 1.414, z = 1.586 and the outer one at x = base + 2.121, z = 0.879.
    const gp_Pnt bends[] = {
        gp_Pnt(s.base + s.r * s45, y, s.t + s.r - s.r * s45),
        gp_Pnt(s.base + (s.r + s.t) * s45, y, s.t + s.r - (s.r + s.t) * s45)};
    ZQVRecogManager3 manager(body.get(), fx::FaceAt(body.get(), walls[0]));
    for (const gp_Pnt& p : walls) {
      double radius = -5.0;
      EXPECT_TRUE(manager.ComputeBendRadius(fx::FaceAt(body.get(), p), radius).IsSuccess());
      // The outer walls must answer r too: with t = 1 and r = 2, the outer cylinder's radius of 3
      // would fail here.
      EXPECT_NEAR(radius, s.r, 1e-9);
    }
    for (const gp_Pnt& p : bends) {
      const QVFACE face = fx::FaceAt(body.get(), p);
      // Makes sure that the point hit a face, so the error below is due to the bend and not to a
      // null face.
      ASSERT_FALSE(face.IsNull());
      double radius = -5.0;
      EXPECT_EQ(manager.ComputeBendRadius(face, radius).code(), Code(ZQV_ERROR_api_failed));
      // A failed call resets the output to 0.0 and does not leave the -5.0 in place.
      EXPECT_EQ(radius, 0.0);
    }
    manager.Terminate(body.get());
  }
}

// Whether the session's attribute types are defined: an attribute can then be attached.
bool AttributeTypesDefined(const MOD_FACE& face) {
  // Probes by attaching: the value 2 can only be read back if the attribute was really stored.
  // This attribute is removed again at once.
  SetFlangeFaceAttribs(LumoEntList<QVFACE>().Add(face), 2);
  const bool flangeType = GetFlangeFaceAttribValue(face) == 2;
  RemoveFlangeFaceAttribs(LumoEntList<QVFACE>().Add(face));
  // These two attributes stay on the face, with a null feature as owner. The session test below
  // uses that to see whether Terminate clears them. If the first can't be attached, the second is
  // not tried.
  const bool ownerTypes = ZQVFeatureAttrib::AddFeatureToFace(face, nullptr) != nullptr &&
                          ZQVPrePropagAttrib::AddFeatureToFace(face, nullptr) != nullptr;
  return flangeType && ownerTypes;
}

// Sums the three kinds of framework session; one manager accounts for 3 of them.
int OpenSessions() {
  return qv::OpenSessionCount(qv::SessionKind::Framework) +
         qv::OpenSessionCount(qv::SessionKind::Pocket) +
         qv::OpenSessionCount(qv::SessionKind::MergedFace);
}

TEST_F(ManagerTest, ASessionHoldsFrameworkSessionsAndAttributeTypesUntilTerminate) {
  // Starting from zero, the counts of 3 and 6 below can only come from the managers made in this
  // test.
  ASSERT_EQ(OpenSessions(), 0);
  ZQVRecogManager first(body.get(), faces[0]);
  EXPECT_EQ(OpenSessions(), 3);
  EXPECT_TRUE(AttributeTypesDefined(faces[1]));
  {
    ZQVRecogManager3 second(body.get(), faces[0]);
    // Each manager opens its own three sessions, so the count doubles and the inner Terminate
    // gives back only its share.
    EXPECT_EQ(OpenSessions(), 6);
    EXPECT_TRUE(second.Terminate(body.get()).IsSuccess());
  }
  EXPECT_EQ(OpenSessions(), 3);
  EXPECT_TRUE(AttributeTypesDefined(faces[2])) << "the first session keeps its types";
  EXPECT_TRUE(first.RecognizeFeatures(1.0).IsSuccess());
  EXPECT_TRUE(first.Terminate(body.get(), 0).IsSuccess());
  EXPECT_EQ(OpenSessions(), 0);
  // The probe above left an owner attribute on this face, so finding none shows that Terminate
  // removed it. The types themselves go with the last session, as the next line checks.
  EXPECT_EQ(ZQVFeatureAttrib::Find(faces[1]), nullptr);
  EXPECT_FALSE(AttributeTypesDefined(faces[1]));
}

TEST_F(ManagerTest, TerminateDeletesTheMergedFacesMadeForTheProcessedFaces) {
  ZQVRecogManager3 other(body.get(), faces[0]);  // keeps the merged-face session open
  ZQVRecogManager3 manager(body.get(), faces[0]);
  ASSERT_TRUE(manager.RecognizeFeatures(1.0).IsSuccess());
  // Makes sure that a merged face exists for this face, or the null lookup after Terminate would
  // prove nothing.
  ASSERT_NE(CreateMergedFace(faces[3]), nullptr);
  manager.Terminate(body.get());
  // Since the other manager still holds a session, the merged face is gone because of this
  // Terminate and not because the last session closed.
  EXPECT_EQ(GetCreatedMergedFace(faces[3]), nullptr);
  other.Terminate(body.get());
}

TEST_F(ManagerTest, AfterTerminateEveryCallSucceedsAndLeavesItsOutputs) {
  ZQVRecogManager manager(body.get(), faces[0]);
  manager.RecognizeFeatures(1.0);
  ASSERT_TRUE(manager.Terminate(body.get(), 1).IsSuccess());
  // The outputs are filled with recognisable values before the calls, so a call that writes to one
  // of those checked at the end is noticed.
  LumoEntList<QVFACE> kept = Faces({4});
  LumoEntList<QVFACE> opposite = Faces({4});
  int connectors = 7;
  double thickness = -5.0;
  char buffer[20] = "untouched";
  EXPECT_TRUE(manager.RecognizeFeatures(1.0).IsSuccess());
  EXPECT_TRUE(manager.GetNonRecognizedFaces(kept).IsSuccess());
  EXPECT_TRUE(manager.GetConnectorsStatus(connectors).IsSuccess());
  EXPECT_TRUE(manager.ComputeThickness(faces[0], opposite, thickness).IsSuccess());
  EXPECT_TRUE(manager.GetZQVVersion(buffer, sizeof buffer).IsSuccess());
  // Before Terminate, type 2 is refused with a wrong-input error, as the legacy test shows; now
  // the call returns success without judging its arguments.
  EXPECT_TRUE(manager.SetClueFaces(2, 1, kept).IsSuccess());
  // Terminate may be repeated, with or without the second argument.
  EXPECT_TRUE(manager.Terminate(body.get()).IsSuccess());
  EXPECT_TRUE(manager.Terminate(body.get(), 1).IsSuccess());
  EXPECT_EQ(AsVector(kept), AsVector(Faces({4})));
  EXPECT_EQ(connectors, 7);
  EXPECT_EQ(thickness, -5.0);
  EXPECT_STREQ(buffer, "untouched");
}

}  // namespace
