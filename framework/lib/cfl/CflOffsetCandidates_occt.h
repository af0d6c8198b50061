#pragma once
// The pairs of spring runs of one face that can pass the offset test, found without trying
// every pair. The test samples the first edge of each run at nine evenly spaced points and asks
// the distances from the samples of each run to the other run's unbounded curve to agree
// within tol. On a plane, a run whose first edge is exactly a circle lying in the plane (centre
// and axis within a margin of the plane) and spanning enough angle between samples can pass it
// only with a run of that kind whose centre is near its own: three consecutive samples lie at
// one distance from the other centre within about 10 tol, and their angle step s then holds
// the offset of the centres within 20 tol (R + 2 tol) / (R (1 - cos s)) + 2 tol. These runs are
// found by their centres; any other run is a candidate of every run.
// Layer-internal.
#include <array>
#include <cstddef>
#include <map>
#include <vector>

#include "framework/lib/cfl/CflChamferFit_occt.h"
#include "framework/mil/geometry/CanonicalSurface_occt.h"

namespace qv::cfl {

class OffsetCandidates {
 public:
  // The runs of a face on surface, for offsets of at least minWidth under the tolerance tol.
  OffsetCandidates(const std::vector<SpringRun>& runs, const CanonicalSurface& surface,
                   double minWidth, double tol);

  // Sets out to the runs after run i that can be offsets of it, in increasing order.
  void After(size_t i, std::vector<size_t>& out) const;

 private:
  using Cell = std::array<long long, 3>;
  struct Circle {
    gp_Pnt centre;
    double bound = -1.0;  // how far the centre of an offset can be; negative: not indexed
  };
  Circle Indexed(const SpringRun& run, const CanonicalSurface& plane) const;
  Cell CellOf(const gp_Pnt& p) const;

  double tol_;
  double cell_ = 0.0;              // edge of the grid cells, twice the largest bound
  std::vector<Circle> circles_;    // per run
  std::vector<size_t> others_;     // the runs not indexed, increasing
  std::map<Cell, std::vector<size_t>> grid_;
};

}  // namespace qv::cfl
