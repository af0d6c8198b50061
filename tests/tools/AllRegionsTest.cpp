// zqv-recognize --all-regions: every region of a body recognised with its own reference face
// and thickness, on two sheets of different thickness built in code, on a region without a
// planar face, and on parts of the corpus against the runs of their solids one by one.
#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepTools.hxx>
#include <TopExp_Explorer.hxx>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/host/QVHost.h"
#include "framework/mil/QVHandles_occt.h"
#include "tests/fixtures/FixtureUtil.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/fixtures/ScratchFiles.h"
#include "tests/fixtures/SeparateSheets.h"
#include "tests/tools/ToolRun.h"

namespace {
using tool::Result;
using tool::RunTool;

// One block of the output: the lines from a region line (or from the start) to the next one.
struct Block {
  std::string header;  // the region line; empty for the lines before the first
  std::vector<std::string> lines;
  std::set<int> faces;         // every face tag its feature, non-recognised and set-apart name
  std::set<int> featureFaces;  // the tags its features name
  std::set<int> nonRecognised, setApart;
  int features = 0;
};

// The face tags of a comma-separated list (edges e<tag> left out).
std::set<int> FaceTags(const std::string& list) {
  std::set<int> tags;
  std::stringstream in(list);
  for (std::string item; std::getline(in, item, ',');)
    if (!item.empty() && item != "-" && item[0] != 'e') tags.insert(std::stoi(item));
  return tags;
}

// Adds the faces of one output line to the block.
void AddLine(Block& block, const std::string& line) {
  std::stringstream words(line);
  std::string word;
  words >> word;
  if (word == "feature") ++block.features;
  std::string list;
  if (word == "non-recognised" && words >> list) block.nonRecognised = FaceTags(list);
  if (word == "set-apart" && words >> list) block.setApart = FaceTags(list);
  for (std::string field; word == "feature" && words >> field;)
    for (const std::string key : {"top=", "bottom=", "lateral=", "other="})
      if (field.rfind(key, 0) == 0)
        for (int tag : FaceTags(field.substr(key.size()))) block.featureFaces.insert(tag);
  for (const std::set<int>* tags : {&block.featureFaces, &block.nonRecognised, &block.setApart})
    block.faces.insert(tags->begin(), tags->end());
  block.lines.push_back(line);
}

// The output cut at its region lines; the body line and the summary stay in the first and the
// last block.
std::vector<Block> Blocks(const std::string& out) {
  std::vector<Block> blocks(1);
  std::stringstream in(out);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("region ", 0) == 0) {
      blocks.emplace_back();
      blocks.back().header = line;
      continue;
    }
    AddLine(blocks.back(), line);
  }
  return blocks;
}

int FaceCount(const std::string& out) {
  const size_t at = out.find(" faces=");
  return at == std::string::npos ? -1 : std::stoi(out.substr(at + 7));
}

// Every face of the body is named by exactly one region, and there by exactly one output: the
// faces of its features, its non-recognised or its set-apart faces. The first block names none.
void ExpectEachFaceInOneOutput(const std::string& out) {
  const std::vector<Block> blocks = Blocks(out);
  std::map<int, int> regionOf;
  for (size_t b = 1; b < blocks.size(); ++b) {
    const Block& block = blocks[b];
    EXPECT_EQ(block.featureFaces.size() + block.nonRecognised.size() + block.setApart.size(),
              block.faces.size())
        << "a face in two outputs of " << block.header;
    for (int tag : blocks[b].faces)
      EXPECT_TRUE(regionOf.emplace(tag, b).second)
          << "face " << tag << " in regions " << regionOf[tag] << " and " << b;
  }
  EXPECT_TRUE(blocks[0].faces.empty());
  EXPECT_EQ(static_cast<int>(regionOf.size()), FaceCount(out));
  if (!regionOf.empty()) {
    EXPECT_EQ(regionOf.rbegin()->first, FaceCount(out));
  }
}

class AllRegions : public ::testing::Test {
 protected:
  std::string Write(const TopoDS_Shape& shape, const std::string& name) {
    const std::string path = dir.File(name);
    EXPECT_TRUE(BRepTools::Write(shape, path.c_str()));
    return path;
  }
  fx::ScratchDir dir;
};

