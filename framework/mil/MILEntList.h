#pragma once
// Framework entity lists and the output adaptor of every list-filling query.
#include <vector>

#include "framework/mil/QVHandles.h"

template <class E, class K, int A, int B>
class LumoEntList;

// Ordered list of entities, duplicates allowed.
class MILEntList {
public:
  int Count() const { return static_cast<int>(items_.size()); }
  // The entity at i, or a null entity outside 0 .. Count()-1.
  QVENTITY GetAt(int i) const { return i >= 0 && i < Count() ? items_[i] : QVENTITY(); }
  void Add(const QVENTITY& e) { items_.push_back(e); }
  void Add(const MILEntList& other) { items_.insert(items_.end(), other.items_.begin(), other.items_.end()); }
  void Push(const MILEntList& other) { Add(other); }
  // Index of the first occurrence, or -1.
  int Find(const QVENTITY& e) const;
  void Clear() { items_.clear(); }

private:
  std::vector<QVENTITY> items_;
};
using MODENT_LIST = MILEntList;

// Where a query appends its answer: a framework list or one of the library's entity lists.
// Every list-filling query appends and never clears. A default sink discards what it gets,
// which serves the optional second and third outputs.
class QVEntSink {
public:
  QVEntSink() = default;
  QVEntSink(MILEntList& list) : target_(&list), add_(&AddToFramework) {}
  template <class E, class K, int A, int B>
  QVEntSink(LumoEntList<E, K, A, B>& list) : target_(&list), add_(&AddToLumo<LumoEntList<E, K, A, B>>) {}
  void Add(const QVENTITY& e) const {
    if (target_) add_(target_, e);
  }
  bool IsNull() const { return target_ == nullptr; }

private:
  static void AddToFramework(void* l, const QVENTITY& e) { static_cast<MILEntList*>(l)->Add(e); }
  template <class L>
  static void AddToLumo(void* l, const QVENTITY& e) { static_cast<L*>(l)->AddItem(e); }
  void* target_ = nullptr;
  void (*add_)(void*, const QVENTITY&) = nullptr;
};

// An int answer with a success flag; converts to the int.
template <class T>
struct MILReturn {
  T value{};
  bool ok = false;
  operator T() const { return value; }
};
