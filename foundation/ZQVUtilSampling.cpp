// Sample points on faces: points of a regular grid over a face's surface parameters that lie on
// the face, and whether a point lies on a loop.
#include <memory>
#include <vector>

#include "foundation/ZQVUtil.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"

namespace {
// The mode of MOD_FACE::isOnFace the samples are accepted with.
constexpr int kOnFaceMode = 1;

// The parameter box of a face cut into n steps each way.
struct Grid {
  Grid(const MOD_FACE& face, int n) {
    face.GetUVBounds(uLow, uHigh, vLow, vHigh);
    du = (uHigh - uLow) / n;
    dv = (vHigh - vLow) / n;
  }
  // The surface point at grid node (i, j). Each node is reached by one multiplication, so the
  // last node lands on the high corner of the box and not beside it.
  QVPosition At(const MILFace& face, int i, int j) const {
    return face.GetSurface().EvalAtUVParam(uLow + i * du, vLow + j * dv);
  }
  double uLow = 0.0, uHigh = 0.0, vLow = 0.0, vHigh = 0.0, du = 0.0, dv = 0.0;
};
}  // namespace

int ZQVUtil::GetGridPointOnFace(const MOD_FACE& face, int n, int i, int j, QVPosition& point) {
  if (n < 1) return 0;
  const QVPosition candidate = Grid(face, n).At(face.entity(), i, j);
  if (!IsGridPointOnFace(face, candidate)) return 0;
  point = candidate;
  return 1;
}

void ZQVUtil::GetGridNodesOfFace(const MOD_FACE& face, int n, std::vector<QVPosition>& nodes) {
  if (n < 1) return;
  const Grid grid(face, n);
  const MILFace surfaceFace(face.entity());
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) nodes.push_back(grid.At(surfaceFace, i, j));
}

int ZQVUtil::IsGridPointOnFace(const MOD_FACE& face, const QVPosition& point) {
  return face.isOnFace(point, kOnFaceMode);
}

void ZQVUtil::GetGridPointsOnFace(const MOD_FACE& face, int n, LumoList<QVPosition*>& points) {
  std::vector<QVPosition> nodes;
  GetGridNodesOfFace(face, n, nodes);
  for (const QVPosition& node : nodes) {
    if (!IsGridPointOnFace(face, node)) continue;  // dropped at once
    auto point = std::make_unique<QVPosition>(node);
    points.Add(point.get());
    point.release();
  }
}

int ZQVUtil::IsPointOnLoop(const MOD_LOOP& loop, const QVPosition& point) {
  LumoEntList<QVCOEDGE> coedges;
  loop.all_coedges(coedges);
  for (int i = 0; i < coedges.Count(); ++i)
    if (MILEdge(MOD_COEDGE(coedges[i]).edge().entity()).IsOnEdge(point)) return 1;
  return 0;
}
