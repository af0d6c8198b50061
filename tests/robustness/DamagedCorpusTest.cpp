// Corpus parts spoilt in one place, as files from suppliers and the web arrive, and hostile
// ones: each one ends with the result of the good part, when what was spoilt holds no geometry,
// or with exit 2 and a message that says what is wrong, never with a signal, a run past the
// limit or a changed result reported as success. The damage is made in code from the corpus
// files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <BinTools.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESControl_Writer.hxx>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "framework/host/QVHost.h"
#include "framework/mil/QVHandles_occt.h"
#include "tests/fixtures/Corpus.h"
#include "tests/fixtures/ScratchFiles.h"
#include "tests/robustness/RobustnessRun.h"

namespace {

std::string CorpusPath(const std::string& file) { return std::string(ZQV_CORPUS_DIR) + "/" + file; }

// The text, its line ends made plain newlines, with the first `from` replaced by `to`; empty
// when the text holds no `from`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  const size_t at = text.find(from);
  if (at == std::string::npos) return {};
  return text.substr(0, at) + to + text.substr(at + from.size());
}

// n times the item, separated by commas.
std::string Repeated(const std::string& item, int n) {
  std::string text = item;
  for (int i = 1; i < n; ++i) text += "," + item;
  return text;
}

// What the tool prints after its body line, which names the file.
std::string AfterBodyLine(const std::string& out) { return out.substr(out.find('\n') + 1); }

struct Damage {
  std::string name;
  const char* file;  // in the corpus
  std::string from;  // the text spoilt (empty: the file as it is)
  std::string to;    // what it becomes
  int status;        // the tool's exit status
  const char* said;  // part of stderr; for status 0, the good part's output is expected
  const char* arguments = "";
};

const char* const kBracket = "thelio-pci-bracket.step";
const char* const kClamp = "as-azv-clamp.brep";
// A record placed before this one of the bracket.
const std::string kBefore = "#774=SHAPE_DEFINITION_REPRESENTATION(";
const std::string kCylinder = "2 176.00000020000002 145 20 1 -0 -0 0 0 -1 0 1 0 10\n";

