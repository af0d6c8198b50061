#pragma once
// Sessions of the framework: process-wide counters. Opening increments, closing decrements
// (never below 0); work happens at the first open and the last close only, so nested and
// unbalanced use is harmless. While any session of any kind is open, releasing a body is
// deferred to the last close.
#include "framework/lib/QVOutcome.h"
#include "framework/mil/QVHandles.h"

// Framework session; the client name is not used. Answers code 0.
QVOutcome QVInitialize(const char* client);
void QVUnInitialize();

// Pocket recogniser session; answers 0. The body is not used.
int McPocketInitializeSession();
void McPocketTerminateSession(const QVBODY& body);

// Merged-face session; its last close deletes the merged faces still in the store.
void InitializeQVMergedFaceSession(const QVENTITY& body);
void TerminateQVMergedFaceSession();

// Fillet and chamfer recogniser session; answers code 0. Its last close ends the session's
// face attributes and chains.
QVOutcome CflInitializeSession();
void CflTerminateSession();

namespace qv {
enum class SessionKind { Framework = 0, Pocket, MergedFace, Cfl };
constexpr int kSessionKinds = 4;

// Registers fn to run at every last close of kind, after the functions registered before it;
// registering a function twice for one kind keeps one registration.
void OnLastClose(SessionKind kind, void (*fn)());
// How many sessions of kind are open.
int OpenSessionCount(SessionKind kind);
} // namespace qv
