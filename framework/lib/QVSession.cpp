#include "framework/lib/QVSession.h"

#include <algorithm>
#include <vector>

#include "framework/mil/QVSessionGate.h"

namespace qv {
namespace {
int openCount[kSessionKinds] = {};

std::vector<void (*)()>& LastCloseHooks(SessionKind kind) {
  static std::vector<void (*)()> hooks[kSessionKinds];
  return hooks[static_cast<int>(kind)];
}

void Open(SessionKind kind) {
  if (openCount[static_cast<int>(kind)]++ == 0) SessionOpened();
}

// At the last close the registered functions run first (by index: a function may register
// another), then the body contexts learn that this kind has no session open any more.
void Close(SessionKind kind) {
  int& count = openCount[static_cast<int>(kind)];
  if (count == 0 || --count > 0) return;
  const std::vector<void (*)()>& hooks = LastCloseHooks(kind);
  for (size_t i = 0; i < hooks.size(); ++i) hooks[i]();
  SessionClosed();
}
} // namespace

void OnLastClose(SessionKind kind, void (*fn)()) {
  std::vector<void (*)()>& hooks = LastCloseHooks(kind);
  if (fn && std::find(hooks.begin(), hooks.end(), fn) == hooks.end()) hooks.push_back(fn);
}

int OpenSessionCount(SessionKind kind) { return openCount[static_cast<int>(kind)]; }
} // namespace qv

using qv::SessionKind;

QVOutcome QVInitialize(const char* /*client*/) {
  qv::Open(SessionKind::Framework);
  return QVOutcome();
}

void QVUnInitialize() { qv::Close(SessionKind::Framework); }

int McPocketInitializeSession() {
  qv::Open(SessionKind::Pocket);
  return 0;
}

void McPocketTerminateSession(const QVBODY& /*body*/) { qv::Close(SessionKind::Pocket); }

void InitializeQVMergedFaceSession(const QVENTITY& /*body*/) { qv::Open(SessionKind::MergedFace); }

void TerminateQVMergedFaceSession() { qv::Close(SessionKind::MergedFace); }

QVOutcome CflInitializeSession() {
  qv::Open(SessionKind::Cfl);
  return QVOutcome();
}

void CflTerminateSession() { qv::Close(SessionKind::Cfl); }
