// Recognition options and clue flags: defaults, the legacy clue setter, the legacy derivation
// of a mode per kind and the consolidation of clue faces.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "foundation/ZQVError.h"
#include "interface/ZQVRecogManagerData.h"
#include "interface/ZQVRecogOptions.h"
#include "tests/interface/SessionFixture.h"

namespace {

// Walls, bends, flanges and stamps, in the order in which the tables below list their expected
// values.
constexpr int kKinds[] = {1, 3, 6, 7};

TEST(RecogOptions, DefaultSwitchesModesAndFlags) {
  const ZQVRecogOptions o;
  // Types in neither set, such as 24, are not switches. GetTypeSwitch gives 0 for them as it does
  // for a switch that is off, so IsSwitchType is needed to tell the two apart.
  const std::set<int> on = {12, 13, 18, 19, 20, 21, 22, 23, 25, 26};
  const std::set<int> off = {11, 14, 15, 28, 29, 30, 31, 32, 38};
  // The range runs past the lowest and highest switch types, 11 and 38, to cover numbers outside
  // the table.
  for (int type = -1; type <= 40; ++type) {
    const int expected = on.count(type) ? 1 : 0;
    EXPECT_EQ(o.GetTypeSwitch(type), expected) << "type " << type;
    EXPECT_EQ(ZQVRecogOptions::IsSwitchType(type), (on.count(type) || off.count(type)) ? 1 : 0)
        << "type " << type;
  }
  // This flag is switch type 38 and the next one is type 22, read through named getters; later
  // tests set them by number.
  EXPECT_EQ(o.GetPropagatedFlangeRecogFlag(), 0);
  EXPECT_EQ(o.GetPointStampRecogFlag(), 1);
  for (int k : kKinds) {
    int mode = -1;
    o.GetFeatRecogMode(k, mode);
    EXPECT_EQ(mode, 1) << "kind " << k;
    EXPECT_EQ(o.GetFullRecogFlag(k), 1);
    EXPECT_EQ(o.GetRecogFlag(k), 1);
  }
  EXPECT_EQ(o.GetFullRecogFlag(2), 0);
  EXPECT_EQ(o.GetRecogFlag(24), 0);
  EXPECT_EQ(o.GetConnectorsStatus(), 0);
  EXPECT_EQ(o.GetGenerateRecreationInfoFlag(), 0);
}

TEST(RecogOptions, OtherTypesSetNothingAndLeaveOutputsUnchanged) {
  ZQVRecogOptions o;
  // Type 12 is a switch but not a kind, so it has no mode to set; type 24 is neither.
  o.SetFeatRecogMode(12, 3);
  o.SetTypeSwitch(24, 1);
  int mode = 42;
  o.GetFeatRecogMode(12, mode);
  EXPECT_EQ(mode, 42);
  EXPECT_EQ(o.GetTypeSwitch(24), 0);
  o.SetFeatRecogMode(3, 9);  // stored unchecked
  o.GetFeatRecogMode(3, mode);
  EXPECT_EQ(mode, 9);
}

class RecogOptionsOnPlate : public PlateTest {};

TEST_F(RecogOptionsOnPlate, ClueListsAreCopiedWithTheOptions) {
  ZQVRecogOptions o;
  o.SetClueFaces(3, Faces({0, 1}), Faces({2}));
  o.SetFacesToRemoveDefinitely(Faces({5}));
  o.SetTypeSwitch(38, 1);
  const ZQVRecogOptions copy(o);
  ZQVRecogOptions assigned;
  assigned = o;
  for (const ZQVRecogOptions* c : {&copy, static_cast<const ZQVRecogOptions*>(&assigned)}) {
    LumoEntList<QVFACE> clue, excluded, remove;
    c->GetClueFaces(3, clue, excluded);
    c->GetFacesToRemoveDefinitely(remove);
    EXPECT_EQ(AsVector(clue), AsVector(Faces({0, 1})));
    EXPECT_EQ(AsVector(excluded), AsVector(Faces({2})));
    EXPECT_EQ(AsVector(remove), AsVector(Faces({5})));
    EXPECT_EQ(c->GetPropagatedFlangeRecogFlag(), 1);
  }
  // Each list starts with one face, so clearing it or adding to it would change the count.
  LumoEntList<QVFACE> untouchedClue = Faces({4}), untouchedExcluded = Faces({4});
  o.GetClueFaces(12, untouchedClue, untouchedExcluded);
  EXPECT_EQ(untouchedClue.Count(), 1);
  EXPECT_EQ(untouchedExcluded.Count(), 1);
}

TEST_F(RecogOptionsOnPlate, ConsolidationExcludesTheOtherKindsCluesAheadOfTheFormerOnes) {
  ZQVRecogOptions o;
  const LumoEntList<QVFACE> none;
  o.SetClueFaces(3, Faces({0}), none);           // a
  // Face 0 is already excluded here and is also the clue of kind 3, so consolidation has to move
  // it to the front without listing it twice: {3, 0} becomes {0, 3}.
  o.SetClueFaces(6, Faces({1}), Faces({3, 0}));  // b; d and a excluded before
  o.SetClueFaces(7, Faces({2}), none);           // c
  // The second run must give the same lists: consolidating again adds no duplicates and keeps the
  // order.
  for (int run = 0; run < 2; ++run) {
    o.ConsolidateClueFaces();
    // Kind 1 has no clues and gets those of kinds 3 and 6. Kind 3 gets only face 1, as its own
    // clue is left out. Face 2, the clue of kind 7, is in none of the lists.
    const std::vector<std::vector<QVFACE>> expected = {
        AsVector(Faces({0, 1})), AsVector(Faces({1})), AsVector(Faces({0, 3})),
        AsVector(Faces({0, 1}))};
    for (int k = 0; k < 4; ++k) {
      LumoEntList<QVFACE> clue, excluded;
      o.GetClueFaces(kKinds[k], clue, excluded);
      EXPECT_EQ(AsVector(excluded), expected[k]) << "kind " << kKinds[k] << " run " << run;
    }
  }
}

// The modes that the legacy derivation gives after the session's clue setter and flags.
struct LegacyCase {
  const char* name;
  // Changes a fresh session before the derivation; the list passed in holds faces 0 and 1, hence
  // the clue counts of 2.
  std::function<void(ZQVRecogManagerData&, const LumoEntList<QVFACE>&)> setup;
  int modes[4];       // walls, bends, flanges, stamps
  int clueCounts[4];  // clue faces of each kind afterwards
};

TEST_F(RecogOptionsOnPlate, LegacyFlagsBecomeModes) {
  const LumoEntList<QVFACE> none;
  // In these rows a kind left on keeps mode 1. A kind switched off gets mode 2 if it has clues and
  // 3 if it has none, except walls, which get 2 even without clues.
  const LegacyCase cases[] = {
      {"fresh",
       [](ZQVRecogManagerData&, const LumoEntList<QVFACE>&) {},
       {1, 1, 1, 1},
       {0, 0, 0, 0}},
      {"bend off with clues",
       [](ZQVRecogManagerData& s, const LumoEntList<QVFACE>& f) { s.SetClueFaces(3, 0, f); },
       {1, 2, 1, 1},
       {0, 2, 0, 0}},
      {"bend off without clues",
       [&](ZQVRecogManagerData& s, const LumoEntList<QVFACE>&) { s.SetClueFaces(3, 0, none); },
       {1, 3, 1, 1},
       {0, 0, 0, 0}},
      {"wall off without clues",
       [&](ZQVRecogManagerData& s, const LumoEntList<QVFACE>&) { s.SetClueFaces(1, 0, none); },
       {2, 1, 1, 1},
       {0, 0, 0, 0}},
      {"full recognition off",
       [](ZQVRecogManagerData& s, const LumoEntList<QVFACE>&) {
         s.ClueFlags().SetFullRecognitionFlag(0);
       },
       {2, 3, 3, 3},
       {0, 0, 0, 0}},
      {"full recognition off, stamp clues",
       [](ZQVRecogManagerData& s, const LumoEntList<QVFACE>& f) {
         s.ClueFlags().SetFullRecognitionFlag(0);
         // The flag 1 given with the clues does not bring back mode 1 while full recognition is
         // off; the clues only turn mode 3 into 2.
         s.SetClueFaces(7, 1, f);
       },
       {2, 3, 3, 2},
       {0, 0, 0, 2}},
  };
  for (const LegacyCase& c : cases) {
    ZQVRecogManagerData session(body.get());
    session.Options().SetClueFaces(6, none, Faces({4}));  // replaced by the derivation
    c.setup(session, Faces({0, 1}));
    // The cases change the clue flags, while the modes are read from the options, so the flags are
    // carried over before the modes are derived.
    session.SyncClueFlagsToOptions();
    session.ApplyLegacyClueOptions();
    for (int k = 0; k < 4; ++k) {
      int mode = -1;
      LumoEntList<QVFACE> clue, excluded;
      session.Options().GetFeatRecogMode(kKinds[k], mode);
      session.Options().GetClueFaces(kKinds[k], clue, excluded);
      EXPECT_EQ(mode, c.modes[k]) << c.name << ", kind " << kKinds[k];
      EXPECT_EQ(clue.Count(), c.clueCounts[k]) << c.name << ", kind " << kKinds[k];
      // This includes kind 6, which was given face 4 as excluded before the derivation.
      EXPECT_EQ(excluded.Count(), 0) << c.name << ", kind " << kKinds[k];
    }
  }
}

TEST_F(RecogOptionsOnPlate, LegacyClueSetterAcceptsKindsAnyFeatureAndSwitchTypesOnly) {
  // Type 0 for any feature, the four kinds and the 19 switch types from the default test. Numbers
  // between them, such as 2 or 24, are refused.
  const std::set<int> accepted = {0,  1,  3,  6,  7,  11, 12, 13, 14, 15, 18, 19,
                                  20, 21, 22, 23, 25, 26, 28, 29, 30, 31, 32, 38};
  const int wrongInput = ZQVError.MessageCode(ZQV_ERROR_wrong_input);
  ZQVRecogManagerData session(body.get());
  for (int type = -3; type <= 42; ++type) {
    // One session serves the whole loop, so the outcome must depend on the type alone and not on
    // earlier calls.
    const QVOutcome outcome = session.SetClueFaces(type, 1, Faces({0}));
    EXPECT_EQ(outcome.code(), accepted.count(type) ? 0 : wrongInput) << "type " << type;
  }
}

TEST_F(RecogOptionsOnPlate, SwitchTypesIgnoreTheFaces) {
  ZQVRecogManagerData session(body.get());
  // The call succeeds and turns switch 22 off, but its two faces are dropped; the loop below finds
  // no trace of them under any kind.
  EXPECT_TRUE(session.SetClueFaces(22, 0, Faces({0, 1})).IsSuccess());
  EXPECT_EQ(session.Options().GetPointStampRecogFlag(), 0);
  for (int k : kKinds) {
    LumoEntList<QVFACE> legacy;
    session.Options().GetLegacyClueFaces(k, legacy);
    EXPECT_EQ(legacy.Count(), 0) << "kind " << k;
  }
}

}  // namespace
