// Real parts of the corpus: each file loads or is refused with a message naming it. Skipped
// where the corpus is not beside the checkout.
#include <gtest/gtest.h>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <filesystem>
#include <string>

#include "framework/host/QVHost.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/QVHandles_occt.h"
#include "tests/framework/host/HostTestUtil.h"

namespace {

namespace fs = std::filesystem;
using hosttest::CountIn;

std::string CorpusFile(const char* name) { return (fs::path(ZQV_CORPUS_DIR) / name).string(); }

class Corpus : public testing::Test {
 protected:
  void SetUp() override {
    if (!fs::is_directory(ZQV_CORPUS_DIR)) GTEST_SKIP() << "no corpus at " << ZQV_CORPUS_DIR;
  }
};

TEST_F(Corpus, EveryFileLoadsOrIsRefusedByName) {
  for (const auto& entry : fs::directory_iterator(ZQV_CORPUS_DIR)) {
    if (!entry.is_regular_file()) continue;
    const std::string path = entry.path().string();
    QVOutcome status;
    const QVHostBody body(path.c_str(), &status);
    if (body) {
      EXPECT_GT(CountIn(body.get(), TopAbs_FACE), 0) << path;
      EXPECT_EQ(status.code(), 0) << path;
    } else {
      EXPECT_NE(status.code(), 0) << path;
      EXPECT_NE(QVHostLastMessage().find("'" + path + "'"), std::string::npos)
          << path << ": " << QVHostLastMessage();
    }
  }
}

TEST_F(Corpus, RefusesTheUnreadableStep) {
  const std::string path = CorpusFile("thelio-side1-unreadable.step");
  QVOutcome status;
  EXPECT_FALSE(QVHostBody(path.c_str(), &status));
  EXPECT_NE(status.code(), 0);
  EXPECT_NE(QVHostLastMessage().find(path), std::string::npos) << QVHostLastMessage();
}

TEST_F(Corpus, KeepsTwoSolidsOfOneFileInOneBody) {
  const QVHostBody body(CorpusFile("thelio-side2-two-solids.step").c_str());
  ASSERT_TRUE(body) << QVHostLastMessage();
  EXPECT_EQ(CountIn(body.get(), TopAbs_SOLID), 2);
  EXPECT_EQ(MOD_BODY(body.get()).IsSheet(), 0);
}

// The part is stored as a shell without a solid; the shell is closed, so it becomes a solid.
TEST_F(Corpus, MakesASolidOfTheClosedShellOfAPart) {
  const QVHostBody body(CorpusFile("as-sheet-metal-54-shell.brep").c_str());
  ASSERT_TRUE(body) << QVHostLastMessage();
  EXPECT_EQ(CountIn(body.get(), TopAbs_SOLID), 1);
  EXPECT_EQ(MOD_BODY(body.get()).IsSheet(), 0);
  GProp_GProps props;
  BRepGProp::VolumeProperties(qv::ShapeOf(body.get()), props);
  EXPECT_GT(props.Mass(), 0.0);
}

// Their presentation styles carry a rendering method the reader rejects; the solids are whole.
TEST_F(Corpus, ReadsExportsWhoseStylesTheReaderRejects) {
  for (const char* file : {"as-chamfer-1.stp", "as-chamfer-3.stp"}) {
    const QVHostBody body(CorpusFile(file).c_str());
    ASSERT_TRUE(body) << QVHostLastMessage();
    EXPECT_EQ(CountIn(body.get(), TopAbs_SOLID), 1) << file;
    EXPECT_EQ(CountIn(body.get(), TopAbs_FACE), 7) << file;
    EXPECT_TRUE(BRepCheck_Analyzer(qv::ShapeOf(body.get())).IsValid()) << file;
  }
}

TEST_F(Corpus, ReadsBinaryBrepOfANewerWriter) {
  const QVHostBody body(CorpusFile("macad-Complex_Source.brep").c_str());
  ASSERT_TRUE(body) << QVHostLastMessage();
  EXPECT_GT(CountIn(body.get(), TopAbs_FACE), 0);
}

}  // namespace
