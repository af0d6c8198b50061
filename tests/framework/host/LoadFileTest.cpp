// Loading bodies from files written by the tests: refusals with their reasons, every format
// and content detection, and what the loader does to shells and several solids.
#include <gtest/gtest.h>

#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <BinTools.hxx>
#include <GProp_GProps.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Writer.hxx>
#include <Interface_Static.hxx>
#include <STEPControl_Writer.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Trsf.hxx>
#include <string>
#include <vector>

#include "framework/host/QVHost.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/QVHandles_occt.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/fixtures/ScratchFiles.h"
#include "tests/framework/host/HostTestUtil.h"

namespace {

using hosttest::CountIn;

void WriteStep(const TopoDS_Shape& shape, const std::string& path) {
  STEPControl_Writer writer;
  // AsIs lets the writer pick the STEP entity from the type of the shape, so a solid is written as
  // a solid.
  writer.Transfer(shape, STEPControl_AsIs);
  writer.Write(path.c_str());
}

void WriteIges(const TopoDS_Shape& shape, const std::string& path) {
  // Init registers the IGES parameters, which must exist before a writer is built on them.
  IGESControl_Controller::Init();
  IGESControl_Writer writer("MM", 1);  // BRep mode: faces, shells and solids
  writer.AddShape(shape);
  // The model has to be completed after the last shape is added and before it is written.
  writer.ComputeModel();
  writer.Write(path.c_str());
}

void WriteBinaryBrep(const TopoDS_Shape& shape, const std::string& path) {
  BinTools::Write(shape, path.c_str());
}

// The shape must hold a shell, because Current is taken without asking More first.
TopoDS_Shape FirstShell(const TopoDS_Shape& shape) {
  return TopExp_Explorer(shape, TopAbs_SHELL).Current();
}

// GoogleTest builds a new fixture for each test, so every test gets its own dir_; within one test,
// writing the same name again replaces the file.
class LoadFile : public testing::Test {
 protected:
  fx::ScratchDir dir_;
};

struct Refusal {
  const char* file;
  // A plain function pointer takes only lambdas without captures, so the path is handed in when
  // the case runs.
  void (*write)(const std::string& path);
  const char* reason;  // part of the message
};

TEST_F(LoadFile, RefusesWhatHoldsNoBodyNamingTheFileAndTheReason) {
  // Each case pairs a way of making the file with words its message must hold. The writer of
  // missing.step does nothing, so that path never exists, and part.xyz has neither a known
  // extension nor known content.
  const Refusal cases[] = {
      {"missing.step", [](const std::string&) {}, "no such file"},
      {"empty.step", [](const std::string& p) { fx::WriteFile(p, ""); }, "empty"},
      {"garbage.step", [](const std::string& p) { fx::WriteFile(p, "not a part\n"); },
       "STEP reader failed"},
      {"garbage.igs", [](const std::string& p) { fx::WriteFile(p, "not a part\n"); },
       "IGES reader"},
      {"garbage.brep", [](const std::string& p) { fx::WriteFile(p, "not a part\n"); },
       "not a text or binary BREP"},
      {"edge.brep",
       [](const std::string& p) {
         // An edge of the plate is a valid BREP file without a face; its single edge and two end
         // vertices give the counts in the expected message.
         hosttest::WriteBrep(TopExp_Explorer(fx::Plate(), TopAbs_EDGE).Current(), p);
       },
       "holds no face (found: 1 edge, 2 vertices)"},
      {"part.xyz", [](const std::string& p) { fx::WriteFile(p, "not a part\n"); },
       "unknown format"},
  };
  for (const Refusal& c : cases) {
    const std::string path = dir_.File(c.file);
    c.write(path);
    QVOutcome status;
    const QVHostBody body(path.c_str(), &status);
    EXPECT_FALSE(body) << c.file;
    EXPECT_NE(status.code(), 0) << c.file;
    // The path is searched together with its quotes, so a message that holds only the bare file
    // name does not pass.
    EXPECT_NE(QVHostLastMessage().find("'" + path + "'"), std::string::npos)
        << c.file << ": " << QVHostLastMessage();
    EXPECT_NE(QVHostLastMessage().find(c.reason), std::string::npos)
        << c.file << ": " << QVHostLastMessage();
  }
}

TEST_F(LoadFile, RefusesAFolderAndANullPath) {
  QVOutcome status;
  EXPECT_FALSE(QVHostBody(dir_.File("").c_str(), &status));
  EXPECT_NE(status.code(), 0);
  EXPECT_NE(QVHostLastMessage().find("folder"), std::string::npos) << QVHostLastMessage();
  // The folder has already left a failure code here; the reset makes the check below depend on the
  // null path alone.
  status = QVOutcome();
  EXPECT_TRUE(QVHostLoadBody(nullptr, &status).IsNull());
  EXPECT_NE(status.code(), 0);
}

struct Format {
  const char* file;
  void (*write)(const TopoDS_Shape&, const std::string&);
};

// The two .brep names cover text and binary content behind one extension, part.STP covers upper
// case, and the .dat names say nothing of the format, so those two load only if the content is
// recognised.
const Format kFormats[] = {
    {"part.step", &WriteStep},
    {"part.STP", &WriteStep},
    {"part.iges", &WriteIges},
    {"part.brep", &hosttest::WriteBrep},
    {"binary.brep", &WriteBinaryBrep},
    {"step-content.dat", &WriteStep},
    {"brep-content.dat", &hosttest::WriteBrep},
};

// Every format, and content detection for unknown extensions, gives the faces of the part.
TEST_F(LoadFile, ReadsEveryFormatWithTheFacesOfThePart) {
  const TopoDS_Shape part = fx::PlateWithHoleAndCutout();
  for (const Format& f : kFormats) {
    const std::string path = dir_.File(f.file);
    f.write(part, path);
    // The outcome starts with code 7, so the zero expected after the load shows that a success
    // overwrites an old failure.
    QVOutcome status(7, nullptr);
    const QVHostBody body(path.c_str(), &status);
    ASSERT_TRUE(body) << f.file << ": " << QVHostLastMessage();
    EXPECT_EQ(status.code(), 0) << f.file;
    EXPECT_TRUE(QVHostLastMessage().empty()) << f.file;
    EXPECT_EQ(CountIn(body.get(), TopAbs_FACE), CountIn(part, TopAbs_FACE)) << f.file;
    EXPECT_EQ(CountIn(body.get(), TopAbs_SOLID), 1) << f.file;
  }
}

// The load of every format reports whole percentages that only grow, up to 100, and loads the
// same body; a refused load ends its reports too.
TEST_F(LoadFile, ReportsItsProgressInEveryFormat) {
  const TopoDS_Shape part = fx::PlateWithHoleAndCutout();
  for (const Format& f : kFormats) {
    const std::string path = dir_.File(f.file);
    f.write(part, path);
    std::vector<int> reports;
    QVHostLoadOptions options;
    options.progress = [&reports](int percent) { reports.push_back(percent); };
    const QVHostBody body(path.c_str(), nullptr, options);
    ASSERT_TRUE(body) << f.file << ": " << QVHostLastMessage();
    EXPECT_EQ(CountIn(body.get(), TopAbs_FACE), CountIn(part, TopAbs_FACE)) << f.file;
    // Three reports that strictly grow and end at 100 need at least one value between the first
    // and the last: 0, 40, 100 passes, while 0, 100 or 0, 40, 40, 100 fails.
    ASSERT_GE(reports.size(), 3u) << f.file;
    for (size_t i = 1; i < reports.size(); ++i) EXPECT_GT(reports[i], reports[i - 1]) << f.file;
    EXPECT_GE(reports.front(), 0) << f.file;
    EXPECT_EQ(reports.back(), 100) << f.file;
  }
  std::vector<int> refused;
  QVHostLoadOptions options;
  options.progress = [&refused](int percent) { refused.push_back(percent); };
  EXPECT_FALSE(QVHostBody(dir_.File("missing.step").c_str(), nullptr, options));
  ASSERT_FALSE(refused.empty());
  // The file does not exist, so nothing is read, yet the last report must still be 100 for a
  // caller that waits for the end.
  EXPECT_EQ(refused.back(), 100);
}

TEST_F(LoadFile, ReadsStepInMillimetres) {
  const std::string path = dir_.File("plate.step");
  WriteStep(fx::Plate(), path);
  // This setting is global to the process and changes after the file is written, so only the
  // reading side can be affected. A loader that relied on it would read the plate in metres and
  // get a volume of 0.0000012 instead of 1200.
  Interface_Static::SetCVal("xstep.cascade.unit", "M");
  const QVHostBody body(path.c_str());
  ASSERT_TRUE(body);
  GProp_GProps props;
  BRepGProp::VolumeProperties(qv::ShapeOf(body.get()), props);
  EXPECT_NEAR(props.Mass(), 1200.0, 1e-6 * 1200.0);
}

TEST_F(LoadFile, PrintsNothingToStdout) {
  const TopoDS_Shape part = fx::LProfile();
  WriteBinaryBrep(part, dir_.File("binary.brep"));
  WriteStep(part, dir_.File("part.step"));
  WriteIges(part, dir_.File("part.igs"));
  fx::WriteFile(dir_.File("garbage.step"), "ISO-10303-21;\nrubbish\n");
  // Capturing starts after the files are written, since the writers of the kernel may print
  // themselves. The garbage file opens like a STEP file, so the output of a failed read is covered
  // too.
  testing::internal::CaptureStdout();
  for (const char* f : {"binary.brep", "part.step", "part.igs", "garbage.step"})
    QVHostBody body(dir_.File(f).c_str());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// A closed shell outside any solid becomes a solid with its faces turned outwards, whichever
// way the shell came.
TEST_F(LoadFile, MakesASolidOfAClosedShell) {
  const TopoDS_Shape shell = FirstShell(fx::Plate());
  // Both orientations of the same shell go through the same checks.
  for (const TopoDS_Shape& s : {shell, shell.Reversed()}) {
    const std::string path = dir_.File("shell.brep");
    hosttest::WriteBrep(s, path);
    const QVHostBody body(path.c_str());
    ASSERT_TRUE(body) << QVHostLastMessage();
    EXPECT_EQ(CountIn(body.get(), TopAbs_SOLID), 1);
    EXPECT_EQ(MOD_BODY(body.get()).IsSheet(), 0);
    GProp_GProps props;
    BRepGProp::VolumeProperties(qv::ShapeOf(body.get()), props);
    // The sign matters: faces turned inwards would give about -1200, so this fails unless the
    // loader orients the solid. The margin is 0.0012.
    EXPECT_NEAR(props.Mass(), 1200.0, 1e-6 * 1200.0);
  }
}

// An open shell encloses no volume, so it must stay without a solid and keep its three faces.
TEST_F(LoadFile, KeepsAnOpenShellASheetBody) {
  const std::string path = dir_.File("sheet.brep");
  hosttest::WriteBrep(fx::LSheet(), path);
  const QVHostBody body(path.c_str());
  ASSERT_TRUE(body) << QVHostLastMessage();
  EXPECT_EQ(CountIn(body.get(), TopAbs_SOLID), 0);
  EXPECT_EQ(CountIn(body.get(), TopAbs_FACE), 3);
  EXPECT_EQ(MOD_BODY(body.get()).IsSheet(), 1);
}

// Two solids and a closed shell in one file: one body of three solids.
TEST_F(LoadFile, KeepsSeveralSolidsInOneBody) {
  // The shifts of 10 and 20 give the parts different locations. CountIn tells sub-shapes apart by
  // location too, so the six faces of the moved shell count beside the six of the plate: 6 + 10 +
  // 6 = 22.
  gp_Trsf up, further;
  up.SetTranslation(gp_Vec(0, 0, 10));
  further.SetTranslation(gp_Vec(0, 0, 20));
  BRep_Builder builder;
  TopoDS_Compound parts;
  builder.MakeCompound(parts);
  builder.Add(parts, fx::Plate());
  builder.Add(parts, fx::LProfile().Moved(up));
  builder.Add(parts, FirstShell(fx::Plate()).Moved(further));
  const std::string path = dir_.File("parts.brep");
  hosttest::WriteBrep(parts, path);
  const QVHostBody body(path.c_str());
  ASSERT_TRUE(body) << QVHostLastMessage();
  // Only two solids went into the compound; the third is the one made from the closed shell.
  EXPECT_EQ(CountIn(body.get(), TopAbs_SOLID), 3);
  EXPECT_EQ(CountIn(body.get(), TopAbs_FACE), 6 + 10 + 6);
}

// Repairing a sound part must neither merge nor drop faces, so the L profile still has its ten.
TEST_F(LoadFile, HealsOnRequestKeepingTheFaces) {
  const std::string path = dir_.File("l.step");
  WriteStep(fx::LProfile(), path);
  QVHostLoadOptions heal;
  heal.fixShape = true;
  const QVHostBody body(path.c_str(), nullptr, heal);
  ASSERT_TRUE(body) << QVHostLastMessage();
  EXPECT_EQ(CountIn(body.get(), TopAbs_FACE), 10);
}

}  // namespace
