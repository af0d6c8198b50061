#pragma once
// Boxes in a bounding-volume tree, answering the boxes that a half line meets. The tree is
// built once in n log n, each node split at the median of its box centres along their widest
// axis; a query walks down only the nodes whose bounds the half line meets, so it costs about
// log n plus the boxes it meets instead of one test per box.
#include <vector>

#include "framework/util/QVGeom.h"

class ZQVBoxRayIndex {
 public:
  // Indexes boxes[i] as position i. An empty box, or one with a coordinate that is not finite,
  // is answered to every query.
  explicit ZQVBoxRayIndex(const std::vector<QVBox>& boxes);

  // Appends to out, in increasing order and once each, the positions of the boxes that the
  // half line {origin + t direction, t >= 0} meets (closed boxes: touching counts), and those
  // answered to every query. A null direction makes the half line the point origin.
  void Hits(const QVPosition& origin, const QVVector& direction, std::vector<int>& out) const;

 private:
  struct Node {
    QVBox bounds;
    int begin = 0, end = 0;     // the node's positions in order_
    int left = -1, right = -1;  // children; a leaf has none
  };
  int Build(int begin, int end);

  std::vector<QVBox> boxes_;
  std::vector<int> order_;   // the indexed positions, each node's in one run
  std::vector<Node> nodes_;  // the root first
  std::vector<int> always_;  // answered to every query
};
