// The uniform grid of ZQVBoxGrid. A cell index is a monotone function of the coordinate, so
// two boxes that meet along an axis cover cell ranges that meet along it, and a box meeting a
// query shares a cell with it.
#include "foundation/ZQVBoxGrid.h"

#include <algorithm>
#include <cmath>

namespace {
// A box covering more cells than this is offered to every query instead.
constexpr std::int64_t kMaxCellsPerBox = 64;

bool IsFinite(const QVBox& box) {
  for (int i = 0; i < 3; ++i)
    if (!std::isfinite(box.low().coordinate(i)) || !std::isfinite(box.high().coordinate(i)))
      return false;
  return true;
}
}  // namespace

std::int64_t ZQVBoxGrid::Span::Cells() const {
  std::int64_t n = 1;
  // Both ends are inclusive: a span with lo equal to hi covers one cell.
  for (int i = 0; i < 3; ++i) n *= hi[i] - lo[i] + 1;
  return n;
}

void ZQVBoxGrid::Build(const std::vector<QVBox>& boxes) {
  *this = ZQVBoxGrid();
  QVBox all;
  for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
    if (boxes[i].is_empty()) continue;
    indexed_.push_back(i);
    // An unbounded box would make the extent infinite, so it stays out of the union but remains in
    // indexed_.
    if (IsFinite(boxes[i])) all = all | boxes[i];
  }
  if (all.is_empty()) {
    offeredAlways_ = indexed_;
    return;
  }
  origin_ = all.low();
  // About the square root of the box count along the longest axis: 25 boxes give 5 cells.
  const int perSide = std::max(1, static_cast<int>(std::ceil(std::sqrt(indexed_.size()))));
  double longest = 0.0;
  for (int i = 0; i < 3; ++i)
    longest = std::max(longest, all.high().coordinate(i) - origin_.coordinate(i));
  cellSize_ = longest / perSide;
  for (int i = 0; i < 3 && cellSize_ > 0.0; ++i) {
    const double extent = all.high().coordinate(i) - origin_.coordinate(i);
    // With 25 boxes and extents 10, 4 and 0, cellSize_ is 2 and the counts are 5, 2 and 1; the
    // lower bound gives a flat axis its one cell.
    cells_[i] = std::clamp(static_cast<int>(std::ceil(extent / cellSize_)), 1, perSide);
  }
  for (int i : indexed_) {
    if (!IsFinite(boxes[i])) {
      offeredAlways_.push_back(i);
      continue;
    }
    const Span span = SpanOf(boxes[i]);
    // A span of 4 x 4 x 4 cells is still entered cell by cell; 5 x 5 x 3 is not.
    if (span.Cells() > kMaxCellsPerBox) {
      offeredAlways_.push_back(i);
      continue;
    }
    for (int x = span.lo[0]; x <= span.hi[0]; ++x)
      for (int y = span.lo[1]; y <= span.hi[1]; ++y)
        for (int z = span.lo[2]; z <= span.hi[2]; ++z) cellBoxes_[KeyOf(x, y, z)].push_back(i);
  }
}

void ZQVBoxGrid::Candidates(const QVBox& query, std::vector<int>& out) const {
  if (query.is_empty()) return;
  // When the query covers more cells than there are boxes, listing every non-empty box costs less
  // than visiting the cells.
  if (!IsFinite(query) || SpanOf(query).Cells() > static_cast<std::int64_t>(indexed_.size())) {
    out.insert(out.end(), indexed_.begin(), indexed_.end());
    return;
  }
  const Span span = SpanOf(query);
  std::vector<int> found = offeredAlways_;
  for (int x = span.lo[0]; x <= span.hi[0]; ++x)
    for (int y = span.lo[1]; y <= span.hi[1]; ++y)
      for (int z = span.lo[2]; z <= span.hi[2]; ++z) {
        const auto cell = cellBoxes_.find(KeyOf(x, y, z));
        if (cell != cellBoxes_.end())
          found.insert(found.end(), cell->second.begin(), cell->second.end());
      }
  // A box turns up once per cell it shares with the query; sorting lets unique drop the repeats
  // and yields ascending indexes, as indexed_ has. What out already held stays in front.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  out.insert(out.end(), found.begin(), found.end());
}

ZQVBoxGrid::Span ZQVBoxGrid::SpanOf(const QVBox& box) const {
  Span span;
  for (int i = 0; i < 3; ++i) {
    span.lo[i] = CellOf(i, box.low().coordinate(i));
    span.hi[i] = CellOf(i, box.high().coordinate(i));
  }
  return span;
}

int ZQVBoxGrid::CellOf(int axis, double x) const {
  if (!(cellSize_ > 0.0) || !std::isfinite(x)) return 0;
  const double cell = std::floor((x - origin_.coordinate(axis)) / cellSize_);
  // Clamping before the cast keeps huge values within int range. Coordinates beyond the grid fall
  // into its border cells, which keeps the index monotone.
  return static_cast<int>(std::clamp(cell, 0.0, static_cast<double>(cells_[axis] - 1)));
}

std::int64_t ZQVBoxGrid::KeyOf(int x, int y, int z) const {
  // Unique because y and z stay below their cell counts: with counts 5, 2 and 1, cell (3, 1, 0)
  // gets key 7.
  return (static_cast<std::int64_t>(x) * cells_[1] + y) * cells_[2] + z;
}
