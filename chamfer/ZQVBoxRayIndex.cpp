// The tree of ZQVBoxRayIndex and the slab test of a half line against a box.
#include "chamfer/ZQVBoxRayIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {
// A node of at most this many boxes is a leaf.
constexpr int kLeafSize = 4;

bool IsFinite(const QVBox& box) {
  for (int i = 0; i < 3; ++i)
    if (!std::isfinite(box.low().coordinate(i)) || !std::isfinite(box.high().coordinate(i)))
      return false;
  return true;
}

// Twice the centre of the box along axis.
double Centre(const QVBox& box, int axis) {
  return box.low().coordinate(axis) + box.high().coordinate(axis);
}

int WidestAxis(const QVBox& box) {
  int widest = 0;
  for (int i = 1; i < 3; ++i)
    if (box.high().coordinate(i) - box.low().coordinate(i) >
        box.high().coordinate(widest) - box.low().coordinate(widest))
      widest = i;
  return widest;
}

// True when origin + t direction lies in the closed box for some t >= 0: the parameter ranges
// in which the half line is between the two planes of each axis have a common point.
bool Meets(const QVBox& box, const QVPosition& origin, const QVVector& direction) {
  double from = 0.0;
  double to = std::numeric_limits<double>::infinity();
  for (int i = 0; i < 3; ++i) {
    const double lo = box.low().coordinate(i), hi = box.high().coordinate(i);
    const double p = origin.coordinate(i), v = direction.coordinate(i);
    if (v == 0.0) {
      if (p < lo || p > hi) return false;
      continue;
    }
    double t1 = (lo - p) / v, t2 = (hi - p) / v;
    if (t1 > t2) std::swap(t1, t2);
    from = std::max(from, t1);
    to = std::min(to, t2);
    if (from > to) return false;
  }
  return true;
}
}  // namespace

ZQVBoxRayIndex::ZQVBoxRayIndex(const std::vector<QVBox>& boxes) : boxes_(boxes) {
  for (int i = 0; i < static_cast<int>(boxes_.size()); ++i)
    (boxes_[i].is_empty() || !IsFinite(boxes_[i]) ? always_ : order_).push_back(i);
  if (!order_.empty()) Build(0, static_cast<int>(order_.size()));
}

int ZQVBoxRayIndex::Build(int begin, int end) {
  const int id = static_cast<int>(nodes_.size());
  nodes_.emplace_back();
  QVBox bounds, centres;
  for (int k = begin; k < end; ++k) {
    const QVBox& box = boxes_[order_[k]];
    bounds = bounds | box;
    centres.add(QVPosition(Centre(box, 0), Centre(box, 1), Centre(box, 2)));
  }
  nodes_[id].bounds = bounds;
  nodes_[id].begin = begin;
  nodes_[id].end = end;
  if (end - begin <= kLeafSize) return id;
  const int axis = WidestAxis(centres);
  const int mid = begin + (end - begin) / 2;
  std::nth_element(order_.begin() + begin, order_.begin() + mid, order_.begin() + end,
                   [&](int a, int b) { return Centre(boxes_[a], axis) < Centre(boxes_[b], axis); });
  const int left = Build(begin, mid);
  const int right = Build(mid, end);
  nodes_[id].left = left;
  nodes_[id].right = right;
  return id;
}

void ZQVBoxRayIndex::Hits(const QVPosition& origin, const QVVector& direction,
                          std::vector<int>& out) const {
  const std::size_t first = out.size();
  out.insert(out.end(), always_.begin(), always_.end());
  std::vector<int> pending;
  if (!nodes_.empty()) pending.push_back(0);
  while (!pending.empty()) {
    const Node& node = nodes_[pending.back()];
    pending.pop_back();
    if (!Meets(node.bounds, origin, direction)) continue;
    if (node.left >= 0) {
      pending.push_back(node.left);
      pending.push_back(node.right);
      continue;
    }
    for (int k = node.begin; k < node.end; ++k)
      if (Meets(boxes_[order_[k]], origin, direction)) out.push_back(order_[k]);
  }
  std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}
