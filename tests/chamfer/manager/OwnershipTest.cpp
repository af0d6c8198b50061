// What chamfer managers own and share: copies of a manager or of a feature destroyed in any
// order, the recogniser's chains and chamfers and the suppression journals released with the
// last manager that can reach them (the sanitizer run reports any left behind), and the
// process-wide sessions and switches, which one manager's end leaves to the others.
#include <gtest/gtest.h>

#include <memory>

#include "chamfer/SMChamferData.h"
#include "chamfer/ZQVChamferManager.h"
#include "framework/lib/QVSession.h"
#include "framework/mil/MILSwitches.h"
#include "tests/chamfer/ChamferTestUtil.h"
#include "tests/fixtures/ChamferBodies.h"
#include "tests/fixtures/Fixtures.h"

namespace {
const fx::PlateSize kPlate;          // 100 x 60 x 2
constexpr double kVolumeTol = 1e-6;  // relative

std::unique_ptr<ZQVChamferManager> Recognized(const QVBODY& body) {
  auto manager = std::make_unique<ZQVChamferManager>(body);
  manager->SetWallThickness(2.0);
  EXPECT_EQ(manager->RecognizeChamfer(), 1);
  return manager;
}

// The survivor still reads its features and can suppress them.
void ExpectUsable(ZQVChamferManager& survivor, const QVBODY& body) {
  const LumoList<SMChamferFeature*> features = survivor.GetSMChamferList();
  ASSERT_EQ(features.Count(), 1);
  EXPECT_EQ(ct::Faces(features[0]->GetFaces()).Count(), 4);
  EXPECT_EQ(survivor.SuppressChamfer(), 1);
  EXPECT_NEAR(ct::Volume(body), kPlate.Volume(), kVolumeTol * kPlate.Volume());
}

TEST(ManagerCopies, DestroyedInEitherOrder) {
  for (const bool originalFirst : {true, false}) {
    const QVHostBody body = fx::Body(fx::PlateWithOutlineChamfer(kPlate, 0.5));
    std::unique_ptr<ZQVChamferManager> original = Recognized(body.get());
    auto copy = std::make_unique<ZQVChamferManager>(*original);
    EXPECT_EQ(copy->GetWallThickness(), 2.0);
    (originalFirst ? original : copy).reset();
    ExpectUsable(originalFirst ? *copy : *original, body.get());
  }
}

TEST(ManagerCopies, AssignedOverAnotherManager) {
  const QVHostBody body = fx::Body(fx::PlateWithOutlineChamfer(kPlate, 0.5));
  const QVHostBody other = fx::Body(fx::PlateWithEdgeChamfer(kPlate, 0.5, 0.5));
  std::unique_ptr<ZQVChamferManager> original = Recognized(body.get());
  std::unique_ptr<ZQVChamferManager> target = Recognized(other.get());
  *target = *original;
  *target = *target;
  original.reset();
  ExpectUsable(*target, body.get());
}

TEST(FeatureCopies, DestroyedInAnyOrder) {
  const QVHostBody body = fx::Body(fx::PlateWithOutlineChamfer(kPlate, 0.5));
  std::unique_ptr<ZQVChamferManager> manager = Recognized(body.get());
  const SMChamferFeature& listed = *manager->GetSMChamferList()[0];
  auto copy = std::make_unique<SMChamferFeature>(listed);
  auto assigned = std::make_unique<SMChamferFeature>();
  *assigned = *copy;
  EXPECT_EQ(assigned->GetData(), listed.GetData()) << "copies share the data";
  copy.reset();
  manager.reset();
  EXPECT_EQ(ct::Faces(assigned->GetFaces()).Count(), 4);
  EXPECT_NEAR(assigned->GetLength1(), 0.5, 1e-9);
  EXPECT_EQ(assigned->GetData()->GetChain(), nullptr) << "the manager's end released the chain";
}

// A manager that opened nothing, ending while another works, leaves the other its session,
// its switches and its chains.
TEST(TwoManagers, OneEndingLeavesTheOtherWorking) {
  const int openBefore = qv::OpenSessionCount(qv::SessionKind::Cfl);
  const QVHostBody body = fx::Body(fx::PlateWithOutlineChamfer(kPlate, 0.5));
  std::unique_ptr<ZQVChamferManager> working = Recognized(body.get());
  { ZQVChamferManager idle(body.get()); }
  { ZQVChamferManager unbound; }
  EXPECT_EQ(chamferSupressionThruSM, 1);
  EXPECT_EQ(journalReleaseCtrl, 0);
  EXPECT_GT(qv::OpenSessionCount(qv::SessionKind::Cfl), openBefore);
  ExpectUsable(*working, body.get());
  EXPECT_NE(working->GetJournal(), nullptr);
  working.reset();
  EXPECT_EQ(chamferSupressionThruSM, 0);
  EXPECT_EQ(journalReleaseCtrl, 1);
  EXPECT_EQ(journal, nullptr);
  EXPECT_EQ(qv::OpenSessionCount(qv::SessionKind::Cfl), openBefore);
  EXPECT_EQ(qv::OpenSessionCount(qv::SessionKind::Framework), 0);
}

// Each manager owns the journals of its suppressions: the one ending first does not take the
// other's journal with it.
TEST(TwoManagers, EachKeepsItsOwnJournal) {
  const QVHostBody first = fx::Body(fx::PlateWithOutlineChamfer(kPlate, 0.5));
  const QVHostBody second = fx::Body(fx::PlateWithEdgeChamfer(kPlate, 0.5, 0.5));
  std::unique_ptr<ZQVChamferManager> a = Recognized(first.get());
  std::unique_ptr<ZQVChamferManager> b = Recognized(second.get());
  ASSERT_EQ(a->SuppressChamfer(), 1);
  KalVrmJournalList* journalOfA = a->GetJournal();
  ASSERT_EQ(b->SuppressChamfer(), 1);
  KalVrmJournalList* journalOfB = b->GetJournal();
  EXPECT_NE(journalOfA, journalOfB);
  a.reset();
  EXPECT_EQ(journal, journalOfB);
  b.reset();
  EXPECT_EQ(journal, nullptr);
}

// Recognition alone leaves the recogniser's chains and chamfers to the manager, which releases
// them at its end; a copy that recognised again releases its own set too.
TEST(RecognitionAlone, ReleasedWithTheManager) {
  const QVHostBody body = fx::Body(fx::RoundedPlateWithOutlineChamfer(kPlate, 5.0, 0.5));
  std::unique_ptr<ZQVChamferManager> manager = Recognized(body.get());
  ZQVChamferManager copy(*manager);
  EXPECT_EQ(copy.RecognizeChamfer(), 1);
  EXPECT_EQ(copy.GetSMChamferList().Count(), 2);
  EXPECT_EQ(manager->GetSMChamferList().Count(), 1);
  manager.reset();
}

}  // namespace
