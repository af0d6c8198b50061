// The options the stamp searches hand the pocket recogniser, read at the byte offsets the
// recogniser reads them from, and the release of pockets and through-pocket records.
#include <gtest/gtest.h>

#include <new>

#include "framework/util/QVAlloc.h"
#include "stamps/ZQVPocketSearch.h"

namespace {

// Compares the ints at fixed byte offsets of each option set with a table, then hands the two
// delete functions lists that hold nulls and repeated pointers. A pointer deleted twice would show
// as a heap error or crash rather than as a failed expectation.
int At(const QVMcPocketRecognitionOptions& options, int offset) {
  return *reinterpret_cast<const int*>(reinterpret_cast<const char*>(&options) + offset);
}

TEST(PocketSearch, OptionsOfEachSearch) {
  struct Case {
    const char* name;
    QVMcPocketRecognitionOptions options;
    int side, through;
  };
  const Case cases[] = {
      {"blind, depression", ZQVPocketSearch::BlindOptions(1), 1, 0},
      {"blind, protrusion", ZQVPocketSearch::BlindOptions(2), 0, 0},
      {"top coedges", ZQVPocketSearch::TopCoedgeOptions(), 1, 1},
      {"through, depression", ZQVPocketSearch::ThroughOptions(1), 1, 1},
      {"through, protrusion", ZQVPocketSearch::ThroughOptions(2), 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // These four ints are 1 in every case; only 108 and 116 vary, so BlindOptions(2) must give 0
    // at both.
    for (int offset : {88, 104, 112, 120}) EXPECT_EQ(1, At(c.options, offset)) << offset;
    EXPECT_EQ(c.side, At(c.options, 108));
    EXPECT_EQ(c.through, At(c.options, 116));
  }
}

TEST(PocketSearch, ReleasesEachPocketAndRecordOnceAndEmptiesTheList) {
  LumoList<QVMcPocketFeature*> pockets;
  QVMcPocketFeature* pocket = new QVMcPocketFeature();
  // Four entries but two objects: the repeat and the null must be skipped.
  pockets.Add(pocket).Add(nullptr).Add(pocket).Add(new QVMcPocketFeature());
  ZQVPocketSearch::DeletePockets(pockets);
  EXPECT_EQ(0, pockets.Count());

  LumoList<McThroughPocketClue*> clues;
  // Built by placement new in storage from qv::AllocOrThrow, unlike the pockets above, so its
  // release has to match that.
  McThroughPocketClue* clue =
      new (qv::AllocOrThrow(sizeof(McThroughPocketClue))) McThroughPocketClue;
  clue->walkedFaces.Add(QVFACE());
  clues.Add(clue).Add(clue).Add(nullptr);
  ZQVPocketSearch::DeleteThroughPocketClues(clues);
  EXPECT_EQ(0, clues.Count());
  // The list is already empty, so this call must do nothing.
  ZQVPocketSearch::DeleteThroughPocketClues(clues);
}

}  // namespace
