#include "framework/lib/cfl/CflFaceReach.h"

#include <algorithm>

#include "framework/mil/geometry/FaceGeomCache_occt.h"
#include "framework/mil/geometry/GeomQuery_occt.h"

namespace {
// The share of the widest side of a face's box by which its reach exceeds the box along the
// boundary.
constexpr double kBoundaryBand = 0.1;
}  // namespace

QVBox CflFaceReach(const QVFACE& face) {
  return qv::WithFace(face, QVBox(), [](qv::FaceGeomCache& g) {
    QVBox reach = g.Box();
    if (reach.is_empty()) return reach;
    double widest = 0.0;
    for (int i = 0; i < 3; ++i)
      widest = std::max(widest, reach.high().coordinate(i) - reach.low().coordinate(i));
    reach.expand(g.tol + kBoundaryBand * widest);
    return reach;
  });
}
