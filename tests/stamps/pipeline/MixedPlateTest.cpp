// A plate of several stamp kinds, each 30 mm or more from the next: every stamp comes out once,
// of its kind, seated on the plate's top face and resting on the plate's wall alone, none on
// another stamp.
#include <gtest/gtest.h>

#include <BRepCheck_Analyzer.hxx>

#include "tests/fixtures/MixedStampPlate.h"
#include "tests/fixtures/ShapeMeasures.h"
#include "tests/fixtures/StampBodies.h"
#include "tests/stamps/pipeline/PipelineRun.h"

namespace {

TEST(MixedStampPlate, EachStampOnceOfItsKindRestingOnThePlatesWall) {
  const TopoDS_Shape shell = fx::MixedStampShell();
  ASSERT_TRUE(BRepCheck_Analyzer(shell).IsValid());
  const TopoDS_Shape solid = fx::ThickenedStamp(shell);
  ASSERT_TRUE(BRepCheck_Analyzer(solid).IsValid());
  const double area = fx::AreaOf(shell);
  ASSERT_NEAR(area, fx::VolumeOf(solid), 0.01 * area) << "the shell's area times 1";

  // Bridge, bead, emboss, dimple, louver, flanged hole.
  const ZQVFeatureType kinds[6] = {ZQV_FEATURE_BRIDGE_STAMP,  ZQV_FEATURE_BEAD_STAMP,
                                   ZQV_FEATURE_SURFACE_STAMP, ZQV_FEATURE_POINT_STAMP,
                                   ZQV_FEATURE_LOUVER_STAMP,  ZQV_FEATURE_FLANGED_HOLE};
  QVHostBody holder = fx::Body(shell);
  const QVBODY body = holder.get();
  const QVFACE top = fx::FaceAt(body, gp_Pnt(5, 5, 0));
  const st::StampRun r = st::Recognize(body, top, 1.0);
  ASSERT_EQ(0, r.run.code);
  int plateWall = -1;
  for (int w : pl::PlacesOf(r.run, ZQV_FEATURE_WALL))
    if (r.run.features[w].top.Find(top)) plateWall = w;
  ASSERT_NE(-1, plateWall);
  EXPECT_EQ(1, r.run.features[plateWall].all.Count()) << "the plate's top face alone";
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    const QVFACE floor = fx::FaceAt(body, fx::kMixedStampPoints[k]);
    ASSERT_FALSE(floor.IsNull());
    int place = -1;
    for (size_t i = 0; i < r.run.features.size(); ++i)
      if (r.run.features[i].all.Find(floor)) place = int(i);
    ASSERT_NE(-1, place);
    EXPECT_EQ(kinds[k], r.run.features[place].type);
    pl::ExpectSeatedOn(r, place, top, plateWall);
  }
  pl::ExpectFacesAccountedFor(body, r.run);
}

}  // namespace
