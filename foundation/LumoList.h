#pragma once
// Ordered lists of the library and the framework: LumoList<T*> holds pointers, LumoEntList<E>
// holds topology handles. Both keep their elements in a doubly linked chain of nodes taken from
// lumoAlloc, answer membership by the element pointer (pointer lists) or by the entity the
// handle refers to (entity lists), and remember a cursor, the node
// last visited and its index, so that walking a list by increasing index costs one step per
// element. Duplicates are allowed; only AddUnique and AppendUnique refuse them. A list owns its
// nodes, never the elements.
//
// Indexes are logical, 0 .. Count()-1. While the prepend flag is set (only inside InsertAt at
// index 0), logical index i is physical index Count()-1-i and Add links before the head, which
// is then the logical end.
#include <algorithm>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>

#include "framework/mil/QVHandles.h"
#include "framework/util/QVAlloc.h"
#include "framework/util/hash_table.h"

// The node chain, membership index and cursor shared by both list templates. L is the list
// class itself (its virtual AddItem and AppendList are called from here), S the element type
// held in a node and K the key object giving an element's hash key.
template <class L, class S, class K>
class LumoChain {
public:
  // Where GoTo starts its walk to physical index p.
  enum class Start { Cursor, Head, Tail };

  int Count() const { return count_; }

  // Moves the cursor to index i. An index outside 0 .. Count()-1 leaves the cursor where it is.
  void GoTo(int i) const {
    if (i < 0 || i >= count_) return;
    const int p = Physical(i);
    const Start start = WalkStart(p, cursorIndex_, count_);
    if (start == Start::Head) SetCursor(head_, 0);
    if (start == Start::Tail) SetCursor(tail_, count_ - 1);
    for (; cursorIndex_ < p; ++cursorIndex_) cursor_ = cursor_->next;
    for (; cursorIndex_ > p; --cursorIndex_) cursor_ = cursor_->prev;
  }

  // The nearest of cursor, head and tail, weighing the sort of the three distances only when
  // the cursor is more than 4 steps away: a cursor that close is walked from unless the head or
  // the tail is exactly as near, and on a tie of head and tail the tail wins. The distances go
  // through a scratch array shared by all lists of one element type (single-threaded use).
  static Start WalkStart(int p, int cursorIndex, int count) {
    int* d = scratch_;
    d[0] = std::abs(p - cursorIndex);
    d[1] = p;
    d[2] = std::abs(count - p - 1);
    const int tailDistance = d[2];
    if (d[0] > 4) std::sort(d, d + 3);
    const int nearest = d[0];
    if (nearest == tailDistance) return Start::Tail;
    if (nearest == p) return Start::Head;
    return Start::Cursor;
  }

  // The element at i (GoTo, then the cursor's element); a null element outside 0 .. Count()-1.
  S operator[](int i) const {
    if (i < 0 || i >= count_) return S();
    GoTo(i);
    return cursor_->item;
  }

  // Physical index of the cursor; lets a caller check where a walk will start.
  int CursorIndex() const { return cursorIndex_; }

  // 0 when the element's key is already in the list; otherwise adds it and answers 1.
  int AddUnique(const S& item) {
    if (Contains(item)) return 0;
    Self().AddItem(item);
    return 1;
  }

  // Adds each element of other, in order, whose key is not yet in this list; an element that
  // other holds twice is added once.
  L& AppendUnique(const L& other) {
    const int n = other.count_;  // read once: other may be this list
    for (int i = 0; i < n; ++i)
      if (!Contains(other[i])) Self().AddItem(other[i]);
    return Self();
  }

  // With a position: searches from index *position upward for an equal element, writes its
  // index to *position and answers 1; 0 when *position is not below Count() or nothing
  // matches (a negative start searches from 0). Without: 1 when the key is in the list.
  int Find(const S& item, int* position = nullptr) const {
    if (!position) return Contains(item) ? 1 : 0;
    const int found = IndexOf(item, *position);
    if (found < 0) return 0;
    *position = found;
    return 1;
  }

  // How many elements of the list have item's key.
  int Occurrences(const S& item) const { return CountKey(KeyOf(item), false); }

  // Removes the first element equal to item at or after *start (0 without a start); 0 for an
  // empty list, a start not below Count() or no match. The start is not written back.
  int Remove(const S& item, int* start = nullptr) {
    const int found = IndexOf(item, start ? *start : 0);
    return found < 0 ? 0 : RemoveAt(found);
  }

  // Removes the element at i; 0 when i is outside 0 .. Count()-1, else 1.
  int RemoveAt(int i) {
    if (i < 0 || i >= count_) return 0;
    if (count_ == 1) {
      RemoveLast();
      return 1;
    }
    const int p = Physical(i);
    Node* node;
    if (p == 0) {
      node = head_;
      head_ = node->next;
      head_->prev = nullptr;
      SetCursor(head_, 0);
    } else if (p == count_ - 1) {
      node = tail_;
      tail_ = node->prev;
      tail_->next = nullptr;
      SetCursor(tail_, count_ - 2);
    } else {
      GoTo(i);
      node = cursor_;
      node->prev->next = node->next;
      node->next->prev = node->prev;
      cursor_ = node->next;  // the follower takes the removed node's physical index
    }
    Unindex(node);
    FreeNode(node);
    --count_;
    return 1;
  }

