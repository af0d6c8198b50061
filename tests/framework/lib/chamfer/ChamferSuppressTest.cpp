// Chamfer suppression: the body rebuilt in place, the features suppressed, the journal
// switch, and failures that leave the body as it was.
#include "framework/mil/KalVrmJournal_occt.h"
#include "framework/mil/MILSwitches.h"
#include "framework/mil/MODEdge.h"
#include "tests/framework/lib/chamfer/ChamferTestShapes.h"

namespace {
using ct::CflTest;

// Suppresses recognised chamfers and checks the resulting solid, the surviving handles and the
// journal. Recognize fills features, RecognizeAndChain groups them into chains, and
// CflSuppressChamfils then works on the body through those chains. The variables journal and
// journalReleaseCtrl live outside the fixture and outlast a test, so TearDown has to reset both.
// With journalReleaseCtrl at 0 a test must put each journal it gets into owned, or nothing here
// deletes it.
class ChamferSuppress : public CflTest {
 protected:
  void TearDown() override {
    CflTest::TearDown();
    for (KalVrmJournalList* j : owned) delete j;
    // With the switch at 0 the current journal may also be in owned, and deleting it here would
    // free it twice.
    if (journalReleaseCtrl != 0) delete journal;
    journal = nullptr;
    journalReleaseCtrl = 1;
  }

  // Recognises and chains the chamfers of body.
  void RecognizeAndChain(const QVBODY& body) {
    // A failed ASSERT leaves only this helper, so the calling test still runs on.
    ASSERT_EQ(CflChainChamfils(Recognize(body), chains, nullptr).code(), 0);
  }

