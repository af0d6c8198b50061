#pragma once
// Attributes on entities. A definition names an attribute type; an entity holds at most one
// attribute per definition. Deleting a definition detaches and deletes every attribute of it.
#include "framework/mil/QVHandles.h"

class MOD_ATTRIB_DEF {
public:
  // The live definition of that name, or a new one owned by the caller (delete it, or
  // remove_attrib_type). The entity is not used.
  static MOD_ATTRIB_DEF* define_attrib_type(const char* name, const QVENTITY& entity);
  // Deletes the definition and nulls the pointer.
  static void remove_attrib_type(MOD_ATTRIB_DEF*& def);
  ~MOD_ATTRIB_DEF();
  const char* name() const;
  unsigned long serial() const { return serial_; }

private:
  explicit MOD_ATTRIB_DEF(const char* name);
  MOD_ATTRIB_DEF(const MOD_ATTRIB_DEF&) = delete;
  MOD_ATTRIB_DEF& operator=(const MOD_ATTRIB_DEF&) = delete;
  char* name_;
  unsigned long serial_;
};

class MOD_ATTRIB {
public:
  // Attaches this attribute to e when e is live, def is live and e holds no attribute of def
  // yet; otherwise the attribute stays unattached.
  MOD_ATTRIB(const QVENTITY& e, MOD_ATTRIB_DEF* def);
  virtual ~MOD_ATTRIB();  // detaches itself when still attached
  MOD_ATTRIB(const MOD_ATTRIB&) = delete;
  MOD_ATTRIB& operator=(const MOD_ATTRIB&) = delete;
  // Takes the attribute of def off e without deleting it.
  static void cleanup_attrib(const QVENTITY& e, const MOD_ATTRIB_DEF* def);
  QVENTITY owner() const { return owner_; }
  unsigned long def_serial() const { return serial_; }
  bool attached() const { return !owner_.IsNull(); }

private:
  friend class MILAttrib;
  friend class MOD_ATTRIB_DEF;
  QVENTITY owner_;
  unsigned long serial_ = 0;
};

class MILAttrib {
public:
  // The attribute of def attached to e, or null (also for a null entity or a dead definition).
  static MOD_ATTRIB* FindAttrib(const QVENTITY& e, const MOD_ATTRIB_DEF* def);
};
