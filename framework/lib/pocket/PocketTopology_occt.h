#pragma once
// Topology the pocket walks read: handles of records, the face across a coedge, its
// convexity, the fillet feature a face carries and what a fillet joins. Layer-internal.
#include <unordered_set>
#include <vector>

#include "framework/mil/BodyContext_occt.h"
#include "framework/mil/QVHandles.h"
#include "framework/util/QVCodes.h"

class CflFeature;

namespace qv {

using FaceSet = std::unordered_set<const FaceRec*>;

inline QVFACE HandleOf(FaceRec* f) { return QVFACE(f); }
inline QVCOEDGE HandleOf(CoedgeRec* c) { return QVCOEDGE(c); }
inline QVLOOP HandleOf(LoopRec* l) { return QVLOOP(l); }
// The face across the coedge (null on a free edge, the face itself across a seam).
FaceRec* FaceAcross(const CoedgeRec* c);
// Convexity code of the coedge's edge between its face and the face across.
int ConvexityOf(CoedgeRec* c);
inline bool IsSmoothCode(int code) {
  return code == QV_SMOOTH_CONVEX || code == QV_SMOOTH_CONCAVE || code == QV_SMOOTH_NEUTRAL;
}

// The fillet feature named by the face's fillet attribute, or null.
CflFeature* FilletOf(FaceRec* f);
// True when the coedge of the fillet's face runs along one of its sides (a rail).
bool IsRail(const CflFeature& fillet, const CoedgeRec* c);
// True when a support of the fillet, or a face meeting its face at an edge or a vertex, is in
// faces.
bool FilletTouches(const CflFeature& fillet, FaceRec* face, const FaceSet& faces);
// True when some support of the fillet is in faces.
bool FilletSupportIn(const CflFeature& fillet, const FaceSet& faces);

}  // namespace qv