  // Removes and answers the logical last element; a null element for an empty list.
  S RemoveLast() {
    if (count_ == 0) return S();
    Node* node = prepend_ ? head_ : tail_;
    Unindex(node);
    if (count_ == 1) {
      head_ = tail_ = nullptr;
      SetCursor(nullptr, 0);
    } else if (prepend_) {
      head_ = node->next;
      head_->prev = nullptr;
      SetCursor(head_, 0);
    } else {
      tail_ = node->prev;
      tail_->next = nullptr;
      SetCursor(tail_, count_ - 2);
    }
    const S item = node->item;
    FreeNode(node);
    --count_;
    return item;
  }

  // For each element of other in order, removes the first equal element of this list; elements
  // without a match are skipped. Removing a list from itself empties it.
  L& RemoveAll(const L& other) {
    if (&other == this) {
      Clear();
      return Self();
    }
    if (indexed_) {
      RemoveMentions(other);
      return Self();
    }
    for (int i = 0; i < other.count_; ++i) Remove(other[i]);
    return Self();
  }

  // Inserts item so that it gets index i; nothing when i < 0 or i > Count(). The prepend flag is
  // the same afterwards.
  L& InsertAt(const S& item, int i) {
    if (i < 0 || i > count_) return Self();
    if (i == count_ || i == 0) {
      const bool flip = i == 0 && count_ > 0;  // index 0 is the logical end while flipped
      if (flip) prepend_ = !prepend_;
      Self().AddItem(item);
      if (flip) prepend_ = !prepend_;
      return Self();
    }
    GoTo(i);
    Node* node = NewNode(item);
    if (prepend_) {
      LinkBetween(node, cursor_, cursor_->next);
    } else {
      LinkBetween(node, cursor_->prev, cursor_);
      ++cursorIndex_;  // the cursor stays on its node, which moved up by one
    }
    ++count_;
    return Self();
  }

  // Removes every node; the next Add sets the cursor again.
  void Clear() {
    for (Node* node = tail_; node;) {
      Node* prev = node->prev;
      FreeNode(node);
      node = prev;
    }
    index_.clear();
    indexed_ = false;
    count_ = 0;
    head_ = tail_ = cursor_ = nullptr;
  }

  // Exchanges the elements, cursors and prepend flags of the two lists without allocating: the
  // way to hand a list over when a failure must leave it as it was.
  void Swap(L& other) noexcept {
    LumoChain& o = other;
    std::swap(key_, o.key_);
    index_.swap(o.index_);
    std::swap(indexed_, o.indexed_);
    std::swap(count_, o.count_);
    std::swap(prepend_, o.prepend_);
    std::swap(head_, o.head_);
    std::swap(cursor_, o.cursor_);
    std::swap(tail_, o.tail_);
    std::swap(cursorIndex_, o.cursorIndex_);
  }

  LumoChain& operator=(const LumoChain&) = delete;

protected:
  struct Node {
    S item;
    Node* prev;
    Node* next;
  };

  LumoChain() = default;
  // An empty list with the other's prepend flag, then each of its elements in index order.
  // A failed node allocation frees the nodes copied so far (no destructor runs for a list
  // whose construction throws).
  LumoChain(const LumoChain& other) : key_(other.key_), prepend_(other.prepend_) {
    try {
      for (int i = 0; i < other.count_; ++i) Link(other[i]);
    } catch (...) {
      Clear();
      throw;
    }
  }
  ~LumoChain() { Clear(); }

  // Nothing for the list itself; else Clear and AppendList. The prepend flag is kept.
  void Assign(const L& other) {
    if (&other == this) return;
    Clear();
    Self().AppendList(other);
  }

  // Appends the other's elements in index order through AddItem. Appending a list to itself
  // appends a copy of its original elements once: the count is read before the first addition.
  void AppendElements(const L& other) {
    const int n = other.count_;
    for (int i = 0; i < n; ++i) Self().AddItem(other[i]);
  }

  // Links a new node at the logical end: after the tail, or before the head while prepending.
  void Link(const S& item) {
    Node* node = NewNode(item);
    if (prepend_) {
      LinkBetween(node, nullptr, head_);
      SetCursor(node, 0);
    } else {
      LinkBetween(node, tail_, nullptr);
      SetCursor(node, count_);
    }
    ++count_;
  }

private:
  L& Self() { return static_cast<L&>(*this); }
  int Physical(int i) const { return prepend_ ? count_ - 1 - i : i; }
  const void* KeyOf(const S& item) const { return key_.GetKey(item); }
  bool Contains(const S& item) const { return CountKey(KeyOf(item), true) > 0; }
  // How many elements have the key; with firstOnly, 0 or 1.
  int CountKey(const void* key, bool firstOnly) const {
    if (indexed_) return index_.count(key);
    int n = 0;
    for (const Node* node = head_; node; node = node->next)
      if (KeyOf(node->item) == key && (++n, firstOnly)) break;
    return n;
  }
  void SetCursor(Node* node, int index) const {
    cursor_ = node;
    cursorIndex_ = index;
  }

