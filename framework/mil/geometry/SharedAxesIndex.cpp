#include "framework/mil/geometry/SharedAxesIndex_occt.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace qv {
namespace {

// Beyond this many cells a search compares with every axis instead.
constexpr double kMaxCells = 729.0;
// Cell numbers stay far inside the range where doubles hold integers exactly.
constexpr double kMaxCellNumber = 1e15;

bool CellRange(double x, double radius, double cell, std::int64_t& lo, std::int64_t& hi) {
  const double a = std::floor((x - radius) / cell), b = std::floor((x + radius) / cell);
  if (!(std::abs(a) < kMaxCellNumber && std::abs(b) < kMaxCellNumber)) return false;
  lo = static_cast<std::int64_t>(a);
  hi = static_cast<std::int64_t>(b);
  return true;
}

}  // namespace

// Two lines parallel within tol (sine of the angle t) have unit directions, of one sense, at
// most t <= (pi/2) tol apart, and so is each coordinate. When the line of q (direction d)
// passes within tol of q' on the other line (direction d'), the feet P(q) = q - (q.d) d and
// P'(q') differ by at most |q - q'| + |q| |d - d'| + |q.d - q'.d'| <= 2 tol + pi |q| tol; a
// further tol covers rounding. Cells are four times the search radii at the given scale, so
// that a search mostly visits one or two cells along each coordinate.
SharedAxesIndex::SharedAxesIndex(double tol, double scale)
    : tol_(tol), dirRadius_(1.6 * tol), dirCell_(4.0 * dirRadius_),
      footCell_(4.0 * (3.0 * tol + 3.2 * tol * scale)) {}

std::size_t SharedAxesIndex::KeyHash::operator()(const Key& k) const {
  std::uint64_t h = 0;
  for (const std::int64_t x : k) h = (h ^ static_cast<std::uint64_t>(x)) * 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(h ^ (h >> 29));
}

bool SharedAxesIndex::BoxOf(const gp_Dir& a, const gp_Pnt& p, double footRadius,
                            double dirRadius, CellBox& box) const {
  const gp_XYZ d = a.XYZ();
  const gp_XYZ foot = p.XYZ() - d * p.XYZ().Dot(d);
  for (int i = 0; i < 3; ++i) {
    if (!CellRange(d.Coord(i + 1), dirRadius, dirCell_, box.lo[i], box.hi[i])) return false;
    if (!CellRange(foot.Coord(i + 1), footRadius, footCell_, box.lo[i + 3], box.hi[i + 3]))
      return false;
  }
  return true;
}

void SharedAxesIndex::Add(const gp_Dir& a, const gp_Pnt& p) {
  CellBox box;
  if (BoxOf(a, p, 0.0, 0.0, box))
    cells_[box.lo].push_back(count_);
  else
    unplaced_.push_back(count_);
  ++count_;
}

void SharedAxesIndex::Collect(const CellBox& box, std::vector<int>& out) const {
  Key k = box.lo;
  for (;;) {
    const auto it = cells_.find(k);
    if (it != cells_.end()) out.insert(out.end(), it->second.begin(), it->second.end());
    std::size_t i = 0;
    for (; i < k.size() && k[i] == box.hi[i]; ++i) k[i] = box.lo[i];
    if (i == k.size()) return;
    ++k[i];
  }
}

std::vector<int> SharedAxesIndex::Candidates(const gp_Dir& a, const gp_Pnt& p) const {
  const double footRadius = 3.0 * tol_ + 3.2 * tol_ * p.XYZ().Modulus();
  std::vector<int> out = unplaced_;
  for (const gp_Dir& d : {a, a.Reversed()}) {
    CellBox box;
    double cells = 1.0;
    const bool placed = BoxOf(d, p, footRadius, dirRadius_, box);
    for (std::size_t i = 0; placed && i < box.lo.size(); ++i)
      cells *= static_cast<double>(box.hi[i] - box.lo[i] + 1);
    if (!placed || cells > kMaxCells) {
      out.resize(count_);
      std::iota(out.begin(), out.end(), 0);
      return out;
    }
    Collect(box, out);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace qv
