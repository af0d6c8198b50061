// zqv-recognize --chamfers: the chamfers of a plate listed, suppressed and written as STEP or
// BREP; the wall thickness; option errors; a suppression the kernel refuses writes nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <BRepTools.hxx>
#include <cstdio>
#include <filesystem>
#include <string>

#include "foundation/LumoList.h"
#include "framework/host/QVHost.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles_occt.h"
#include "tests/fixtures/ChamferBodies.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/fixtures/ScratchFiles.h"
#include "tests/fixtures/ShapeMeasures.h"
#include "tests/tools/ToolRun.h"

namespace {
using tool::Result;
using tool::RunTool;

const fx::PlateSize kPlate;  // 100 x 60 x 2

class ChamferCommand : public ::testing::Test {
 protected:
  // The file of the plate with its four top edges chamfered 0.5.
  std::string PlateFile() {
    const std::string path = dir.File("plate.brep");
    EXPECT_TRUE(BRepTools::Write(fx::PlateWithOutlineChamfer(kPlate, 0.5), path.c_str()));
    return path;
  }
  fx::ScratchDir dir;
};

TEST_F(ChamferCommand, ListsTheChainWithItsSupportsAndLengths) {
  const std::string plate = PlateFile();
  const Result r = RunTool("--chamfers " + plate);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // One chain of the four chamfers (3, 7, 10, 9), joining the top face (8) on one side and the
  // four side faces on the other.
  EXPECT_EQ(r.out, "body " + plate +
                       " faces=10\n"
                       "chamfer 1 faces=3,7,10,9 support1=8 support2=1,2,6,5 length1=0.5 "
                       "length2=0.5\n"
                       "summary chamfers=1 chamfer-faces=4\n");
  const QVHostBody body(plate.c_str());
  const auto tagAt = [&body](double x, double y, double z) {
    return MOD_FACE(fx::FaceAt(body.get(), gp_Pnt(x, y, z))).GetPersistentTag();
  };
  EXPECT_EQ(tagAt(50, 30, 2), 8u);
  EXPECT_EQ(tagAt(50, 0, 1) + tagAt(100, 30, 1) + tagAt(50, 60, 1) + tagAt(0, 30, 1), 14u);
}

TEST_F(ChamferCommand, WallThicknessFilters) {
  const std::string plate = PlateFile();
  for (const char* given : {"--wall-thickness 2", "--thickness 2"})
    EXPECT_NE(RunTool(std::string("--chamfers ") + given + " " + plate).out.find("chamfers=1 "),
              std::string::npos)
        << given;
  const Result other = RunTool("--chamfers --wall-thickness 7 " + plate);
  ASSERT_EQ(other.exitCode, 0) << other.err;
  EXPECT_NE(other.out.find("summary chamfers=0 chamfer-faces=0\n"), std::string::npos);
}

TEST_F(ChamferCommand, WritesTheSuppressedBodyAsStepOrBrep) {
  const std::string plate = PlateFile();
  for (const char* name : {"sharp.step", "sharp.STP", "sharp.brep"}) {
    const std::string out = dir.File(name);
    const Result r = RunTool("--chamfers --suppress-chamfers " + out + " " + plate);
    ASSERT_EQ(r.exitCode, 0) << name << ": " << r.err;
    const QVHostBody sharp(out.c_str());
    ASSERT_TRUE(sharp) << name << ": " << QVHostLastMessage();
    LumoEntList<QVFACE> faces;
    MOD_BODY(sharp.get()).all_faces(faces);
    EXPECT_EQ(faces.Count(), 6) << name;
    EXPECT_NEAR(fx::VolumeOf(qv::ShapeOf(sharp.get())), kPlate.Volume(), 1e-6 * kPlate.Volume())
        << name;
  }
}

TEST_F(ChamferCommand, OptionErrorsExitTwo) {
  const char* const cases[][2] = {{"--wall-thickness 2 x.step", "go with --chamfers"},
                                  {"--suppress-chamfers out.step x.step", "go with --chamfers"},
                                  {"--chamfers --wall-thickness -1 x.step", "wall thickness"},
                                  {"--chamfers --wall-thickness 2mm x.step", "wall thickness"},
                                  {"--chamfers --chamfers x.step", "twice"},
                                  {"--chamfers x.step --suppress-chamfers", "needs a value"}};
  for (const auto& c : cases) {
    const Result r = RunTool(c[0]);
    EXPECT_EQ(r.exitCode, 2) << c[0];
    EXPECT_NE(r.err.find(c[1]), std::string::npos) << c[0] << ": " << r.err;
  }
}

TEST_F(ChamferCommand, AnUnwritableOutputExitsOneAndWritesNothing) {
  const std::string plate = PlateFile();
  for (const std::string& out : {dir.File("sharp.txt"), dir.File("missing/sharp.step")}) {
    const Result r = RunTool("--chamfers --suppress-chamfers " + out + " " + plate);
    EXPECT_EQ(r.exitCode, 1) << out;
    EXPECT_NE(r.err.find(out), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_FALSE(std::filesystem::exists(out + ".part"));
  }
}

// The rounded plate but its bottom, an open shell: its conical chamfers are kept at
// wall thickness 2 (they join curved faces without a thickness), and the kernel cannot remove
// them from a shell.
TEST_F(ChamferCommand, ARefusedSuppressionExitsOneAndWritesNothing) {
  const std::string open = dir.File("open.brep"), out = dir.File("sharp.step");
  ASSERT_TRUE(
      BRepTools::Write(fx::OpenRoundedPlateWithOutlineChamfer(kPlate, 5.0, 0.5), open.c_str()));
  const Result r = RunTool("--chamfers --wall-thickness 2 --suppress-chamfers " + out + " " + open);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.out.find("summary chamfers=4 "), std::string::npos) << r.out;
  EXPECT_NE(r.err.find("could not be suppressed; nothing written"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