// An L of t = 1 and a plate of t = 2 apart: one run, from the plate's side (the largest planar
// face), leaves the L non-recognised; --all-regions gives each sheet its thickness and
// recognises both.
TEST_F(AllRegions, EachSheetHasItsOwnReferenceFaceAndThickness) {
  const std::string part = Write(fx::LAndThickPlateApart(), "two.brep");
  const Result one = RunTool(part);
  ASSERT_EQ(one.exitCode, 0) << one.err;
  EXPECT_NE(one.out.find("reference-face 15 thickness 2\n"), std::string::npos) << one.out;
  EXPECT_NE(one.out.find("non-recognised 1,2,3,4,5,6,7,8,9,10\n"), std::string::npos) << one.out;

  const Result all = RunTool("--all-regions " + part);
  ASSERT_EQ(all.exitCode, 0) << all.err;
  const std::vector<Block> blocks = Blocks(all.out);
  ASSERT_EQ(blocks.size(), 3u) << all.out;
  EXPECT_EQ(blocks[1].header.rfind("region 1 reference-face ", 0), 0u) << all.out;
  EXPECT_NE(blocks[1].header.find(" thickness 1"), std::string::npos) << all.out;
  EXPECT_EQ(blocks[1].features, 3);
  // Of the plate's two 40 x 30 sides the first is the reference face.
  EXPECT_EQ(blocks[2].header, "region 2 reference-face 15 thickness 2");
  EXPECT_EQ(blocks[2].lines[0],
            "feature 4 Wall type=1 top=15 bottom=16 lateral=11,14,12,13 other=- supports=-");
  EXPECT_TRUE(blocks[2].nonRecognised.empty());
  EXPECT_NE(all.out.find("\nsummary features=4 walls=3 bends=1 flanges=0 "), std::string::npos);
  EXPECT_NE(all.out.find(" non-recognised=0\n"), std::string::npos);
  ExpectEachFaceInOneOutput(all.out);
  // A reference face given keeps its region; the other region takes its own.
  const Result given = RunTool("--all-regions --reference-face 16 " + part);
  EXPECT_NE(given.out.find("region 2 reference-face 16 thickness 2\n"), std::string::npos)
      << given.out;
  EXPECT_NE(given.out.find(blocks[1].header + "\n"), std::string::npos) << given.out;
}

