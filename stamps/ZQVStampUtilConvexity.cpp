// Convexity tests on coedges and the shape-value test of a face's fillet.
#include "foundation/ZQVUtil.h"
#include "stamps/ZQVStampUtil.h"

int ZQVStampUtil::IsMidConvexity0Or1(const MOD_COEDGE& coedge, int flag) {
  const int code = coedge.edge_mid_convexity();
  return code == (flag ? 0 : 1) ? 1 : 0;
}

int ZQVStampUtil::IsMidConvexity2To4(const MOD_COEDGE& coedge, int flag) {
  const int code = coedge.edge_mid_convexity();
  return code == 4 || code == (flag ? 2 : 3) ? 1 : 0;
}

void ZQVStampUtil::FilterFacesByCommonEdgeConvexity(const MOD_FACE& face, FaceList& faces,
                                                    int flag) {
  FaceList failing;
  for (int i = 0; i < faces.Count(); ++i) {
    const MOD_COEDGE common = face.find_common_coedge(MOD_FACE(faces[i]));
    if (common.IsNull() || !IsMidConvexity2To4(common, flag)) failing.Add(faces[i]);
  }
  faces.RemoveAll(failing);
}

int ZQVStampUtil::CheckCflShapeValue(const MOD_FACE& face, int flag) {
  const int valueOne = ZQVUtil::IsCflShapeValueOne(face);
  return (flag ? !valueOne : valueOne) ? 1 : 0;
}
