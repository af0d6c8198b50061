// The sampling method of the thickness recogniser, for non-planar reference faces.
#include "analysis/ZQVThicknessRecognizer.h"
#include "foundation/CZQVLog.h"
#include "foundation/ZQVNear.h"
#include "foundation/ZQVUtil.h"

namespace {
const char* const kExitNonPlanar =
    "Exiting ZQVThicknessRecognizer::ComputeThicknessForNonPlanarFace";
const int kGridDivision = 5;
const int kKindNotAnswered = 7;

// The sample points of a face, deleted with the object (or by the constructor when sampling
// fails part-way, since no destructor runs then).
struct SamplePoints {
  explicit SamplePoints(const MOD_FACE& face) {
    try {
      ZQVThicknessRecognizer::GetSamplePoints(points, face);
    } catch (...) {
      ZQVThicknessRecognizer::DeleteSamplePoints(points);
      throw;
    }
  }
  ~SamplePoints() { ZQVThicknessRecognizer::DeleteSamplePoints(points); }
  SamplePoints(const SamplePoints&) = delete;
  SamplePoints& operator=(const SamplePoints&) = delete;
  // The first point, or null when there is none.
  const QVPosition* First() const {
    for (int i = 0; i < points.Count(); ++i)
      if (points[i]) return points[i];
    return nullptr;
  }
  LumoList<QVPosition*> points;
};

// 1 when every sample point lies at one distance (within QV_RESABS of the first point's) from
// the face's surface; d is then the last point's distance. 0 without points.
bool IsAtConstantDistance(const SamplePoints& samples, const MOD_FACE& face, double& d) {
  const MOD_SURFACE surface = face.geometry();
  bool measured = false;
  double first = 0.0;
  for (int i = 0; i < samples.points.Count(); ++i) {
    const QVPosition* p = samples.points[i];
    if (!p) continue;
    d = p->distance(surface.GetClosestPoint(*p));
    if (!measured) first = d;
    measured = true;
    if (d + QV_RESABS <= first || first <= d - QV_RESABS) return false;
  }
  return measured;
}

int SurfaceKind(const MILFace& face) {
  return face.IsNull() ? kKindNotAnswered : face.GetSimplifiedSurfaceType2();
}
}  // namespace

// A candidate is a face of the reference face's surface kind at one distance d > QV_RESABS from
// every sample point whose offset of the first sample point by d lies on it. The first
// candidate's distance is the thickness; a later one at that thickness joins the opposite
// faces, one at a smaller distance replaces them.
int ZQVThicknessRecognizer::ComputeThicknessForNonPlanarFace(const LumoEntList<QVFACE>& faces,
                                                             const QVFACE& reference,
                                                             LumoEntList<QVFACE>& opposite,
                                                             double& thickness) {
  ZQVLogLine(3,
             "Entered ZQVThicknessRecognizer::ComputeThicknessForNonPlanarFace for set of faces");
  const MILFace ref(reference);
  if (ref.IsNull()) return 0;
  if (ZQVUtil::IsFaceNotOwnedByVolume(ref)) {
    thickness = 0.0;
    return 1;
  }
  const int kind = SurfaceKind(ref);
  const SamplePoints samples(ref);
  const QVPosition* first = samples.First();
  int found = 0;
  double best = 0.0;
  for (int i = 0; first && i < faces.Count(); ++i) {
    const MILFace face(faces[i]);
    double d = 0.0;
    if (face == ref || SurfaceKind(face) != kind) continue;
    if (!IsAtConstantDistance(samples, face, d) || d <= QV_RESABS) continue;
    if (!IsOffsetPointOnFace(ref, face, *first, d)) continue;
    if (found && ZQVIsNear(d, best)) {
      opposite.AddUnique(face);
      best = d;
    } else if (!found || d < best - QV_RESABS) {
      if (found) opposite.Clear();
      opposite.AddUnique(face);
      best = d;
      found = 1;
    }
  }
  if (found) thickness = best;
  LogOutcome(found, ref, opposite, best, kExitNonPlanar);
  return found;
}

int ZQVThicknessRecognizer::IsOffsetPointOnFace(const MOD_FACE& reference, const MOD_FACE& face,
                                                const QVPosition& point, const double& thickness) {
  const QVPosition offset = point - thickness * reference.normal(point);
  return face.isOnFace(offset, 0) ? 1 : 0;
}

void ZQVThicknessRecognizer::GetSamplePoints(LumoList<QVPosition*>& out, const MOD_FACE& face) {
  ZQVUtil::GetGridPointsOnFace(face, kGridDivision, out);
}

void ZQVThicknessRecognizer::DeleteSamplePoints(LumoList<QVPosition*>& points) {
  for (int i = 0; i < points.Count(); ++i) delete points[i];
  points.Clear();
}
