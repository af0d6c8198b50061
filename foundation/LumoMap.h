#pragma once
// Keyed map of the library and the framework: LumoMap<K, V> keeps its entries in a doubly
// linked chain in insertion order and finds an entry by key through a hash_table created at
// the first insertion. Pointer keys are hashed by the pointer, handle keys (QVFACE, QVEDGE) by
// the entity they refer to, so two handles on one face are one key. Values live in the entries:
// a pointer value is never deleted by the map (see DeleteValuesAndClear), a value object is
// destroyed with its entry.
//
// Walking a map in insertion order:
//   for (auto* e = map.First(); e; e = e->next()) use(e->key(), e->value());
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>

#include "framework/mil/QVHandles.h"
#include "framework/util/QVAlloc.h"
#include "framework/util/hash_table.h"

// The key object of a map key type: voidkey for pointers, QVVirtualvoidkey for handles.
template <class K, bool = std::is_pointer<K>::value>
struct LumoMapKey {
  using type = QVVirtualvoidkey<K>;
};
template <class K>
struct LumoMapKey<K, true> {
  using type = voidkey<K>;
};
// 64-bit integer keys (the distance buckets of the thickness search) are hashed by their value.
struct LumoIntegerKey {
  const void* GetKey(const std::int64_t& key) const {
    return reinterpret_cast<const void*>(static_cast<std::intptr_t>(key));
  }
};
template <>
struct LumoMapKey<std::int64_t, false> {
  using type = LumoIntegerKey;
};

template <class K, class V>
class LumoMap {
public:
  class Entry {
  public:
    Entry* next() const { return next_; }
    Entry* prev() const { return prev_; }
    const K& key() const { return key_; }
    V& value() { return value_; }
    const V& value() const { return value_; }

  private:
    friend class LumoMap;
    Entry(const void* hashKey, const K& key) : hashKey_(hashKey), key_(key), value_() {}
    Entry(const void* hashKey, const K& key, const V& value)
        : hashKey_(hashKey), key_(key), value_(value) {}
    Entry* next_ = nullptr;
    Entry* prev_ = nullptr;
    const void* hashKey_;
    K key_;
    V value_;
  };

  LumoMap() = default;
  // A constructor that throws runs no destructor: the entries already copied are freed here.
  LumoMap(const LumoMap& other) {
    try {
      *this = other;
    } catch (...) {
      Clear();
      throw;
    }
  }
  // Nothing for the map itself; else this map becomes a copy of other, entries in its order,
  // with a fresh hash table even when other is empty.
  LumoMap& operator=(const LumoMap& other) {
    if (&other == this) return *this;
    Clear();
    CreateHashTable();
    for (const Entry* e = other.first_; e; e = e->next_) Append(e->hashKey_, e->key_, e->value_);
    return *this;
  }
  ~LumoMap() { Clear(); }

  // The value under key; an absent key is inserted at the end with a default value (null
  // pointer, empty list, zero numbers) and that value is answered.
  V& operator[](const K& key) {
    const void* hashKey = keyObject_.GetKey(key);
    if (Entry* found = Find(hashKey)) return found->value_;
    if (!table_) CreateHashTable();
    return Append(hashKey, key)->value_;
  }

  // Removes the entry of key; 1 when there was one, else 0.
  int Remove(const K& key) {
    Entry* e = Find(keyObject_.GetKey(key));
    if (!e) return 0;
    (e->prev_ ? e->prev_->next_ : first_) = e->next_;
    (e->next_ ? e->next_->prev_ : last_) = e->prev_;
    table_->remove(e->hashKey_);
    FreeEntry(e);
    --count_;
    return 1;
  }

  // Replaces the hash table by a new one. Entries already in the map are indexed in the new
  // table, so that a lookup never misses an entry and inserts its key a second time.
  void CreateHashTable() {
    table_ = std::make_unique<hash_table>();
    for (Entry* e = first_; e; e = e->next_) table_->add(e, e->hashKey_);
  }

  // Frees every entry (and the values held in them) and drops the hash table: the map is as
  // new. Pointer values are not deleted.
  void Clear() {
    table_.reset();
    for (Entry* e = first_; e;) {
      Entry* next = e->next_;
      FreeEntry(e);
      e = next;
    }
    first_ = last_ = nullptr;
    count_ = 0;
  }

  // For maps whose values are owned pointers (face lists made with new): deletes every value,
  // then Clear.
  void DeleteValuesAndClear() {
    static_assert(std::is_pointer<V>::value, "values must be owned pointers");
    for (Entry* e = first_; e; e = e->next_) delete e->value_;
    Clear();
  }

  // The value under key, or null when the key is absent; never inserts (for read-only queries).
  V* Lookup(const K& key) {
    Entry* e = Find(keyObject_.GetKey(key));
    return e ? &e->value_ : nullptr;
  }
  const V* Lookup(const K& key) const {
    const Entry* e = Find(keyObject_.GetKey(key));
    return e ? &e->value_ : nullptr;
  }

  int Count() const { return count_; }
  bool HasHashTable() const { return table_ != nullptr; }
  Entry* First() { return first_; }
  const Entry* First() const { return first_; }
  Entry* Last() { return last_; }
  const Entry* Last() const { return last_; }

private:
  Entry* Find(const void* hashKey) const {
    return table_ ? static_cast<Entry*>(table_->get(hashKey)) : nullptr;
  }

  // A new entry linked at the end and indexed under hashKey.
  template <class... Value>
  Entry* Append(const void* hashKey, const K& key, const Value&... value) {
    void* block = qv::AllocOrThrow(sizeof(Entry));
    Entry* e = nullptr;
    try {
      e = new (block) Entry(hashKey, key, value...);
      table_->add(e, hashKey);
    } catch (...) {  // only std::bad_alloc: give the block back and pass it on
      if (e) e->~Entry();
      lumoFree(block);
      throw;
    }
    e->prev_ = last_;
    (last_ ? last_->next_ : first_) = e;
    last_ = e;
    ++count_;
    return e;
  }

  static void FreeEntry(Entry* e) {
    e->~Entry();
    lumoFree(e);
  }

  typename LumoMapKey<K>::type keyObject_;
  std::unique_ptr<hash_table> table_;
  Entry* first_ = nullptr;
  Entry* last_ = nullptr;
  int count_ = 0;
};
