#pragma once
// Canonical surfaces of a whole body, decided at once (3.6 step 4). Layer-internal.
#include "framework/mil/BodyContext_occt.h"

namespace qv {

// Decides the canonical surface of every face of the body that has none yet, in face index
// order, then lets faces on one geometric surface share one description, so that coaxial faces
// answer one axis and one radius bit for bit:
// - two cylinder, cone or torus faces share an axis when their axes are parallel within tol / L
//   (L the larger axial extent, at least 1) and lie within tol of each other over their
//   extents, tol = 10 QV_RESABS for two analytic faces, FittedTolerance() when one is fitted.
//   Analytic faces are met first, then fitted ones, each in face index order; a face takes the
//   axis point and direction of the first axis it shares (a torus keeps its centre's foot on
//   it), so a fitted face moves rather than an analytic one;
// - a fitted face that shares an axis takes the radius (cone: radius and half-angle; torus:
//   major or minor) of the first face on it of its kind within FittedTolerance();
// - a fitted cylinder or cone that shares no axis takes the line of a straight edge of the body
//   that lies within FittedTolerance() of its axis over its axial extent (the sharp inner edge
//   of a null-radius bend);
// - a fitted face keeps its own fit when the shared surface fails its fit checks.
void DecideBodySurfaces(BodyContext& ctx);

}  // namespace qv
