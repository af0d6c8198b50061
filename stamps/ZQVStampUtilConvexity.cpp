// Convexity tests on coedges and the shape-value test of a face's fillet.
#include "foundation/ZQVUtil.h"
#include "framework/util/QVCodes.h"
#include "stamps/ZQVStampUtil.h"

// Matches the convexity code at a coedge's middle against the one the flag picks, and uses the
// smooth variant to thin out a face list.
int ZQVStampUtil::IsMidConvexity0Or1(const MOD_COEDGE& coedge, int flag) {
  const int code = coedge.edge_mid_convexity();
  return code == (flag ? QV_SHARP_CONVEX : QV_SHARP_CONCAVE) ? 1 : 0;
}

int ZQVStampUtil::IsMidConvexity2To4(const MOD_COEDGE& coedge, int flag) {
  const int code = coedge.edge_mid_convexity();
  return code == QV_SMOOTH_NEUTRAL || code == (flag ? QV_SMOOTH_CONVEX : QV_SMOOTH_CONCAVE) ? 1 : 0;
}

void ZQVStampUtil::FilterFacesByCommonEdgeConvexity(const MOD_FACE& face, FaceList& faces,
                                                    int flag) {
  // Failing faces are collected first, because removing one inside the loop would shift the
  // indexes still to be visited.
  FaceList failing;
  for (int i = 0; i < faces.Count(); ++i) {
    const MOD_COEDGE common = face.find_common_coedge(MOD_FACE(faces[i]));
    if (common.IsNull() || !IsMidConvexity2To4(common, flag)) failing.Add(faces[i]);
  }
  faces.RemoveAll(failing);
}

int ZQVStampUtil::CheckCflShapeValue(const MOD_FACE& face, int flag) {
  // A nonzero flag inverts the answer: value one gives 1 with flag 0 and 0 with flag 1.
  const int valueOne = ZQVUtil::IsCflShapeValueOne(face);
  return (flag ? !valueOne : valueOne) ? 1 : 0;
}
