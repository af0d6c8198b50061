/*
 * Lookups start at a key's home slot and walk forward, wrapping at the end, until they meet the
 * key or a free slot. This holds because add keeps at least half the slots free and EraseAt leaves
 * no gap between a key and its home.
 */
#include "framework/util/hash_table.h"

#include <cstdint>

namespace {
constexpr std::size_t kFirstSlots = 8;
}  // namespace

std::size_t hash_table::Home(const void* key) const {
  // Fibonacci hashing: the product's high bits mix the pointer's low bits, which are alike
  // for objects of one allocator.
  const std::uint64_t mixed = reinterpret_cast<std::uintptr_t>(key) * 0x9E3779B97F4A7C15ull;
  // The mask acts as a modulo only because the length is a power of two; slots_ must not be empty
  // here.
  return static_cast<std::size_t>(mixed >> 32) & (slots_.size() - 1);
}

const hash_table::Slot* hash_table::Find(const void* key) const {
  if (slots_.empty()) return nullptr;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = Home(key);; i = (i + 1) & mask) {
    const Slot& s = slots_[i];
    if (s.count == 0) return nullptr;
    if (s.key == key) return &s;
  }
}

void hash_table::Grow() {
  std::vector<Slot> old(slots_.empty() ? kFirstSlots : 2 * slots_.size(), Slot{nullptr, nullptr, 0});
  // The swap comes first because Home uses the length of slots_, and each key needs its home in
  // the larger array.
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& s : old) {
    if (s.count == 0) continue;
    std::size_t i = Home(s.key);
    while (slots_[i].count != 0) i = (i + 1) & mask;
    slots_[i] = s;
  }
}

void hash_table::add(void* value, const void* key) {
  if (Slot* found = const_cast<Slot*>(Find(key))) {
    ++found->count;
    return;
  }
  // Growing must come before the home is computed. With 8 slots, the fifth distinct key gives 10 >
  // 8 and doubles the array.
  if (2 * (static_cast<std::size_t>(size_) + 1) > slots_.size()) Grow();
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = Home(key);
  while (slots_[i].count != 0) i = (i + 1) & mask;
  slots_[i] = Slot{key, value, 1};
  ++size_;
}

void* hash_table::get(const void* key) const {
  const Slot* found = Find(key);
  return found ? found->value : nullptr;
}

void hash_table::remove(const void* key) {
  const Slot* found = Find(key);
  if (!found) return;
  Slot& s = slots_[static_cast<std::size_t>(found - slots_.data())];
  if (--s.count == 0) EraseAt(static_cast<std::size_t>(found - slots_.data()));
}

int hash_table::count(const void* key) const {
  const Slot* found = Find(key);
  return found ? found->count : 0;
}

void hash_table::clear() {
  std::vector<Slot>().swap(slots_);
  size_ = 0;
}

void hash_table::EraseAt(std::size_t hole) {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t j = (hole + 1) & mask; slots_[j].count != 0; j = (j + 1) & mask) {
    const std::size_t home = Home(slots_[j].key);
    // The key at j stays where its home lies cyclically in (hole, j].
    const bool stays = hole < j ? (home > hole && home <= j) : (home > hole || home <= j);
    if (stays) continue;
    // The key would be cut off from its home by the hole, so it moves back and leaves a new hole.
    // With 8 slots, hole 7 and a key at 0 whose home is 7, the key moves to 7 and the hole to 0.
    slots_[hole] = slots_[j];
    hole = j;
  }
  slots_[hole].count = 0;
  --size_;
}
