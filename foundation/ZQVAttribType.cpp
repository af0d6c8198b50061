/*
 * Shares one attribute definition among counted sessions, and detaches an attribute from its
 * entity before deleting it.
 */
#include "foundation/ZQVAttribType.h"

void ZQVAttribType::Define(const QVENTITY& entity) {
  if (!def_) def_ = MOD_ATTRIB_DEF::define_attrib_type(name_, entity);
  // A failed definition is not counted, so the next Define tries again.
  if (def_) ++sessions_;
}

void ZQVAttribType::Release() {
  if (!def_) return;
  if (--sessions_ > 0) return;
  MOD_ATTRIB_DEF::remove_attrib_type(def_);
  def_ = nullptr;
  sessions_ = 0;
}

void ZQVAttribType::Remove(const QVENTITY& entity) const {
  MOD_ATTRIB* attrib = def_ ? MILAttrib::FindAttrib(entity, def_) : nullptr;
  if (!attrib) return;
  MOD_ATTRIB::cleanup_attrib(entity, def_);
  delete attrib;
}
