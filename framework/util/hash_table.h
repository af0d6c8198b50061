#pragma once
// Pointer-keyed lookup table of the list and map templates: a key maps to one value.
//
// Keys are counted. A second add of a key already present keeps the first value and counts
// the key once more; remove counts it down and erases it at zero. A list that holds one element
// twice and loses one copy therefore still finds the element. Maps never add a key twice, so
// their get always answers their own node.
//
// The slots lie in one array (open addressing, linear probing, at most half full): an add
// allocates only when the array grows, where a node-based table allocates for every key. A
// removed key's run is closed up behind it, so no removed marks pile up.
#include <cstddef>
#include <utility>
#include <vector>

class hash_table {
public:
  hash_table() = default;
  hash_table(const hash_table&) = delete;
  hash_table& operator=(const hash_table&) = delete;

  void add(void* value, const void* key);
  // The value stored under key, or null when the key is absent.
  void* get(const void* key) const;
  // Counts key down once; nothing when the key is absent.
  void remove(const void* key);
  // How many times key is counted; 0 when it is absent.
  int count(const void* key) const;
  // Forgets every key and frees the slots.
  void clear();
  // Exchanges the contents with other; nothing is allocated.
  void swap(hash_table& other) noexcept {
    slots_.swap(other.slots_);
    std::swap(size_, other.size_);
  }
  // Number of distinct keys.
  int size() const { return size_; }

private:
  struct Slot {
    const void* key;
    void* value;
    int count;  // 0: the slot is free
  };
  std::size_t Home(const void* key) const;
  // The slot of key, or null when the key is absent.
  const Slot* Find(const void* key) const;
  void Grow();
  // Frees the slot at i and moves later keys of its run back so that each stays reachable.
  void EraseAt(std::size_t i);

  std::vector<Slot> slots_;  // empty or a power of two long
  int size_ = 0;
};
