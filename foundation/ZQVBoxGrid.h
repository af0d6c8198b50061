#pragma once
// Boxes on a uniform grid of cells, so that the boxes meeting a query box are found among the
// few in the cells it covers instead of among all of them. ZQVBoxIndex pairs each box with an
// item and answers the exact overlaps; ZQVBoxGrid only narrows the search.
//
// The grid spans the union of the boxes with about sqrt(n) cells along its longest side. A box
// covering many cells, or one with a coordinate that is not finite, is kept aside and offered
// to every query; a query covering more cells than there are boxes reads them all.
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/util/QVGeom.h"

class ZQVBoxGrid {
 public:
  // Indexes boxes[i] as position i; empty boxes are never offered.
  void Build(const std::vector<QVBox>& boxes);
  // Appends to out, in increasing order and once each, a set of positions that holds every
  // box meeting query (QVBox::operator&).
  void Candidates(const QVBox& query, std::vector<int>& out) const;

 private:
  struct Span {
    int lo[3], hi[3];
    std::int64_t Cells() const;
  };
  Span SpanOf(const QVBox& box) const;
  int CellOf(int axis, double x) const;
  std::int64_t KeyOf(int x, int y, int z) const;

  QVPosition origin_;
  double cellSize_ = 0.0;
  int cells_[3] = {1, 1, 1};
  std::unordered_map<std::int64_t, std::vector<int>> cellBoxes_;
  std::vector<int> offeredAlways_;  // wide boxes and boxes with coordinates not finite
  std::vector<int> indexed_;        // every non-empty box
};

// Items with boxes, answering the items whose boxes meet a query box.
template <class T>
class ZQVBoxIndex {
 public:
  // Replaces the index by the items and their boxes, in order.
  void Build(std::vector<std::pair<QVBox, T>> entries) {
    entries_ = std::move(entries);
    std::vector<QVBox> boxes;
    boxes.reserve(entries_.size());
    for (const auto& e : entries_) boxes.push_back(e.first);
    grid_.Build(boxes);
  }
  // Calls visit(box, item) for every entry whose box meets query, in entry order.
  template <class F>
  void ForEachMeeting(const QVBox& query, F&& visit) const {
    std::vector<int> positions;
    grid_.Candidates(query, positions);
    for (int i : positions)
      if (entries_[i].first & query) visit(entries_[i].first, entries_[i].second);
  }

 private:
  std::vector<std::pair<QVBox, T>> entries_;
  ZQVBoxGrid grid_;
};
