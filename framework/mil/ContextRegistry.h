#pragma once
// Process-wide bookkeeping of the body contexts: the live contexts in creation order (attribute
// definitions walk them when they die) and the contexts whose last host reference was released
// while a framework session was open. Layer-internal.
#include <vector>

#include "framework/mil/MODAttrib.h"

namespace qv {
class BodyContext;

void RegisterContext(BodyContext* ctx);
// Forgets the context in both lists; called by its destructor.
void UnregisterContext(BodyContext* ctx);
const std::vector<BodyContext*>& LiveContexts();
// Deletes the context at the close of the last session unless a host reference came back.
void DeferRelease(BodyContext* ctx);

// Deletes every attribute attached to the record (each detaches itself), in attach order.
inline void DeleteAttributes(EntityRec* rec) {
  while (!rec->attribs.empty()) delete rec->attribs.front();
}
}  // namespace qv
