// The lines the feature dumps write into the trace log, read from the log file of a child
// process run at trace level 3 over the faces and edges of a plate 40 x 30 x 1.
#include <gtest/gtest.h>

#include <string>

#include "features/ZQVBendData.h"
#include "features/ZQVConnectorData.h"
#include "features/ZQVFlangeData.h"
#include "features/ZQVStampData.h"
#include "features/ZQVWallData.h"
#include "framework/mil/MODEdge.h"
#include "tests/features/FeatureTestUtil.h"
#include "tests/fixtures/ChildProcess.h"
#include "tests/fixtures/Fixtures.h"

namespace {

// The plate, its faces and the edges of face 0; the parent builds the same scene for the tags.
struct Scene {
  // The order of these three members matters: f is read from body and e from f[0], and members are
  // initialized in the order they are declared.
  QVHostBody body = fx::Body(fx::Plate());
  LumoEntList<QVFACE> f = FacesOf(body.get());
  LumoEntList<QVEDGE> e = EdgesOf(f[0]);
  // Tags stand in for the faces because handles cannot be compared across processes; the
  // comparison relies on the same plate getting the same tags in parent and child.
  std::string Face(int i) const { return std::to_string(MOD_FACE(f[i]).GetPersistentTag()); }
  std::string Edge(int i) const { return std::to_string(MOD_EDGE(e[i]).GetPersistentTag()); }
};

// The order of the Dump calls is the order of the blocks in ExpectedDumps, so a feature added,
// moved or given another value here needs the same change there.
void WriteDumps() {
  const Scene s;
  // Declared before the features that are given its address, so it is destroyed after them.
  ZQVWallData support;
  support.SetFeatureId(9);

  // No feature id is set, and the expected block starts with -1.
  ZQVWallData wall;
  wall.SetTopEntities(FaceRecords(Faces({s.f[0]})));
  wall.SetBottomEntities(FaceRecords(Faces({s.f[1]})));
  wall.SetWallDirection(QVUnitVector(0, 0, 1));
  wall.Dump(3, 1);

  ZQVCylindricalBendData bend;
  bend.SetFeatureId(4);
  bend.SetTopEntities(FaceRecords(Faces({s.f[2]})));
  bend.SetBendAxis(QVUnitVector(0, 1, 0));
  bend.SetBendAngle(1.5);
  // One support serves both sets, with opposite orientations: the expected text has an orientation
  // line after the first set (1) and none after the second (-1).
  bend.SetSupportFeatures1(List<ZQVFeatureData>({&support}), Ints({1}));
  bend.SetSupportFeatures2(List<ZQVFeatureData>({&support}), Ints({-1}));
  bend.SetBendRadius(2);
  bend.Dump(3, 0);

  ZQVConicalBendData cone;
  cone.SetFeatureId(5);
  // Expected as the minor radius, printed after the major one although it is set first. Axis and
  // angle stay unset, which gives 0 , 0 , 0 and -1.
  cone.SetBendRadius(3);
  cone.SetMajorBendRadius(5.5);
  cone.Dump(3, 0);

  ZQVOpenHemFlangeData hem;
  hem.SetFeatureId(6);
  hem.SetSupportFeatures(List<ZQVFeatureData>({&support}), Ints({1}));
  LumoEntList<QVEDGE> profile;
  profile.Add(s.e[0]);
  LumoList<ZQVEntity*> profileRecords;
  ZQVUtil::EdgesToEntities(profile, profileRecords);
  hem.SetProfile(profileRecords, LumoList<ZQVEntity*>());
  hem.SetBendRadius(1);  // not dumped
  hem.Dump(3, 1);

  ZQVBeadStampData stamp;
  stamp.SetFeatureId(7);
  stamp.SetLateralEntities(FaceRecords(Faces({s.f[3], s.f[4]})));
  stamp.SetStampDepth(2);  // not dumped
  stamp.Dump(3, 0);

  ZQVConnectorData connector;
  connector.SetFeatureId(8);
  connector.Dump(3, 0);
}

// The four face lines of the base dump; tags are the lines' face tags.
std::string FaceLines(bool prefix, const std::string& top, const std::string& bottom = "",
                      const std::string& lateral = "") {
  const std::string face = "VYX_SHOW_FACE ";
  // The prefix flag governs only the start of the line; a tag list brings its own marker. With
  // tags "12 , " and no prefix, the top line is "Top faces  : VYX_SHOW_FACE 12 , ", with two
  // spaces before the colon because the label ends in one.
  auto line = [&](const char* label, const std::string& tags) {
    return (prefix ? face : "") + label + " : " + (tags.empty() ? "" : face + tags) + "\n";
  };
  return line("Top faces ", top) + line("Bottom faces ", bottom) + line("Lateral faces ", lateral) +
         line("Other faces ", "");
}

std::string ExpectedDumps() {
  const Scene s;
  // The separator follows the last tag too, so lists are built by plain concatenation.
  auto tag = [&](int i) { return s.Face(i) + " , "; };
  const std::string oneSupport =
      "Number of support features : 1\nSupport Feature : 1\n"
      "\tFeature Id : 9\n";
  const std::string positive = "\tZQV_ORIENTATION_POSITIVE\n";
  return "Feature id : -1\n" + FaceLines(true, tag(0), tag(1)) +
         "Wall direction : 0 , 0 , 1\n"
         "Feature id : 4\n" +
         FaceLines(false, tag(2)) +
         "Bend axis : 0 , 1 , 0\n"
         "Bend angle : 1.5\n"
         "First set of support features\n" +
         oneSupport + positive + "Second set of support features\n" + oneSupport +
         "Bend Radius 2\n"
         "Feature id : 5\n" +
         FaceLines(false, "") +
         "Bend axis : 0 , 0 , 0\n"
         "Bend angle : -1\n"
         "First set of support features\n"
         "Number of support features : 0\n"
         "Second set of support features\n"
         "Number of support features : 0\n"
         "Major Bend Radius 5.5\n"
         "Minor Bend Radius 3\n"
         "Feature id : 6\n" +
         FaceLines(true, "") + "Support Features \n" + oneSupport + positive +
         "VYX_SHOW_EDGE Profile Edges : VYX_SHOW_EDGE " + s.Edge(0) + " , \n" +
         "VYX_SHOW_EDGE Path Edges : \n"
         "Feature id : 7\n" +
         FaceLines(false, "", "", tag(3) + tag(4)) + "Feature id : 8\n" + FaceLines(false, "");
}

}  // namespace

// The DISABLED_ prefix makes GoogleTest skip this in an ordinary run; the test below starts it by
// name in the child.
TEST(DISABLED_FeatureDumpChild, WriteDumps) {
  fx::MarkChildRan();
  WriteDumps();
}

TEST(FeatureDump, LinesOfEveryKind) {
  fx::ScratchDir dir;
  ASSERT_EQ(fx::RunChildTest("DISABLED_FeatureDumpChild.WriteDumps", dir.path(), "3"), 0);
  // The whole file is compared, so one extra line logged by the child, even while building the
  // plate, fails the test.
  EXPECT_EQ(fx::ReadFile(dir.LogPath()), ExpectedDumps());
}