const Damage kDamages[] = {
    {"angle unit as a conversion-based unit with a derived NAMED_UNIT", kBracket,
     "#772=(\nNAMED_UNIT(*)\nPLANE_ANGLE_UNIT()\nSI_UNIT($,.RADIAN.)\n);",
     "#772=(\nCONVERSION_BASED_UNIT('DEGREE',#9000)\nNAMED_UNIT(*)\nPLANE_ANGLE_UNIT()\n);\n"
     "#9000=PLANE_ANGLE_MEASURE_WITH_UNIT(PLANE_ANGLE_MEASURE(0.0174532925),#9001);\n"
     "#9001=(\nNAMED_UNIT(*)\nPLANE_ANGLE_UNIT()\nSI_UNIT($,.RADIAN.)\n);",
     0, ""},
    {"presentation style with a value the reader rejects", kBracket, kBefore,
     "#9000=SURFACE_STYLE_RENDERING_WITH_PROPERTIES($,#9001,());\n"
     "#9001=COLOUR_RGB('',0.5,0.5,0.5);\n" +
         kBefore,
     0, ""},
    {"edge entity name garbled", kBracket, "#230=EDGE_CURVE(", "#230=EDGE_CURVX(", 2,
     "damaged (entity #292 (StepShape_OrientedEdge)"},
    {"reference to an entity that is not there", kBracket, "#230=EDGE_CURVE('',#190,#191,#85,.T.);",
     "#230=EDGE_CURVE('',#190,#191,#99999,.T.);", 2, "damaged (entity #230 (StepShape_EdgeCurve)"},
    {"vertex coordinate nan", kBracket, "#641=CARTESIAN_POINT('',(142.36,",
     "#641=CARTESIAN_POINT('',(nan,", 2, "an entity name is not followed by '(' (line 664)"},
    {"vertex coordinate beyond the doubles", kBracket, "#645=CARTESIAN_POINT('',(144.360000000001,",
     "#645=CARTESIAN_POINT('',(1.E400,", 2, "entity #645 holds a number beyond 1e100"},
    {"vertex coordinate 1e99", kBracket, "#645=CARTESIAN_POINT('',(144.360000000001,",
     "#645=CARTESIAN_POINT('',(1.E99,", 2, "transfer lost geometry (entity #85 (StepGeom_Line)"},
    {"placement origin 1e99", kBracket, "#708=CARTESIAN_POINT('Origin',(119.760000000004,",
     "#708=CARTESIAN_POINT('Origin',(1.E99,", 2, "unsound body (vertex 29: coordinates"},
    {"two references without a comma", kBracket, "#268=EDGE_CURVE('',#223,#217,#110,.F.);",
     "#268=EDGE_CURVE('',#223,#217,#1#110,.F.);", 2, "a parameter is not followed by ',' or ')'"},
    {"entity name broken by a number", kBracket, "#216=VERTEX_POINT('',#702);",
     "#216=VERTEX_POI1.E400NT('',#702);", 2, "an entity name is not followed by '('"},
    {"id beyond the integers", kBracket, "#682=CARTESIAN_POINT(", "#682147483647=CARTESIAN_POINT(",
     2, "a record does not start with an id"},
    {"line direction null", kBracket, "#513=DIRECTION('',(3.84339025252054E-13,0.,1.));",
     "#513=DIRECTION('',(0.,0.,0.));", 2,
     "entity #513 (StepGeom_Direction): a null or not finite direction"},
    {"cylinder axis null", kBracket,
     "#509=DIRECTION('center_axis',(-3.84339025252054E-13,0.,-1.));",
     "#509=DIRECTION('center_axis',(0.,0.,0.));", 2, "entity #509 (StepGeom_Direction)"},
    {"cylinder radius zero", kBracket, "#415=CYLINDRICAL_SURFACE('',#463,2.);",
     "#415=CYLINDRICAL_SURFACE('',#463,0.);", 2,
     "unsound body (face 1: cylinder without a positive finite radius"},
    {"entity referring to itself", kBracket, "#291=ORIENTED_EDGE('',*,*,#229,.T.);",
     "#291=ORIENTED_EDGE('',*,*,#291,.T.);", 2, "entity #291 refers to itself"},
    {"references leading back to their entity", kBracket, "#291=ORIENTED_EDGE('',*,*,#229,.T.);",
     "#291=ORIENTED_EDGE('',*,*,#9000,.T.);\n#9000=ORIENTED_EDGE('',*,*,#291,.T.);", 2,
     "the references of entity #291 lead back to it"},
    {"100,000 nested parentheses", kBracket, kBefore,
     "#9000=COLOUR_RGB(''," + std::string(100000, '(') + std::string(100000, ')') + ");\n" +
         kBefore,
     2, "entity #9000 nests more than 64 levels"},
    {"record of 100,000 references", kBracket, kBefore,
     "#9000=COLOUR_RGB('',(" + Repeated("#771", 100000) + "));\n" + kBefore, 2,
     "entity #9000 holds more than 20000 references"},
    {"slow record stopped at the time limit", kBracket, kBefore,
     "#9000=COLOUR_RGB('',(" + Repeated("#771", 19000) + "));\n" + kBefore, 2,
     "stopped at the time limit of 0.2 s (--time-limit)", "--time-limit 0.2"},
    {"memory limit", "thelio-major-internal.step", "", "", 2,
     "stopped at the memory limit of 20 MB (--memory-limit)", "--memory-limit 20"},
    {"thickness larger than the part", kBracket, "", "", 2, "larger than the part",
     "--thickness 1e9"},
    {"text BREP cylinder radius 1e308", kClamp, kCylinder, Replaced(kCylinder, " 10\n", " 1e308\n"),
     2, "face 6: cylinder without a positive finite"},
    {"text BREP coordinate nan", kClamp, kCylinder, Replaced(kCylinder, " 145 ", " nan "), 2,
     "face 6: cylinder without a positive finite radius or finite axes"},
    {"text BREP line direction infinite", kClamp, "1 20 155 80 -0 1 -0 \n",
     "1 20 155 80 -0 inf -0 \n", 2, "edge 1: line without a finite direction"},
    {"text BREP pcurve origin infinite", kClamp,
     "1 -4.1389114358025836e-013 -156.00000019999999 1 -0 \n", "1 inf -156.00000019999999 1 -0 \n",
     2, "curve of edge 7 on it not finite"},
    {"text BREP edge range 1e308", kClamp, "1  1 0 0 10\n", "1  1 0 0 1e308\n", 2,
     "edge 1: parameter range not finite"},
};

// Writes the damaged file into the directory; its path, or empty when the corpus is absent.
std::string WriteDamaged(const Damage& d, const fx::ScratchDir& dir) {
  const std::optional<std::string> text = fx::ReadFile(CorpusPath(d.file));
  if (!text) return {};
  if (d.from.empty()) return CorpusPath(d.file);
  const std::string damaged = Replaced(*text, d.from, d.to);
  EXPECT_FALSE(damaged.empty()) << d.file << " holds no '" << d.from << "'";
  const std::string path = dir.File("damaged" + std::filesystem::path(d.file).extension().string());
  fx::WriteFile(path, damaged);
  return path;
}

