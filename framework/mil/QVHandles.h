#pragma once
// Topology handles of the framework: 8-byte values holding the pointer to an entity record of a
// body context. A default handle, or one built from 0, is null. Two handles are equal when they
// refer to one record; the record pointer is the hash key of lists and maps. A handle of one kind
// built from a QVENTITY of another kind is null.
#include <cstddef>
#include <functional>
#include <vector>

class MOD_ATTRIB;

namespace qv {
enum class EntityKind : int { None = 0, Body, Face, Edge, Coedge, Loop, Vertex };

// Common head of every entity record. The records themselves are defined by the body context.
struct EntityRec {
  explicit EntityRec(EntityKind k) : kind(k) {}
  EntityRec(const EntityRec&) = delete;
  EntityRec& operator=(const EntityRec&) = delete;
  virtual ~EntityRec() = default;
  EntityKind kind;
  bool alive = true;                 // false once a modification deleted the entity
  std::vector<MOD_ATTRIB*> attribs;  // attached attributes, one per definition
};
} // namespace qv

class QVENTITY {
public:
  QVENTITY() = default;
  QVENTITY(int /*null*/) {}
  explicit QVENTITY(qv::EntityRec* rec) : rec_(rec) {}
  bool operator==(const QVENTITY& o) const { return rec_ == o.rec_; }
  bool operator!=(const QVENTITY& o) const { return rec_ != o.rec_; }
  bool IsNull() const { return rec_ == nullptr; }
  // Null for a null handle and for a record that a modification deleted.
  bool IsLive() const { return rec_ != nullptr && rec_->alive; }
  qv::EntityKind Kind() const { return rec_ ? rec_->kind : qv::EntityKind::None; }
  qv::EntityRec* entity() const { return rec_; }

protected:
  qv::EntityRec* rec_ = nullptr;
};

template <qv::EntityKind K>
class QVTypedHandle : public QVENTITY {
public:
  QVTypedHandle() = default;
  QVTypedHandle(int /*null*/) {}
  explicit QVTypedHandle(qv::EntityRec* rec) : QVENTITY(rec && rec->kind == K ? rec : nullptr) {}
  explicit QVTypedHandle(const QVENTITY& e) : QVTypedHandle(e.entity()) {}
};

using QVBODY = QVTypedHandle<qv::EntityKind::Body>;
using QVFACE = QVTypedHandle<qv::EntityKind::Face>;
using QVEDGE = QVTypedHandle<qv::EntityKind::Edge>;
using QVCOEDGE = QVTypedHandle<qv::EntityKind::Coedge>;
using QVLOOP = QVTypedHandle<qv::EntityKind::Loop>;
using QVVERTEX = QVTypedHandle<qv::EntityKind::Vertex>;

// Key objects of the list and map templates: they give the hash key of an element.
template <class E>
class QVVirtualvoidkey {
public:
  virtual ~QVVirtualvoidkey() = default;
  virtual const void* GetKey(const E& e) const { return e.entity(); }
};

template <class T>
class voidkey;

template <class T>
class voidkey<T*> {
public:
  virtual ~voidkey() = default;
  virtual const void* GetKey(T* const& p) const { return p; }
};

namespace std {
template <qv::EntityKind K>
struct hash<QVTypedHandle<K>> {
  size_t operator()(const QVTypedHandle<K>& h) const { return std::hash<const void*>()(h.entity()); }
};
template <>
struct hash<QVENTITY> {
  size_t operator()(const QVENTITY& h) const { return std::hash<const void*>()(h.entity()); }
};
} // namespace std
