#pragma once
// Pointer-keyed lookup table of the list and map templates: a key maps to one value.
//
// Keys are counted. A second add of a key already present keeps the first value and counts
// the key once more; remove counts it down and erases it at zero. A list that holds one element
// twice and loses one copy therefore still finds the element. Maps never add a key twice, so
// their get always answers their own node.
#include <unordered_map>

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
  void clear() { slots_.clear(); }
  // Exchanges the contents with other; nothing is allocated.
  void swap(hash_table& other) noexcept { slots_.swap(other.slots_); }
  // Number of distinct keys.
  int size() const { return static_cast<int>(slots_.size()); }

private:
  struct Slot {
    void* value;
    int count;
  };
  std::unordered_map<const void*, Slot> slots_;
};
