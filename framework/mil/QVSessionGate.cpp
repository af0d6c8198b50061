// Session counter of the framework and the bookkeeping of live and deferred body contexts.
#include "framework/mil/QVSessionGate.h"

#include <algorithm>

#include "framework/mil/BodyContext_occt.h"
#include "framework/mil/ContextRegistry.h"

namespace qv {
namespace {
int openSessions = 0;
std::vector<BodyContext*> liveContexts;
std::vector<BodyContext*> deferredContexts;

void Erase(std::vector<BodyContext*>& v, BodyContext* ctx) {
  v.erase(std::remove(v.begin(), v.end(), ctx), v.end());
}

// Deletes the deferred contexts that still have no host reference.
void FlushDeferred() {
  std::vector<BodyContext*> pending;
  pending.swap(deferredContexts);
  for (BodyContext* ctx : pending)
    if (ctx->HostReferences() == 0) delete ctx;
}
}  // namespace

void SessionOpened() { ++openSessions; }

void SessionClosed() {
  if (openSessions == 0) return;
  if (--openSessions == 0) FlushDeferred();
}

bool AnySessionOpen() { return openSessions > 0; }

void RegisterContext(BodyContext* ctx) { liveContexts.push_back(ctx); }

void UnregisterContext(BodyContext* ctx) {
  Erase(liveContexts, ctx);
  Erase(deferredContexts, ctx);
}

const std::vector<BodyContext*>& LiveContexts() { return liveContexts; }

void DeferRelease(BodyContext* ctx) {
  if (std::find(deferredContexts.begin(), deferredContexts.end(), ctx) == deferredContexts.end())
    deferredContexts.push_back(ctx);
}
}  // namespace qv
