/*
 * Classifies the corner between two consecutive coedges by the turn from one tangent to the next,
 * measured about the face normal at their shared vertex.
 */
#include "framework/lib/QVVertexUtil.h"

#include <cmath>

#include "framework/mil/MILControls.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODFace.h"

int QVVertexUtil::GetVertexConvexity(const QVCOEDGE& c, const QVCOEDGE& n) {
  const MOD_COEDGE in(c), out(n);
  if (in.IsNull() || out.IsNull() || in.next() != out) return 8;
  const QVUnitVector normal = in.owner_face().normal(in.end_pos());
  const QVUnitVector t1 = in.end_dir(), t2 = out.start_dir();
  if (normal.is_zero() || t1.is_zero() || t2.is_zero()) return 8;
  const double s = (t1 * t2) % normal;
  const double d = t1 % t2;
  const bool straight = std::fabs(s) <= std::sin(MILControls::GetSmoothAngle());
  // The sine also vanishes when the path doubles back, so the sign of d separates straight
  // continuation from a cusp.
  if (straight) return d > 0.0 ? 4 : 8;
  return s > 0.0 ? 0 : 1;
}