  std::vector<KalVrmJournalList*> owned;  // journals left to the test by journalReleaseCtrl = 0
};

TEST_F(ChamferSuppress, PlateGetsItsSharpEdgesBackInPlace) {
  const QVHostBody body = fx::Body(fx::ChamferedPlate(0.5));
  RecognizeAndChain(body.get());
  ASSERT_EQ(features.Count(), 4);
  // The handles are taken before the suppression, so that the same ones can be tested for life
  // afterwards.
  const QVFACE top = fx::FaceAt(body.get(), gp_Pnt(20, 15, 1));
  const QVFACE bottom = fx::FaceAt(body.get(), gp_Pnt(20, 15, 0));
  const QVFACE chamfer = features[0]->GetData()->GetFace();
  ASSERT_FALSE(top.IsNull());

  ASSERT_EQ(CflSuppressChamfils(body.get(), chains, CflSuppressionControls()).code(), 0);
  const TopoDS_Shape& shape = qv::ShapeOf(body.get());
  // The full 40 x 30 x 1 block is 1200; any chamfer left would make it smaller.
  EXPECT_NEAR(ct::Volume(shape), 40.0 * 30.0 * 1.0, 1e-6);
  // The four chamfer faces are gone from the ten, leaving the six of a box.
  EXPECT_EQ(ct::FaceCount(shape), 6);
  EXPECT_TRUE(top.IsLive()) << "kept faces keep their handles";
  EXPECT_TRUE(bottom.IsLive());
  EXPECT_EQ(fx::FaceAt(body.get(), gp_Pnt(20, 15, 1)), top);
  // With c = 0.5 the side face used to end at z = 0.5, so the point at z = 1 was off the body.
  EXPECT_EQ(fx::FaceAt(body.get(), gp_Pnt(0, 15, 1)), fx::FaceAt(body.get(), gp_Pnt(0, 15, 0.5)))
      << "the side face reaches the top again";
  EXPECT_FALSE(chamfer.IsLive());
  for (int i = 0; i < features.Count(); ++i) {
    EXPECT_TRUE(features[i]->IsSuppressed());
    const LumoEntList<QVEDGE> edges = features[i]->GetTreeData()->GetEdges();
    ASSERT_EQ(edges.Count(), 1) << "the sharp edge left between the supports";
    MOD_FACE f1, f2;
    MOD_EDGE(edges[0]).adjacent_faces(f1, f2);
    // The top may be either neighbour, as the test does not rely on the order of adjacent_faces.
    EXPECT_TRUE(f1.entity() == top || f2.entity() == top);
    EXPECT_NEAR(MOD_EDGE(edges[0]).mid_pos().z(), 1.0, 1e-9);
  }
}

TEST_F(ChamferSuppress, TwoDistanceChamferLeavesTheBoxCorner) {
  const QVHostBody body = fx::Body(ct::TwoDistanceChamferBox());
  RecognizeAndChain(body.get());
  ASSERT_EQ(CflSuppressChamfils(body.get(), chains, CflSuppressionControls()).code(), 0);
  // The chamfer cut away a prism of 1 * 2 / 2 * 10 = 10, so the volume goes from 990 back to 1000.
  EXPECT_NEAR(ct::Volume(qv::ShapeOf(body.get())), 1000.0, 1e-6);
  EXPECT_FALSE(fx::EdgeAt(body.get(), gp_Pnt(10, 10, 5)).IsNull());
}

TEST_F(ChamferSuppress, JournalRecordsTheModification) {
  const QVHostBody body = fx::Body(fx::ChamferedPlate(0.5));
  RecognizeAndChain(body.get());
  const QVFACE top = fx::FaceAt(body.get(), gp_Pnt(20, 15, 1));
  const QVFACE chamfer = features[0]->GetData()->GetFace();
  ASSERT_EQ(CflSuppressChamfils(body.get(), chains, CflSuppressionControls()).code(), 0);
  ASSERT_NE(journal, nullptr);
  EXPECT_FALSE(journal->history.IsNull());
  bool topKept = false, chamferRemoved = false;
  // A pair maps a face to what became of it: a kept face to itself, a removed one to a null
  // handle. The flags gather over all pairs, so their order does not matter.
  for (const auto& [from, to] : journal->pairs) {
    topKept |= from == top && to == top;
    chamferRemoved |= from == chamfer && to.IsNull();
  }
  EXPECT_TRUE(topKept);
  EXPECT_TRUE(chamferRemoved);
}

TEST_F(ChamferSuppress, EachSuppressionReplacesTheJournal) {
  // Set before the first suppression, so that the second call does not release the journal the
  // test still holds.
  journalReleaseCtrl = 0;  // the caller keeps the previous journals
  const QVHostBody a = fx::Body(fx::ChamferedPlate(0.5));
  const QVHostBody b = fx::Body(ct::TwoDistanceChamferBox());
  RecognizeAndChain(a.get());
  ASSERT_EQ(CflSuppressChamfils(a.get(), chains, CflSuppressionControls()).code(), 0);
  KalVrmJournalList* first = journal;
  ASSERT_NE(first, nullptr);
  // Stored at once, so it is freed even if a later ASSERT ends the test.
  owned.push_back(first);
  CflDeleteChains(chains);
  // The list still holds the deleted pointers; without a new one the next suppression and TearDown
  // would use them again.
  chains = LumoList<CflChain*>();
  RecognizeAndChain(b.get());
  ASSERT_EQ(CflSuppressChamfils(b.get(), chains, CflSuppressionControls()).code(), 0);
  EXPECT_NE(journal, first);
  EXPECT_FALSE(first->pairs.empty()) << "the previous journal is still the caller's";
  owned.push_back(journal);
  journal = nullptr;
}

TEST_F(ChamferSuppress, FailuresLeaveTheBodyAsItWas) {
  const QVHostBody plate = fx::Body(fx::ChamferedPlate(0.5));
  const QVHostBody other = fx::Body(fx::Plate());
  RecognizeAndChain(plate.get());
  const TopoDS_Shape before = qv::ShapeOf(other.get());
  const TopoDS_Shape plateBefore = qv::ShapeOf(plate.get());

  // The top face of a plain plate cannot be removed: nothing can close the gap.
  auto* data = new CflFeatureData(fx::FaceAt(other.get(), gp_Pnt(20, 15, 1)));
  // A hand-made feature that claims the whole top face is a chamfer, to get past recognition and
  // reach the face removal.
  CflFeature* top = new CflFeature(data, new CflChamferShape(QV_PI / 4.0, QV_PI / 4.0, 1.0));
  features.Add(top);
  LumoList<CflChain*> impossible;
  impossible.Add(new CflLeafChain);
  impossible[0]->AddFeature(top);
  // TearDown releases the chain through chains. The list now holds the plate's own chain as well
  // as this one, and the second row below passes both.
  chains.AppendList(impossible);

  LumoList<CflChain*> nullChain;
  nullChain.Add(nullptr);
  struct Row {
    const char* name;
    QVBODY body;
    const LumoList<CflChain*>* chains;
  } rows[] = {{"null body", QVBODY(), &impossible},
              {"chamfers of another body", other.get(), &chains},
              {"null chain", other.get(), &nullChain},
              {"face removal the kernel refuses", other.get(), &impossible}};
  for (const Row& r : rows) {
    EXPECT_NE(CflSuppressChamfils(r.body, *r.chains, CflSuppressionControls()).code(), 0) << r.name;
    // The first row passes a null body, but the plain plate is checked after every row, so a
    // change made by any of them shows up.
    EXPECT_TRUE(qv::ShapeOf(other.get()).IsEqual(before)) << r.name;
    EXPECT_EQ(journal, nullptr) << r.name;
  }
  EXPECT_TRUE(qv::ShapeOf(plate.get()).IsEqual(plateBefore));
  // The list includes the hand-made feature, so a failed call must not mark that one either.
  for (int i = 0; i < features.Count(); ++i) EXPECT_FALSE(features[i]->IsSuppressed());
}

// No chains is a success with code 0, unlike the null chain above, and it creates no journal.
TEST_F(ChamferSuppress, EmptyChainListChangesNothing) {
  const QVHostBody body = fx::Body(fx::ChamferedPlate(0.5));
  const TopoDS_Shape before = qv::ShapeOf(body.get());
  EXPECT_EQ(CflSuppressChamfils(body.get(), LumoList<CflChain*>(), CflSuppressionControls()).code(),
            0);
  EXPECT_TRUE(qv::ShapeOf(body.get()).IsEqual(before));
  EXPECT_EQ(journal, nullptr);
}

}  // namespace
