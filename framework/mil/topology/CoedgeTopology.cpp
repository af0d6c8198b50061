// Coedge and loop links.
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles_occt.h"

namespace {
// Passes the pointer on unchecked: callers test the record that holds the link, not the link
// itself.
MOD_COEDGE Wrap(qv::CoedgeRec* c) { return MOD_COEDGE(QVCOEDGE(c)); }
}  // namespace

MOD_EDGE MOD_COEDGE::edge() const {
  const qv::CoedgeRec* c = qv::CoedgeRecOf(h_);
  // Without a record the answer is a default-built object, so callers can chain queries without
  // testing each handle first.
  return c ? MOD_EDGE(QVEDGE(c->edge)) : MOD_EDGE();
}

MOD_FACE MOD_COEDGE::owner_face() const {
  const qv::CoedgeRec* c = qv::CoedgeRecOf(h_);
  return c ? MOD_FACE(QVFACE(c->face())) : MOD_FACE();
}

MOD_LOOP MOD_COEDGE::loop() const {
  const qv::CoedgeRec* c = qv::CoedgeRecOf(h_);
  return c ? MOD_LOOP(QVLOOP(c->loop)) : MOD_LOOP();
}

MOD_COEDGE MOD_COEDGE::next() const {
  const qv::CoedgeRec* c = qv::CoedgeRecOf(h_);
  return c ? Wrap(c->next) : MOD_COEDGE();
}

MOD_COEDGE MOD_COEDGE::previous() const {
  const qv::CoedgeRec* c = qv::CoedgeRecOf(h_);
  return c ? Wrap(c->prev) : MOD_COEDGE();
}

MOD_COEDGE MOD_COEDGE::partner() const {
  const qv::CoedgeRec* c = qv::CoedgeRecOf(h_);
  return c ? Wrap(c->partner) : MOD_COEDGE();
}

int MOD_COEDGE::is_reversed() const {
  const qv::CoedgeRec* c = qv::CoedgeRecOf(h_);
  // A handle without a record also gives 0, so 0 alone does not show that a forward coedge exists.
  return c && c->reversed() ? 1 : 0;
}

MOD_EDGE MILCoEdge::GetEdge() const { return edge(); }

MOD_COEDGE MOD_LOOP::start() const {
  const qv::LoopRec* l = qv::LoopRecOf(h_);
  // The empty test must come before front(), which is undefined on an empty vector.
  return l && !l->coedges.empty() ? Wrap(l->coedges.front()) : MOD_COEDGE();
}

MOD_FACE MOD_LOOP::face() const {
  const qv::LoopRec* l = qv::LoopRecOf(h_);
  return l ? MOD_FACE(QVFACE(l->face)) : MOD_FACE();
}

void MOD_LOOP::all_coedges(QVEntSink out) const {
  // Adds in the loop's stored order, so the first one added is the coedge start() returns.
  if (const qv::LoopRec* l = qv::LoopRecOf(h_))
    for (qv::CoedgeRec* c : l->coedges) out.Add(QVCOEDGE(c));
}

int MILLoop::IsExternal() const {
  const qv::LoopRec* l = qv::LoopRecOf(h_);
  // Gives 0 both for an inner loop and for a handle without a record.
  return l && l->isOuter ? 1 : 0;
}