  // Index of the first element equal to item at or after start (a negative start reads as 0),
  // or -1. Equal elements have equal keys, so an indexed list answers absence without a walk.
  int IndexOf(const S& item, int start) const {
    if (indexed_ && !Contains(item)) return -1;
    for (int i = std::max(start, 0); i < count_; ++i)
      if ((*this)[i] == item) return i;
    return -1;
  }

  // RemoveAll of an indexed list in one walk: removing, one mention after the other, the first
  // equal element removes of each key the first min(mentions, copies) elements, which is what
  // the walk removes. The mentions are counted before anything is removed, so a failed
  // allocation leaves the list as it was.
  void RemoveMentions(const L& other) {
    hash_table mentions;
    int pending = 0;
    for (int i = 0; i < other.count_; ++i) {
      const void* key = KeyOf(other[i]);
      if (mentions.count(key) >= index_.count(key)) continue;
      mentions.add(nullptr, key);
      ++pending;
    }
    // RemoveAt leaves the cursor where the walk goes on: each step costs one node.
    for (int i = 0; pending > 0 && i < count_;) {
      const void* key = KeyOf((*this)[i]);
      if (mentions.count(key) == 0) {
        ++i;
        continue;
      }
      mentions.remove(key);
      RemoveAt(i);
      --pending;
    }
  }

  // A node holding a copy of item, recorded in the index under its key once the list keeps one.
  Node* NewNode(const S& item) {
    Node* node = new (qv::AllocOrThrow(sizeof(Node))) Node{item, nullptr, nullptr};
    try {
      if (indexed_)
        index_.add(node, KeyOf(item));
      else if (count_ >= kWalkedKeys)
        BuildIndex(node);
    } catch (...) {
      FreeNode(node);
      throw;
    }
    return node;
  }
  // Indexes every node and then the new one, not linked yet; the list is as it was when an
  // allocation fails.
  void BuildIndex(Node* fresh) {
    hash_table index;
    for (Node* node = head_; node; node = node->next) index.add(node, KeyOf(node->item));
    index.add(fresh, KeyOf(fresh->item));
    index_.swap(index);
    indexed_ = true;
  }
  // The index counts keys: when the list held the element twice, the other copy keeps it a
  // member after this removal.
  void Unindex(Node* node) {
    if (indexed_) index_.remove(KeyOf(node->item));
  }
  static void FreeNode(Node* node) {
    node->~Node();
    lumoFree(node);
  }
  void LinkBetween(Node* node, Node* before, Node* after) {
    node->prev = before;
    node->next = after;
    (before ? before->next : head_) = node;
    (after ? after->prev : tail_) = node;
  }

  // A list of up to this many elements finds keys by walking its nodes, which is cheaper than
  // hashing them; one that grows beyond builds its key index and keeps it until Clear.
  static constexpr int kWalkedKeys = 8;

  static inline int scratch_[3];
  K key_;
  hash_table index_;
  bool indexed_ = false;
  int count_ = 0;
  int prepend_ = 0;
  Node* head_ = nullptr;
  mutable Node* cursor_ = nullptr;
  Node* tail_ = nullptr;
  mutable int cursorIndex_ = 0;
};

// Ordered list of pointers P = T*, keyed by the pointer. A and B are part of the type as the
// framework's signatures spell it and change nothing.
template <class P, class K = voidkey<P>, int A = 0, int B = 1>
class LumoList : public LumoChain<LumoList<P, K, A, B>, P, K> {
  static_assert(std::is_pointer<P>::value, "LumoList holds pointers");

public:
  LumoList() = default;
  LumoList(const LumoList& other) = default;
  LumoList& operator=(const LumoList& other) {
    this->Assign(other);
    return *this;
  }
  virtual ~LumoList() = default;

  // Appends item at the logical end.
  virtual LumoList& Add(P item) {
    this->Link(item);
    return *this;
  }
  virtual LumoList& AppendList(const LumoList& other) {
    this->AppendElements(other);
    return *this;
  }
  virtual LumoList& AddItem(P item) { return Add(item); }
};

// Ordered list of handles of kind E, keyed by the entity the handle refers to. AddItem takes
// any entity handle and keeps a handle of kind E on its entity (null for another kind).
template <class E, class K = QVVirtualvoidkey<E>, int A = 0, int B = 1>
class LumoEntList : public LumoChain<LumoEntList<E, K, A, B>, E, K> {
public:
  LumoEntList() = default;
  LumoEntList(const LumoEntList& other) = default;
  LumoEntList& operator=(const LumoEntList& other) {
    this->Assign(other);
    return *this;
  }
  virtual ~LumoEntList() = default;

  virtual LumoEntList& Add(const E& item) {
    this->Link(item);
    return *this;
  }
  virtual LumoEntList& AppendList(const LumoEntList& other) {
    this->AppendElements(other);
    return *this;
  }
  virtual LumoEntList& AddItem(const QVENTITY& item) { return Add(E(item)); }
};
