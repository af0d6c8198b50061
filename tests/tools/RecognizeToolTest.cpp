// The zqv-recognize command: usage errors, unloadable files, a run on a plate written to a
// STEP file (one wall holding every face), one on a closed hem (a wall and the hem) and one on a
// Z with a null-radius bend (the inner radius of each bend); the toolkits a run loads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <BRepTools.hxx>
#include <STEPControl_Writer.hxx>
#include <cstdio>
#include <string>

#include "tests/fixtures/Fixtures.h"
#include "tests/fixtures/StampBodies.h"
#include "tests/tools/ToolRun.h"

namespace {
using tool::Result;
using tool::RunTool;
using tool::Slurp;

// Runs the tool with the options on the shape written to a BREP file named after name.
Result RunToolOn(const TopoDS_Shape& shape, const std::string& name, const std::string& options) {
  const std::string path = ::testing::TempDir() + name + "-" + std::to_string(getpid()) + ".brep";
  if (!BRepTools::Write(shape, path.c_str())) return {};
  const Result r = RunTool(options + path);
  std::remove(path.c_str());
  return r;
}

TEST(RecognizeTool, UsageErrorsExitTwo) {
  for (const char* arguments :
       {"", "--frobnicate part.step", "--manager 4 part.step", "--manager", "--thickness -1 x.step",
        "--thickness abc x.step", "--reference-face 0 x.step", "a.step b.step",
        "--manager 2 --connectors x.step"}) {
    const Result r = RunTool(arguments);
    EXPECT_EQ(r.exitCode, 2) << arguments;
    EXPECT_NE(r.err.find("usage: zqv-recognize"), std::string::npos) << arguments;
    EXPECT_TRUE(r.out.empty()) << arguments;
  }
}

// Values are read as whole decimal tokens, each option once; a thickness below the model
// resolution is no thickness.
TEST(RecognizeTool, MalformedOrRepeatedOptionsExitTwo) {
  const char* const cases[][2] = {{"--reference-face 0x1 x.step", "face tag"},
                                  {"--manager 1e0 x.step", "manager"},
                                  {"--manager 2.0 x.step", "manager"},
                                  {"--manager +2 x.step", "manager"},
                                  {"--manager 1 --manager 2 x.step", "twice"},
                                  {"--timing --timing x.step", "twice"},
                                  {"--thickness 4e-324 x.step", "resolution"},
                                  {"--thickness 1e-12 x.step", "resolution"},
                                  {"--thickness nan x.step", "positive"},
                                  {"--thickness inf x.step", "positive"},
                                  {"--thickness 0x1p1 x.step", "positive"},
                                  {"--thickness 1.5mm x.step", "positive"},
                                  {"--thickness ' 1.5' x.step", "positive"},
                                  {"--time-limit 0 x.step", "time limit"},
                                  {"--memory-limit -5 x.step", "memory limit"},
                                  {"--time-limit 1 --time-limit 2 x.step", "twice"}};
  for (const auto& c : cases) {
    const Result r = RunTool(c[0]);
    EXPECT_EQ(r.exitCode, 2) << c[0];
    EXPECT_NE(r.err.find(c[1]), std::string::npos) << c[0] << ": " << r.err;
    EXPECT_NE(r.err.find("usage: zqv-recognize"), std::string::npos) << c[0];
  }
}

TEST(RecognizeTool, AMissingFileExitsTwoWithTheLoadersMessage) {
  const Result r = RunTool("/nonexistent/part.step");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("/nonexistent/part.step"), std::string::npos) << r.err;
  EXPECT_TRUE(r.out.empty());
}

