// Chains of the given chamfers under the chain controls, and their release.
#include "tests/framework/lib/chamfer/ChamferTestShapes.h"

namespace {
using ct::CflTest;

struct ControlsCase {
  const char* name;
  // When false, a null pointer is passed in place of controls; that must give the same single
  // chain as the default {1, 0, 0}.
  bool useControls;
  // In the order the cases set them: link features at shared ends, require tangency, allow
  // branches.
  CflChainControls controls;
  int chains;  // chains of the four mitred plate chamfers
};

const ControlsCase kControls[] = {
    {"default controls {1, 0, 0}", true, {1, 0, 0}, 1},
    {"no controls", false, {}, 1},
    {"branches allowed", true, {1, 0, 1}, 1},
    {"shared ends not linked", true, {0, 0, 0}, 4},
    {"tangency required (mitres are sharp)", true, {1, 1, 0}, 4},
};

class ChamferChainControls : public CflTest, public ::testing::WithParamInterface<ControlsCase> {};

TEST_P(ChamferChainControls, PlateChamfersChainAcrossTheirMitres) {
  const ControlsCase& c = GetParam();
  const QVHostBody body = fx::Body(fx::ChamferedPlate(0.5));
  const LumoList<CflFeature*> found = Recognize(body.get());
  ASSERT_EQ(found.Count(), 4);
  ASSERT_EQ(CflChainChamfils(found, chains, c.useControls ? &c.controls : nullptr).code(), 0);
  ASSERT_EQ(chains.Count(), c.chains) << c.name;
  for (int i = 0; i < chains.Count(); ++i) {
    CflChain* chain = chains[i];
    const int members = chain->features().Count();
    // The four chamfers are either linked into one chain of 4 or left as 4 chains of 1, so the
    // division gives the size of each chain.
    EXPECT_EQ(members, 4 / c.chains) << c.name;
    // Only the full ring of four closes on itself; a chain of one stays open.
    EXPECT_EQ(chain->IsClosed(), members == 4) << c.name;
    LumoList<CflChain*> leaves;
    chain->GetLeafChains(leaves);
    EXPECT_EQ(leaves.Count(), 1);
    EXPECT_EQ(leaves[0], chain);
    for (int k = 0; k < members; ++k) {
      CflFeature* f = chain->features()[k];
      EXPECT_EQ(f->GetChain(), chain) << c.name;
      // Chaining also updates the data of each member, which now lists the faces of its new chain.
      EXPECT_EQ(f->GetData()->chainFaces.Count(), members) << c.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Controls, ChamferChainControls, ::testing::ValuesIn(kControls));

using ChamferChains = CflTest;

TEST_F(ChamferChains, ClosedChainWalksRoundThePlateWithAlignedSides) {
  const QVHostBody body = fx::Body(fx::ChamferedPlate(0.5));
  const LumoList<CflFeature*> found = Recognize(body.get());
  ASSERT_EQ(CflChainChamfils(found, chains, nullptr).code(), 0);
  ASSERT_EQ(chains.Count(), 1);
  const LumoList<CflFeature*> members = chains[0]->features();
  ASSERT_EQ(members.Count(), 4);
  const QVFACE top = fx::FaceAt(body.get(), gp_Pnt(20, 15, 1));
  // Whether the top face is on side 1 or side 2 is not fixed. The first member decides, and the
  // others have to agree with it.
  const bool topFirst = members[0]->GetData()->support1.Find(top);
  for (int k = 0; k < 4; ++k) {
    const CflFeatureData& d = *members[k]->GetData();
    EXPECT_EQ(d.support1.Find(top) == 1, topFirst) << "member " << k << " is aligned";
    // Consecutive members share a mitre edge: the face of the next lies across an end coedge.
    const QVFACE next = members[(k + 1) % 4]->GetData()->GetFace();
    EXPECT_TRUE(MOD_FACE(d.GetFace()).IsAdjacent(MOD_FACE(next))) << "member " << k;
  }
  // If side 1 is the top, the four chamfers share one face there. Otherwise side 1 holds four
  // different side walls of the plate. The boundary has one edge for each chamfer in both cases.
  EXPECT_EQ(chains[0]->support1.Count(), topFirst ? 1 : 4);
  EXPECT_EQ(chains[0]->boundary1.Count(), 4);
}

TEST_F(ChamferChains, EmptyNullAndRepeatedInput) {
  // An empty list is no error: the call succeeds and yields no chain.
  EXPECT_EQ(CflChainChamfils(LumoList<CflFeature*>(), chains, nullptr).code(), 0);
  EXPECT_EQ(chains.Count(), 0);
  const QVHostBody body = fx::Body(fx::ChamferedPlate(0.5));
  LumoList<CflFeature*> input = Recognize(body.get());
  // The null is skipped and the repeated feature joins the chain once, so there are still 4
  // members.
  input.Add(nullptr);
  input.Add(input[0]);
  ASSERT_EQ(CflChainChamfils(input, chains, nullptr).code(), 0);
  ASSERT_EQ(chains.Count(), 1);
  EXPECT_EQ(chains[0]->features().Count(), 4);
}

TEST_F(ChamferChains, SingleChamferIsAnOpenChainOfOne) {
  const QVHostBody body = fx::Body(ct::TwoDistanceChamferBox());
  const LumoList<CflFeature*> found = Recognize(body.get());
  ASSERT_EQ(CflChainChamfils(found, chains, nullptr).code(), 0);
  ASSERT_EQ(chains.Count(), 1);
  EXPECT_EQ(chains[0]->features().Count(), 1);
  EXPECT_FALSE(chains[0]->IsClosed());
}

TEST_F(ChamferChains, DeletedChainsGiveTheFeaturesBackTheirSessionChain) {
  const QVHostBody body = fx::Body(fx::ChamferedPlate(0.5));
  const LumoList<CflFeature*> found = Recognize(body.get());
  // Recognition has already put the chamfers into a session chain; the new chain takes its place
  // until it is deleted.
  CflChain* session = found[0]->GetChain();
  ASSERT_NE(session, nullptr);
  ASSERT_EQ(CflChainChamfils(found, chains, nullptr).code(), 0);
  ASSERT_EQ(chains.Count(), 1);
  EXPECT_NE(found[0]->GetChain(), session);
  LumoList<CflChain*> twice = chains;
  // A chain listed twice must be deleted once, and the null ignored.
  twice.Add(chains[0]);
  twice.Add(nullptr);
  CflDeleteChains(twice);
  // The list still holds the pointer to the deleted chain, so it is emptied before anything can
  // use it again.
  chains = LumoList<CflChain*>();
  for (int i = 0; i < found.Count(); ++i) EXPECT_EQ(found[i]->GetChain(), session);
}

}  // namespace