class DamagedCorpus : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedCorpus, EndsWithTheGoodResultOrARefusalSayingWhatIsWrong) {
  const Damage& d = GetParam();
  const fx::ScratchDir dir;
  const std::string path = WriteDamaged(d, dir);
  if (path.empty()) GTEST_SKIP() << "no corpus file " << d.file;
  const rb::ToolRun run = rb::RunTool(d.arguments, path, 60);
  rb::ExpectCleanEnd(run, d.name);
  EXPECT_EQ(run.status, d.status) << d.name << "\n" << run.err;
  if (d.status == 0) {
    const rb::ToolRun good = rb::RunTool(d.arguments, CorpusPath(d.file), 60);
    EXPECT_EQ(AfterBodyLine(run.out), AfterBodyLine(good.out)) << d.name;
  } else {
    EXPECT_NE(run.err.find(d.said), std::string::npos) << d.name << "\n" << run.err;
    EXPECT_NE(run.err.find(path), std::string::npos) << d.name << "\n" << run.err;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedCorpus, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return fx::TestNameOf(info.param.name); });

// The bytes of the double, for a search in a binary file.
std::string BytesOf(double value) {
  std::string bytes(sizeof value, '\0');
  std::memcpy(&bytes[0], &value, sizeof value);
  return bytes;
}

// The clamp's cylinders (radius 10) as a binary BREP with every 10.0 made a hostile value.
TEST(DamagedBinaryBrep, HostileDoublesAreRefusedWithWhatIsWrong) {
  const QVHostBody clamp(CorpusPath(kClamp).c_str());
  if (!clamp) GTEST_SKIP() << "no corpus file " << kClamp;
  const fx::ScratchDir dir;
  const std::string good = dir.File("good.brep");
  ASSERT_TRUE(BinTools::Write(qv::ShapeOf(clamp.get()), good.c_str()));
  const std::string text = fx::ReadFile(good).value_or("");
  for (const double hostile : {1e308, std::nan("")}) {
    std::string damaged = text;
    for (size_t at = 0; (at = damaged.find(BytesOf(10.0), at)) != std::string::npos;)
      damaged.replace(at, sizeof(double), BytesOf(hostile));
    ASSERT_NE(damaged, text);
    const std::string path = dir.File("damaged.brep");
    fx::WriteFile(path, damaged);
    const rb::ToolRun run = rb::RunTool("", path, 60);
    rb::ExpectCleanEnd(run, "binary BREP with " + std::to_string(hostile));
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("unsound body"), std::string::npos) << run.err;
  }
}

// The bracket written as IGES with the edge count of its first loop made 2^31 - 1.
TEST(DamagedIges, AnAbsurdCountIsRefusedBeforeTheReaderAllocatesForIt) {
  const QVHostBody bracket(CorpusPath(kBracket).c_str());
  if (!bracket) GTEST_SKIP() << "no corpus file " << kBracket;
  const fx::ScratchDir dir;
  const std::string good = dir.File("good.igs");
  IGESControl_Controller::Init();
  IGESControl_Writer writer("MM", 1);  // BRep mode: loops, faces, shells
  writer.AddShape(qv::ShapeOf(bracket.get()));
  writer.ComputeModel();
  ASSERT_TRUE(writer.Write(good.c_str()));
  const std::string text = fx::ReadFile(good).value_or("");
  // The loop's parameter line, "508,<edges>,...", in its 64 columns of parameters.
  const size_t line = text.find("\n508,") + 1;
  ASSERT_NE(line, 0u);
  std::string fields = text.substr(line, 64);
  const size_t count = 4, end = fields.find(',', count);
  fields = fields.substr(0, count) + "2147483647" + fields.substr(end);
  fields.erase(fields.find_last_not_of(' ') + 1);
  if (fields.size() > 64) fields.erase(fields.rfind(',', 63) + 1);  // the last parameters lost
  const std::string damaged =
      text.substr(0, line) + fields + std::string(64 - fields.size(), ' ') + text.substr(line + 64);
  const std::string path = dir.File("damaged.igs");
  fx::WriteFile(path, damaged);
  const rb::ToolRun run = rb::RunTool("", path, 60);
  rb::ExpectCleanEnd(run, "IGES loop count");
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_NE(run.err.find("a count of 2147483647"), std::string::npos) << run.err;
  const rb::ToolRun goodRun = rb::RunTool("", good, 60);
  EXPECT_EQ(goodRun.status, 0) << goodRun.err;
}

TEST(HostileFiles, ANamedPipeIsRefusedWithoutBlocking) {
  const fx::ScratchDir dir;
  const std::string path = dir.File("pipe.step");
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  const rb::ToolRun run = rb::RunTool("", path, 20);
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_NE(run.err.find("it is not a regular file"), std::string::npos) << run.err;
}

}  // namespace
