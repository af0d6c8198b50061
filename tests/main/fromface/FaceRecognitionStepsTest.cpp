// The steps of the propagation and of the recognition from one face, called one at a time on
// a classified region: the support-face map and the stamp candidates, the deletion of lower
// priority features, mode 2 acceptance, the propagated flange and stamp conflicts, feature
// deletion, the boundary filter and cancellation.
#include <gtest/gtest.h>

#include <gp_Pnt.hxx>

#include "features/ZQVBendData.h"
#include "features/ZQVFlangeData.h"
#include "features/ZQVStampData.h"
#include "features/ZQVWallData.h"
#include "interface/ZQVCallBack.h"
#include "interface/ZQVProgress.h"
#include "tests/main/fromface/RegionFixture.h"

namespace {

// Faces of fx::LProfile() (t 1, inner radius 2, base 20, leg 15, width 10).
const gp_Pnt kBaseTop(10, 5, 1), kBaseBottom(10, 5, 0);
// The points lie at 45 degrees on the bend, whose axis runs through x 20, z 3. With inner radius 2
// that gives x = 20 + 1.41421356 and z = 3 - 1.41421356; with outer radius 2 + 1 the offset is
// 2.12132034.
const gp_Pnt kBendInner(21.41421356, 5, 1.58578644), kBendOuter(22.12132034, 5, 0.87867966);
const gp_Pnt kLegTop(22, 5, 10);

// The second list, the excluded faces, stays empty, so the given face is the only stamp setting
// that differs from the defaults.
ZQVRecogOptions WithStampClue(const QVFACE& face) {
  ZQVRecogOptions options;
  options.SetClueFaces(ZQV_FEATURE_STAMP, FaceListOf({face}), LumoEntList<QVFACE>());
  return options;
}

TEST(SupportFaceMapTest, CandidatesAreTheFacesTheirSupportsAndAllOpposites) {
  // With stamp clue faces every candidate is handed over: the face, the faces it was reached
  // from and the opposite faces of both.
  fx::Sheet s;
  RegionFixture region(fx::LProfile(s), kBaseTop);
  ASSERT_TRUE(region.hasTopFace);
  ZQVMainRecognizer& r = *region.recognizer;
  // The clue is the leg's top face, which is not among the faces expected below. What matters is
  // that a stamp clue exists, not that a candidate is one.
  r.SetRecogOptions(WithStampClue(region.At(kLegTop.X(), kLegTop.Y(), kLegTop.Z())));
  const QVFACE inner = region.At(kBendInner.X(), kBendInner.Y(), kBendInner.Z());
  const QVFACE outer = region.At(kBendOuter.X(), kBendOuter.Y(), kBendOuter.Z());
  const QVFACE baseTop = region.referenceFace;
  const QVFACE baseBottom = region.At(kBaseBottom.X(), kBaseBottom.Y(), kBaseBottom.Z());
  r.AddFeatFaceToSupportFaceMap(inner, baseTop);
  r.AddFeatFaceToSupportFaceMap(inner, baseTop);  // each support face once
  r.AddFeatFaceToSupportFaceMap(inner, QVFACE());  // a null support face is not recorded
  LumoEntList<QVFACE> candidates;
  r.GetStampCandidateFaces(FaceListOf({inner}), candidates);
  // The four are inner and baseTop plus their opposites outer and baseBottom. The first two have
  // fixed positions; the opposites are only looked up, so their order stays open.
  ASSERT_EQ(candidates.Count(), 4);
  EXPECT_EQ(candidates[0], inner);
  EXPECT_EQ(candidates[1], baseTop);
  EXPECT_TRUE(candidates.Find(outer));
  EXPECT_TRUE(candidates.Find(baseBottom));

  // A wall's top faces start over with empty support lists.
  ZQVWallData* wall = RegionFixture::Make<ZQVWallData>({inner});
  r.InitSupportFaceMap(wall);
  candidates.Clear();
  r.GetStampCandidateFaces(FaceListOf({inner}), candidates);
  // With the support list emptied, only inner and its opposite outer remain; baseTop goes, and
  // baseBottom with it.
  EXPECT_EQ(candidates.Count(), 2);
  EXPECT_FALSE(candidates.Find(baseTop));
  // The wall was never attached to its face, so the fixture, which collects features from the
  // faces, would not find it.
  delete wall;
}

// A prism of height 1 over the polygon in the plane z = 0.
TopoDS_Shape PolygonPlate(std::initializer_list<gp_Pnt> corners);

// The reference point picks the face the region is classified from, the candidate point the face
// asked about. They differ only for the cylindrical face, which cannot be reached by the point on
// the base.
struct CandidateCase {
  const char* name;
  TopoDS_Shape shape;
  gp_Pnt reference;
  gp_Pnt candidate;
  bool handedOver;
};

// No clue faces are set here, so the shape of the face decides. The reflex case turns the other
// way at (10, 10), while the collinear case merely runs straight on at (20, 0), which must not
// count as reflex.
TEST(StampCandidateTest, PlanarFacesWithInnerLoopsCurvesOrReflexCornersOnly) {
  fx::Sheet s;
  const CandidateCase cases[] = {
      {"rectangle of convex corners", fx::Plate(), gp_Pnt(20, 15, 1), gp_Pnt(20, 15, 1), false},
      {"face with holes", fx::PlateWithHoleAndCutout(), gp_Pnt(20, 5, 1), gp_Pnt(20, 5, 1), true},
      {"reflex corner",
       PolygonPlate({gp_Pnt(0, 0, 0), gp_Pnt(40, 0, 0), gp_Pnt(40, 10, 0), gp_Pnt(10, 10, 0),
                     gp_Pnt(10, 30, 0), gp_Pnt(0, 30, 0)}),
       gp_Pnt(5, 5, 1), gp_Pnt(5, 5, 1), true},
      {"collinear edges, convex corners",
       PolygonPlate({gp_Pnt(0, 0, 0), gp_Pnt(20, 0, 0), gp_Pnt(40, 0, 0), gp_Pnt(40, 30, 0),
                     gp_Pnt(0, 30, 0)}),
       gp_Pnt(5, 5, 1), gp_Pnt(5, 5, 1), false},
      {"cylindrical face", fx::LProfile(s), kBaseTop, kBendInner, false},
  };
  for (const CandidateCase& c : cases) {
    SCOPED_TRACE(c.name);
    RegionFixture region(c.shape, c.reference);
    ASSERT_TRUE(region.hasTopFace);
    const QVFACE face = region.At(c.candidate.X(), c.candidate.Y(), c.candidate.Z());
    ASSERT_FALSE(MOD_FACE(face).IsNull());
    LumoEntList<QVFACE> out;
    region.recognizer->GetStampCandidateFaces(FaceListOf({face}), out);
    // Only the face itself is looked up, so other faces in the list do not affect the result.
    EXPECT_EQ(out.Find(face) == 1, c.handedOver);
  }
}

// Each case puts a new feature and an already recorded one on the same top face; the new one must
// survive whatever the outcome.
struct PriorityCase {
  const char* name;
  int newKind;       // kind passed to RemoveLowerPriorityFeatures
  int recordedKind;  // kind of the feature already recorded on the shared top face
  bool recordedStays;
};

// Any kind other than wall, bend or flange becomes a user stamp. The result is not attached to the
// face yet, so the caller has to attach or delete it.
ZQVFeatureData* MakeOfKind(int kind, const QVFACE& top) {
  switch (kind) {
    case ZQV_FEATURE_WALL: return RegionFixture::Make<ZQVWallData>({top});
    case ZQV_FEATURE_BEND: return RegionFixture::Make<ZQVCylindricalBendData>({top});
    case ZQV_FEATURE_FLANGE: return RegionFixture::Make<ZQVPropagatedFlangeData>({top});
    default: return RegionFixture::Make<ZQVUserStampData>({top});
  }
}

// The table shows flange above bend above wall. A feature of the same kind stays, as does a stamp
// under a new flange, so only a strictly lower kind is removed.
TEST(LowerPriorityTest, FeaturesOfLowerPriorityKindsOnTheTopFacesAreDeleted) {
  const PriorityCase cases[] = {
      {"flange over a wall", ZQV_FEATURE_FLANGE, ZQV_FEATURE_WALL, false},
      {"bend over a wall", ZQV_FEATURE_BEND, ZQV_FEATURE_WALL, false},
      {"flange over a bend", ZQV_FEATURE_FLANGE, ZQV_FEATURE_BEND, false},
      {"wall over a flange", ZQV_FEATURE_WALL, ZQV_FEATURE_FLANGE, true},
      {"bend over a bend", ZQV_FEATURE_BEND, ZQV_FEATURE_BEND, true},
      {"flange over a stamp", ZQV_FEATURE_FLANGE, ZQV_FEATURE_STAMP, true},
  };
  for (const PriorityCase& c : cases) {
    SCOPED_TRACE(c.name);
    RegionFixture region(fx::Plate(), gp_Pnt(20, 15, 1));
    const QVFACE top = region.referenceFace;
    ZQVFeatureData* recorded = MakeOfKind(c.recordedKind, top);
    // Only the recorded feature is attached. The count on the top face further down is therefore 1
    // or 0 for it alone, and the fresh one never adds to it.
    ZQVFeatureAttrib::AttachFeatures(LumoList<ZQVFeatureData*>().Add(recorded));
    ZQVFeatureData* fresh = MakeOfKind(c.newKind, top);
    LumoList<ZQVFeatureData*> out, newFeatures;
    out.Add(fresh);
    newFeatures.Add(recorded).Add(fresh);
    int kind = c.newKind;
    region.recognizer->RemoveLowerPriorityFeatures(kind, out, newFeatures);
    EXPECT_EQ(out.Count(), 1);
    EXPECT_EQ(newFeatures.Find(recorded) == 1, c.recordedStays);
    EXPECT_EQ(RegionFixture::On(top).Count(), c.recordedStays ? 1 : 0);
    // The fresh feature is not on any face and must be deleted here. A recorded one that stayed is
    // left to the fixture, and one that was removed must not be touched again.
    delete fresh;
  }
}

// Both bends sit on side faces, probed at half the thickness (z 0.5), but only the one at y 0 is a
// clue face.
TEST(AcceptanceTest, ModeTwoKeepsOnlyFeaturesHoldingAClueFace) {
  RegionFixture region(fx::Plate(), gp_Pnt(20, 15, 1));
  ZQVRecogOptions options;
  options.SetFeatRecogMode(ZQV_FEATURE_BEND, 2);
  options.SetClueFaces(ZQV_FEATURE_BEND, FaceListOf({region.At(20, 0, 0.5)}),
                       LumoEntList<QVFACE>());
  region.recognizer->SetRecogOptions(options);
  ZQVFeatureData* withClue = RegionFixture::Make<ZQVCylindricalBendData>({region.At(20, 0, 0.5)});
  ZQVFeatureData* without = RegionFixture::Make<ZQVCylindricalBendData>({region.At(40, 15, 0.5)});
  LumoList<ZQVFeatureData*> out, newFeatures;
  out.Add(withClue).Add(without);
  // Only the bend without a clue is listed as new, so an empty list after the call shows that the
  // rejection reaches this list as well as the output.
  newFeatures.Add(without);
  int kind = ZQV_FEATURE_BEND;
  region.recognizer->AcceptRecognizedFeatures(kind, out, newFeatures);
  ASSERT_EQ(out.Count(), 1);
  EXPECT_EQ(out[0], withClue);
  EXPECT_EQ(newFeatures.Count(), 0);
  delete withClue;
}

struct ConflictCase {
  const char* name;
  int stampFaces;  // 0 no stamp, 1 over the first top face of the flange, 2 over both
  bool flangeDropped;
  bool stampDropped;
};

// The flange has the plate's upper and lower faces as its top faces. A stamp on the upper one
// alone leaves the flange a face, so the stamp goes; a stamp on both leaves it none, so the flange
// goes.
TEST(FlangeStampConflictTest, TheFlangeOrTheStampsGo) {
  const ConflictCase cases[] = {
      {"no stamp", 0, false, false},
      {"stamp over part of the flange", 1, false, true},
      {"stamp over every top face", 2, true, false},
  };
  for (const ConflictCase& c : cases) {
    SCOPED_TRACE(c.name);
    RegionFixture region(fx::Plate(), gp_Pnt(20, 15, 1));
    const QVFACE a = region.referenceFace, b = region.At(20, 15, 0);
    ZQVFeatureData* flange = RegionFixture::Make<ZQVPropagatedFlangeData>({a, b});
    LumoList<ZQVFeatureData*> features;
    features.Add(flange);
    ZQVFeatureData* stamp = nullptr;
    if (c.stampFaces == 1) stamp = RegionFixture::Make<ZQVUserStampData>({a});
    if (c.stampFaces == 2) stamp = RegionFixture::Make<ZQVUserStampData>({a, b});
    if (stamp) features.Add(stamp);
    // Attaching gives the fixture ownership of the flange and the stamp. The call below only names
    // what to drop, so nothing is deleted by hand here.
    ZQVFeatureAttrib::AttachFeatures(features);
    LumoList<ZQVFeatureData*> drop;
    region.recognizer->ResolvePropagatedFlangeStampConflicts(features, drop);
    EXPECT_EQ(drop.Find(flange) == 1, c.flangeDropped);
    // Without a stamp the pointer is null; the short circuit then gives false and no null is
    // looked up in the list.
    EXPECT_EQ(stamp && drop.Find(stamp), c.stampDropped);
  }
}

TEST(DeletionTest, AFeatureListedTwiceIsDeletedOnceAndLeavesItsFaces) {
  RegionFixture region(fx::Plate(), gp_Pnt(20, 15, 1));
  ZQVFeatureData* wall = RegionFixture::Make<ZQVWallData>({region.referenceFace});
  LumoList<ZQVFeatureData*> features;
  // The wall appears twice with a null between, so the deletion has to skip the null and must not
  // free the wall a second time.
  features.Add(wall).Add(nullptr).Add(wall);
  ZQVFeatureAttrib::AttachFeatures(features);
  ZQVPrePropagAttrib::AttachFeatures(features);
  region.recognizer->DeleteFeature(nullptr);
  region.recognizer->DeleteFeatures(features);
  EXPECT_EQ(features.Count(), 0);
  // Both records have to go with the wall. The fixture later collects features from these faces
  // and would otherwise reach a deleted one.
  EXPECT_EQ(ZQVFeatureAttrib::Find(region.referenceFace), nullptr);
  EXPECT_EQ(ZQVPrePropagAttrib::Find(region.referenceFace), nullptr);
}

// No clue faces are set, so a wall flagged for the check cannot hold one and is removed. The
// unflagged wall passes without being asked.
TEST(DeletionTest, ValidationDeletesWallsThatShouldHoldAClueFace) {
  RegionFixture region(fx::Plate(), gp_Pnt(20, 15, 1));
  ZQVFeatureData* checked = RegionFixture::Make<ZQVWallData>({region.referenceFace});
  checked->SetClueCheckFlag(1);
  ZQVFeatureData* unchecked = RegionFixture::Make<ZQVWallData>({region.At(20, 15, 0)});
  LumoList<ZQVFeatureData*> features;
  features.Add(checked).Add(unchecked);
  region.recognizer->ValidateFeatures(features);
  ASSERT_EQ(features.Count(), 1);
  EXPECT_EQ(features[0], unchecked);
  delete unchecked;
}

// Returning 0 from the notification requests the stop.
int Cancel(const ZQVCallBack&) { return 0; }

TEST(CancellationTest, ThePropagationSkipsItsFacesAndStillHandsOutTheWalls) {
  fx::Sheet s;
  for (const bool cancelled : {false, true}) {
    SCOPED_TRACE(cancelled ? "cancelled" : "not cancelled");
    RegionFixture region(fx::LProfile(s), kBaseTop);
    ZQVMainRecognizer& r = *region.recognizer;
    ASSERT_EQ(r.RecognizeWalls(), 2);
    if (cancelled) {
      // The callback is registered for a single update only. The stop outlives both it and the
      // temporary progress object, because that state is shared between progress objects.
      zqv_register_notifications(&Cancel);
      ZQVProgress().Update(1, 0, "MainRecognizer");
      zqv_register_notifications(nullptr);
    }
    // The count is 2 either way, since the walls were found before the stop; only their supports
    // tell the two runs apart.
    EXPECT_EQ(r.RecognizeFeaturesFromWalls(), 2);
    // Without this the stop would carry over into whatever runs next in the same process.
    ZQVProgress().SetStageWeights();  // the continue flag is set again
    // The upright leg's wall gets its supports only when the propagation reaches it.
    const LumoList<ZQVFeatureData*> onLeg = RegionFixture::On(region.At(22, 5, 10));
    ASSERT_EQ(onLeg.Count(), 1);
    EXPECT_EQ(static_cast<ZQVWallData*>(onLeg[0])->HasSupportFeatures(), cancelled ? 0 : 1);
  }
}

TEST(BoundaryFilterTest, BoundariesAlongTheThicknessGo) {
  RegionFixture region(fx::Plate(), gp_Pnt(20, 15, 1));
  // A region of the top face alone has one boundary, its rectangular outline. Every edge of it
  // borders a side face, so the filter leaves nothing.
  QVRegion top(FaceListOf({region.referenceFace}));
  LumoList<QVBoundary*> boundaries = top.boundaries;
  ASSERT_EQ(boundaries.Count(), 1);
  region.recognizer->RemoveBoundariesTouchingSideFaces(boundaries);
  EXPECT_EQ(boundaries.Count(), 0);
  EXPECT_EQ(region.recognizer->SetPropagatedFlangeSupports(), 1);
}

}  // namespace

#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <gp_Vec.hxx>

namespace {
// The corners must lie in one plane and must not repeat the first, because Close adds the last
// edge. The sweep by (0, 0, 1) puts the upper face at z 1, where the cases above probe it.
TopoDS_Shape PolygonPlate(std::initializer_list<gp_Pnt> corners) {
  BRepBuilderAPI_MakePolygon polygon;
  for (const gp_Pnt& p : corners) polygon.Add(p);
  polygon.Close();
  const TopoDS_Face base = BRepBuilderAPI_MakeFace(polygon.Wire());
  return BRepPrimAPI_MakePrism(base, gp_Vec(0, 0, 1));
}
}  // namespace