// A ball (one spherical face) beside the plate has no reference face: it is listed with its
// face non-recognised and said on stderr; the plate is recognised.
TEST_F(AllRegions, ARegionWithoutAPlanarFaceIsListedNonRecognised) {
  const TopoDS_Shape ball = BRepPrimAPI_MakeSphere(gp_Pnt(20.0, 15.0, 50.0), 5.0).Shape();
  const std::string part = Write(fx::Compound({fx::Plate(), ball}), "ball.brep");
  const Result r = RunTool("--all-regions " + part);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("region 2 reference-face - thickness -\nnon-recognised 7\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.err.find("region 2 has no planar face"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find(" walls=1 "), std::string::npos) << r.out;

  const Result alone = RunTool("--all-regions " + Write(ball, "alone.brep"));
  EXPECT_EQ(alone.exitCode, 1);
  EXPECT_NE(alone.err.find("no planar face"), std::string::npos) << alone.err;
}

TEST_F(AllRegions, OptionsItDecidesItselfAreRefused) {
  for (const char* other :
       {"--manager 2", "--thickness 1", "--thickness-only", "--connectors", "--chamfers"}) {
    const Result r = RunTool(std::string("--all-regions ") + other + " x.step");
    EXPECT_EQ(r.exitCode, 2) << other;
    const std::string option(other);
    EXPECT_NE(r.err.find("--all-regions takes no " + option.substr(0, option.find(' '))),
              std::string::npos)
        << other << ": " << r.err;
  }
}

std::string CorpusPath(const std::string& file) { return std::string(ZQV_CORPUS_DIR) + "/" + file; }

// The tags a single-solid run names, shifted by offset into the tags of the whole file.
std::set<int> Shifted(const std::set<int>& tags, int offset) {
  std::set<int> shifted;
  for (int tag : tags) shifted.insert(tag + offset);
  return shifted;
}

// Each solid of thelio-side2-two-solids.step written alone and recognised alone: its region of
// --all-regions takes the same reference face and thickness, as many features, and leaves no
// face non-recognised that the solid's own run recognises. The faces of the file are those of
// its solids in order, so the tags of a solid run on from those of the solids before it.
TEST_F(AllRegions, TheTwoSolidsOfAFileAsTheirOwnRuns) {
  const std::string file = CorpusPath("thelio-side2-two-solids.step");
  const QVHostBody body(file.c_str());
  if (!body) GTEST_SKIP() << "no corpus: " << QVHostLastMessage();
  const Result all = RunTool("--all-regions " + file);
  ASSERT_EQ(all.exitCode, 0) << all.err;
  ExpectEachFaceInOneOutput(all.out);
  const std::vector<Block> regions = Blocks(all.out);
  int solid = 0, offset = 0;
  for (TopExp_Explorer e(qv::ShapeOf(body.get()), TopAbs_SOLID); e.More(); e.Next(), ++solid) {
    SCOPED_TRACE("solid " + std::to_string(solid + 1));
    ASSERT_LT(solid + 1, static_cast<int>(regions.size())) << all.out;
    const Result alone = RunTool(Write(e.Current(), "solid.brep"));
    ASSERT_EQ(alone.exitCode, 0) << alone.err;
    const std::vector<Block> own = Blocks(alone.out);
    const Block& region = regions[solid + 1];
    const std::string line = own[0].lines[1];  // reference-face TAG thickness T
    const int tag = std::stoi(line.substr(line.find(' ') + 1));
    EXPECT_EQ(region.header, "region " + std::to_string(solid + 1) + " reference-face " +
                                 std::to_string(tag + offset) +
                                 line.substr(line.find(" thickness")));
    EXPECT_EQ(region.features, own[0].features);
    for (int left : region.nonRecognised)
      EXPECT_TRUE(Shifted(own[0].nonRecognised, offset).count(left))
          << "face " << left << " is recognised alone";
    offset += FaceCount(alone.out);
  }
  EXPECT_EQ(solid, 2);
  EXPECT_EQ(offset, FaceCount(all.out));
}

// Representative parts (the corpus was checked whole by hand): two solids, two solids of one
// thickness, a shell, a machined part and a part of many bends and hems. Each face ends in one
// region; a part of one region gives the run without the option under its region line.
TEST(AllRegionsOnCorpus, EachFaceInOneRegionAndOneRegionAsOneRun) {
  const struct {
    const char* file;
    size_t regions;
  } cases[] = {{"thelio-side2-two-solids.step", 2},
               {"macad-MultipleSolids1.brep", 2},
               {"as-sheet-metal-54-shell.brep", 1},
               {"ender3-z-motor-bracket.step", 1},
               {"macad-Complex_Source.brep", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string file = CorpusPath(c.file);
    const Result all = RunTool("--all-regions --progress " + file);
    if (all.exitCode == 2 && all.err.find("no such file") != std::string::npos)
      GTEST_SKIP() << "no corpus";
    ASSERT_EQ(all.exitCode, 0) << all.err;
    EXPECT_EQ(all.out.find("progress"), std::string::npos);
    EXPECT_NE(all.err.find("progress recognise 100%\n"), std::string::npos) << all.err;
    ExpectEachFaceInOneOutput(all.out);
    const std::vector<Block> blocks = Blocks(all.out);
    EXPECT_EQ(blocks.size(), c.regions + 1);
    if (c.regions != 1) continue;
    const Result one = RunTool(file);
    const size_t cut = one.out.find('\n', one.out.find("\nreference-face ") + 1);
    const std::string header = blocks[1].header;
    EXPECT_EQ(header.substr(0, 9), "region 1 ");
    EXPECT_EQ(one.out.substr(0, cut + 1), blocks[0].lines[0] + "\n" + header.substr(9) + "\n");
    EXPECT_EQ(one.out.substr(cut + 1), all.out.substr(all.out.find(header) + header.size() + 1));
  }
}

}  // namespace
