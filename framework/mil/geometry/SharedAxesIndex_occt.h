#pragma once
// The axes shared by the faces of a body, found by cells of their direction and of the foot of
// one of their points on the plane through the origin normal to them, so that a face is
// compared only with the axes it can share. Layer-internal.
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace qv {

class SharedAxesIndex {
 public:
  // tol: the largest distance tolerance of the axis comparisons; scale: a typical distance of
  // the axis points from the origin, which sets the size of the cells.
  SharedAxesIndex(double tol, double scale);

  // Records the next axis, the line through p along a; axes are numbered 0, 1, ... in the
  // order they are recorded.
  void Add(const gp_Dir& a, const gp_Pnt& p);

  // In increasing order, the numbers of the recorded axes that may be parallel to a within tol
  // (sine of the angle) and pass within tol of p: every such axis is among them. All axes when
  // the search would visit too many cells.
  std::vector<int> Candidates(const gp_Dir& a, const gp_Pnt& p) const;

 private:
  using Key = std::array<std::int64_t, 6>;
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  // The first and last cell along each coordinate of a box: three of the direction, then three
  // of the foot.
  struct CellBox {
    Key lo, hi;
  };

  bool BoxOf(const gp_Dir& a, const gp_Pnt& p, double footRadius, double dirRadius,
             CellBox& box) const;
  void Collect(const CellBox& box, std::vector<int>& out) const;

  double tol_, dirRadius_, dirCell_, footCell_;
  int count_ = 0;
  std::unordered_map<Key, std::vector<int>, KeyHash> cells_;
  std::vector<int> unplaced_;  // axes whose cells cannot be computed: always candidates
};

}  // namespace qv
