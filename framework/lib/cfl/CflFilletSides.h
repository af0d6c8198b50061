#pragma once
// The two sides of a candidate fillet face: its rail coedges split into the coedges of side 1
// (the side of the first rail in loop order) and side 2, the end coedges at the start and at
// the end of its spine, and the angle the face sweeps between its sides. Layer-internal.
#include "foundation/LumoList.h"
#include "framework/lib/cfl/CflFilletSurface.h"

namespace cfl {

struct FilletSides {
  LumoEntList<QVCOEDGE> side1, side2;  // rail coedges, loop order
  LumoEntList<QVCOEDGE> start, end;    // end coedges after side 2, after side 1
  double span = 0.0;                   // angle swept between the sides
};

// Sides of a cylinder, cone or torus face: rails are the coedges along rail curves (seams and
// rails at sharp edges excluded) and lie at the two extremes of the cross-section angle. False
// when the face has no rails, rails on one side only or a rail between the sides.
bool FindSweptSides(const MILFace& face, const FilletSurface& s, FilletSides& out);

// Sides of a free-form face: the maximal runs of coedges smooth to another face; exactly two
// runs, or one in each loop of a two-loop face. The span is the turning of the outward normal
// between the sides.
bool FindRunSides(const MILFace& face, FilletSides& out);

}  // namespace cfl
