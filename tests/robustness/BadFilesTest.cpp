// Files a user really meets that are not good parts: STEP and BREP files cut short at several
// points or with scrambled contents, empty files, files of another kind under a part's name, a
// folder. Each one is either loaded or refused with a message naming it, in process and
// through the tool, which ends by itself with 0, 1 or 2.
#include <gtest/gtest.h>

#include <STEPControl_Writer.hxx>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/host/QVHost.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/fixtures/ScratchFiles.h"
#include "tests/robustness/RobustnessRun.h"

namespace {

// A way of spoiling the text of a good file.
struct Damage {
  const char* name;
  std::function<std::string(const std::string&)> apply;
};

std::string CutAt(const std::string& text, double fraction) {
  return text.substr(0, static_cast<size_t>(fraction * text.size()));
}

// The text up to the start of the line holding the fraction's byte.
std::string CutAtLine(const std::string& text, double fraction) {
  const size_t end = text.rfind('\n', static_cast<size_t>(fraction * text.size()));
  return text.substr(0, end == std::string::npos ? 0 : end + 1);
}

// The text without the lines between the two fractions of its length.
std::string WithoutMiddle(const std::string& text, double from, double to) {
  const std::string head = CutAtLine(text, from);
  const std::string kept = CutAtLine(text, to);
  return head + text.substr(kept.size());
}

// Every 37th character from a third of the text on, replaced by a character of the format.
std::string Scrambled(const std::string& text) {
  std::string out = text;
  const char* const marks = "#(),;'0E.";
  for (size_t i = out.size() / 3, n = 0; i < out.size(); i += 37, ++n) out[i] = marks[n % 9];
  return out;
}

const std::vector<Damage>& Damages() {
  static const std::vector<Damage> damages = {
      {"cut at 1%", [](const std::string& t) { return CutAt(t, 0.01); }},
      {"cut at 25%", [](const std::string& t) { return CutAt(t, 0.25); }},
      {"cut at 50%", [](const std::string& t) { return CutAt(t, 0.5); }},
      {"cut at 75%", [](const std::string& t) { return CutAt(t, 0.75); }},
      {"cut at 99%", [](const std::string& t) { return CutAt(t, 0.99); }},
      {"cut at a line at 60%, closed again",
       [](const std::string& t) {
         return CutAtLine(t, 0.6) + "ENDSEC;\nEND-ISO-10303-21;\n";
       }},
      {"lines of 40% to 60% removed", [](const std::string& t) { return WithoutMiddle(t, 0.4, 0.6); }},
      {"scrambled", Scrambled},
  };
  return damages;
}

// A good file of the kind: a plate with a hole and a cutout written there.
std::string GoodStep(const fx::ScratchDir& dir) {
  const std::string path = dir.File("good.step");
  STEPControl_Writer writer;
  EXPECT_EQ(writer.Transfer(fx::PlateWithHoleAndCutout(), STEPControl_AsIs), IFSelect_RetDone);
  EXPECT_EQ(writer.Write(path.c_str()), IFSelect_RetDone);
  return path;
}

std::string GoodBrep(const fx::ScratchDir& dir) {
  const std::string path = dir.File("good.brep");
  rb::WriteBrep(fx::LProfile(), path);
  return path;
}

// Loads the file in process and through the tool: a body or a message naming the file.
void ExpectLoadedOrRefused(const std::string& path, const std::string& what) {
  {
    const QVHostBody body(path.c_str());
    if (!body) {
      EXPECT_NE(QVHostLastMessage().find(path), std::string::npos) << what;
    }
  }
  rb::ExpectCleanEnd(rb::RunTool("--timing", path), what);
}

// Every damage of every good file, written beside it.
void CheckDamaged(const fx::ScratchDir& dir, const std::vector<std::string>& goods) {
  for (const std::string& good : goods) {
    const std::string text = fx::ReadFile(good).value_or("");
    ASSERT_FALSE(text.empty()) << good;
    const std::string extension = std::filesystem::path(good).extension();
    for (const Damage& damage : Damages()) {
      const std::string path = dir.File("damaged" + extension);
      fx::WriteFile(path, damage.apply(text));
      ExpectLoadedOrRefused(path, good + ", " + damage.name);
    }
  }
}

TEST(BadFiles, DamagedStepAndBrepFilesLoadOrAreRefused) {
  const fx::ScratchDir dir;
  std::vector<std::string> goods = {GoodStep(dir), GoodBrep(dir)};
  const std::string corpusPart = std::string(ZQV_CORPUS_DIR) + "/thelio-pci-bracket.step";
  if (std::filesystem::exists(corpusPart)) goods.push_back(corpusPart);
  CheckDamaged(dir, goods);
}

TEST(BadFiles, EmptyForeignAndMissingFilesAreRefusedWithAMessage) {
  const fx::ScratchDir dir;
  const std::string binary("\x7f" "ELF\x02\x01\x01\0\0\xff\xfe", 12);
  const struct {
    const char* name;
    std::string text;
  } files[] = {{"empty.step", ""},         {"empty.brep", ""},
               {"empty.igs", ""},          {"binary.step", binary},
               {"binary.brep", binary},    {"words.stp", "not a part at all\n"},
               {"header-only.step", "ISO-10303-21;\nHEADER;\nENDSEC;\nDATA;\nENDSEC;\nEND-ISO-10303-21;\n"},
               {"words.brep", "CASCADE Topology V1, (c) Matra-Datavision\nLocations 3\n"},
               {"part.txt", "ISO-10303-21;\n"}};
  for (const auto& f : files) {
    const std::string path = dir.File(f.name);
    fx::WriteFile(path, f.text);
    const QVHostBody body(path.c_str());
    EXPECT_FALSE(body) << f.name;
    EXPECT_NE(QVHostLastMessage().find(path), std::string::npos) << f.name;
    const rb::ToolRun run = rb::RunTool("", path);
    EXPECT_EQ(run.status, 2) << f.name << "\n" << run.err;
    rb::ExpectCleanEnd(run, f.name);
  }
  std::filesystem::create_directory(dir.File("folder.step"));
  for (const std::string& path : {dir.File("folder.step"), dir.File("missing.step")}) {
    const rb::ToolRun run = rb::RunTool("", path);
    EXPECT_EQ(run.status, 2) << path;
    rb::ExpectCleanEnd(run, path);
  }
}

}  // namespace
