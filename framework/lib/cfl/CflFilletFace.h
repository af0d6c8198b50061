#pragma once
// Recognition of one fillet face: surface kind, rails and sides, smooth rails, limits, supports,
// angle and value. Layer-internal.
#include "framework/lib/cfl/CflControls.h"
#include "framework/mil/MODFace.h"

class CflFeature;

namespace cfl {

// The fillet feature of face (the caller's, not chained, not attributed), or null when the face
// is no fillet under controls.
CflFeature* RecognizeFillet(const MILFace& face, const CflFilletControls& controls);

}  // namespace cfl
