#pragma once
// Geometric test of a chamfer face. A chamfer is a plane, or a cone on circular springs, with
// two spring runs R1 and R2: maximal runs of consecutive coedges on one line or one circle,
// each meeting its partner face at a sharp convex edge whose normal angle lies strictly
// between the smooth angle and a right angle. The runs are offsets of each other at a width
// within the controls; of several such pairs the longest (then the earlier) wins, and R1 is
// the run met first in loop order.
//
// A face whose chosen supports are themselves narrower chamfers that it supports in turn is
// the land between those chamfers (the top of a plate chamfered all round), not a chamfer.
// Layer-internal.
#include <optional>
#include <unordered_map>
#include <vector>

#include "framework/mil/BodyContext_occt.h"

namespace qv::cfl {

struct SpringRun {
  std::vector<CoedgeRec*> coedges;  // loop order
  double length = 0.0;
};

struct ChamferFit {
  SpringRun r1, r2;               // R1 met first in loop order
  std::vector<CoedgeRec*> ends3;  // after R1 in its loop, up to the next spring run coedge
  std::vector<CoedgeRec*> ends4;  // after R2 in its loop, likewise
  double angle1 = 0.0;            // normal angle to the support of R1 at its middle coedge
  double angle2 = 0.0;
  double width = 0.0;
};

// The chamfer test of the faces of one pass under one pair of widths. The land test of a face
// asks for the best pairs of the faces it joins, which the pass tests too: each face's best
// pair is found once and kept for the fitter's life, so a fitter must not outlive a change
// of the body.
class ChamferFitter {
 public:
  ChamferFitter(double minWidth, double maxWidth) : minWidth_(minWidth), maxWidth_(maxWidth) {}

  // The chamfer fit of a live face whose width lies in [minWidth, maxWidth]; false when the
  // face is no chamfer. Kernel failures propagate (callers guard) and keep nothing.
  bool Fit(FaceRec& face, ChamferFit& fit);

 private:
  const std::optional<ChamferFit>& Best(FaceRec& face);
  bool IsLand(const FaceRec& face, const ChamferFit& fit);

  double minWidth_, maxWidth_;
  std::unordered_map<const FaceRec*, std::optional<ChamferFit>> best_;
};

// Distinct partner faces of the run's coedges, run order.
std::vector<FaceRec*> PartnerFaces(const SpringRun& run);

}  // namespace qv::cfl
