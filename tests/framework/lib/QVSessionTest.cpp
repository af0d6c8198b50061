/*
 * Checks the session counters, one for each kind: opens nest, surplus closes leave the count at
 * zero, and hooks registered for a kind run when its count falls to zero. The hooks append to one
 * shared string, so both their order and the count they see can be read back from it.
 */
#include "framework/lib/QVSession.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/mil/QVSessionGate.h"

namespace {

using qv::SessionKind;

std::string closeLog;
void LogA() { closeLog += "a"; }
void LogB() { closeLog += "b"; }
void LogCountAtClose() { closeLog += std::to_string(qv::OpenSessionCount(SessionKind::Cfl)); }

TEST(QVSession, CountsNestAndNeverGoBelowZero) {
  const int before = qv::OpenSessionCount(SessionKind::Pocket);
  EXPECT_EQ(McPocketInitializeSession(), 0);
  EXPECT_EQ(McPocketInitializeSession(), 0);
  EXPECT_EQ(qv::OpenSessionCount(SessionKind::Pocket), before + 2);
  // There are before + 2 sessions open at this point, so the loop makes two closes too many and
  // the count must still end at 0.
  for (int i = 0; i < before + 4; ++i) McPocketTerminateSession(QVBODY());
  EXPECT_EQ(qv::OpenSessionCount(SessionKind::Pocket), 0);

  EXPECT_EQ(QVInitialize("test").code(), 0);
  EXPECT_TRUE(qv::AnySessionOpen());
  QVUnInitialize();
  QVUnInitialize();
  EXPECT_EQ(qv::OpenSessionCount(SessionKind::Framework), 0);
}

TEST(QVSession, LastCloseRunsItsHooksInRegistrationOrder) {
  qv::OnLastClose(SessionKind::Cfl, &LogA);
  qv::OnLastClose(SessionKind::Cfl, &LogCountAtClose);
  qv::OnLastClose(SessionKind::Cfl, &LogB);
  qv::OnLastClose(SessionKind::Cfl, &LogA);  // already registered
  closeLog.clear();
  EXPECT_TRUE(CflInitializeSession().IsSuccess());
  EXPECT_TRUE(CflInitializeSession().IsSuccess());
  CflTerminateSession();
  EXPECT_EQ(closeLog, "");  // not the last close
  CflTerminateSession();
  // The digit is the count seen by the second hook: it is already 0 when the hooks run. The
  // repeated registration of LogA adds no second "a".
  EXPECT_EQ(closeLog, "a0b");
  CflTerminateSession();  // unbalanced: nothing more
  EXPECT_EQ(closeLog, "a0b");

  closeLog.clear();
  InitializeQVMergedFaceSession(QVENTITY());
  TerminateQVMergedFaceSession();
  EXPECT_EQ(closeLog, "");  // hooks belong to their kind
  EXPECT_EQ(qv::OpenSessionCount(SessionKind::MergedFace), 0);
}

} // namespace
