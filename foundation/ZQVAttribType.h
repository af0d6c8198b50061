#pragma once
// One face attribute type of the library: its name and its process-wide definition.
//
// The definition is shared by every recognition session of the process, so the sessions that
// use it are counted: Define makes the definition when none exists and counts the session,
// Release counts it off and only the last session's Release removes the definition (which
// detaches and deletes every attribute of the type). Without the count, the first session to
// end would take the type away from every other live session.
#include "framework/mil/MODAttrib.h"
#include "framework/mil/QVHandles.h"

class ZQVAttribType {
public:
  explicit constexpr ZQVAttribType(const char* name) : name_(name) {}
  ZQVAttribType(const ZQVAttribType&) = delete;
  ZQVAttribType& operator=(const ZQVAttribType&) = delete;

  // Defines the type when it is not defined (the entity is any entity of the session's body)
  // and counts one more session.
  void Define(const QVENTITY& entity);
  // Counts one session off; the last one removes the definition. Nothing when not defined.
  void Release();

  // The definition, or null while the type is not defined.
  MOD_ATTRIB_DEF* Definition() const { return def_; }
  bool IsDefined() const { return def_ != nullptr; }

  // The entity's attribute of this type, when it is an A; null when the type is not defined or
  // the entity has none.
  template <class A>
  A* Find(const QVENTITY& entity) const {
    return def_ ? dynamic_cast<A*>(MILAttrib::FindAttrib(entity, def_)) : nullptr;
  }

  // A new A(entity, definition) attached to the entity; when the framework did not attach it
  // (or the type is not defined) nothing is attached and the answer is null.
  template <class A>
  A* Attach(const QVENTITY& entity) const {
    if (!def_) return nullptr;
    A* attrib = new A(entity, def_);
    if (MILAttrib::FindAttrib(entity, def_) == attrib) return attrib;
    delete attrib;
    return nullptr;
  }

  // Takes the entity's attribute of this type off the entity and deletes it; nothing when it
  // has none.
  void Remove(const QVENTITY& entity) const;

private:
  const char* name_;
  MOD_ATTRIB_DEF* def_ = nullptr;
  int sessions_ = 0;
};
