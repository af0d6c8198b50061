#include "framework/util/hash_table.h"

void hash_table::add(void* value, const void* key) {
  auto found = slots_.find(key);
  if (found != slots_.end())
    ++found->second.count;
  else
    slots_.emplace(key, Slot{value, 1});
}

void* hash_table::get(const void* key) const {
  auto found = slots_.find(key);
  return found != slots_.end() ? found->second.value : nullptr;
}

void hash_table::remove(const void* key) {
  auto found = slots_.find(key);
  if (found != slots_.end() && --found->second.count == 0) slots_.erase(found);
}

int hash_table::count(const void* key) const {
  auto found = slots_.find(key);
  return found != slots_.end() ? found->second.count : 0;
}
