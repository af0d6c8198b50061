#pragma once
#include <vector>

// Untyped ordered list of pointers; it owns nothing.
class Lumo_Lin_List {
public:
  void append(void* p) { items_.push_back(p); }
  int count() const { return static_cast<int>(items_.size()); }
  void* at(int i) const { return i >= 0 && i < count() ? items_[i] : nullptr; }
  void clear() { items_.clear(); }

private:
  std::vector<void*> items_;
};
