// Corpus parts spoilt in one place, as files from suppliers and the web arrive: each one ends
// with the result of the good part, when what was spoilt holds no geometry, or with exit 2 and a
// message that says what is wrong, never with a signal, a run past the limit or a changed
// result reported as success. The damage is made in code from the corpus files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/fixtures/Corpus.h"
#include "tests/fixtures/ScratchFiles.h"
#include "tests/robustness/RobustnessRun.h"

namespace {

// The text, its line ends made plain newlines, with the first `from` replaced by `to`; empty
// when the text holds no `from`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  const size_t at = text.find(from);
  if (at == std::string::npos) return {};
  return text.substr(0, at) + to + text.substr(at + from.size());
}

// What the tool prints after its body line, which names the file.
std::string AfterBodyLine(const std::string& out) { return out.substr(out.find('\n') + 1); }

struct Damage {
  const char* name;
  const char* file;     // in the corpus
  const char* from;     // the text spoilt
  const char* to;       // what it becomes
  int status;           // the tool's exit status
  const char* message;  // part of stderr; for status 0, the good part's output is expected
  const char* arguments = "";
};

const Damage kDamages[] = {
    {"angle unit as a conversion-based unit with a derived NAMED_UNIT", "thelio-pci-bracket.step",
     "#772=(\nNAMED_UNIT(*)\nPLANE_ANGLE_UNIT()\nSI_UNIT($,.RADIAN.)\n);",
     "#772=(\nCONVERSION_BASED_UNIT('DEGREE',#9000)\nNAMED_UNIT(*)\nPLANE_ANGLE_UNIT()\n);\n"
     "#9000=PLANE_ANGLE_MEASURE_WITH_UNIT(PLANE_ANGLE_MEASURE(0.0174532925),#9001);\n"
     "#9001=(\nNAMED_UNIT(*)\nPLANE_ANGLE_UNIT()\nSI_UNIT($,.RADIAN.)\n);",
     0, ""},
    {"presentation style with a value the reader rejects", "thelio-pci-bracket.step",
     "#774=SHAPE_DEFINITION_REPRESENTATION(",
     "#9000=SURFACE_STYLE_RENDERING_WITH_PROPERTIES($,#9001,());\n"
     "#9001=COLOUR_RGB('',0.5,0.5,0.5);\n#774=SHAPE_DEFINITION_REPRESENTATION(",
     0, ""},
    {"edge entity name garbled", "thelio-pci-bracket.step", "#230=EDGE_CURVE(", "#230=EDGE_CURVX(",
     2, "entity #292 (StepShape_OrientedEdge)"},
    {"reference to an entity that is not there", "thelio-pci-bracket.step",
     "#230=EDGE_CURVE('',#190,#191,#85,.T.);", "#230=EDGE_CURVE('',#190,#191,#99999,.T.);", 2,
     "entity #230 (StepShape_EdgeCurve)"},
};

class DamagedCorpus : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedCorpus, EndsWithTheGoodResultOrARefusalSayingWhatIsWrong) {
  const Damage& d = GetParam();
  const std::string good = std::string(ZQV_CORPUS_DIR) + "/" + d.file;
  const std::optional<std::string> text = fx::ReadFile(good);
  if (!text) GTEST_SKIP() << "no corpus file " << good;
  const std::string damaged = Replaced(*text, d.from, d.to);
  ASSERT_FALSE(damaged.empty()) << d.file << " holds no '" << d.from << "'";
  const fx::ScratchDir dir;
  const std::string path =
      dir.File(std::string("damaged") + std::filesystem::path(d.file).extension().string());
  fx::WriteFile(path, damaged);
  const rb::ToolRun run = rb::RunTool(d.arguments, path, 60);
  rb::ExpectCleanEnd(run, d.name);
  EXPECT_EQ(run.status, d.status) << d.name << "\n" << run.err;
  if (d.status == 0) {
    const rb::ToolRun reference = rb::RunTool(d.arguments, good, 60);
    EXPECT_EQ(AfterBodyLine(run.out), AfterBodyLine(reference.out)) << d.name;
  } else {
    EXPECT_NE(run.err.find(d.message), std::string::npos) << d.name << "\n" << run.err;
    EXPECT_NE(run.err.find(path), std::string::npos) << d.name << "\n" << run.err;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedCorpus, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return fx::TestNameOf(info.param.name); });

}  // namespace
