// Attribute definitions and attributes. A definition has a process-unique serial; attributes
// remember the serial of their definition, so a definition made later at a recycled address
// never matches them. A dying definition sweeps its attributes off every live record.
#include "framework/mil/MODAttrib.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <unordered_set>

#include "framework/mil/BodyContext_occt.h"
#include "framework/mil/ContextRegistry.h"

namespace {
// A function-local static is built on first use, so a definition created during static
// initialization still finds the map ready.
std::map<std::string, MOD_ATTRIB_DEF*>& DefsByName() {
  static std::map<std::string, MOD_ATTRIB_DEF*> defs;
  return defs;
}

// Holds addresses only, so IsLive can test a pointer to a deleted definition without dereferencing
// it.
std::unordered_set<const MOD_ATTRIB_DEF*>& LiveDefs() {
  static std::unordered_set<const MOD_ATTRIB_DEF*> defs;
  return defs;
}

// Starts at 1 because 0 is the serial of an attribute built with a dead or null definition.
unsigned long nextSerial = 1;

bool IsLive(const MOD_ATTRIB_DEF* def) { return def && LiveDefs().count(def) > 0; }

std::vector<MOD_ATTRIB*>::iterator FindOn(qv::EntityRec* rec, unsigned long serial) {
  return std::find_if(rec->attribs.begin(), rec->attribs.end(),
                      [serial](const MOD_ATTRIB* a) { return a->def_serial() == serial; });
}

// Calls fn on every live record of the context: body, faces with their loops and coedges,
// edges, vertices.
template <class F>
void ForEachRecord(qv::BodyContext* ctx, F&& fn) {
  // Each record must come up once: the definition's destructor collects attributes for deletion
  // here, and a repeated record would have them deleted twice.
  fn(ctx->Body());
  for (qv::FaceRec* f : ctx->Faces()) {
    fn(f);
    for (qv::LoopRec* l : f->loops) {
      fn(l);
      for (qv::CoedgeRec* c : l->coedges) fn(c);
    }
  }
  for (qv::EdgeRec* e : ctx->Edges()) fn(e);
  for (qv::VertexRec* v : ctx->Vertices()) fn(v);
}
}  // namespace

MOD_ATTRIB_DEF::MOD_ATTRIB_DEF(const char* name) : serial_(nextSerial++) {
  const size_t n = std::strlen(name);
  name_ = new char[n + 1];
  std::memcpy(name_, name, n + 1);
  DefsByName()[name_] = this;
  LiveDefs().insert(this);
}

MOD_ATTRIB_DEF* MOD_ATTRIB_DEF::define_attrib_type(const char* name, const QVENTITY& /*entity*/) {
  // A null name shares the definition of the empty name.
  const char* key = name ? name : "";
  const auto it = DefsByName().find(key);
  return it != DefsByName().end() ? it->second : new MOD_ATTRIB_DEF(key);
}

void MOD_ATTRIB_DEF::remove_attrib_type(MOD_ATTRIB_DEF*& def) {
  delete def;
  def = nullptr;
}

MOD_ATTRIB_DEF::~MOD_ATTRIB_DEF() {
  const auto it = DefsByName().find(name_);
  if (it != DefsByName().end() && it->second == this) DefsByName().erase(it);
  // From here on FindAttrib answers null for this definition, even when asked from the destructor
  // of an attribute deleted below.
  LiveDefs().erase(this);
  // Collected first and deleted after the walk, since each deletion erases from the attribs vector
  // that the walk iterates.
  std::vector<MOD_ATTRIB*> orphans;
  for (qv::BodyContext* ctx : qv::LiveContexts())
    ForEachRecord(ctx, [&](qv::EntityRec* rec) {
      for (MOD_ATTRIB* a : rec->attribs)
        if (a->def_serial() == serial_) orphans.push_back(a);
    });
  for (MOD_ATTRIB* a : orphans) delete a;
  delete[] name_;
}

const char* MOD_ATTRIB_DEF::name() const { return name_; }

MOD_ATTRIB::MOD_ATTRIB(const QVENTITY& e, MOD_ATTRIB_DEF* def) {
  if (!IsLive(def)) return;
  serial_ = def->serial();
  // A second attribute of def on e keeps its serial but gets no owner: it never enters attribs,
  // FindAttrib keeps answering the first, and its creator still has to delete it.
  if (!e.IsLive() || MILAttrib::FindAttrib(e, def)) return;
  e.entity()->attribs.push_back(this);
  owner_ = e;
}

MOD_ATTRIB::~MOD_ATTRIB() {
  // Null when the attribute was never attached or cleanup_attrib took it off; there is then no
  // list to leave.
  if (owner_.IsNull()) return;
  auto& attribs = owner_.entity()->attribs;
  attribs.erase(std::remove(attribs.begin(), attribs.end(), this), attribs.end());
}

// Afterwards the entity no longer leads to the attribute, so a caller that wants to delete it must
// hold its pointer beforehand.
void MOD_ATTRIB::cleanup_attrib(const QVENTITY& e, const MOD_ATTRIB_DEF* def) {
  if (!e.IsLive() || !IsLive(def)) return;
  qv::EntityRec* rec = e.entity();
  const auto it = FindOn(rec, def->serial());
  if (it == rec->attribs.end()) return;
  (*it)->owner_ = QVENTITY();
  // Erasing comes last because it invalidates the iterator through which the owner was cleared.
  rec->attribs.erase(it);
}

MOD_ATTRIB* MILAttrib::FindAttrib(const QVENTITY& e, const MOD_ATTRIB_DEF* def) {
  if (!e.IsLive() || !IsLive(def)) return nullptr;
  const auto it = FindOn(e.entity(), def->serial());
  return it == e.entity()->attribs.end() ? nullptr : *it;
}