TEST(RecognizeTool, ListsAStampWithItsMeasuresAndSeat) {
  const Result r = RunToolOn(fx::ThickenedStamp(fx::RoundDimpleShell()), "zqv-dimple", "");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The plate's top face is the reference face (tag 1) and the wall's top face.
  EXPECT_NE(r.out.find("feature 1 Wall type=1 top=1 "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" PointStamp type=22 "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" supports=1 depth=0 punch_radius=0 die_radius=0 rounding_radius=0 "
                       "taper_deg=0 sharp=0 top-supports=1\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find(" stamps=1 "), std::string::npos) << r.out;
}

// The reference face is the base bottom (tag 1), the largest planar face. Tags follow the
// order the fixture builds the faces in: the fold 2 and the folded layer's top 3 lie on the
// reference face's side; the layer's end 4 and the sides 7, 8 are the hem's lateral faces.
TEST(RecognizeTool, ListsAClosedHemWithItsRadiusAndAngle) {
  const Result r = RunToolOn(fx::ClosedHem(), "zqv-closed-hem", "--thickness 1 ");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("feature 2 ClosedHemFlange type=13 top=2,3 bottom=- lateral=8,7,4 "
                       "other=- supports=1 radius=0 angle_deg=180\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find(" flanges=1 "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" non-recognised=0\n"), std::string::npos) << r.out;
}

// A Z (t = 2) whose first bend has inner radius 2 and whose second is a null-radius bend (a
// sharp inner edge e8, an outer round 7 of radius 2): each bend line gives its inner radius,
// from the base bottom (tag 1, the default) as from the base top (tag 10), where the round and
// the edge change sides.
TEST(RecognizeTool, ListsTheInnerRadiusOfEachBend) {
  const struct {
    const char* options;
    const char* rounded;
    const char* nullRadius;
  } cases[] = {{"", "top=2 bottom=9", "top=e8 bottom=7"},
               {"--reference-face 10 ", "top=9 bottom=2", "top=7 bottom=e8"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    const Result r = RunToolOn(fx::ZProfileWithNullRadiusBend({2.0, 2.0, 20.0, 15.0, 10.0}),
                               "zqv-null-z", c.options);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find(std::string("feature 4 CylindricalBend type=4 ") + c.rounded +
                         " lateral=13,12 other=- supports=1,2 radius=2 angle_deg=90 "),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find(std::string("feature 5 CylindricalBend type=4 ") + c.nullRadius +
                         " lateral=13,12 other=- supports=2,3 radius=0 angle_deg=90 "),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find(" bends=2 "), std::string::npos) << r.out;
  }
}

class RecognizeToolOnPlate : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    path_ = ::testing::TempDir() + "zqv-plate-" + std::to_string(getpid()) + ".step";
    STEPControl_Writer writer;
    ASSERT_EQ(writer.Transfer(fx::Plate(), STEPControl_AsIs), IFSelect_RetDone);
    ASSERT_EQ(writer.Write(path_.c_str()), IFSelect_RetDone);
  }
  static void TearDownTestSuite() { std::remove(path_.c_str()); }
  static std::string path_;
};
std::string RecognizeToolOnPlate::path_;

TEST_F(RecognizeToolOnPlate, EachManagerListsTheBodyReferenceAndSummary) {
  for (const char* manager : {"1", "2", "3"}) {
    const Result r = RunTool(std::string("--manager ") + manager + " --thickness 1 " + path_);
    ASSERT_EQ(r.exitCode, 0) << "manager " << manager << ": " << r.err;
    // Of the plate's two 40 x 30 sides, the first (tag 5) is the reference face: the top of
    // the plate's one wall, whose lateral faces are the four narrow sides.
    const std::string expected =
        "body " + path_ + " faces=6\n" + "reference-face 5 thickness 1\n" +
        "feature 1 Wall type=1 top=5 bottom=6 lateral=1,4,2,3 other=- supports=-\n" +
        "non-recognised -\n" + "set-apart -\n" +
        "summary features=1 walls=1 bends=0 flanges=0 stamps=0 ribs=0 "
        "flanged-holes=0 flanged-cutouts=0 connectors=0 non-recognised=0\n";
    EXPECT_EQ(r.out, expected) << "manager " << manager;
  }
}

TEST_F(RecognizeToolOnPlate, OptionsReachTheRun) {
  const Result chosen =
      RunTool("--reference-face 6 --thickness 1.5 --connectors --timing " + path_);
  ASSERT_EQ(chosen.exitCode, 0) << chosen.err;
  EXPECT_NE(chosen.out.find("reference-face 6 thickness 1.5\n"), std::string::npos) << chosen.out;
  EXPECT_EQ(chosen.err.rfind("time load_ms=", 0), 0u) << chosen.err;
  EXPECT_NE(chosen.err.find(" recognize_ms="), std::string::npos) << chosen.err;

  const Result missing = RunTool("--reference-face 99 --thickness 1 " + path_);
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_NE(missing.err.find("no face has tag 99"), std::string::npos) << missing.err;

  const Result thicknessOnly = RunTool("--thickness-only --thickness 2 " + path_);
  ASSERT_EQ(thicknessOnly.exitCode, 0) << thicknessOnly.err;
  EXPECT_EQ(thicknessOnly.out, "body " + path_ + " faces=6\nthickness 2\n");
}

// The exchange toolkits of Open CASCADE, whose symbols the dynamic loader resolves when they
// load, load with the first file of their format only: not on a usage error nor for a BREP part,
// and those of IGES not for a STEP part.
TEST_F(RecognizeToolOnPlate, LoadsTheExchangeToolkitsOfTheFormatReadOnly) {
  const std::string brep = ::testing::TempDir() + "zqv-plate-" + std::to_string(getpid()) + ".brep";
  ASSERT_TRUE(BRepTools::Write(fx::Plate(), brep.c_str()));
  const struct {
    std::string arguments;
    int exitCode;
    bool step;
  } cases[] = {
      {"", 2, false}, {"--thickness 1 " + brep, 0, false}, {"--thickness 1 " + path_, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Result r = RunTool(c.arguments, "LD_DEBUG=libs ");
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_EQ(r.err.find("libTKSTEP.so") != std::string::npos, c.step);
    EXPECT_EQ(r.err.find("libTKIGES.so"), std::string::npos);
  }
  std::remove(brep.c_str());
}

TEST_F(RecognizeToolOnPlate, TheSessionTracesItsRegionsAtLevelTwo) {
  const std::string dir = ::testing::TempDir();
  const std::string log = dir + "ZQVLog.log";
  std::remove(log.c_str());
  const Result r = RunTool("--thickness 1 " + path_, "cd " + dir + " && NUVQV_ZQV_TRACE_LEVEL=2 ");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string text = Slurp(log);
  std::remove(log.c_str());
  // The session's own lines in this order, the region lines one step further right.
  size_t at = 0;
  for (const char* line :
       {"Entered ZQVRecogManagerData::RecognizeFeatures function\n", "\tProcessing region : 1\n",
        "\t************************************************** \n",
        "\nExiting ZQVRecogManagerData::RecognizeFeatures function\n"}) {
    at = text.find(line, at);
    ASSERT_NE(at, std::string::npos) << "missing " << line << " in\n" << text;
  }
  EXPECT_EQ(text.find("FEATURES RECOGNIZED"), std::string::npos) << "a level 3 dump";
}

}  // namespace
