#pragma once
// The thickness of the non-planar faces of a body by the sampling method
// (ZQVThicknessRecognizer::ComputeThicknessForNonPlanarFace), handed only the faces that can
// answer it. The method takes a face only when it is of the reference face's surface kind and
// holds the offset of the reference face's first sample point along the inward normal there:
// a point of the half line from that sample point along that normal. A face of another kind,
// or one whose reach (CflFaceReach) the half line misses, changes nothing it answers; the
// others are handed to it in body order, so it answers as over every face of the body. The
// faces of a surface kind are indexed the first time a face of that kind is measured.
#include <map>
#include <utility>
#include <vector>

#include "chamfer/ZQVBoxRayIndex.h"
#include "foundation/LumoList.h"
#include "framework/mil/QVHandles.h"

class ZQVNonPlanarThickness {
 public:
  // Over the faces of body, taken now.
  explicit ZQVNonPlanarThickness(const QVBODY& body);

  // What ComputeThicknessForNonPlanarFace answers for reference over the faces of the body.
  int Compute(const QVFACE& reference, LumoEntList<QVFACE>& opposite, double& thickness);

 private:
  // The faces of one surface kind: their positions among the faces, in order, and the index
  // of their reaches.
  struct Kind {
    Kind(std::vector<int> of, const std::vector<QVBox>& reaches)
        : positions(std::move(of)), index(reaches) {}
    std::vector<int> positions;
    ZQVBoxRayIndex index;
  };
  const Kind& KindOf(int kind);
  LumoEntList<QVFACE> Candidates(const QVFACE& reference);

  LumoEntList<QVFACE> faces_;
  std::map<int, Kind> kinds_;
};
